// Street rule 26: a street followed by a district-level locality (level 4).
// The words before the locality must read as a street in the first pass.
// The build hands the street the street grammar reads there and the
// locality to the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet26(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  if (!StartsInLocalityInput(segment)) return false;
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  if (place.HasNoUnits() || rest.HasNoUnits() || !place.HasSpanFlag40()) return false;
  const TextSegment street = CutPrefix(rest, StreetGrammar, 1, false, true);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, place.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet26(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  AddStreetWithLevel(results, CutPrefix(rest, StreetGrammar, 1, false, true), 1);
  AddLocalityWithLevel(results, place, 4, C_LO3);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 26) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet26, &BuildStreet26};

}  // namespace QV
