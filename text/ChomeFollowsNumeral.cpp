// Character tests of the Japanese checks.

#include "text/ChomeFollowsNumeral.h"

#include "text/NumeralHelpers.h"

namespace QV {

bool EqualsSingleCodePoint(const char16_t* units, std::int32_t length, std::uint32_t codePoint) {
  if (units == nullptr || length != 1) return false;
  if (codePoint < 0x10000) return units[0] == codePoint;
  const std::uint32_t v = codePoint - 0x10000;
  const char16_t high = static_cast<char16_t>(0xD800 + ((v >> 10) & 0x3FF));
  const char16_t low = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
  return units[0] == high && units[1] == low;
}

bool ChomeFollowsNumeral(const UniString& text) {
  static constexpr char16_t kChome[] = u"丁目";
  const std::int32_t at = text.Find(UniString::ConstructFromUnitsCounted(kChome, 2), 0);
  if (at <= 0) return false;
  const std::uint32_t before = text.CodePointAt(at - 1);
  if (IsPlainDigit(before)) return true;
  // The kanji numerals, each a one-character table entry.
  const auto& numerals = KanjiNumerals();
  for (std::size_t i = 0; i < kKanjiNumeralCount; ++i) {
    const UniString& n = numerals[i];
    if (n.IsEmpty()) break;
    if (EqualsSingleCodePoint(n.GetUnits(), static_cast<std::int32_t>(n.GetCharLength()), before)) {
      return true;
    }
  }
  return false;
}

}  // namespace QV
