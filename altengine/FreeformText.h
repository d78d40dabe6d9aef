// Small text helpers of the alternative engine over UniString and 8-bit
// literals. Keyword searches are case-sensitive substring searches:
//
//     Contains(t, "ROAD")       // anywhere
//     BeginsWith(t, "NEAR ")    // first occurrence at character 0
//     OccursAfterStart(t, "ST") // first occurrence after character 0
//     EndsWithWord(t, " RD")    // the first occurrence ends the text
//
// Pure functions of their arguments (the editing ones change only the string
// they are given).

#ifndef QV_ALTENGINE_FREEFORMTEXT_H
#define QV_ALTENGINE_FREEFORMTEXT_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// The block and sector lines of Indian addresses ("BLOCK C-4", "SEC-9"):
// whether the text starts with one of the block words; the commas set
// after a block letter or digit ("-A " → "-A, ") in a line of more than two
// words holding a hyphen; the block words' spellings made one ("SEC-" →
// "SECTOR ", "BLK " → "BLOCK ").
bool IsBlockLine(const UniString& text);
void CommaAfterBlockLetters(UniString& text);
void SpellBlockWords(UniString& text);

// Upper-cases the whole text when it holds a lower-case letter.
void UpperIfLower(UniString& text);
// Replaces every occurrence of the literal `pattern` by `replacement`; true
// when something was replaced.
bool ReplaceAscii(UniString& text, const char* pattern, const char* replacement);
// The literal as a string on `text`'s allocator.
UniString LiteralLike(const UniString& text, const char* literal);

// The same code units.
bool HaveSameUnits(const UniString& a, const UniString& b);

bool Contains(const UniString& text, const char* word);
bool BeginsWith(const UniString& text, const char* word);
bool OccursAfterStart(const UniString& text, const char* word);
bool EndsWithWord(const UniString& text, const char* word);
// True when the text equals one of the `count` literals.
bool EqualsAny(const UniString& text, const char* const* words, std::size_t count);
bool ContainsAny(const UniString& text, const char* const* words, std::size_t count);

// Whether the text consists of ASCII letters and digits only and holds a
// letter (and, with `needDigit`, a digit too).
bool IsAsciiAlnum(const UniString& text, bool needDigit);
// Whether characters [first, first + n) exist and are all ASCII digits.
bool AsciiDigitsAt(const UniString& text, std::int32_t first, std::int32_t n);
// Whether the first code point has the digit class.
bool BeginsWithDigitClass(const UniString& text);
// The longest common subsequence of a and b (their first 49 characters)
// times 10000 over `length`, in unsigned arithmetic; 0 for a length of 0.
std::int32_t LcsScore(const UniString& a, const UniString& b, std::uint32_t length);
// The text's characters, reversed.
UniString Reversed(const UniString& text);

}  // namespace QV

#endif  // QV_ALTENGINE_FREEFORMTEXT_H
