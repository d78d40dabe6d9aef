// Street rule 740 (NZL, alternative rule table): an organisation, then a
// street ("ACME LTD 12 QUEEN STREET"). The build hands both parts to the
// result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

TextSegment CutOrganisation(TextSegment& rest) {
  return CutPrefixEitherPass(rest, OrganizationGrammar, false, true);
}

bool RecognizeStreet740(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment organisation = CutOrganisation(rest);
  if (organisation.HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment street = CutSuffix(rest, StreetGrammar, 1, false, true);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, organisation.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet740(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::OrganizationList, CutOrganisation(rest));
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 740) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet740, &BuildStreet740};

}  // namespace QV
