// A known Thai organisation name of keyword table 15.
#include "parse/ElementHints.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/organization/OrganizationRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecogniseOrganization820(TextSegment& segment, ParseWorkspace* workspace,
                              GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // The tests run from left to right and stop at the first failure, so the keyword table is asked
  // only for a Thai range that passed the class test.
  if (segment.GetCountryIndex() != Country::kTHA ||
      !RangeTextHasClass4000(segment, workspace, &parser) ||
      !IsThaiKeywordTable15Range(segment, workspace, &parser)) {
    return false;
  }
  // Brings the weight to 1, whereas RecogniseOrganisationNameKey, the recogniser of rule 20, adds
  // 1 to it.
  MarkOrganization(segment, passValue, R_ORG, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 820) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecogniseOrganization820, &BuildOrganisationName};

}  // namespace QV
