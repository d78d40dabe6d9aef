// A house number, a letter part and a number, one word unit each
// ("12-A-5").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool IsLevelJoiner(const TokenEntry& unit) {
  UniString s(unit.trailingSeparators);
  s.TrimIfSpaced();
  return s.EqualsAscii("-") || s.EqualsAscii("/");
}

// The last unit a number, the one before it a word after a joiner, a joiner
// before that: both levels dropped.
bool SplitLetterAndNumberLevels(TextSegment& rest) {
  if (rest.GetUnitCount() < 3 || rest.GetUnitToken(rest.GetUnitCount() - 1).digitsOnly == 0) {
    return false;
  }
  rest.DropBackUnits(1);
  const TokenEntry& letter = rest.GetUnitToken(rest.GetUnitCount() - 1);
  if (!IsLevelJoiner(letter) || letter.lettersOnly == 0) return false;
  rest.DropBackUnits(1);
  return IsLevelJoiner(rest.GetUnitToken(rest.GetUnitCount() - 1));
}

// Level 2 over the last unit, level 1 over the one before, the rest a house
// number.
void AddLevelsAndNumber(TextSegment& rest, GrammarResultSet* results) {
  for (std::uint32_t level : {2u, 1u}) {
    if (rest.HasNoUnits()) return;
    AddSubBuildingPiece(results, TextSegment::ConstructSub(rest, rest.GetUnitCount() - 1, 1),
                        level);
    rest.DropBackUnits(1);
  }
  AddHouseNumberPiece(results, rest);
}

bool RecognizeHouseNumberRule34(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!SplitLetterAndNumberLevels(rest)) return false;
  if (!rest.MatchSubGrammar10(1, true)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule34(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TextSegment rest(segment);
  AddLevelsAndNumber(rest, results);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 34) = {
    3, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule34,
    &BuildHouseNumberRule34};

}  // namespace QV
