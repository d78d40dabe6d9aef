// Sub-building rule 34 (BRA, PRT): a storey written with a floor word and an
// ordinal sign, either order ("ANDAR 2 º", "2 º ANDAR", "2 A º ANDAR"); no
// comma may stand between the number and the floor word.
#include "parse/ElementPattern.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::int32_t kStoreyKind = 16;

// Tries the three patterns in order: 1 for the word first, 2 or 3 for the
// number first; 0 when none matches.
int MatchStoreyPattern(ElementPatternMatcher& matcher) {
  if (matcher.Match(kFloorWordNumberSign)) return 1;
  if (matcher.Match(kNumberSignFloorWord)) return 2;
  if (matcher.Match(kNumberSuffixSignFloorWord)) return 3;
  return 0;
}

bool RecognizeSubBuilding34(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TokenRange range(segment);
  range.PinBounds();
  ElementPatternMatcher matcher(range, passValue);
  if (MatchStoreyPattern(matcher) == 0) return false;
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding34(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange range(segment);
  range.PinBounds();
  ElementPatternMatcher matcher(range, kSubBuildingBothPasses);
  const int pattern = MatchStoreyPattern(matcher);
  if (pattern == 0 || matcher.GetPieceCount() < 3) return false;
  const std::size_t word = pattern == 1 ? 0 : 2;
  const std::size_t number = pattern == 1 ? 1 : 0;
  UniString marker = matcher.GetPiece(word).GetText(0);
  UniString digits = matcher.GetPiece(number).GetText(0);
  digits.Append(matcher.GetPiece(number + 1).GetText(0));
  marker.TrimIfSpaced();
  digits.TrimIfSpaced();
  sub.Text4() = marker;
  sub.Text2() = digits;
  sub.ExtraAttribute = kStoreyKind;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 34) = {
    2, GrammarRule::kNoLimit, 2, 8, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding34, &BuildSubBuilding34};

}  // namespace QV
