// Word tests of the line splitter on 8-bit words: table membership, lexicon
// word class, compass codes and word counts.
//
// Pure functions over the caller's text and constant tables: safe from any
// thread.
#pragma once

#include <cstdint>

#include "text/ByteText.h"

namespace QV {

// A two-letter compass code ("NN" ... "WW", "NO", "SO"): 0, with *first and
// *second receiving the letters ("O" reads as "W"); -1 otherwise, and -1 when
// an output is null. Both outputs are emptied first.
int SplitCompassCode(const ByteText& word, ByteText* first, ByteText* second);

// The classes among `bits` that the word has, tested on the word without
// punctuation: 1 for a short "COMMON(S)" form when 0x400000 is asked, the
// unit words (0x4000) and street-type words (0x800) of the built-in tables,
// else the lexicon's classes of the word for `country` (falling back to the
// entries of every country). A single "C" has none; a null word gives 0.
std::uint32_t LineWordClass(const ByteText* word, std::uint32_t bits, std::int32_t country);

// The number of words of the text (separators " /-.,").
std::int32_t CountWords(const ByteText& word);

}  // namespace QV
