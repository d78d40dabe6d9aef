// CountryWordRecords: the records of the country-recognition dictionary and
// the small word lists that recognise words designating countries.
//
// CountryWordRecord (16 bytes, big-endian, entry e at (e - 1) x 16):
//   0 kind (1 codes and short names, 5 official names, 9 names that are also
//     common words, ...)   1-3 country x 1000 + parent country
//   7 reference length (characters of the name, 2..50)   11 key length
//   12-15 a value handed to the caller (0)
//
//     CountryNameMatch m{};
//     std::uint32_t value = 0;
//     UniString w = ...;   // upper-cased candidate text
//     std::uint32_t e = FindCountryRecognitionEntry(w, true);
//     if (FillCountryWordMatch(m, value, 1, whole, w, e) == 0) use(m.iCountry, m.ucScore);
//
// Also here: the short country words (vehicle codes such as "D", "GB",
// "CDN"), the auxiliary word list (empty: no caller), the two Japan-name
// lists with their tests, and the alpha-3 codes of the Crown dependencies.
//
// Thread-safety: constant tables and lists that are read-only after load;
// the operations change only the strings passed to them, where they say so.

#ifndef QV_LEXICON_COUNTRYWORDRECORDS_H
#define QV_LEXICON_COUNTRYWORDRECORDS_H

#include <cstdint>

#include "lexicon/CountryRecognitionDictionary.h"
#include "text/PerfectHashDictionary.h"
#include "text/UniString.h"

namespace QV {

inline constexpr int kCountryWordDone = 0;
inline constexpr int kCountryWordBadCountry = 204;
inline constexpr int kCountryWordNoEntry = 252;

// The match record of country recognition in text (all fields zero before a
// lookup).
struct CountryNameMatch {
  std::int32_t iCountry;
  std::int32_t iRelatedCountry;  // the parent country of the entry
  std::uint8_t ucKind;
  std::uint8_t ucScore;          // 0..100
  std::uint8_t ucAlternates;
  std::uint8_t ucForm;
  std::uint16_t usWordsBefore;   // blanks before the matched part
  std::uint16_t usWordsAfter;    // blanks after it
  std::uint16_t usKeyLength;     // the entry's reference length
  std::uint16_t usAttempts;
  std::int32_t iEntry;
};

// Fills country, parent, kind, reference length, `value` and the score of
// entry `entry` (1..n): 0; 252 for any other entry number (nothing written);
// 204 when the record's country is above 250 (kind, country and parent
// written). The score: with no blanks around the match, (100 for kinds up
// to 5, else 95) - 3 x (attempts / 2) - 2 x |length of `whole` - reference
// length|; otherwise (99 or 94) - attempts - 2 x |length of `matched` -
// reference length|; lengths in characters; a result below 0 is 0.
int FillCountryWordMatch(CountryNameMatch& match, std::uint32_t& value, std::uint16_t attempts,
                         const UniString& whole, const UniString& matched, std::int32_t entry);
int FillCountryWordMatch(const CountryRecognitionTables& t, CountryNameMatch& match,
                         std::uint32_t& value, std::uint16_t attempts, const UniString& whole,
                         const UniString& matched, std::int32_t entry);
// Steps as above without the value and the score.
int FillCountryWordMatchBasic(CountryNameMatch& match, std::int32_t entry);
int FillCountryWordMatchBasic(const CountryRecognitionTables& t, CountryNameMatch& match,
                              std::int32_t entry);

// The short country words and the country of each entry (n + 1 values).
struct ShortCountryWordTables {
  PerfectHashDictionary dict;
  const std::int32_t* country;
};
const ShortCountryWordTables& BuiltInShortCountryWordTables();

// The entry of a short country word (any length; the hash reads at most 28
// bytes), or 0.
std::uint32_t LookupShortCountryWordBytes(const std::uint8_t* key, std::uint32_t length);
// A word of 1..28 characters; with `normalize` transliterated, upper-cased
// and freed of spaces in place first (and again 1..28 characters).
std::uint32_t LookupShortCountryWord(UniString& word, bool normalize);
// The CountryIndex of a short-word entry; 0 for any number outside 1..n.
std::int32_t ShortCountryWordCountry(std::uint32_t entry);

// The auxiliary word list: empty, every lookup answers 0.
std::uint32_t LookupAuxiliaryWordBytes(const std::uint8_t* key, std::uint32_t length);
std::uint32_t LookupAuxiliaryWord(UniString& word, bool normalize);

// True when the word is, begins with, or (at its first occurrence) ends with
// a name of Japan; case-sensitive; false for a null or empty word.
bool HasJapanNameAtEdge(const UniString* word);
// True when the word is exactly a name of Japan.
bool IsJapanName(const UniString* word);
// Upper-cases the word in place, then true when a name of Japan or of a
// Japanese city begins it or its first occurrence leaves at most five
// characters after it.
bool HasJapanPlaceNearEdge(UniString* word);

// The Japan-name lists, each closed by an empty string.
const UniString* JapanNames();
const UniString* JapanPlaces();

// Upper-cases the text and removes its spaces in place, then 1 for "GGY", 2
// for "IMN", 3 for "JEY", else 0.
std::int32_t GetCrownDependencyIndex(UniString& text);

}  // namespace QV

#endif  // QV_LEXICON_COUNTRYWORDRECORDS_H
