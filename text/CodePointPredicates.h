// CodePointPredicates: small tests on one character that the word matchers
// and the country processors share.
//
//     if (IsHyphenCodePoint(word.CodePointAt(i))) ...
//     std::int32_t v = CjkNumeralEightOrNine(cp);   // 8 for U+516B, 9 for U+4E5D
//
// All are pure functions of their arguments (CjkNumeralEightOrNine reads the
// constant KanjiNumerals table) and may be called from any thread.

#ifndef QV_TEXT_CODEPOINTPREDICATES_H
#define QV_TEXT_CODEPOINTPREDICATES_H

#include <cstdint>

namespace QV {

// '-' (U+002D), U+2010-U+2015 and the full-width hyphen U+FF0D.
bool IsHyphenCodePoint(std::uint32_t cp);
// A-Z, a-z, 0-9, and every code point from U+00C0 on.
bool IsLatinLetterOrDigit(std::uint32_t cp);
// The value 0-15 of an ASCII hexadecimal digit (0-9, A-F, a-f), -1 for any
// other code point.
int HexDigitValue(std::uint32_t cp);
// U+0021-U+002F except the apostrophe U+0027, U+003A-U+003F, U+005B-U+005F.
bool IsAsciiPunctuation(std::uint32_t cp);
// A code point below U+10000 whose class word carries CC_LOWER; false above.
bool IsLowerCaseCodePoint(std::uint32_t cp);
// '*', '+', and the ordinal indicators U+00AA and U+00BA.
bool IsStarPlusOrOrdinal(std::uint32_t cp);
// True when `charCount` is 1 and the one character at `units` is cp (above
// U+FFFF compared as its surrogate pair). False for null units.
bool UnitsEqualCodePoint(const char16_t* units, std::uint32_t charCount, std::uint32_t cp);
// 8 when cp alone is the KanjiNumerals entry for eight (U+516B), 9 when it
// is the entry for nine (U+4E5D), otherwise 0.
std::int32_t CjkNumeralEightOrNine(std::uint32_t cp);

}  // namespace QV

#endif  // QV_TEXT_CODEPOINTPREDICATES_H
