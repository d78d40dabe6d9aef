// Lookups in the country-recognition dictionary.

#include "lexicon/CountryRecognitionDictionary.h"

#include "lexicon/LexiconKey.h"

namespace QV {

// Turns a word into a dictionary entry number and that number into a country or parent country.
// The word is normalised if asked, exported to a byte key, tested against the key filter and only
// then hashed. Entry 0 means not found and passes through the value decoding as 0, so the callers
// need no separate check.
std::uint32_t FindCountryRecognitionKey(const CountryRecognitionTables& t,
                                        const std::uint8_t* key, std::uint32_t length) {
  if (!KeyFilterAdmits(t.keyFilter, t.keyFilterBits, key, length)) return 0;
  return PerfectHashLookup(t.dict, key, length);
}

std::uint32_t FindCountryRecognitionKey(const std::uint8_t* key, std::uint32_t length) {
  return FindCountryRecognitionKey(BuiltInCountryRecognitionTables(), key, length);
}

std::uint32_t FindCountryRecognitionKeyBounded(const std::uint8_t* key, std::uint32_t length) {
  if (length < 1 || length > kCountryWordMaxKey) return 0;
  return FindCountryRecognitionKey(key, length);
}

std::uint32_t CountryRecognitionValue(const CountryRecognitionTables& t, std::uint32_t e) {
  // Entries count from 1, so 0 must stop here: e - 1 would wrap to a huge offset.
  if (e < 1 || e > t.dict.n || t.records == nullptr) return 0;
  const std::uint8_t* r = t.records + std::uint64_t{e - 1} * 16;
  // Country 57 without a parent is 57000, stored as the bytes 00 DE A8.
  return (std::uint32_t{r[1]} << 16) | (std::uint32_t{r[2]} << 8) | r[3];
}

// The entry of a word already normalised as far as the caller wants.
static std::uint32_t FindWordEntry(const CountryRecognitionTables& t, const UniString& word) {
  // The length is checked after any normalisation, so spaces already removed do not count towards
  // the 28.
  const std::uint32_t n = word.GetCharLength();
  if (n < 1 || n > kCountryWordMaxKey) return 0;
  char key[kCountryWordMaxKey + 1];
  const std::uint32_t length = ExportLexiconKey(word, key, sizeof key);
  return FindCountryRecognitionKey(t, reinterpret_cast<const std::uint8_t*>(key), length);
}

std::uint32_t FindCountryRecognitionEntry(const CountryRecognitionTables& t, UniString& word,
                                          bool normalize) {
  // A failed normalisation still leaves the caller's string changed.
  if (normalize && !NormalizeCountryWord(word)) return 0;
  return FindWordEntry(t, word);
}

std::uint32_t FindCountryRecognitionEntry(UniString& word, bool normalize) {
  return FindCountryRecognitionEntry(BuiltInCountryRecognitionTables(), word, normalize);
}

std::int32_t FindDictionaryEntry(const CountryRecognitionTables& t, UniString& word) {
  const std::uint32_t v = CountryRecognitionValue(t, FindCountryRecognitionEntry(t, word, true));
  return static_cast<std::int32_t>(v / 1000);
}

std::int32_t FindDictionaryEntry(UniString& word) {
  return FindDictionaryEntry(BuiltInCountryRecognitionTables(), word);
}

std::int32_t FindDictionaryEntryParent(const CountryRecognitionTables& t, UniString& word) {
  const std::uint32_t v = CountryRecognitionValue(t, FindCountryRecognitionEntry(t, word, true));
  // The remainder is the parent and 0 means none: 57224 would give 224, while 57000 gives 57.
  return static_cast<std::int32_t>(v % 1000 != 0 ? v % 1000 : v / 1000);
}

std::int32_t FindDictionaryEntryParent(UniString& word) {
  return FindDictionaryEntryParent(BuiltInCountryRecognitionTables(), word);
}

}  // namespace QV
