// WordClassDictionary: which word classes a word belongs to, and which entry
// it is, for one country or for every country.
//
// A key is the normalised word (at most 25 bytes of Latin-1 upper case,
// without spaces) followed by the ISO3 code of the country for which the
// entry holds, or by "$$$" for an entry that holds in every country. A lookup
// tries the country's key first and falls back to the "$$$" key; a country's
// own entry and the general entry of the same word are separate entries. The
// entry number also indexes the entry records (lexicon/DictionaryEntryStore.h).
//
//     std::uint32_t entry = 0;
//     UniString w = UniString::ConstructFromText("Road", kCharsetLatin1);
//     std::uint32_t flags = LookupWordClass(w, Country::kGBR, true, entry);
//     if (flags & WORD_STREET_TYPE) ...         // w now holds "ROAD"
//
// Every lookup has a twin that takes the tables (`WordClassTables`), so tests
// can run the same code over a tiny dictionary.
//
// Thread-safety: read-only tables; a string lookup changes only the caller's
// string, and the byte lookups never change the caller's key.

#ifndef QV_LEXICON_WORDCLASSDICTIONARY_H
#define QV_LEXICON_WORDCLASSDICTIONARY_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/PerfectHashDictionary.h"
#include "text/UniString.h"

namespace QV {

// The word classes: a WordClassFlags word is an OR of these bits.
enum WordClassFlags : std::uint32_t {
  WORD_IN_NAME = 0x1,
  WORD_FIXED_FORM = 0x2,
  WORD_QUALIFIER = 0x4,
  WORD_PARTICLE = 0x8,
  WORD_SALUTATION = 0x10,
  WORD_GIVEN_NAME = 0x20,
  WORD_QUALIFICATION = 0x40,
  WORD_RANK = 0x80,
  WORD_ORGANIZATION = 0x100,
  WORD_DEPARTMENT = 0x200,
  WORD_POST_BOX = 0x400,
  WORD_STREET_TYPE = 0x800,
  WORD_STREET_SUFFIX = 0x1000,
  WORD_BUILDING = 0x2000,
  WORD_SUB_BUILDING = 0x4000,
  WORD_PROVINCE = 0x8000,
  WORD_POSTAL_CODE_LABEL = 0x10000,
  WORD_LOCALITY_TYPE = 0x20000,
  WORD_LOCALITY_NAME = 0x40000,
  // 0x80000 has no class and is never set.
  WORD_NUMBER = 0x100000,
  WORD_COMPASS = 0x200000,
  WORD_ABBREVIATION = 0x400000,
  WORD_PLACEHOLDER = 0x800000,
  WORD_RELATIVE_POSITION = 0x1000000,
};

// What LookupWordClassEntry fills on a hit.
struct WordClassHit {
  std::uint32_t entry;
  std::uint32_t flags;
};

// The dictionary and its payload: flags[e] is the class mask of entry e
// (n + 1 values, slot 0 holding 0).
struct WordClassTables {
  PerfectHashDictionary dict;
  const std::uint32_t* flags;
};

// The built-in dictionary.
const WordClassTables& BuiltInWordClassTables();

// Longest word part of a key and the length of the suffix.
inline constexpr std::uint32_t kWordClassMaxWord = 25;
inline constexpr std::uint32_t kWordClassSuffix = 3;

// The candidate entry of an 8-bit key that passes check32, or 0 (check16 is
// not tested).
std::uint32_t FindWordClassKey(const std::uint8_t* key, std::uint32_t length);
std::uint32_t FindWordClassKey(const WordClassTables& t, const std::uint8_t* key,
                               std::uint32_t length);

// 1 and `hit` filled when the key is present (check32 and check16), else 0
// with `hit` untouched. No fallback. The allocator is not used.
int LookupWordClassEntry(ZBRL::Allocator* allocator, const std::uint8_t* key,
                         std::uint32_t length, WordClassHit& hit);
int LookupWordClassEntry(const WordClassTables& t, const std::uint8_t* key, std::uint32_t length,
                         WordClassHit& hit);

// A key of 3 to 25 bytes that ends in its suffix (an ISO3 code or "$$$"):
// the class mask of its entry, and `entry` set (0 when absent). With
// `fallback`, a key absent under its own suffix is tried with "$$$". The
// caller's key is only read.
std::uint32_t LookupWordClassBytes(const std::uint8_t* key, std::uint32_t length,
                                   std::uint32_t& entry, bool fallback);
std::uint32_t LookupWordClassBytes(const WordClassTables& t, const std::uint8_t* key,
                                   std::uint32_t length, std::uint32_t& entry, bool fallback);

// True when the key's class mask (with the "$$$" fallback) shares a bit with
// `mask`.
bool HasWordClassBytes(const std::uint8_t* key, std::uint32_t length, std::uint32_t mask);
bool HasWordClassBytes(const WordClassTables& t, const std::uint8_t* key, std::uint32_t length,
                       std::uint32_t mask);

// The class mask of a word for `country` (a CountryIndex; 0 or any value
// without a code looks up the "$$$" key alone), `entry` set (0 when absent).
// A word of 0 or more than 25 characters gives 0 untouched; otherwise the
// word is normalised in place (conversion pass 0 for the country, upper case,
// with `normalise` filter pass 0 and no apostrophes, no spaces) and its first
// 25 characters keyed, the country's key first, then "$$$".
std::uint32_t LookupWordClass(UniString& word, std::int32_t country, bool normalise,
                              std::uint32_t& entry);
std::uint32_t LookupWordClass(const WordClassTables& t, UniString& word, std::int32_t country,
                              bool normalise, std::uint32_t& entry);

// As LookupWordClass, but the "$$$" key is tried only with `fallback` (and
// alone for a country without a code); `ownCountry` is true unless the "$$$"
// key was tried. A word that normalises to nothing gives 0.
std::uint32_t LookupWordClassExact(UniString& word, std::int32_t country, bool normalise,
                                   std::uint32_t& entry, bool& ownCountry, bool fallback);
std::uint32_t LookupWordClassExact(const WordClassTables& t, UniString& word,
                                   std::int32_t country, bool normalise, std::uint32_t& entry,
                                   bool& ownCountry, bool fallback);

// True when the word's class mask (as LookupWordClass) shares a bit with
// `mask`.
bool HasWordClass(UniString& word, std::int32_t country, std::uint32_t mask, bool normalise);
bool HasWordClass(const WordClassTables& t, UniString& word, std::int32_t country,
                  std::uint32_t mask, bool normalise);

// 1..25 for a single class bit 0x1..0x1000000 (its 1-based position), else 0.
int WordClassNumber(std::uint32_t flags);

}  // namespace QV

#endif  // QV_LEXICON_WORDCLASSDICTIONARY_H
