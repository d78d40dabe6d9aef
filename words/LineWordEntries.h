// The lexicon-entry tests of the line splitter on 8-bit words: is a word the
// standard (variant) form or the short form of its entry, can it lose a
// plural or "ING" ending, does it split into two standard words, and the
// texts of its entry. words/LineWordTests.h offers them on ByteText; the
// splitter calls these forms over byte views directly.
//
// Entry texts are read upper-cased and as ASCII (a unit from U+0080 up
// reads as "_"); "#" separates the alternatives of a short form or variant.
// Words whose lexicon key would not fit (more than 22 bytes) have no entry.
//
// Pure functions over constant tables: safe from any thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Allocator.h"
#include "lexicon/DictionaryEntryStore.h"
#include "words/LineText.h"

namespace QV::LineWords {

// An entry text in its 8-bit comparison form.
struct EntryForm {
  char text[257];  // at most 256 bytes and a NUL
  std::uint32_t length = 0;
  std::string_view View() const { return {text, length}; }
  void Set(const UniString& source);
  void Set(std::string_view source);
};

// The two texts the entry tests hand back: short form and variant.
struct EntryTexts {
  EntryForm shortForm;
  EntryForm variant;
};

// The classes among `bits` of the word's lexicon key (the word and the
// three-letter `code`, falling back to "$$$"); `entry` the entry number.
// The word without the 30 punctuation characters of the class tests.
struct StrippedWord {
  explicit StrippedWord(std::string_view word);
  std::string_view View() const { return {text, length}; }
  char text[256];
  std::size_t length = 0;
};

std::uint32_t LexiconClasses(std::string_view word, std::string_view code, std::uint32_t& entry);

// True when the word, without punctuation, is the standard form (the
// variant text) of its entry for `bits`; `texts` (may be null) then holds
// the entry's short form and variant.
bool IsStandard(std::string_view word, std::uint32_t bits, std::int32_t country,
                EntryTexts* texts);
// True when the word is the first short form of its entry; `texts` then
// holds the first short form and the first variant.
bool IsShort(std::string_view word, std::uint32_t bits, std::int32_t country, EntryTexts* texts);
// The entry of the word looked up under "USA" for `bits`: true and its
// texts; otherwise false and the word itself as both texts.
bool LoadForWord(std::string_view word, std::uint32_t bits, EntryTexts& texts);
// Removes a final "S" or "ING" (and separators before it) when what is left
// is a standard word of `bits`, of 0x200000 or of 0x400000.
bool Singularise(LineText& word, std::int32_t country, std::uint32_t bits);
// The first split point (2 up to length - 3) whose two parts are standard
// words of `bits` or of 0x200000; 0 when none (words of 4 or fewer bytes).
std::uint32_t CompoundSplitPoint(std::string_view word, std::int32_t country, std::uint32_t bits);
// The singular of the word when it (or the word itself) has an entry of
// 0x200000, `bits` or 0x400000; otherwise the word unchanged.
void Standardize(std::int32_t country, LineText& word, std::uint32_t bits);

// The alternatives of an entry text split at "#": the longest (first of
// equals) of `word` and them, or the shortest (an empty one wins).
std::string_view LongestAlternative(std::string_view word, std::string_view alternatives);
std::string_view ShortestAlternative(std::string_view word, std::string_view alternatives);
// The text before the first "#".
std::string_view FirstAlternative(std::string_view alternatives);

}  // namespace QV::LineWords
