// An organisation name that ends with a country name ("ACME
// SINGAPORE").
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

namespace {

// Both passes of the country grammar.
constexpr std::uint32_t kBothPasses = 3;

bool RecogniseOrganization5(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                            std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment country;
  std::uint32_t pass = kBothPasses;
  rest.TakeLongestSuffixOf(country, CountryGrammar, pass, false, true);
  if (rest.HasNoUnits() || country.HasNoUnits()) return false;
  MarkOrganization(segment, passValue, R_ORG, 40);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 5) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseOrganization5,
    &BuildOrganisationName};

}  // namespace QV
