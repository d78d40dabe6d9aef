// Street rule 443 (FRA): an organisation, then a street that covers the rest
// of the line ("MAIRIE DE LYON 12 RUE DE LA PAIX"). The build hands both
// parts to the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The leading organisation, read in the first pass, else in the second;
// removed from `rest`.
TextSegment CutLeadingOrganisation(TextSegment& rest) {
  TextSegment organisation;
  for (std::uint32_t pass : {1u, 2u}) {
    rest.TakeLongestPrefixOf(organisation, OrganizationGrammar, pass, false, true);
    if (!organisation.HasNoUnits()) break;
  }
  return organisation;
}

bool RecognizeStreet443(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment organisation = CutLeadingOrganisation(rest);
  if (organisation.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment street;
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, organisation.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet443(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment organisation = CutLeadingOrganisation(rest);
  AddPart(results, &GrammarResultSet::OrganizationList, organisation);
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 443) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet443, &BuildStreet443};

}  // namespace QV
