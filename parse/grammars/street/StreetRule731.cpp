// Street rule 731 (NZL, alternative rule table): a street followed by a
// sub-building ("QUEEN STREET FLAT 4"). The build hands both parts to the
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

TextSegment CutUnit(TextSegment& rest) {
  return CutSuffixEitherPass(rest, SubBuildingGrammar, true, true);
}

bool RecognizeStreet731(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment unit = CutUnit(rest);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!rest.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, unit.GetHintMask() | rest.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet731(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, CutUnit(rest))) {
    v->Level = 1;
  }
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 731) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet731, &BuildStreet731};

}  // namespace QV
