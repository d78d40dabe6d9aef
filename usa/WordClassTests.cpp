// WordClassTests: the two classifiers and the three converting routines.
#include "usa/WordClassTests.h"

#include <cstring>

#include "usa/UsKeywordDictionaries.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"

namespace QV {

namespace {

constexpr std::size_t kCommonWordsFull = 11;    // "COMMONS" → "CMNS", "COMMON" → "CMN"
constexpr std::size_t kCommonWordsShort = 12;   // "CMNS" → "COMMONS", "CMN" → "COMMON"
constexpr std::size_t kStreetTypeSpellings = 28;
constexpr std::size_t kStreetTypeMisspellings = 27;
constexpr std::size_t kUnitWords = 56;
// The limit counts the three bytes of "USA", so the suffixed dictionary is asked for words of up
// to 25 bytes.
constexpr std::uint32_t kMaxWordKey = 28;

// The one byte the delimiter tables drop.
void RemoveDelimiters(ParseString& s) { s.RemoveChar('\x01'); }

bool HasUsOnlyClass(std::uint32_t mask) { return (mask & WordClass::kUsOnly) != 0; }

// The two dictionaries' answers for a prepared word.
struct DictionaryAnswer {
  // The zeros stand for "no class" and remain when a lookup is skipped, so Holds needs no separate
  // case for it.
  std::uint16_t plain = 0;
  std::uint32_t plainEntry = 0;
  std::uint16_t suffixed = 0;
  std::uint32_t suffixedEntry = 0;

  DictionaryAnswer(const ParseString& word, std::uint32_t mask) {
    const std::uint64_t n = static_cast<std::uint64_t>(word.GetLength());
    // With a US-only class in the mask `plain` stays 0, and the XOR in Holds then yields the
    // suffixed bits unchanged.
    if (!HasUsOnlyClass(mask)) plain = LookupUsPlainWordClass(word.GetText(), n, &plainEntry);
    // The key is the word followed by "USA"; keys beyond 28 bytes are absent.
    if (n + 3 <= kMaxWordKey) {
      // The key is passed with its length and gets no terminating zero.
      char key[kMaxWordKey + 1];
      std::memcpy(key, word.GetText(), n);
      std::memcpy(key + n, "USA", 3);
      suffixed = LookupUsSuffixedWordClass(key, n + 3, &suffixedEntry);
    }
  }
  // A class present in both dictionaries cancels out. With plain 0x12 and suffixed 0x10 the XOR is
  // 0x02, so mask 0x2 holds and mask 0x10 does not. For a mask of several classes one remaining
  // bit is enough.
  bool Holds(std::uint32_t mask) const { return ((plain ^ suffixed) & mask & 0xFFFFu) != 0; }
};

bool InStreetTypeSets(const ParseString& word) {
  return FindKeyword(word, UsKeywordSets[kStreetTypeSpellings]) >= 0 ||
         FindKeyword(word, UsKeywordSets[kStreetTypeMisspellings]) >= 0;
}

// A word that begins with "#", such as "#12", counts as a unit word without a search of the
// keyword set.
bool IsUnitWord(const ParseString& word) {
  return word.CharAt(0) == '#' || FindKeyword(word, UsKeywordSets[kUnitWords]) >= 0;
}

// The text before the first "#" of `s` (all of it when there is none).
ParseString FirstVariant(ZBRL::Allocator* allocator, const ByteString& s) {
  ParseString variant(allocator);
  if (s.GetLength() == 0) return variant;
  // The distance from the start to the "#" is the variant's length: in "ST#STR" it is 2, giving
  // "ST".
  const char* hash = static_cast<const char*>(std::memchr(s.GetBuffer(), '#', s.GetLength()));
  variant.AssignChars(s.GetBuffer(),
                      hash != nullptr ? static_cast<std::uint64_t>(hash - s.GetBuffer())
                                      : s.GetLength());
  return variant;
}

// The converters pass their optional outputs straight through; the null test here spares them
// their own.
void Write(ByteString* output, const char* text) {
  if (output != nullptr) output->AssignCString(text);
}

void Write(ByteString* output, const ParseString& text) { Write(output, text.GetText()); }

// Steps shared by the converters: the common-word pairs, then the
// dictionaries and the lexicon record. Answers whether the record was
// loaded (`entry` holds it, upper-cased); writes the outputs itself and sets
// `done` when a pair answered.
bool LoadConverterEntry(const ParseString& w, std::uint32_t mask, std::size_t pairSet,
                        bool keyIsAbbreviation, UsTableHandle tables, LexiconEntry& entry,
                        ByteString* abbreviation, ByteString* fullForm, bool* done) {
  *done = false;
  // The pairs are tried when the name class is the sole class asked in the low 16 bits.
  // TestWordClasses is wider: there the name bit may stand among others.
  if ((mask & 0xFFFFu) == WordClass::kNameWord) {
    const std::int32_t k = w.FindKeywordPair(UsKeywordSets[pairSet]);
    if (k >= 0) {
      // `k` numbers pairs, not entries: pair 1 is made of entry 2, the key, and entry 3, its
      // partner.
      const ParseString& key = UsKeywordSetEntry(UsKeywordSets[pairSet], 2 * k);
      const ParseString& partner = UsKeywordSetEntry(UsKeywordSets[pairSet], 2 * k + 1);
      // The set chosen by the caller decides which side is which. In the "COMMON" → "CMN" set the
      // key is the full form, in the "CMN" → "COMMON" set it is the abbreviation.
      Write(abbreviation, keyIsAbbreviation ? key : partner);
      Write(fullForm, keyIsAbbreviation ? partner : key);
      *done = true;
      return false;
    }
  }
  const DictionaryAnswer answer(w, mask);
  if (!answer.Holds(mask)) return false;
  const std::uint32_t asked = mask & 0xFFFFu;
  // An entry number is valid for the dictionary that gave it, so the flag passed to Load must
  // match. If the suffixed bits miss the asked classes, Holds has already shown that the plain
  // ones meet them.
  if ((answer.suffixed & asked) != 0) {
    entry.Load(answer.suffixedEntry, asked, true, tables);
  } else {
    entry.Load(answer.plainEntry, asked, false, tables);
  }
  // Both texts are upper-cased before `finish` runs, since two of the converters compare them with
  // an upper-cased word.
  entry.abbreviations.ToUpper();
  entry.fullForms.ToUpper();
  return entry.found != 0;
}

// Runs the shared steps on the prepared word `w`; when a lexicon record was
// loaded, `finish` compares it with the word and writes the outputs.
template <class Finish>
bool Convert(ZBRL::Allocator* allocator, const ParseString& w, std::uint32_t mask,
             std::size_t pairSet, bool keyIsAbbreviation, UsTableHandle tables,
             ByteString* abbreviation, ByteString* fullForm, Finish finish) {
  LexiconEntry entry(allocator);
  bool done = false;
  if (!LoadConverterEntry(w, mask, pairSet, keyIsAbbreviation, tables, entry, abbreviation,
                          fullForm, &done)) {
    // No record was loaded, so `done` is the whole answer: true when a common-word pair has
    // already written the outputs, false when nothing was found.
    return done;
  }
  return finish(entry);
}

}  // namespace

// The tests run in a fixed order and the first hit decides the value. With mask 0x82 a word
// starting with "#" returns 2 before the street types are looked at.
std::uint32_t TestWordClasses(const ParseString* word, std::uint32_t mask) {
  if (word == nullptr) return 0;
  ParseString copy(word->GetAllocator(), *word);
  copy.ToUpper();
  RemoveDelimiters(copy);
  // Full stops go before the lookups, so "ST." is tested as "ST". ParseString::TestWordClass
  // leaves them in.
  copy.RemoveChar('.');
  if ((mask & WordClass::kNameWord) != 0 &&
      copy.FindKeywordPair(UsKeywordSets[kCommonWordsShort]) >= 0) {
    return 1;
  }
  if ((mask & WordClass::kUnitDesignator) != 0 && IsUnitWord(copy)) return 2;
  if ((mask & WordClass::kStreetType) != 0 && InStreetTypeSets(copy)) return 0x80;
  // "C" gets no class from the dictionaries; just the keyword sets above can answer for it.
  if (copy.EqualsCString("C")) return 0;
  // The result is the mask as given, not the classes that matched, so with a mask of several
  // classes the caller cannot tell which one held.
  return DictionaryAnswer(copy, mask).Holds(mask) ? mask : 0;
}

// This differs from TestWordClasses: the keyword sets are asked when the low 16 bits are exactly
// one class, the common-word pairs are not tried, and full stops stay. A mask such as 0x82 goes
// straight to the dictionaries.
std::uint32_t ParseString::TestWordClass(std::uint32_t mask) const {
  if (m_length == 0) return 0;
  ParseString copy(m_allocator, *this);
  copy.ToUpper();
  const std::uint32_t asked = mask & 0xFFFFu;
  if (asked == WordClass::kUnitDesignator) {
    // These two words are refused as unit words at once, before both the keyword set and the
    // dictionaries.
    if (copy.EqualsCString("MANOR") || copy.EqualsCString("CAPE")) return 0;
    if (IsUnitWord(copy)) return 2;
  } else if (asked == WordClass::kStreetType && InStreetTypeSets(copy)) {
    return 0x80;
  }
  if (copy.EqualsCString("C")) return 0;
  // The byte 0x01 is dropped after the keyword tests, so those saw the word with it, while the
  // dictionary key is built without it.
  RemoveDelimiters(copy);
  return DictionaryAnswer(copy, mask).Holds(mask) ? mask : 0;
}

bool FindAbbreviationOfFullForm(ZBRL::Allocator* allocator, const ParseString& word,
                                ByteString* abbreviation, ByteString* fullForm,
                                std::uint32_t mask, UsTableHandle tables) {
  ParseString upper(allocator, word);
  upper.ToUpper();
  // Two copies are needed: `w` loses the byte 0x01 and serves the lookup, while `upper` keeps it
  // for the comparison with the record.
  ParseString w(allocator, upper);
  RemoveDelimiters(w);
  return Convert(allocator, w, mask, kCommonWordsFull, false, tables, abbreviation, fullForm,
                 [&](const LexiconEntry& entry) {
                   const ParseString first = FirstVariant(allocator, entry.fullForms);
                   // Finding a record is not enough. If its full forms are "STREET#STRT", "STREET"
                   // passes and "STRT" is refused, although both may lead to the same record.
                   if (!first.Equals(upper)) return false;
                   if (abbreviation != nullptr) abbreviation->Assign(entry.abbreviations);
                   Write(fullForm, first);
                   return true;
                 });
}

// The word is not upper-cased here, unlike in the other two converters, so the lookup uses the
// letters as the caller wrote them.
bool FindAbbreviationOfFullFormText(ZBRL::Allocator* allocator, const ByteString* word,
                                    ByteString* abbreviation, ByteString* fullForm,
                                    std::uint32_t mask, UsTableHandle tables) {
  if (word == nullptr) return false;
  ParseString w(allocator);
  if (word->GetLength() > 0) w.AssignChars(word->GetBuffer(), word->GetLength());
  RemoveDelimiters(w);
  return Convert(allocator, w, mask, kCommonWordsFull, false, tables, abbreviation, fullForm,
                 [&](const LexiconEntry& entry) {
                   // The whole text is compared, "#" included: a record holding "STREET#STRT" does
                   // not match the word "STREET".
                   if (!entry.fullForms.Equals(*word)) return false;
                   if (abbreviation != nullptr) abbreviation->Assign(entry.abbreviations);
                   if (fullForm != nullptr) fullForm->Assign(entry.fullForms);
                   return true;
                 });
}

bool FindFullFormOfAbbreviation(ZBRL::Allocator* allocator, const ParseString& word,
                                ByteString* abbreviation, ByteString* fullForm,
                                std::uint32_t mask, UsTableHandle tables) {
  ParseString w(allocator, word);
  w.ToUpper();
  w.RemoveChar('.');
  // Taken after the full stops are gone but before the byte 0x01 is, this copy is what the
  // record's first abbreviation must equal.
  const ParseString dotless(allocator, w);
  RemoveDelimiters(w);
  return Convert(allocator, w, mask, kCommonWordsShort, true, tables, abbreviation, fullForm,
                 [&](const LexiconEntry& entry) {
                   const ParseString first = FirstVariant(allocator, entry.abbreviations);
                   if (!first.Equals(dotless)) return false;
                   Write(abbreviation, first);
                   Write(fullForm, FirstVariant(allocator, entry.fullForms));
                   return true;
                 });
}

}  // namespace QV
