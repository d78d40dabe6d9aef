// A house number and a second number after "/" or "-", a sign allowed
// before the first and "#" before the second ("12/3", "12-3", "12/#3").
#include <algorithm>

#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Checks a number pair joined by "/" or "-" from its end backwards, then splits it into a house
// number and a sub-building. The builder finds the cut by counting the sign's tokens, so the sign
// stays with the house number and a "#" goes with the second number.
bool RecognizeHouseNumberRule36(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() < 2) return false;
  TakeNumberSign(rest, workspace, parser);
  if (!rest.IsEmpty()) {
    if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
    rest.DropBack(1);
    // In "12/#3" the 3 is gone by now and the "#" goes here, leaving 12 alone.
    if (!rest.IsEmpty() && rest.GetLastToken().matchText.EqualsAscii("#")) rest.DropBack(1);
  }
  // This also catches a text with only one number after its sign, since nothing is left once that
  // number is dropped.
  if (rest.GetCount() != 1 || !IsNumberTokenAt(rest, 0)) return false;
  if (!SeparatorAfterIs(rest, 0, "/") && !SeparatorAfterIs(rest, 0, "-")) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule36(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  // Without a sign the head is 1 token; a sign of one token makes it 2. The cap keeps both slices
  // inside the segment.
  const std::uint64_t head = std::min<std::uint64_t>(sign.GetCount() + 1, segment.GetCount());
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, head));
  AddHouseNumberPiece(results, TokenRange::ConstructSub(segment, 0, head));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 36) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule36,
    &BuildHouseNumberRule36};

}  // namespace QV
