// The Bermudan code of two letters and two characters ("HM 12").
#include "parse/grammars/postalcode/SpecialShapeCode.h"

namespace QV {

namespace {

// ASCII only, so accented letters fail the test on the first two characters.
bool IsAsciiLetter(std::uint32_t cp) { return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'); }

// The last two characters may be of any kind: "HM 12" and "HM AB" both reach the score of 100.
bool RecognizePostalCodeRule29(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  UniString t = segment.CopyMatchTextWithTail(UniString::ConstructFromText(".", kCharsetLatin1));
  if (t.IsEmpty()) return false;
  t.TrimFull();
  if (t.IsEmpty()) return false;
  // Inner blanks go before the length test, so they never count toward the four characters; that
  // test also makes reading positions 0 and 1 valid.
  t.RemoveCodePoint(' ');
  if (t.GetCharLength() != 4 || !IsAsciiLetter(t.CodePointAt(0)) ||
      !IsAsciiLetter(t.CodePointAt(1))) {
    return false;
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 0);
  AcceptWithWeightOne(segment);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 29) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizePostalCodeRule29,
    &BuildWholePlainCode};

}  // namespace QV
