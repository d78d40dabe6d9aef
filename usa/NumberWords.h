// NumberWords: recognising English number words and numbers in US text.
//
// IsNumberWord judges the first word of a text, ClassifyNumberWord the kind
// of a whole short text (digits over the whole text, words by the last
// word), CountLeadingNumberWords the run of number words at the start.
// Regular ordinals ("FOURTH", "THOUSANDTH") are recognised as a listed word
// followed by "TH"; digit ordinals take their suffix from the last digit
// with no exception for the teens ("11ST" counts).
//
//     if (ClassifyNumberWord("TWENTY FIRST") == NumberWordKind::OrdinalWords) ...
//
// All three upper-case a working copy (on the default allocator; texts under
// 50 characters allocate nothing) and never change their argument.
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_NUMBERWORDS_H
#define QV_USA_NUMBERWORDS_H

#include <cstdint>

namespace QV {

// The kind of a number text; the values are an interface.
enum class NumberWordKind : std::int32_t {
  None = 0,
  Digits = 1,
  CardinalWords = 2,
  RomanNumeral = 3,
  OrdinalDigits = 4,
  OrdinalWords = 5,
};

// Whether the first word of `text` (up to the first blank) is a number, a
// digit ordinal or a number word. False for null, empty or a leading blank.
bool IsNumberWord(const char* text);

// How many blank-separated words at the start of `text` are number words.
std::uint32_t CountLeadingNumberWords(const char* text);

// The kind of `text` (null, empty, over 31 characters or starting with CR or
// LF: None).
NumberWordKind ClassifyNumberWord(const char* text);

// Whether the upper-case `word` of `length` characters matches the number
// vocabulary; `ordinalEnding` tells whether it did so through a final "TH".
bool MatchNumberWord(const char* word, std::uint32_t length, bool* ordinalEnding);

}  // namespace QV

#endif  // QV_USA_NUMBERWORDS_H
