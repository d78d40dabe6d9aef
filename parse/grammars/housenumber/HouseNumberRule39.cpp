// A Croatian number, a letter part followed by "/" and a number ("12A/3",
// "12 A/3").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Takes a number, a word and a number with "/" after the word, and stores the first two tokens as
// the house number. "12A/3" gives number "12A" and sub-building 3 at level 1. Both methods take
// the sign off the segment itself, so index 0 is the number in each.
bool RecognizeHouseNumberRule39(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  // The count comes first, so the indexes are valid. The gap after the first number is not tested,
  // which lets both "12A/3" and "12 A/3" through.
  if (segment.GetCount() != 3 || !IsNumberTokenAt(segment, 0) || !IsWordTokenAt(segment, 1) ||
      !IsNumberTokenAt(segment, 2) || !SeparatorAfterIs(segment, 1, "/")) {
    return false;
  }
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule39(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  const TextSegment sign = TakeNumberSign(segment, workspace, parser);
  // The marker is left untouched when no sign was found.
  if (!sign.GetMatchText().IsEmpty()) MarkerText(value) = sign.GetText(0);
  NumberText(value) = TokenRange::ConstructSub(segment, 0, 2).GetText(0);
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, 2), 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 39) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule39,
    &BuildHouseNumberRule39};

}  // namespace QV
