// A Hungarian house number, then two sub-building numbers joined by "/" or
// "," ("12 3/4").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Peels the range from the back: last number, then a number followed by "/" or ",", then a gap
// holding a space. What is left must be taken whole by the house number grammar itself. The
// builder adds the three parts as separate pieces without repeating these checks.
bool RecognizeHouseNumberRule49(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
  rest.DropBack(1);
  if (rest.IsEmpty()) return false;
  const std::uint64_t last = rest.GetCount() - 1;
  if (!(SeparatorAfterIs(rest, last, "/") || SeparatorAfterIs(rest, last, ",")) ||
      !IsNumberTokenAt(rest, last)) {
    return false;
  }
  rest.DropBack(1);
  if (rest.IsEmpty()) return false;
  const UniString& gap = rest.GetLastToken().trailingSeparators;
  // A blank separator is not enough, as a real space must be present. In "12 3/4" this is the gap
  // after "12".
  if (gap.FindChar(u' ', 0) < 0 || !IsBlankSeparator(gap)) return false;
  TextSegment number;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixSegmentOf(number, HouseNumberGrammar, pass, false, true);
  // A remainder means the front is only partly a house number, so the rule refuses it.
  if (number.HasNoUnits() || !rest.IsEmpty()) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule49(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  const std::uint64_t n = segment.GetCount();
  // The count is unsigned, so n - 2 would wrap below two tokens.
  if (n < 2) return true;
  // The pieces are added from the back but numbered from the front: "12 3/4" gives "4" as 2 and
  // "3" as 1.
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, n - 1, 1), 2);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, n - 2, 1), 1);
  AddHouseNumberPiece(results, TokenRange::ConstructSub(segment, 0, n - 2));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 49) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule49,
    &BuildHouseNumberRule49};

}  // namespace QV
