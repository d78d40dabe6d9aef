// CountryRecognitionDictionary: the names and codes that identify a country.
//
// Keys are normalised words (transliterated to Latin, upper case, filtered to
// letters, digits and spaces, spaces removed; 1 to 28 bytes): ISO 3166-1
// codes, short and official names in many languages, former names. Each
// entry's 16-byte CountryWordRecord (lexicon/CountryWordRecords.h) gives in
// bytes 1-3 the 24-bit big-endian value country x 1000 + parent country.
//
//     UniString w = UniString::ConstructFromText("deutsch land", kCharsetLatin1);
//     FindDictionaryEntry(w);          // 57 (DEU); w now holds "DEUTSCHLAND"
//     UniString p = UniString::ConstructFromText("PRI", kCharsetLatin1);
//     FindDictionaryEntryParent(p);    // 224 (USA)
//
// The normalising lookups change the caller's string in place and leave it
// so, whatever the result: a caller that needs its text passes a copy.
//
// Thread-safety: read-only tables; the string lookups change only the
// caller's string.

#ifndef QV_LEXICON_COUNTRYRECOGNITIONDICTIONARY_H
#define QV_LEXICON_COUNTRYRECOGNITIONDICTIONARY_H

#include <cstdint>

#include "base/KeyFilter.h"
#include "text/PerfectHashDictionary.h"
#include "text/UniString.h"

namespace QV {

inline constexpr std::uint32_t kCountryWordMaxKey = 28;

// The dictionary and its records: entry e's 16-byte record at (e - 1) x 16,
// one zero record after the last. The key filter (2^keyFilterBits bits, or
// null; see base/KeyFilter.h) has the slot of every key set: a key whose slot
// is clear is not in the dictionary, which spares the hash of most of the
// parts a country search tries.
struct CountryRecognitionTables {
  PerfectHashDictionary dict;
  const std::uint8_t* records;
  const std::uint64_t* keyFilter = nullptr;
  std::uint32_t keyFilterBits = 0;
};

const CountryRecognitionTables& BuiltInCountryRecognitionTables();

// The entry of an already normalised key (any length), or 0.
std::uint32_t FindCountryRecognitionKey(const std::uint8_t* key, std::uint32_t length);
std::uint32_t FindCountryRecognitionKey(const CountryRecognitionTables& t,
                                        const std::uint8_t* key, std::uint32_t length);

// As FindCountryRecognitionKey, but 0 for a length outside 1..28.
std::uint32_t FindCountryRecognitionKeyBounded(const std::uint8_t* key, std::uint32_t length);

// The CountryIndex the word names, or 0. The word is normalised in place; a
// word empty after the filter or longer than 28 characters without its
// spaces gives 0.
std::int32_t FindDictionaryEntry(UniString& word);
std::int32_t FindDictionaryEntry(const CountryRecognitionTables& t, UniString& word);

// The parent country of the word's entry when it has one, else its country;
// 0 when the word names none. The same normalisation in place.
std::int32_t FindDictionaryEntryParent(UniString& word);
std::int32_t FindDictionaryEntryParent(const CountryRecognitionTables& t, UniString& word);

// The entry number of the word, or 0; with `normalize` the word is
// normalised in place first, without it the word is keyed as it stands.
std::uint32_t FindCountryRecognitionEntry(UniString& word, bool normalize);
std::uint32_t FindCountryRecognitionEntry(const CountryRecognitionTables& t, UniString& word,
                                          bool normalize);

// The 24-bit value (country x 1000 + parent) of entry e (1..n); 0 for any
// other number.
std::uint32_t CountryRecognitionValue(const CountryRecognitionTables& t, std::uint32_t e);

}  // namespace QV

#endif  // QV_LEXICON_COUNTRYRECOGNITIONDICTIONARY_H
