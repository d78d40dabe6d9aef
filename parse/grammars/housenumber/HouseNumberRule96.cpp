// A house number, a slash and a second number ("12/3", "12/#3").
#include <algorithm>

#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule96(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() < 2) return false;
  TakeNumberSign(rest, workspace, parser);
  if (!rest.IsEmpty()) {
    // The text is taken apart from the back: "12/#3" loses 3, then "#", and leaves 12 with its
    // slash for the test below.
    if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
    rest.DropBack(1);
    if (!rest.IsEmpty() && rest.GetLastToken().matchText.EqualsAscii("#")) rest.DropBack(1);
  }
  // This also refuses a text that the number sign used up, since the rest is then empty.
  if (rest.GetCount() != 1 || !SeparatorAfterIs(rest, 0, "/") || !IsNumberTokenAt(rest, 0)) {
    return false;
  }
  // The argument is what the segment's weight lacks to reach 2: it is 2 for a weight of 0 and 1
  // for a weight of 1.
  segment.AddHint(D_SBLDG | D_NR, 2 - segment.GetWeight());
  // The 95 lies below the 100 of rule 82, whose recognition also takes "12/3".
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule96(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  TokenRange rest(segment);
  const std::uint64_t n = TakeNumberSign(rest, workspace, parser).GetCount();
  // The head is the sign and one number: with no sign token it is 1, with one it is 2. The minimum
  // keeps it within the segment.
  const std::uint64_t head = std::min<std::uint64_t>(n + 1, segment.GetCount());
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, head));
  // The number piece starts at token 0, so a leading sign stays in its text.
  AddHouseNumberPiece(results, TokenRange::ConstructSub(segment, 0, head));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 96) = {
    2, GrammarRule::kNoLimit, 1, 2, RULE_KIND_DIGITS, 1, &RecognizeHouseNumberRule96,
    &BuildHouseNumberRule96};

}  // namespace QV
