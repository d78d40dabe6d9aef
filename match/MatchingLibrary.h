// MatchingLibrary: the one object through which the rest of the system
// compares strings, postal codes and word lists on the scale 0 to 1,000,000.
//
// Its owner (a country processor, the hint parser, a CJK check, a search
// term) constructs it for a country and a process mode and calls it per
// comparison. It owns a postal-code comparer from the start and makes the
// token matcher of a width on the first word-list comparison of that width;
// it holds no comparison logic of its own: it selects the copy of the
// machinery by MatcherType (0 8-bit Latin-1 units, characters above U+00FF
// read as "_"; 1 UTF-16 units; 2 code points) and forwards.
//
//     MatchingLibrary library(allocator, Country::kDEU, 1);
//     library.CompareStrings(kMatcher8, a, b, 1);     // 'ST' / 'STREET': 860,000
//     library.ComparePostalCodes(x, y);               // '10115' / '10117': 852,142
//
// Allocation failures raise OutOfMemoryException; the matchers catch their
// comparisons' own failures into Status() and return -1. A
// library belongs to one owner and is used by one thread at a time.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "match/compare/CountryLanguages.h"
#include "match/compare/MatchResult.h"
#include "match/compare/MatchingExceptions.h"
#include "match/compare/PostalCodeComparer.h"

namespace QV {

class UniString;
template <typename Unit>
class WordStandardizerOf;
template <typename Standardizer>
class TokenMatcherOf;

enum MatcherType : std::int32_t { kMatcher8 = 0, kMatcher16 = 1, kMatcher32 = 2 };

class MatchingLibrary {
 public:
  // Stores the allocator, country and mode and creates the postal-code
  // comparer (with the library's country and mode).
  MatchingLibrary(ZBRL::Allocator* allocator, std::int32_t country, std::int32_t mode);
  // Frees the postal-code comparer through the allocator that made it.
  ~MatchingLibrary();

  MatchingLibrary(const MatchingLibrary&) = delete;
  MatchingLibrary& operator=(const MatchingLibrary&) = delete;

  // Prefix, containment and common-start score of two strings in the units
  // of `type`, with the library's allocator; a common start holding a blank
  // counts only in mode 2. 0 for a type other than 0, 1, 2.
  std::int32_t CompareStrings(std::int32_t type, const UniString& a, const UniString& b,
                              std::int32_t mode) const;

  // Postal code similarity; the comparer runs with the library's mode.
  std::int32_t ComparePostalCodes(const UniString& first, const UniString& second);

  // Two standardised word lists of one width compared by that width's token
  // matcher (made on first use): 0..1,000,000, lowered by 200,000 unless the
  // low byte of `raw` is set, -1 after a caught failure with the statuses in
  // Status(). The filtered form is the detailed comparison.
  std::int32_t CompareTokenLists(WordStandardizerOf<std::uint8_t>& first,
                                 WordStandardizerOf<std::uint8_t>& second, std::int32_t raw);
  std::int32_t CompareTokenLists(WordStandardizerOf<std::uint16_t>& first,
                                 WordStandardizerOf<std::uint16_t>& second, std::int32_t raw);
  std::int32_t CompareTokenLists(WordStandardizerOf<std::uint32_t>& first,
                                 WordStandardizerOf<std::uint32_t>& second, std::int32_t raw);
  std::int32_t CompareTokenListsFiltered(WordStandardizerOf<std::uint8_t>& first,
                                         WordStandardizerOf<std::uint8_t>& second,
                                         std::int32_t raw);
  std::int32_t CompareTokenListsFiltered(WordStandardizerOf<std::uint16_t>& first,
                                         WordStandardizerOf<std::uint16_t>& second,
                                         std::int32_t raw);
  std::int32_t CompareTokenListsFiltered(WordStandardizerOf<std::uint32_t>& first,
                                         WordStandardizerOf<std::uint32_t>& second,
                                         std::int32_t raw);

  // Two words, each with a second written form (may be empty), compared in
  // the units of `type`: 0..1,000,000, or -1 with the status in Status(); 0
  // for a type other than 0, 1, 2.
  std::int32_t CompareTextPairs(std::int32_t type, const UniString& firstA,
                                const UniString& firstB, const UniString& secondA,
                                const UniString& secondB);

  // Result of the last word-list comparison of `type` (first kind, also the
  // text pairs, or the filtered second kind). Returns 1 with the record
  // filled when that kind of comparison has run, else 0 with the whole record
  // zeroed (also for a type other than 0, 1, 2).
  std::int32_t GetTokenListResult(MatchResult& result, std::int32_t type) const;
  std::int32_t GetFilteredTokenListResult(MatchResult& result, std::int32_t type) const;

  // Services without library state.
  static std::int32_t LcsLength16(const UniString& a, const UniString& b);
  static std::int32_t LcsSimilarity16(const UniString& a, const UniString& b);
  static LanguageGroup GetCountryLanguages(std::int32_t country);

  std::int32_t Country() const { return m_country; }
  std::int32_t Mode() const { return m_mode; }
  const MatchStatus& Status() const { return m_summary; }

 private:
  ZBRL::Allocator* m_allocator;
  std::int32_t m_country;
  std::int32_t m_mode;
  ZBRL::Allocator* m_comparerAllocator;
  PostalCodeComparer* m_postalCodeComparer;
  ZBRL::Allocator* m_matcherAllocator8;
  TokenMatcherOf<WordStandardizerOf<std::uint8_t>>* m_matcher8 = nullptr;
  ZBRL::Allocator* m_matcherAllocator16;
  TokenMatcherOf<WordStandardizerOf<std::uint16_t>>* m_matcher16 = nullptr;
  ZBRL::Allocator* m_matcherAllocator32;
  TokenMatcherOf<WordStandardizerOf<std::uint32_t>>* m_matcher32 = nullptr;
  MatchStatus m_summary;

  template <typename Matcher>
  Matcher& MatcherOf(ZBRL::Allocator* allocator, Matcher*& slot);
  template <typename Matcher>
  static void DropMatcher(ZBRL::Allocator* allocator, Matcher*& slot);
};

}  // namespace QV
