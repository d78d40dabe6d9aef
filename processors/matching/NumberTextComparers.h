// The small comparers of house-number texts: 8-bit Latin-1 byte ranges
// given as (start, end) pointers; nothing is copied, nothing allocates.
//
// "A byte of a equals a byte of b" means equal, or a's byte is an upper-case
// letter A-Z and b's the same letter in lower case (one direction only).
//
//     const char* a = ...;
//     bool same = DigitTextsEqual(a, a + 3, b, b + 1);   // "007" and "7"
//
// Thread-safety: plain functions.

#ifndef QV_PROCESSORS_NUMBERTEXTCOMPARERS_H
#define QV_PROCESSORS_NUMBERTEXTCOMPARERS_H

#include <cstdint>

namespace QV {

// A position in a Latin-1 text; bytes are read as unsigned values.
using ByteCursor = const char*;

inline std::uint8_t ByteAt(ByteCursor p) { return static_cast<std::uint8_t>(*p); }

inline bool IsAsciiDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Same-length byte texts: the difference of the first unequal pair, else 0.
std::int32_t CompareDigitStrings(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd);
// Order of two digit strings: the longer is larger; equal lengths compare
// bytewise. Negative, 0 or positive.
std::int32_t CompareNumberTexts(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd);
// Leading '0's stripped from each (at least one byte kept), then equal.
bool DigitTextsEqual(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd);
// Equal once blanks are skipped in both.
bool TextsEqualIgnoringBlanks(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd);
// Equal once filler bytes (anything but '+', '-', '~', letters and digits)
// are skipped; with `ignoreSeparators` also runs of blank, '+', '-', '/'
// and '~' after each compared pair.
bool TextsEqualLoosely(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd,
                       bool ignoreSeparators);

}  // namespace QV

#endif  // QV_PROCESSORS_NUMBERTEXTCOMPARERS_H
