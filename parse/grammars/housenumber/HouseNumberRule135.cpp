// A Spanish house number, then two numbers ("12 3-4").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The house number this grammar takes for the whole range, in the first
// pass.
bool IsWholeNumber(TokenRange rest) {
  // The take shortens `rest`, which is a copy here, so the caller's range stays as it was.
  TextSegment number;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixSegmentOf(number, HouseNumberGrammar, pass, false, true);
  return !number.GetMatchText().IsEmpty() && rest.IsEmpty();
}

// Reads from the back, since the house number in front may have several tokens while the two
// numbers after it have one each.
bool RecognizeHouseNumberRule135(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // Each round drops one number, then checks the separator of the token that is now last. For
  // "12-3-4" the first round drops 4 and reads the hyphen after 3, the second drops 3 and reads
  // the hyphen after 12, which leaves 12 for IsWholeNumber.
  for (int level = 0; level < 2; ++level) {
    if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
    rest.DropBack(1);
    if (rest.IsEmpty() || !(SeparatorAfterIs(rest, rest.GetCount() - 1, "-") ||
                            SeparatorAfterIs(rest, rest.GetCount() - 1, "/") ||
                            SeparatorAfterIs(rest, rest.GetCount() - 1, ",")))
      return false;
  }
  if (!IsWholeNumber(rest)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule135(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  const std::uint64_t n = segment.GetCount();
  // With fewer than three tokens `n - 2` would leave no house number or wrap around, so nothing is
  // added, yet the build still succeeds.
  if (n < 3) return true;
  // Added from the end: "12-3-4" gives 4 with the argument 2, then 3 with 1, then 12 as the house
  // number.
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, n - 1, 1), 2);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, n - 2, 1), 1);
  AddHouseNumberPiece(results, TokenRange::ConstructSub(segment, 0, n - 2));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 135) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule135,
    &BuildHouseNumberRule135};

}  // namespace QV
