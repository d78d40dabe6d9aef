// A house number and two numeric sub-building levels ("12/3/4", "12, 3,
// 4").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Peels two numeric levels off the end of the text and lets the house number grammar judge what is
// left in front. The builder peels in the same order without testing, so it relies on the
// recognizer having accepted the segment.
bool IsSlashOrComma(const TokenEntry& token) {
  UniString s(token.trailingSeparators);
  s.TrimIfSpaced();
  return s.EqualsAscii("/") || s.EqualsAscii(",");
}

bool RecognizeHouseNumberRule35(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
  rest.DropBack(1);
  // The last token is now the middle number, so its separator is the one before the final number.
  if (rest.IsEmpty() || !IsSlashOrComma(rest.GetLastToken()) ||
      !IsNumberTokenAt(rest, rest.GetCount() - 1)) {
    return false;
  }
  rest.DropBack(1);
  // The front part may have several tokens; only the joiner after its last one is tested.
  if (rest.IsEmpty() || !IsSlashOrComma(rest.GetLastToken())) return false;
  TokenRange probe(rest);
  TextSegment number;
  std::uint32_t pass = 1;
  probe.TakeLongestPrefixSegmentOf(number, HouseNumberGrammar, pass, false, true);
  // The grammar must use up the whole front part, so in "12A/3/4" it has to take all of "12A".
  if (number.HasNoUnits() || !probe.IsEmpty()) return false;
  segment.AddHint(D_SBLDG | D_NR, 3 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule35(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TokenRange rest(segment);
  // Working backwards, "12/3/4" gives 4 at level 2, then 3 at level 1, and 12 remains as the house
  // number.
  for (std::uint32_t level : {2u, 1u}) {
    // Stops before the count minus one would point in front of the range.
    if (rest.IsEmpty()) return true;
    AddSubBuildingPiece(results, TokenRange::ConstructSub(rest, rest.GetCount() - 1, 1), level);
    rest.DropBack(1);
  }
  AddHouseNumberPiece(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 35) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule35,
    &BuildHouseNumberRule35};

}  // namespace QV
