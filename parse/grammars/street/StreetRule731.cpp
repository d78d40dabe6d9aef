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

bool RecognizeStreet731(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment unit = CutTrailingUnit(rest);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!rest.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, unit.GetHintMask() | rest.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 731) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet731, &BuildStreetThenUnit};

}  // namespace QV
