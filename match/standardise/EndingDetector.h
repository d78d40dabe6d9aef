// EndingDetector: recognises the grammatical ending of a word of a Slavic
// language (street and place names change their last letters with case and
// number, and reach the system in Cyrillic or in one of two Latin
// transliterations). The word keeps its whole text; the standardiser records
// the ending's length with the word's form so that comparisons can tell
// words that differ only in their endings.
//
// Each WordStandardizer holds one detector by value, resets it with itself
// and configures it per call. The rule-set detector serves main language 64
// (Russian); which table it uses follows the country group and the
// EndingRuleSet (1 and 2 the two transliterations, 3 either, and Cyrillic in
// 16-bit and 32-bit text, 4 Cyrillic).
//
//     EndingDetector d;
//     d.Reset();
//     d.Configure(Country::kRUS, {64, 64}, 1, flags);
//     std::int32_t family;
//     d.DetectRuleSetEnding(word, 6, family);   // "LENAMI": 3, family 1
//
// The country detector serves eight countries whose names are declined but
// whose main language is not Russian (BGR, CZE, HRV, POL, ROU, SVK, SVN,
// SRB).
//
// A detector reads at most the last five units of a word and nothing before
// it; a word of fewer than four units never has an ending. No allocation;
// the tables are constant and shared by every thread, a detector belongs to
// its standardiser's thread.

#ifndef QV_MATCH_STANDARDISE_ENDINGDETECTOR_H
#define QV_MATCH_STANDARDISE_ENDINGDETECTOR_H

#include <cstdint>

#include "base/GrowableBuffer.h"

namespace QV {

// One ending of a reference list; a list ends with an entry whose text is
// null.
struct EndingListEntry {
  const char* units;
  std::uint32_t length;
};

// How the words of a text are written.
enum EndingRuleSet : std::int32_t {
  kEndingsNone = 0,
  kEndingsLatin1 = 1,     // first transliteration
  kEndingsLatin2 = 2,     // second transliteration
  kEndingsEither = 3,     // either, and Cyrillic in 16-bit and 32-bit text
  kEndingsCyrillic = 4,   // Cyrillic (nothing in 8-bit text)
};

// The writing that the row of a detected ending belongs to.
enum EndingFamily : std::int32_t {
  kEndingFamilyNone = 0,
  kEndingFamilyLatin1 = 1,
  kEndingFamilyLatin2 = 2,
  kEndingFamilyCyrillic = 4,
};

struct EndingLanguagePair {
  std::int32_t mainLanguage;
  std::int32_t languageSet;
};

struct EndingDetector {
  std::uint32_t m_ui32Country;
  std::int32_t m_i32MainLanguage;
  std::int32_t m_i32LanguageSet;
  std::int32_t m_i32RuleSet;
  std::uint32_t m_ui32TextClassFlags;
  const EndingListEntry* m_patRuleSetEndings;
  const EndingListEntry* m_patCountryEndings;

  // Every field 0, no lists.
  void Reset();

  // Records the configuration of a call; nothing changes when the country
  // and rule set equal the current ones. Points the reference lists at the
  // rule set's list (main language 64) and the country's list.
  void Configure(std::uint32_t country, EndingLanguagePair languagePair, std::int32_t ruleSet,
                 const std::uint32_t& textClassFlags);

  bool UsesRuleSets() const { return m_i32MainLanguage == 64; }
  // BGR, CZE, HRV, POL, ROU, SVK, SVN, SRB.
  bool HasCountryEndings() const;
  const EndingListEntry* GetRuleSetList() const;
  const EndingListEntry* GetCountryList() const;

  // The length of the ending of `length` units of `word` (upper case), 0 for
  // none; `family` is set to the row's family, 0 when nothing is returned.
  // A non-zero result leaves at least three units before the ending.
  template <typename Unit>
  std::int32_t DetectRuleSetEnding(const Unit* word, std::int64_t length,
                                   std::int32_t& family) const;

  // The same on the word that begins `offset` units into `text`; a word
  // reaching beyond the buffer's units has no ending.
  template <typename Unit>
  std::int32_t DetectRuleSetEndingInWord(const ZBRL::GrowableBuffer<Unit>& text,
                                         std::uint64_t offset, std::int64_t length,
                                         std::int32_t& family) const;

  // The country detector (BGR, CZE, HRV, POL, ROU, SVK, SVN, SRB): the
  // length of the ending of `length` units of `word`, 0 for none and for
  // every other country. Bulgarian endings come from a list matched in order
  // (the first ending shorter than the word that it ends with), the others
  // from one table per country; the table results leave a stem of three
  // units, the list's need not.
  template <typename Unit>
  std::int32_t DetectCountryEnding(const Unit* word, std::int64_t length) const;

  template <typename Unit>
  std::int32_t DetectCountryEndingInWord(const ZBRL::GrowableBuffer<Unit>& text,
                                         std::uint64_t offset, std::int64_t length) const;
};

}  // namespace QV

#endif  // QV_MATCH_STANDARDISE_ENDINGDETECTOR_H
