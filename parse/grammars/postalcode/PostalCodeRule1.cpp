// A short code of digits and hyphens, or a letter-and-digit code holding
// "CH"; listed for no country.
#include "parse/grammars/postalcode/SpecialShapeCode.h"

namespace QV {

namespace {

// The Unicode block of Roman numeral characters, upper and lower case; plain letters such as "V"
// are outside it.
bool IsRomanNumeralForm(std::uint32_t cp) { return cp >= 0x2160 && cp <= 0x217F; }

// Not empty, and every character a digit (ASCII or full-width), a Roman
// numeral form or "-".
bool IsDigitsOrHyphens(const UniString& t) {
  const std::int32_t n = static_cast<std::int32_t>(t.GetCharLength());
  if (n == 0) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = t.CodePointAt(i);
    if (!((cp >= '0' && cp <= '9') || (cp >= 0xFF10 && cp <= 0xFF19) ||
          IsRomanNumeralForm(cp) || cp == '-')) {
      return false;
    }
  }
  return true;
}

// The two tests overlap: a Roman numeral form is above 0xBF and so counts as letter and digit at
// once. A full-width digit counts as a letter only, since the digit test here takes ASCII digits
// and Roman forms.
bool HasLetterAndDigit(const UniString& t) {
  bool letter = false;
  bool digit = false;
  const std::int32_t n = static_cast<std::int32_t>(t.GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = t.CodePointAt(i);
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp > 0xBF) letter = true;
    if ((cp >= '0' && cp <= '9') || IsRomanNumeralForm(cp)) digit = true;
  }
  return letter && digit;
}

bool RecognizePostalCodeRule1(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  const UniString t = segment.CopyMatchTextWithTail(UniString::ConstructFromText(".", kCharsetLatin1));
  const std::uint32_t length = t.GetCharLength();
  if (length < 3) return false;
  // The two forms have their own length limits. "12-34" has 5 characters and passes as digits;
  // "CH-1234" has 7, too long for that, but passes as lettered because it holds a letter, a digit
  // and "CH". The "CH" may stand at any position.
  const bool digits = length <= 5 && IsDigitsOrHyphens(t);
  const bool lettered = length <= 8 && HasLetterAndDigit(t) &&
                        t.Find(UniString::ConstructFromText("CH", kCharsetLatin1), 0) >= 0;
  if (!digits && !lettered) return false;
  AcceptWithWeightOne(segment);
  // Both forms get the same score, whatever their length.
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

// The recognizer is local to this namespace, so the rule entry is what makes it reachable.
QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 1) = {
    3, 8, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule1,
    &BuildNoCode};

}  // namespace QV
