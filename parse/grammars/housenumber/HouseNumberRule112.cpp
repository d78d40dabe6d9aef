// A house number, a hyphen, a number, a separator and a last number
// ("12-3-401", "12-3/4").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Recognition works from the end: a last number, a number followed by "-", "/" or ",", and a head
// followed by "-" that the house number grammar itself must take whole. The builder does not
// repeat those checks. It takes the sign again, gives the last token to a sub-building and keeps
// all before it as the number, so "12-3-401" yields a number from "12-3" and the sub-building 401.
bool RecognizeHouseNumberRule112(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.IsEmpty() || !IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
  rest.DropBack(1);
  if (rest.IsEmpty()) return false;
  // Separators belong to the token before them, so the one between the last two numbers can still
  // be read after the last is dropped.
  const std::uint64_t last = rest.GetCount() - 1;
  if (!(SeparatorAfterIs(rest, last, "-") || SeparatorAfterIs(rest, last, "/") ||
        SeparatorAfterIs(rest, last, ",")) ||
      !IsNumberTokenAt(rest, last)) {
    return false;
  }
  rest.DropBack(1);
  if (rest.IsEmpty() || !SeparatorAfterIs(rest, rest.GetCount() - 1, "-")) return false;
  TextSegment number;
  std::uint32_t pass = 1;
  // The same grammar runs again on a range two tokens shorter, with its own pass value of 1
  // instead of `passValue`.
  rest.TakeLongestPrefixSegmentOf(number, HouseNumberGrammar, pass, false, true);
  if (number.HasNoUnits() || !rest.IsEmpty()) return false;
  // The search starts at index 1, so a hyphen at the very start of the head does not count.
  if (number.GetText(0).FindChar(u'-', 1) >= 1) return false;
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule112(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  MarkerText(value) = sign.GetText(0);
  if (rest.IsEmpty()) return true;
  // Must come before DropBack, which takes this token out of `rest`.
  AddSubBuildingPiece(results, TokenRange::ConstructSub(rest, rest.GetCount() - 1, 1), 1);
  rest.DropBack(1);
  NumberText(value) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 112) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule112,
    &BuildHouseNumberRule112};

}  // namespace QV
