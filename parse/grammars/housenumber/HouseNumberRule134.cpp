// Two Singapore numbers, then the house number ("12-3 45").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The house number this grammar takes for the whole range, in the first
// pass.
bool IsWholeNumber(TokenRange rest) {
  // `rest` is a copy, so the tokens taken here are still in the caller's range.
  TextSegment number;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixSegmentOf(number, HouseNumberGrammar, pass, false, true);
  // Both tests are needed: some text was matched, and no token is left over.
  return !number.GetMatchText().IsEmpty() && rest.IsEmpty();
}

// Reads from the front. In "12-3 45", 12 must be followed by "-", "/" or ",", 3 need only be a
// number whatever separator follows, and 45 must be a whole house number by itself.
bool RecognizeHouseNumberRule134(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!IsNumberTokenAt(rest, 0) ||
      !(SeparatorAfterIs(rest, 0, "-") || SeparatorAfterIs(rest, 0, "/") ||
        SeparatorAfterIs(rest, 0, ",")))
    return false;
  rest.DropFront(1);
  if (!IsNumberTokenAt(rest, 0)) return false;
  rest.DropFront(1);
  if (rest.IsEmpty() || !IsWholeNumber(rest)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

// Relies on the positions the recognizer has fixed: tokens 0 and 1 are the sub-buildings and the
// tail from 2, which may hold several tokens, is the house number. "12-3 45" gives 12, 3 and 45.
bool BuildHouseNumberRule134(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 0, 1), 1);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 1, 1), 2);
  AddHouseNumberPiece(results, TokenRange::ConstructTail(segment, 2));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 134) = {
    5, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule134,
    &BuildHouseNumberRule134};

}  // namespace QV
