// A Czech number "/" number with an optional short letter part
// ("1234/5", "1234/5a").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Checks a copy without its sign: a number of at most four characters, "/", a token with digits
// and perhaps a word of one or two letters. The builder takes the sign again from the full
// segment, stores the first number as the number text and passes the tokens after it on as one
// piece.
bool RecognizeHouseNumberRule137(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment copy(segment);
  if (!StripNumberSign(copy, workspace, parser)) return false;
  if (!SeparatorAfterIs(copy, 0, "/")) return false;
  const std::uint64_t n = copy.GetCount();
  if (n != 2 && n != 3) return false;
  // The second token needs only some digit, so "5a" kept as one token passes as well as "5". The
  // length limit lets "1234/5" through and stops "12345/6".
  if (!IsNumberTokenAt(copy, 0) || TokenLengthAt(copy, 0) > 4 || copy.GetToken(1).hasDigits == 0) {
    return false;
  }
  if (n == 3 && (!IsWordTokenAt(copy, 2) || TokenLengthAt(copy, 2) > 2)) return false;
  // The letter part changes the hint: two tokens get D_SBLDG, three get D_BLDG.
  segment.AddHint(n == 2 ? D_SBLDG | D_NR : D_BLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule137(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  // The marker is written only for a sign with text; otherwise the field keeps its value.
  if (!sign.GetMatchText().IsEmpty()) MarkerText(value) = sign.GetText(0);
  // A count of 0 for an empty remainder keeps the range from reaching past its end.
  NumberText(value) = TokenRange::ConstructSub(rest, 0, rest.IsEmpty() ? 0 : 1).GetText(0);
  AddBuildingPiece(results, TokenRange::ConstructTail(rest, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 137) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule137,
    &BuildHouseNumberRule137};

}  // namespace QV
