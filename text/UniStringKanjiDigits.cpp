// The digit of a number written as a kanji numeral.

#include <array>

#include "text/NumeralHelpers.h"
#include "text/UniString.h"

namespace QV {

// Finds the first digit of a character range that excludes `end` and, if it is ASCII or
// full-width, rewrites that character as its kanji numeral throughout the rest of the range.
bool UniString::DigitToKanji(std::int32_t from, std::int32_t end) {
  const std::int32_t n = static_cast<std::int32_t>(GetCharLength());
  if (from < 0 || from >= end || end > n) return false;
  const std::int32_t c = FindDigit(from);
  if (c < 0 || c >= end) return false;
  const std::uint32_t last = CodePointAt(end - 1);
  const std::int32_t lastValue = KanjiNumeralValue(last);
  if (last == u'0' || last == 0xFF10 || (lastValue >= 0 && lastValue < 10)) return false;
  const std::uint32_t first = CodePointAt(c);
  std::uint32_t value;
  if (first >= u'0' && first <= u'9') {
    value = first - u'0';
  } else if (first >= 0xFF10 && first <= 0xFF19) {
    value = first - 0xFF10;
  } else {
    // A digit of another kind counts as success and the text stays as it is.
    return true;
  }
  const std::uint32_t kanji = KanjiNumerals()[value].FirstCodePoint();
  for (std::int32_t i = c; i < end; ++i) {
    // Other digits stay: in "121A" both 1s change, the 2 does not.
    if (CodePointAt(i) == first) SetCodePointAt(i, kanji);
  }
  return true;
}

}  // namespace QV
