// The character tests of house and block numbers: kanji numerals, leading
// digits and the first separator between the parts of a number.

#include "text/NumeralHelpers.h"
#include "text/UniString.h"

namespace QV {
namespace {

bool IsNumberPartSeparator(std::uint32_t cp) {
  switch (cp) {
    case 0x002D: case 0x00AD: case 0x2043: case 0x2212: case 0xFF0D:  // hyphens
    case 0x30FC: case 0xFF70:                                          // prolonged sound
    case 0x306E: case 0x30CE:                                          // の ノ
    case 0x0020: case 0x00A0: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
      return true;
    default:
      return (cp >= 0x2010 && cp <= 0x2015) || (cp >= 0x2000 && cp <= 0x200B);
  }
}

}  // namespace

bool UniString::IsAllKanjiNumerals() const {
  const std::int32_t n = static_cast<std::int32_t>(GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    if (!IsKanjiNumeral(CodePointAt(i))) return false;
  }
  return true;
}

std::int32_t UniString::CountLeadingDigits() const {
  const std::int32_t n = static_cast<std::int32_t>(GetCharLength());
  std::int32_t i = 0;
  while (i < n && IsNumeralDigit(CodePointAt(i))) ++i;
  return i;
}

std::int32_t UniString::FindFirstSeparator() const {
  const std::int32_t n = static_cast<std::int32_t>(GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    if (IsNumberPartSeparator(CodePointAt(i))) return i;
  }
  return -1;
}

}  // namespace QV
