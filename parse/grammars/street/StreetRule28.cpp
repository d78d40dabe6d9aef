// Street rule 28 (IDN): a street followed by a locality ("JALAN SUDIRMAN
// MENTENG"). The locality's level follows its name's span attributes, a
// dependent locality when none holds. The build hands both parts to the
// result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet28(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  if (!StartsInLocalityInput(segment)) return false;
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  if (rest.HasNoUnits() || place.HasNoUnits()) return false;
  if (!rest.MatchSubGrammar7(passValue, true)) return false;
  SetHintAndWeight(segment, rest.GetHintMask() | place.GetHintMask(), rest.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet28(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  if (rest.HasNoUnits() || place.HasNoUnits()) return false;
  if (!TextSegment(rest).MatchSubGrammar7(kStreetBothPasses, true)) return false;
  AddStreetWithLevel(results, rest, 1);
  if (place.HasSpanFlag10()) {
    AddLocalityWithLevel(results, place, 1, C_LO1);
  } else if (place.HasSpanFlag20() || !place.HasSpanFlag40()) {
    AddLocalityWithLevel(results, place, 2, C_LO2);
  } else {
    AddLocalityWithLevel(results, place, 4, C_LO3);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 28) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet28, &BuildStreet28};

}  // namespace QV
