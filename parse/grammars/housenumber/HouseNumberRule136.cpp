// A Czech building number "/" house number, a sign allowed ("12/3",
// "N°12/3", "12/#3").
#include <algorithm>

#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Strips a number sign and the last number, then a "#" before it if there is one, and demands that
// a single number followed by "/" or "-" is left. The builder counts the sign's tokens to find the
// cut: the sign and the first number go to the building, all the rest to the house number. "12/#3"
// thus gives the building 12 and a house number from "#3".
bool RecognizeHouseNumberRule136(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() < 2) return false;
  TakeNumberSign(rest, workspace, parser);
  if (!rest.IsEmpty()) {
    if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
    rest.DropBack(1);
    // Without this drop the "#" would be left as a second token and fail the count test below.
    if (!rest.IsEmpty() && rest.GetLastToken().matchText.EqualsAscii("#")) rest.DropBack(1);
  }
  if (rest.GetCount() != 1 || !(SeparatorAfterIs(rest, 0, "/") || SeparatorAfterIs(rest, 0, "-")) ||
      !IsNumberTokenAt(rest, 0)) {
    return false;
  }
  segment.AddHint(D_BLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule136(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  TokenRange rest(segment);
  const std::uint64_t m = TakeNumberSign(rest, workspace, parser).GetCount();
  // One token past the sign; without a sign that is 1. The minimum keeps the cut inside the
  // segment.
  const std::uint64_t head = std::min<std::uint64_t>(m + 1, segment.GetCount());
  AddHouseNumberPiece(results, TokenRange::ConstructTail(segment, head));
  AddBuildingPiece(results, TokenRange::ConstructSub(segment, 0, head));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 136) = {
    3, 15, 1, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule136,
    &BuildHouseNumberRule136};

}  // namespace QV
