// A French number range with one joining character ("12-14", "12+14",
// "12,14", "12&14").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// A dash (U+002D, U+2010 to U+2015, U+FF0D), "+", "," or "&".
bool IsRangeJoiner(std::uint32_t cp) {
  return cp == '-' || (cp >= 0x2010 && cp <= 0x2015) || cp == 0xFF0D || cp == '+' || cp == ',' ||
         cp == '&';
}

// The sign is taken from a copy of the range, so the segment that gets the score keeps its sign.
bool RecognizeHouseNumberRule411(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.IsEmpty() || rest.GetMatchText().IsEmpty()) return false;
  if (rest.IsEmpty() || rest.GetCount() > 2) return false;
  const UniString& separator = rest.GetToken(0).trailingSeparators;
  // Exactly one separator character is allowed: "12-14" passes, while "12 - 14" has three and
  // fails. The length test also makes sure there is a character for CodePointAt(0) to read.
  if (separator.GetCharLength() != 1 || !IsRangeJoiner(separator.CodePointAt(0))) return false;
  if (rest.GetCount() < 2) return false;
  // At this point the count is exactly 2, so head is token 0 and tail is token 1.
  const TokenRange head = TokenRange::ConstructSub(rest, 0, rest.GetCount() - 1);
  const TokenRange tail = TokenRange::ConstructTail(rest, 1);
  // Both sides must be digits only: "12-14" passes, "12-B" does not.
  if (head.GetJoinedToken().digitsOnly == 0 || tail.GetJoinedToken().digitsOnly == 0) return false;
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 411) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_DIGITS, 1, &RecognizeHouseNumberRule411,
    &BuildRangeSignAlwaysAndNumber};

}  // namespace QV
