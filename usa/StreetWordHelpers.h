// StreetWordHelpers: small word helpers of the street-name key builders:
// glued compass pairs, compound words, plural endings, the longest full form
// of a compass word and token counting.
//
//     ParseString first(allocator), second(allocator);
//     SplitDirectionalPair(ParseString(allocator, "NO"), &first, &second);  // "N", "W"
//
// Working strings live on the allocator given (or the word's own); a
// refused block throws OutOfMemoryException.
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_STREETWORDHELPERS_H
#define QV_USA_STREETWORDHELPERS_H

#include <cstdint>

#include "usa/ParseString.h"
#include "usa/UsLookupContext.h"

namespace QV {

// For one of the two-letter pairs "NN" .. "WW", "NO", "SO": first and second
// become the compass letters of its two letters ('O' counts as 'W'), 0.
// Anything else (or a missing argument): -1 with the outputs untouched.
int SplitDirectionalPair(const ParseString* pair, ParseString* first, ParseString* second);

// For a word of at least 5 characters, the first split point 2, 3, ...,
// length - 3 whose two parts are both full forms of a street type or else
// of a compass word; left and right then hold them.
bool SplitCompoundStreetWord(ZBRL::Allocator* allocator, const ParseString& word,
                             ParseString* left, ParseString* right, UsTableHandle tables);

// Removes a final "S" (or, for a word of more than 4 characters not ending
// in "S", a final "ING") when the rest is the full form of a
// street type, compass word or name word; otherwise the word is restored.
bool StripPluralEnding(ZBRL::Allocator* allocator, ParseString& word, UsTableHandle tables);

// `out` becomes the longest full form of the compass word `word` (the word
// itself for any other word).
ParseString& LongestFullForm(ZBRL::Allocator* allocator, const ParseString& word,
                             ParseString& out, UsTableHandle tables);

// The word without its plural ending when that form is a known compass
// word, street type or name word; the word otherwise.
ParseString& DepluralizeKnownWord(ZBRL::Allocator* allocator, ParseString& word,
                                  UsTableHandle tables);

// `out` becomes the shortest of `word` and the "#"-separated abbreviations
// of its lexicon entry for `wordClass` (the word when it has none).
ParseString& ShortestAbbreviation(ZBRL::Allocator* allocator, const ParseString& word,
                                  std::uint32_t wordClass, ParseString& out,
                                  UsTableHandle tables);
// `out` becomes the longest of `word` and the "#"-separated full forms of
// its lexicon entry for `wordClass`.
ParseString& LongestFullFormOfClass(ZBRL::Allocator* allocator, const ParseString& word,
                                    std::uint32_t wordClass, ParseString& out,
                                    UsTableHandle tables);

// The number of tokens between " /-.," separators.
std::uint32_t CountTokens(const ParseString& text);

}  // namespace QV

#endif  // QV_USA_STREETWORDHELPERS_H
