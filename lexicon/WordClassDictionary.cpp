// Lookups in the word-class dictionary.

#include "lexicon/WordClassDictionary.h"

#include <cstring>

#include "lexicon/LexiconKey.h"
#include "lexicon/WordClassMemo.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::uint8_t kGeneralSuffix[kWordClassSuffix] = {'$', '$', '$'};

// The entry of a key by candidate and check32, then check16; 0 when absent.
std::uint32_t FindChecked(const WordClassTables& t, const std::uint8_t* key,
                          std::uint32_t length) {
  const std::uint32_t e = FindWordClassKey(t, key, length);
  if (e == 0 || !PerfectHashCheck16(t.dict, e, key, length)) return 0;
  return e;
}

// The key of a normalised word: its first 25 bytes and the suffix of
// `country` ("$$$" for a country without a code). Returns the key length;
// `hasOwn` tells whether the country has a code of its own.
std::uint32_t BuildWordKey(const UniString& word, std::int32_t country, std::uint8_t* key,
                           bool& hasOwn) {
  char buffer[kWordClassMaxWord + 1];
  const std::uint32_t n = ExportLexiconKey(word, buffer, sizeof buffer);
  std::memcpy(key, buffer, n);
  const std::string_view code = CountryAlpha3Code(country);
  hasOwn = code.size() == kWordClassSuffix;
  std::memcpy(key + n, hasOwn ? reinterpret_cast<const std::uint8_t*>(code.data()) : kGeneralSuffix,
              kWordClassSuffix);
  return n + kWordClassSuffix;
}

// The word-length test of the string lookups.
bool WordLengthAdmitted(const UniString& word) {
  const std::uint32_t n = word.GetCharLength();
  return n >= 1 && n <= kWordClassMaxWord;
}

}  // namespace

std::uint32_t FindWordClassKey(const WordClassTables& t, const std::uint8_t* key,
                               std::uint32_t length) {
  const std::uint32_t e = PerfectHashCandidate(t.dict, key, length);
  if (e == 0 || !PerfectHashCheck32(t.dict, e, key, length)) return 0;
  return e;
}

std::uint32_t FindWordClassKey(const std::uint8_t* key, std::uint32_t length) {
  return FindWordClassKey(BuiltInWordClassTables(), key, length);
}

int LookupWordClassEntry(const WordClassTables& t, const std::uint8_t* key, std::uint32_t length,
                         WordClassHit& hit) {
  const std::uint32_t e = FindChecked(t, key, length);
  if (e == 0) return 0;
  hit.entry = e;
  hit.flags = t.flags[e];
  return 1;
}

int LookupWordClassEntry(ZBRL::Allocator* /*allocator*/, const std::uint8_t* key,
                         std::uint32_t length, WordClassHit& hit) {
  return LookupWordClassEntry(BuiltInWordClassTables(), key, length, hit);
}

std::uint32_t LookupWordClassBytes(const WordClassTables& t, const std::uint8_t* key,
                                   std::uint32_t length, std::uint32_t& entry, bool fallback) {
  entry = 0;
  if (length < kWordClassSuffix || length > kWordClassMaxWord) return 0;
  std::uint32_t e = FindWordClassKey(t, key, length);
  std::uint8_t general[kWordClassMaxWord];
  const std::uint8_t* found = key;
  if (e == 0) {
    if (!fallback) return 0;
    // The "$$$" form goes into a copy: the caller's key is never written.
    std::memcpy(general, key, length - kWordClassSuffix);
    std::memcpy(general + length - kWordClassSuffix, kGeneralSuffix, kWordClassSuffix);
    e = FindWordClassKey(t, general, length);
    if (e == 0) return 0;
    found = general;
  }
  if (!PerfectHashCheck16(t.dict, e, found, length)) return 0;
  entry = e;
  return t.flags[e];
}

std::uint32_t LookupWordClassBytes(const std::uint8_t* key, std::uint32_t length,
                                   std::uint32_t& entry, bool fallback) {
  return LookupWordClassBytes(BuiltInWordClassTables(), key, length, entry, fallback);
}

bool HasWordClassBytes(const WordClassTables& t, const std::uint8_t* key, std::uint32_t length,
                       std::uint32_t mask) {
  std::uint32_t entry = 0;
  return (LookupWordClassBytes(t, key, length, entry, true) & mask) != 0;
}

bool HasWordClassBytes(const std::uint8_t* key, std::uint32_t length, std::uint32_t mask) {
  return HasWordClassBytes(BuiltInWordClassTables(), key, length, mask);
}

// The lookup of a normalised word: the country's key, then (with
// `fallback`, or alone for a country without a code) the "$$$" key.
static std::uint32_t LookupNormalisedWord(const WordClassTables& t, const UniString& word,
                                          std::int32_t country, bool fallback,
                                          std::uint32_t& entry, bool& ownCountry) {
  std::uint8_t key[kWordClassMaxWord + kWordClassSuffix];
  bool hasOwn = false;
  const std::uint32_t length = BuildWordKey(word, country, key, hasOwn);
  std::uint32_t e = hasOwn ? FindWordClassKey(t, key, length) : 0;
  if (e == 0) {
    if (hasOwn && !fallback) return 0;
    ownCountry = false;
    std::memcpy(key + length - kWordClassSuffix, kGeneralSuffix, kWordClassSuffix);
    e = FindWordClassKey(t, key, length);
    if (e == 0) return 0;
  }
  // No fallback after a check16 failure.
  if (!PerfectHashCheck16(t.dict, e, key, length)) return 0;
  entry = e;
  return t.flags[e];
}

std::uint32_t LookupWordClassExact(const WordClassTables& t, UniString& word,
                                   std::int32_t country, bool normalise, std::uint32_t& entry,
                                   bool& ownCountry, bool fallback) {
  ownCountry = true;
  entry = 0;
  if (!WordLengthAdmitted(word)) return 0;
  NormalizeWordClassWord(word, country, normalise);
  if (word.IsEmpty()) return 0;
  return LookupNormalisedWord(t, word, country, fallback, entry, ownCountry);
}

std::uint32_t LookupWordClassExact(UniString& word, std::int32_t country, bool normalise,
                                   std::uint32_t& entry, bool& ownCountry, bool fallback) {
  return LookupWordClassExact(BuiltInWordClassTables(), word, country, normalise, entry,
                              ownCountry, fallback);
}

// The table lookup of an admitted word; `alike` tells whether the normalise
// switch made no difference to the word's form (NormalizeWordClassWord).
static std::uint32_t LookupAdmittedWord(const WordClassTables& t, UniString& word,
                                        std::int32_t country, bool normalise,
                                        std::uint32_t& entry, bool& alike) {
  alike = NormalizeWordClassWord(word, country, normalise);
  // A word that normalised to nothing is looked up as the bare suffix.
  bool ownCountry = true;
  return LookupNormalisedWord(t, word, country, true, entry, ownCountry);
}

std::uint32_t LookupWordClass(const WordClassTables& t, UniString& word, std::int32_t country,
                              bool normalise, std::uint32_t& entry) {
  entry = 0;
  if (!WordLengthAdmitted(word)) return 0;
  bool alike = false;
  return LookupAdmittedWord(t, word, country, normalise, entry, alike);
}

// The built-in lookup goes through the call's memo (CallMemos.h): the parser
// asks the class of the same words many times over.
std::uint32_t LookupWordClass(UniString& word, std::int32_t country, bool normalise,
                              std::uint32_t& entry) {
  entry = 0;
  if (!WordLengthAdmitted(word)) return 0;
  CallMemos* calls = CallMemos::OfCall();
  if (calls == nullptr) {
    return LookupWordClass(BuiltInWordClassTables(), word, country, normalise, entry);
  }
  WordClassMemo& memo = calls->Get<WordClassMemo>(CallMemos::kWordClass);
  std::uint32_t flags = 0;
  if (memo.Find(word, country, normalise, flags, entry)) return flags;
  const std::uint32_t length = word.GetUnitLength();
  char16_t original[kWordClassMemoUnits];
  const bool remember = length <= kWordClassMemoUnits;
  if (remember && length > 0) std::memcpy(original, word.GetUnits(), sizeof(char16_t) * length);
  bool alike = false;
  flags = LookupAdmittedWord(BuiltInWordClassTables(), word, country, normalise, entry, alike);
  if (remember) memo.Add(original, length, country, normalise, alike, word, flags, entry);
  return flags;
}

bool HasWordClass(const WordClassTables& t, UniString& word, std::int32_t country,
                  std::uint32_t mask, bool normalise) {
  std::uint32_t entry = 0;
  return (LookupWordClass(t, word, country, normalise, entry) & mask) != 0;
}

bool HasWordClass(UniString& word, std::int32_t country, std::uint32_t mask, bool normalise) {
  return HasWordClass(BuiltInWordClassTables(), word, country, mask, normalise);
}

int WordClassNumber(std::uint32_t flags) {
  if (flags == 0 || flags > WORD_RELATIVE_POSITION || (flags & (flags - 1)) != 0) return 0;
  int n = 1;
  while ((flags & 1u) == 0) {
    flags >>= 1;
    ++n;
  }
  return n;
}

}  // namespace QV
