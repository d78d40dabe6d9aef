// Street rule 24: a street followed by a locality ("GUL SOKAK KADIKOY").
// The words before the locality read as a street in the first pass, or end
// in a street keyword, hold no unit, building or box word and read as a
// street in the second pass. The build hands the part before the locality
// and the locality (level 1) to the result set; the rule's own street
// value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet24(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (!StartsInLocalityInput(segment)) return false;
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  if (place.HasNoUnits() || rest.HasNoUnits() || !place.HasSpanFlag10()) return false;
  TextSegment street = CutPrefix(rest, StreetGrammar, 1, false, true);
  if (street.HasNoUnits() || !rest.HasNoUnits()) {
    if (EndsInNameParticle(rest, workspace, parser)) return false;
    if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
            .HasNoUnits()) {
      return false;
    }
    if (HoldsUnitBuildingOrBoxWord(rest)) return false;
    street = CutPrefix(rest, StreetGrammar, 2, false, true);
    if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  }
  SetHintAndWeight(segment, place.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet24(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  AddStreetWithLevel(results, rest, 1);
  AddLocalityWithLevel(results, place, 1, C_LO1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 24) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet24, &BuildStreet24};

}  // namespace QV
