// CodePointPredicates: one-character tests of the word matchers.

#include "text/CodePointPredicates.h"

#include "text/CharClass.h"
#include "text/NumeralHelpers.h"

namespace QV {

bool IsHyphenCodePoint(std::uint32_t cp) {
  return cp == 0x2D || (cp >= 0x2010 && cp <= 0x2015) || cp == 0xFF0D;
}

bool IsLatinLetterOrDigit(std::uint32_t cp) {
  return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9') ||
         cp >= 0xC0;
}

int HexDigitValue(std::uint32_t cp) {
  if (cp >= '0' && cp <= '9') return static_cast<int>(cp - '0');
  if (cp >= 'A' && cp <= 'F') return static_cast<int>(cp - 'A') + 10;
  if (cp >= 'a' && cp <= 'f') return static_cast<int>(cp - 'a') + 10;
  return -1;
}

bool IsAsciiPunctuation(std::uint32_t cp) {
  return (cp >= 0x21 && cp <= 0x2F && cp != 0x27) || (cp >= 0x3A && cp <= 0x3F) ||
         (cp >= 0x5B && cp <= 0x5F);
}

bool IsLowerCaseCodePoint(std::uint32_t cp) {
  return cp < 0x10000 && (CharClassOf(cp) & CC_LOWER) != 0;
}

bool IsStarPlusOrOrdinal(std::uint32_t cp) {
  return cp == '*' || cp == '+' || cp == 0xAA || cp == 0xBA;
}

bool UnitsEqualCodePoint(const char16_t* units, std::uint32_t charCount, std::uint32_t cp) {
  if (units == nullptr || charCount != 1) return false;
  if (cp <= 0xFFFF) return units[0] == cp;
  if (cp > 0x10FFFF) return false;
  return units[0] == HighSurrogateOf(cp) && units[1] == LowSurrogateOf(cp);
}

std::int32_t CjkNumeralEightOrNine(std::uint32_t cp) {
  const auto& numerals = KanjiNumerals();
  if (numerals[8].EqualsCodePoint(cp)) return 8;
  if (numerals[9].EqualsCodePoint(cp)) return 9;
  return 0;
}

}  // namespace QV
