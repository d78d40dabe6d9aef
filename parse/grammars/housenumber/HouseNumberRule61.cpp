// A sub-building part, then the house number at the end (Singapore,
// China).
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The house number this grammar takes at the end (its hints kept), or
// else a first word unit with a digit (no hints); false when nothing is
// left for the sub-building.
bool SplitUnitThenNumber(TextSegment& rest, TextSegment& number) {
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, true);
  if (!number.HasNoUnits()) return !rest.HasNoUnits();
  if (rest.HasNoUnits() || rest.GetFirstToken().hasDigits == 0) return false;
  number = TextSegment::ConstructSub(rest, 0, 1);
  number.ClearHintsAndScore();
  rest.DropFrontUnits(1);
  return !rest.HasNoUnits();
}

bool RecognizeHouseNumberRule61(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment number;
  if (!SplitUnitThenNumber(rest, number)) return false;
  TextSegment unit(rest);
  if (!unit.MatchSubGrammar8(AnyPassFlags, false)) return false;
  TextSegment building(rest);
  if (building.MatchSubGrammar0(AnyPassFlags, false)) return false;
  segment.AddHint(number.GetHintMask() | unit.GetHintMask(), number.GetWeight() + unit.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule61(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment number;
  SplitUnitThenNumber(rest, number);
  AddHouseNumberPiece(results, number);
  AddSubBuildingPiece(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 61) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule61,
    &BuildHouseNumberRule61};

}  // namespace QV
