// LexiconKey: how the lexicon's normalising lookups turn a word into a key.
//
// Every normalising lookup changes the caller's string in place and leaves it
// so; a caller that needs the unchanged text passes a copy. The steps here are
// the building blocks of those lookups, and the build-time key generator
// (tools/lexicon/) runs the very same code so that the stored keys equal what
// the lookups build.
//
//     UniString w = UniString::ConstructFromText("deutsch land", kCharsetLatin1);
//     NormalizeCountryWord(w);                       // "DEUTSCHLAND"
//     char key[29]; std::uint32_t n = ExportLexiconKey(w, key, sizeof key);   // 11
//
// Thread-safety: the functions change only the string they are given.

#ifndef QV_LEXICON_LEXICONKEY_H
#define QV_LEXICON_LEXICONKEY_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// Upper-cases a non-empty word holding a lower-case letter: the full
// upper-casing when it holds characters above U+00FF, the simple one
// otherwise.
void UpperCaseLexiconWord(UniString& word);

// Removes every space (U+0020) when the word's flags show one.
void RemoveLexiconSpaces(UniString& word);

// The full normalisation of the country words: conversion pass 0 with no
// country, upper case, filter pass 0, and, when anything is left, every space
// removed. Returns false when the word is empty after the filter.
bool NormalizeCountryWord(UniString& word);

// The short normalisation (no filter pass): conversion pass 0 with no
// country, upper case, spaces removed. Returns false when the word is empty
// after upper-casing.
bool NormalizeCountryWordShort(UniString& word);

// Steps 2 to 5 of the word-class lookups: conversion pass 0 for `country`,
// upper case, and with `normalise` filter pass 0 (undone when it leaves
// nothing but spaces) and the apostrophes removed; then every space removed.
// True when the switch made no difference: after upper case the word held
// nothing but spaces, 0-9, A-Z and a-z, which the filter and the apostrophe
// removal leave alone, so the word gets the same form either way.
bool NormalizeWordClassWord(UniString& word, std::int32_t country, bool normalise);

// Writes the word's units as bytes into `buffer` of `size` bytes (at least
// 1), units above U+00FF as "_", cut to size - 1 units, then a 0 byte.
// Returns the key length (without the 0 byte).
std::uint32_t ExportLexiconKey(const UniString& word, char* buffer, std::uint32_t size);

}  // namespace QV

#endif  // QV_LEXICON_LEXICONKEY_H
