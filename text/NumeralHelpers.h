// NumeralHelpers: the character sets and static tables behind the numeral
// operations of UniString (house, block and street numbers written with
// digits or kanji numerals), also read directly by the CJK grammar rules and
// check handlers.
//
//     for (const UniString& n : KanjiNumerals()) { if (n.IsEmpty()) break; ... }
//     if (IsDashCharacter(word.FirstCodePoint())) ...
//
// The tables are built on the default allocator the first time they are
// asked for, and in any case while the library is loaded; they are released
// at exit in reverse order and never change in between, so any thread may
// read them. The character tests keep no state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "text/UniString.h"

namespace QV {

// Entries of KanjiNumerals: 〇 一 二 三 四 五 六 七 八 九 (entry k is the digit
// k), 十 百 千 (the multipliers 10, 100, 1000 at entries 10-12), then an empty
// string that ends the table.
inline constexpr std::size_t kKanjiNumeralCount = 14;
inline constexpr std::size_t kFirstKanjiMultiplier = 10;
const std::array<UniString, kKanjiNumeralCount>& KanjiNumerals();

// The compass words of the ExtractGeoDirection grammar rule: 北 東 西 南 KITA
// HIGASHI NISHI MINAMI 东, then an empty string.
inline constexpr std::size_t kGeoDirectionWordCount = 10;
const std::array<UniString, kGeoDirectionWordCount>& GeoDirectionWords();

// The one-character string "-" that the CJK check handlers join into texts
// and look for at their ends: the global constant string usHYPHEN, so not to
// be read from a static initialiser.
const UniString& HyphenString();

// Value of a kanji numeral: 0-9 for 〇 (and U+FF10) to 九, 10, 100 or 1000 for
// 十, 百, 千; -1 for any other code point. Only table entries that are
// exactly one character long take part.
std::int32_t KanjiNumeralValue(std::uint32_t cp);
inline bool IsKanjiNumeral(std::uint32_t cp) { return KanjiNumeralValue(cp) >= 0; }
inline bool IsKanjiMultiplier(std::uint32_t cp) { return KanjiNumeralValue(cp) >= 10; }

// 0-9, the Roman numeral block U+2160-U+217F and full-width U+FF10-U+FF19.
inline constexpr bool IsNumeralDigit(std::uint32_t cp) {
  return (cp >= 0x30 && cp <= 0x39) || (cp >= 0x2160 && cp <= 0x217F) ||
         (cp >= 0xFF10 && cp <= 0xFF19);
}
// 0-9 and U+FF10-U+FF19 (no Roman numerals).
inline constexpr bool IsPlainDigit(std::uint32_t cp) {
  return (cp >= 0x30 && cp <= 0x39) || (cp >= 0xFF10 && cp <= 0xFF19);
}
// U+0030 and U+FF10.
inline constexpr bool IsZeroDigit(std::uint32_t cp) { return cp == 0x30 || cp == 0xFF10; }

// The dashes that separate the parts of a number: '-', U+00AD, U+2010-U+2015,
// U+2043, U+2212, U+FF0D, U+FF70, U+30FC, and の and ノ.
bool IsDashCharacter(std::uint32_t cp);
// A dash character, U+0020 or any other white space (IsWhiteSpaceCodePoint).
bool IsNumberSeparator(std::uint32_t cp);

}  // namespace QV
