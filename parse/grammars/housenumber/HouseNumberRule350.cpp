// A Spanish number, "-", a number and a sub-building tail
// ("12-14 ESC A").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Takes a token followed by "-" as the house number and everything after it as one sub-building
// phrase that starts with a number. "12-14 ESC A" gives house number 12 and sub-building "14 ESC
// A". Both methods take off the number sign first, so positions count from the token after it.
bool RecognizeHouseNumberRule350(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  // More than two tokens are required, so a bare pair such as "12-14" is refused here.
  if (rest.GetCount() <= 2 || !SeparatorAfterIs(rest, 0, "-") || !IsNumberTokenAt(rest, 1)) {
    return false;
  }
  rest.DropFront(1);
  TextSegment unit;
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixSegmentOf(unit, SubBuildingGrammar, pass, false, true);
  // The suffix must reach back to the second number; anything left in front of it refuses the
  // match.
  if (unit.GetMatchText().IsEmpty() || !rest.IsEmpty()) return false;
  segment.AddHint(D_SBLDG | D_NR, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule350(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  NumberText(value) = rest.IsEmpty() ? UniString() : rest.GetFirstToken().text;
  AddSubBuildingPiece(results, TokenRange::ConstructTail(rest, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 350) = {
    4, 20, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule350,
    &BuildHouseNumberRule350};

}  // namespace QV
