// An Australian unit number with a letter before the house number
// ("12A 5").
#include <algorithm>

#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule93(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  // The letter must be a single character: "12A 5" passes this test and "12AB 5" does not.
  if (!IsNumberTokenAt(segment, 0) || !IsWordTokenAt(segment, 1) || TokenLengthAt(segment, 1) > 1) {
    return false;
  }
  const UniString& gap = segment.GetToken(1).trailingSeparators;
  // IsBlankSeparator accepts an empty text, so the emptiness test is what demands a real gap;
  // without it "12A5" would get through. The count makes sure that something follows the letter.
  if (gap.IsEmpty() || !IsBlankSeparator(gap) || segment.GetCount() < 3) return false;
  // The tail from token 2 on must match as a whole, so it may be more than one token long.
  TextSegment number = TextSegment::ConstructFromRange(TokenRange::ConstructTail(segment, 2));
  if (!number.MatchSubGrammar10(1, true)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule93(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // The minimum keeps the range inside a segment of fewer than two tokens. In "12A 5" the first
  // two tokens, "12A", become the sub-building and the tail "5" the number.
  AddSubBuildingPiece(results, TokenRange::ConstructSub(
                                   segment, 0, std::min<std::uint64_t>(2, segment.GetCount())));
  NumberText(value) = TokenRange::ConstructTail(segment, 2).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 93) = {
    3, 20, 2, 5, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule93,
    &BuildHouseNumberRule93};

}  // namespace QV
