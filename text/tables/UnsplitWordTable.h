// UnsplitWordTable: the words that the word splitting of the string class
// keeps whole although they mix letters, digits and signs ("4WD", "2ND").
// A perfect-hash table over the words' ISO 8859-1 bytes (see
// PerfectHashTable.h); the words come from tools/unsplit_words.txt.
//
//     UniString w = ...("4 wd");
//     if (LookupUnsplitWord(w, true) != 0) ...   // w is now "4WD"-like
//
// Thread-safety: constant table; the string form changes only the string it
// is given, and only when asked to normalise it.

#ifndef QV_TEXT_UNSPLITWORDTABLE_H
#define QV_TEXT_UNSPLITWORDTABLE_H

#include <cstdint>

namespace QV {

class UniString;

// Longest word, in characters or bytes, that the word tables hold.
inline constexpr std::uint32_t kMaxWordTableKey = 28;

// Number of ids of the table.
std::uint32_t UnsplitWordCount();

// Id (1 to UnsplitWordCount()) of the word's bytes by the 16-bit check, or 0.
// Any length.
std::uint32_t LookupUnsplitWord(const std::uint8_t* word, std::uint32_t length);

// Id of the word, or 0. A word of 0 or more than 28 characters gives 0. With
// `normalize` the word itself is first changed: conversion pass 0 without a
// country, then every U+0020 removed (the length is tested again). The word
// is read as its ISO 8859-1 export (units above U+00FF as '_') and must pass
// the 16-bit check with its character count and the 32-bit check, so a word
// with a character beyond U+FFFF is never found.
std::uint32_t LookupUnsplitWord(UniString& word, bool normalize);

namespace WordTableDetail {
// Steps shared by the string lookups: the length test, the optional
// normalisation and the ISO 8859-1 export into `bytes` (29 bytes). Returns
// the number of bytes, or 0 when the word is out of bounds.
std::uint32_t PrepareKey(UniString& word, bool normalize, bool testLengthFirst,
                         char (&bytes)[kMaxWordTableKey + 1]);
}  // namespace WordTableDetail

}  // namespace QV

#endif  // QV_TEXT_UNSPLITWORDTABLE_H
