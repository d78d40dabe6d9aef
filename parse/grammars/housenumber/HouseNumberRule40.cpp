// A house number and a phrase the sub-building grammar takes after it.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The longest prefix this grammar takes in the first pass.
TextSegment TakeNumberPrefix(TextSegment& rest) {
  TextSegment number;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, true);
  return number;
}

// The number this grammar takes at the front, or else a first word unit
// with digits, and something after it.
bool SplitNumberAndUnit(TextSegment& rest, TextSegment& number) {
  number = TakeNumberPrefix(rest);
  if (rest.HasNoUnits()) return false;
  if (number.HasNoUnits()) {
    if (rest.GetFirstToken().hasDigits == 0) return false;
    number = TextSegment::ConstructSub(rest, 0, 1);
    rest.DropFrontUnits(1);
  }
  return !rest.HasNoUnits();
}

bool RecognizeHouseNumberRule40(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment number;
  if (!SplitNumberAndUnit(rest, number)) return false;
  TextSegment unit(rest);
  if (!unit.MatchSubGrammar8(AnyPassFlags, true)) return false;
  segment.AddHint(unit.GetHintMask() | D_NR, number.GetWeight() + unit.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule40(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment number;
  SplitNumberAndUnit(rest, number);
  AddHouseNumberPiece(results, number);
  AddSubBuildingPiece(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 40) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule40,
    &BuildHouseNumberRule40};

}  // namespace QV
