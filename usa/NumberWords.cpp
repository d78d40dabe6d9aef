// NumberWords: the number vocabulary and the three questions asked of it.
#include "usa/NumberWords.h"

#include <cstring>

#include "usa/ParseString.h"

namespace QV {

namespace {

// The 51 number words (regular ordinals are derived by a final "TH").
constexpr const char* kNumberWords[] = {
    "ZERO",      "ONE",       "TWO",       "THREE",      "FOUR",      "FIVE",      "SIX",
    "SEVEN",     "EIGHT",     "NINE",      "TEN",        "ELEVEN",    "TWELVE",    "THIRTEEN",
    "FOURTEEN",  "FIFTEEN",   "SIXTEEN",   "SEVENTEEN",  "EIGHTEEN",  "NINETEEN",  "TWENTY",
    "THIRTY",    "FORTY",     "FIFTY",     "SIXTY",      "SEVENTY",   "EIGHTY",    "NINETY",
    "FOURTY",    "FIVETY",    "HUNDRED",   "THOUSAND",   "MILLION",   "BILLION",   "FIRST",
    "SECOND",    "THIRD",     "FIFTH",     "EIGHTH",     "NINTH",     "TWELFTH",   "FIFTEENTH",
    "TWENTIETH", "THIRTIETH", "FORTIETH",  "FIFTIETH",   "SIXTIETH",  "SEVENTIETH",
    "EIGHTIETH", "NINETIETH", "HUNDREDTH",
};
static_assert(sizeof(kNumberWords) / sizeof(kNumberWords[0]) == 51);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits followed by exactly two letters at `suffix`: an ordinal when they
// fit the last digit ("1ST", "2ND", "3RD") or are "TH".
bool IsDigitOrdinalSuffix(char lastDigit, char c1, char c2) {
  // Both letters must already be upper case, which the callers ensure by passing characters of an
  // UpperCopy. "TH" fits whatever the digit is, while "2ST" fails.
  return (lastDigit == '1' && c1 == 'S' && c2 == 'T') ||
         (lastDigit == '2' && c1 == 'N' && c2 == 'D') ||
         (lastDigit == '3' && c1 == 'R' && c2 == 'D') || (c1 == 'T' && c2 == 'H');
}

// An upper-cased copy of the text.
ParseString UpperCopy(const char* text) {
  ParseString copy(static_cast<ZBRL::Allocator*>(nullptr), text);
  copy.ToUpper();
  return copy;
}

// strchr also finds the terminator of the string it searches, so without the first test a 0 would
// count as a Roman letter.
bool IsRomanLetter(char c) { return c != '\0' && std::strchr("CDILMVX", c) != nullptr; }

}  // namespace

// Compares the word by its stem, which is what remains once a final "TH" is cut off.
// `ordinalEnding` is written before any rejection, so "NORTH" sets it to true although the result
// is false; read it only after a true result.
bool MatchNumberWord(const char* word, std::uint32_t length, bool* ordinalEnding) {
  const bool ordinal = length >= 2 && word[length - 2] == 'T' && word[length - 1] == 'H';
  const std::uint32_t stem = ordinal ? length - 2 : length;
  if (ordinalEnding != nullptr) *ordinalEnding = ordinal;
  // The lower bound keeps out "TH" alone: its empty stem would compare equal to the first
  // candidate beginning with "T" and pass the last test of the loop.
  if (stem < 3 || stem > 10) return false;
  for (const char* candidate : kNumberWords) {
    if (candidate[0] != word[0]) continue;
    const std::size_t n = std::strlen(candidate);
    // The length is tested first so that memcmp stays inside the candidate.
    if (n < stem || std::memcmp(candidate, word, stem) != 0) continue;
    if (n == stem) return true;
    // Cutting "TH" also shortens words that are listed with it: "NINTH" leaves "NIN", and the
    // listed "NINTH" continues with "T". Without the `ordinal` condition a fragment such as "EIGH"
    // would pass as the start of "EIGHT".
    if (ordinal && candidate[stem] == 'T') return true;
  }
  return false;
}

bool IsNumberWord(const char* text) {
  if (text == nullptr || text[0] == '\0' || text[0] == ' ') return false;
  const ParseString copy = UpperCopy(text);
  const char* w = copy.GetText();
  std::uint32_t n = 0;
  while (w[n] != '\0' && w[n] != ' ') ++n;
  if (IsDigit(w[0])) {
    if (n == 1) return true;
    std::uint32_t k = 0;
    while (k < n && IsDigit(w[k])) ++k;
    if (k == n) return true;
    // k is at least 1 because w[0] is a digit, so w[k - 1] is valid. "21ST" gives k = 2 and n = 4,
    // and the digit "1" accepts "ST".
    return k + 2 == n && IsDigitOrdinalSuffix(w[k - 1], w[k], w[k + 1]);
  }
  if (n == 1) return false;
  return MatchNumberWord(w, n, nullptr);
}

std::uint32_t CountLeadingNumberWords(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  std::uint32_t count = 0;
  const char* p = text;
  while (*p != '\0' && *p != ' ' && IsNumberWord(p)) {
    ++count;
    const char* blank = std::strchr(p, ' ');
    if (blank == nullptr) break;
    // Two blanks in a row leave p on a blank, which ends the run. A trailing blank leaves it on
    // the terminator, with the same effect.
    p = blank + 1;
  }
  return count;
}

NumberWordKind ClassifyNumberWord(const char* text) {
  if (text == nullptr || text[0] == '\r' || text[0] == '\n') return NumberWordKind::None;
  const std::size_t length = std::strlen(text);
  // The upper limit also keeps the copy below inside the inline buffer, so classifying allocates
  // nothing.
  if (length == 0 || length > 31) return NumberWordKind::None;
  const ParseString copy = UpperCopy(text);
  const char* w = copy.GetText();
  const std::uint32_t n = static_cast<std::uint32_t>(length);
  if (IsDigit(w[0])) {
    std::uint32_t k = 0;
    while (k < n && IsDigit(w[k])) ++k;
    if (k == n) return NumberWordKind::Digits;
    if (k + 2 == n && IsDigitOrdinalSuffix(w[k - 1], w[k], w[k + 1])) {
      return NumberWordKind::OrdinalDigits;
    }
    // A text beginning with a digit is decided within this branch, so "12 FIRST" is None and does
    // not reach the last-word test.
    return NumberWordKind::None;
  }
  bool roman = true;
  // Only membership is checked, not the order of the letters: "IIII" and "MIX" both count as Roman
  // numerals, while "X V" does not because of its blank.
  for (std::uint32_t i = 0; i < n && roman; ++i) roman = IsRomanLetter(w[i]);
  if (roman) return NumberWordKind::RomanNumeral;
  // Words before the last one are not examined, so "OLD TEN" is CardinalWords. After a trailing
  // blank the last word is empty and the result is None.
  const char* lastBlank = std::strrchr(w, ' ');
  const char* word = lastBlank != nullptr ? lastBlank + 1 : w;
  const std::uint32_t wordLength = static_cast<std::uint32_t>(std::strlen(word));
  bool ordinalEnding = false;
  if (!MatchNumberWord(word, wordLength, &ordinalEnding)) return NumberWordKind::None;
  if (ordinalEnding) return NumberWordKind::OrdinalWords;
  // These three are ordinals without a final "TH", so MatchNumberWord reports them like cardinals
  // and they have to be picked out by name.
  if (std::strcmp(word, "FIRST") == 0 || std::strcmp(word, "SECOND") == 0 ||
      std::strcmp(word, "THIRD") == 0) {
    return NumberWordKind::OrdinalWords;
  }
  return NumberWordKind::CardinalWords;
}

}  // namespace QV
