// Street rule 23 (MYS): a locality, then a street ("TAMAN MELAWATI JALAN
// 5"). The locality's level follows its name's span attributes. The build
// hands both parts to the result set; the rule's own street value stays
// empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet23(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  if (!StartsInLocalityInput(segment)) return false;
  TextSegment rest(segment);
  const TextSegment place = CutPrefix(rest, LocalityGrammar, 1, false, true);
  if (rest.HasNoUnits() || place.HasNoUnits()) return false;
  const TextSegment street = CutPrefix(rest, StreetGrammar, 1, false, true);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, place.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet23(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment place = CutPrefix(rest, LocalityGrammar, 1, false, true);
  AddStreetWithLevel(results, CutPrefix(rest, StreetGrammar, 1, false, true), 1);
  AddLocalityBySpan(results, place);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 23) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet23, &BuildStreet23};

}  // namespace QV
