/*
 * Scans a string unit by unit, stopping at the first unit that rules it out, and removes a literal
 * by turning it into a temporary UniString for the class's own removal.
 */
#include "text/UniStringClassTests.h"

#include "text/CharClass.h"

namespace QV {

bool IsAllDigitClass(const UniString& text) {
  const char16_t* u = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    // A surrogate unit belongs to a character above U+FFFF.
    if (u[i] >= 0xD800 && u[i] <= 0xDFFF) return false;
    if ((CharClassOf(u[i]) & CC_DIGIT) == 0) return false;
  }
  return true;
}

bool IsAsciiLettersAndDigits(const UniString& text) {
  bool letter = false;
  bool digit = false;
  const char16_t* u = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (IsAsciiLetter(u[i])) {
      letter = true;
    } else if (IsAsciiDigit(u[i])) {
      digit = true;
    } else {
      return false;
    }
  }
  return letter && digit;
}

void RemoveAllAscii(UniString& text, const char* literal) {
  if (literal == nullptr || literal[0] == '\0') return;
  // Latin-1 maps each byte to the unit of equal value, so 0xE9 removes U+00E9.
  text.RemoveAll(UniString::ConstructFromText(literal, kCharsetLatin1));
}

}  // namespace QV
