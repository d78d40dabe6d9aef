// Street rule 441 (FRA, alternative rule table): a sub-building, then a
// street ("BAT A RUE DE LA PAIX"). 100 when the street reads in the first
// pass, 70 when only the second pass reads it. The build hands both parts to
// the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet441(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment unit = CutPrefixEitherPass(rest, SubBuildingGrammar, false, true);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  std::int32_t score = 0;
  const TextSegment street = CutStreetSuffixScored(rest, 70, score);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, unit.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
  return true;
}

bool BuildStreet441(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList,
          CutPrefixEitherPass(rest, SubBuildingGrammar, false, true));
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 441) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet441, &BuildStreet441};

}  // namespace QV
