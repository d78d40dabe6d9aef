// A range of two rising numbers ("12-14", "12+14"), unless the text reads as a postal code.
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule10(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (segment.CopyMatchText().FindChar(0x2D, 0) < 0) {
    TextSegment code(segment);
    if (code.MatchSubGrammar12(1, true) && code.GetScore() > 89) return false;
  }
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.GetCount() != 2) return false;
  const TokenEntry& first = rest.GetToken(0);
  const TokenEntry& second = rest.GetToken(1);
  const UniString& between = first.trailingSeparators;
  if (!TrimmedEquals(between, "-") && !TrimmedEquals(between, "+")) {
    return false;
  }
  if (first.digitsOnly == 0 || second.digitsOnly == 0) return false;
  if (first.matchText.GetCharLength() > 6 || second.matchText.GetCharLength() > 6) return false;
  if (second.matchText.ToUnsigned() <= first.matchText.ToUnsigned()) return false;
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 10) = {
    2, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeHouseNumberRule10, &BuildRangeSignAndNumber};

}  // namespace QV
