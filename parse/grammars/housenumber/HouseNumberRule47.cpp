// A number of up to four digits, "/" and a part with digits, a short
// letter suffix allowed ("12/3", "12/3 A").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Scores a number, a slash and a part with digits, then builds the first token as the number and
// the rest as a sub-building piece. Both steps take the sign off a copy, so index 0 is the number
// in each. The length and suffix limits are checked only when recognising.
bool RecognizeHouseNumberRule47(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.IsEmpty() || !SeparatorAfterIs(rest, 0, "/")) return false;
  const std::uint64_t n = rest.GetCount();
  if (n != 2 && n != 3) return false;
  // The first number may have four characters at most: "1234/3" passes, "12345/3" fails. The part
  // after the slash needs digits but need not be digits only.
  if (!IsNumberTokenAt(rest, 0) || TokenLengthAt(rest, 0) > 4 || rest.GetToken(1).hasDigits == 0) {
    return false;
  }
  if (n == 3 && (!IsWordTokenAt(rest, 2) || TokenLengthAt(rest, 2) > 2)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule47(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  if (!sign.GetMatchText().IsEmpty()) MarkerText(value) = sign.GetText(0);
  // For an empty range the length becomes 0, so no token is asked for that is not there.
  NumberText(value) = TokenRange::ConstructSub(rest, 0, rest.IsEmpty() ? 0 : 1).GetText(0);
  AddSubBuildingPiece(results, TokenRange::ConstructTail(rest, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 47) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule47,
    &BuildHouseNumberRule47};

}  // namespace QV
