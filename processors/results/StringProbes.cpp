// Text probes of the element corrections.

#include "processors/results/StringProbes.h"

namespace QV {
namespace {

// Answers yes/no and code-point questions by reading a text's UTF-16 units directly. The two range
// tests tell the halves of a surrogate pair apart, and only the second-code-point probe joins
// them; the others judge single units. An empty text gives 0 or false throughout.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::uint32_t SecondCodePoint(const UniString& text) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 0;
  // A high surrogate without its low half counts as one character, so the second then starts at
  // unit 1 instead of 2.
  std::uint32_t at = IsHighSurrogate(units[0]) && n > 1 && IsLowSurrogate(units[1]) ? 2 : 1;
  if (at >= n) return 0;
  if (IsHighSurrogate(units[at]) && at + 1 < n && IsLowSurrogate(units[at + 1])) {
    // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000u + ((static_cast<std::uint32_t>(units[at]) - 0xD800u) << 10) +
           (static_cast<std::uint32_t>(units[at + 1]) - 0xDC00u);
  }
  return units[at];
}

bool EndsWithDigit(const UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return false;
  const char16_t last = text.GetUnits()[n - 1];
  return last >= u'0' && last <= u'9';
}

bool HasCharacterAboveLatin1(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] > 0xFF) return true;
  }
  return false;
}

bool IsAllAsciiDigits(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] < u'0' || text.GetUnits()[i] > u'9') return false;
  }
  return true;
}

}  // namespace QV
