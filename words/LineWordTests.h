// Word tests of the line splitter on 8-bit words: table membership, lexicon
// word class, lexicon entries, compass codes and word counts.
//
// Pure functions over the caller's text and constant tables: safe from any
// thread.
#pragma once

#include <cstdint>

#include <string_view>

#include "base/Allocator.h"
#include "lexicon/DictionaryEntryStore.h"
#include "text/ByteText.h"
#include "text/UniString.h"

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

std::uint32_t LineWordClass(std::string_view word, std::uint32_t bits, std::int32_t country);

// Entry tests. The word is tested without punctuation; its entry's texts
// are compared upper-cased and as ASCII with the word as given.
// True when the word is the standard form (variant text) of its entry for
// `bits` (with exactly 0x400000: also a long "COMMON(S)" form).
bool IsStandardWord(const ByteText& word, std::uint32_t bits, std::int32_t country);
// As IsStandardWord; on success the entry's short form and variant text
// (outputs may be null).
bool GetStandardWordTexts(const ByteText& word, ByteText* shortForm, ByteText* variant,
                          std::uint32_t bits, std::int32_t country);
// The same for a 16-bit word, converted to ASCII first.
bool GetStandardWordTexts(const UniString& word, ByteText* shortForm, ByteText* variant,
                          std::uint32_t bits, std::int32_t country);
// True when the word is the first short form of its entry (with exactly
// 0x400000: also a short "CMN(S)" form); the outputs receive that short form
// and the first variant.
bool IsShortWord(const ByteText& word, ByteText* shortForm, ByteText* variant, std::uint32_t bits,
                 std::int32_t country);
// Removes a final "S", then a final "ING" from a word of more than 4
// characters, each kept off only when what is left is a standard word of
// `bits`, 0x200000 or 0x400000. Words of 2 characters or fewer stay.
bool SingulariseWord(ByteText& word, std::int32_t country, std::uint32_t bits);
// The first split into a head of 2 or more and a rest of 3 or more
// characters that are both standard words of `bits` or 0x200000.
bool SplitCompoundWord(const ByteText& word, ByteText* first, ByteText* second,
                       std::int32_t country, std::uint32_t bits);
// Sets the entry's three texts to the word, then reads the word's lexicon
// entry under "USA" for `bits`: true when it has one of them.
bool LoadForWord(DictionaryEntry& entry, const ByteText& word, std::uint32_t bits);
// The longest alternative of the word's compass-class variant text, or the
// word.
void LongestVariant(ByteText& out, ZBRL::Allocator* allocator, const ByteText& word);
// The word's singular when it (or the word) is a lexicon word of 0x200000,
// `bits` or 0x400000; otherwise the word unchanged.
ByteText& StandardizeWord(std::int32_t country, ByteText& word, std::uint32_t bits);

// The number of words of the text (separators " /-.,").
std::int32_t CountWords(const ByteText& word);

}  // namespace QV
