// Lookups in the keyword tables.

#include "lexicon/KeywordTables.h"

#include <cstddef>

#include "lexicon/LexiconKey.h"

namespace QV {

namespace {

// Looks words up in the built-in perfect-hash tables, one instantiated function per table, reached
// through an array indexed by table number. The word lookups check the length, optionally
// normalise the word in place, export it to a stack buffer and hash those bytes. LookupKeywordWord
// follows the same path for a table supplied by its caller.
template <std::size_t K>
std::uint32_t LookupTable(const std::uint8_t* key, std::uint32_t length) {
  return PerfectHashLookup(*kBuiltInKeywordTables[K], key, length);
}


constexpr std::uint32_t kShortBound = 28;
constexpr std::uint32_t kLongBound = 60;

bool ValidTable(KeywordTableId k) { return k >= 0 && k < kKeywordTableCount; }

}  // namespace

// Position k must hold LookupTable<k>. If the count grows without a new line here, the extra
// elements are null pointers that still pass ValidTable.
const KeywordTableLookup s_apfnKeywordTables[kKeywordTableCount] = {
    &LookupTable<0>,  &LookupTable<1>,  &LookupTable<2>,  &LookupTable<3>,  &LookupTable<4>,
    &LookupTable<5>,  &LookupTable<6>,  &LookupTable<7>,  &LookupTable<8>,  &LookupTable<9>,
    &LookupTable<10>, &LookupTable<11>, &LookupTable<12>, &LookupTable<13>, &LookupTable<14>,
    &LookupTable<15>, &LookupTable<16>, &LookupTable<17>};

std::uint32_t LookupKeywordTableBytes(const std::uint8_t* key, std::uint32_t length,
                                      KeywordTableId k) {
  // This bound counts bytes, whereas the word lookups apply theirs to characters.
  if (!ValidTable(k) || length == 0 || length > kShortBound) return 0;
  return s_apfnKeywordTables[k](key, length);
}

// Builds the key of a word into `key` (bound + 1 bytes); false when the
// word is refused.
static bool BuildKeywordKey(UniString& word, std::uint32_t bound, bool normalise, char* key,
                            std::uint32_t& length) {
  std::uint32_t n = word.GetCharLength();
  // Tested before normalising, so an overlong word is refused unchanged even if removing its
  // spaces would make it fit.
  if (n == 0 || n > bound) return false;
  if (normalise) {
    word.ApplyConversionPass(0, 0);
    if (word.IsEmpty()) return false;
    RemoveLexiconSpaces(word);
    n = word.GetCharLength();
    // Checked again because conversion can change the length and a word of spaces can end up
    // empty.
    if (n == 0 || n > bound) return false;
  }
  length = ExportLexiconKey(word, key, bound + 1);
  return true;
}

std::uint32_t LookupKeywordWord(const PerfectHashDictionary& table, UniString& word,
                                std::uint32_t bound, bool normalise) {
  char key[kLongBound + 1];
  std::uint32_t length = 0;
  // The bound is tested first because bound + 1 is passed on as the capacity of this fixed buffer.
  if (bound > kLongBound || !BuildKeywordKey(word, bound, normalise, key, length)) return 0;
  return PerfectHashLookup(table, reinterpret_cast<const std::uint8_t*>(key), length);
}

static std::uint32_t LookupWord(UniString& word, KeywordTableId k, std::uint32_t bound,
                                bool normalise) {
  // An invalid table number is refused before the word can be altered.
  if (!ValidTable(k)) return 0;
  char key[kLongBound + 1];
  std::uint32_t length = 0;
  if (!BuildKeywordKey(word, bound, normalise, key, length)) return 0;
  return s_apfnKeywordTables[k](reinterpret_cast<const std::uint8_t*>(key), length);
}

std::uint32_t LookupKeywordTable(UniString& word, KeywordTableId k, bool normalise) {
  return LookupWord(word, k, kShortBound, normalise);
}

// Accepts a 40-character word, which LookupKeywordTable refuses at 28.
std::uint32_t LookupKeywordTableLong(UniString& word, KeywordTableId k, bool normalise) {
  return LookupWord(word, k, kLongBound, normalise);
}

}  // namespace QV
