// UsStringConstants: the program-wide constant ByteStrings that the US
// certified path compares against, searches for, appends and splits at:
// separators, single letters, box, route, military, Puerto Rico and compass
// words, zero strings, two-digit numbers, titles and care-of words, and two
// ordered lists of city-name words with their abbreviations.
//
// The 516 entries are numbered 0 to 515: the 326 single constants, then the
// 76 pairs of m_aCityWordAbbreviations and the 19 pairs of
// m_aExtraCityWordAbbreviations, a pair counting two (word, abbreviation).
// Several texts occur at more than one number ("|" at 29, 119 and 134); they
// are separate constants with equal texts and callers compare by value.
//
//     const UsStringConstants& k = GlobalConstants::UsStrings();
//     if (word.Equals(k[59])) ...                       // "BOX"
//     for (const WordAbbreviation& p : k.CityWordAbbreviations()) ...
//
// Texts are single-byte Latin-1 (the only bytes above 0x7F are 0xB4, 0xA7,
// 0xA4 and 0xB6). Texts of up to 7 bytes live in their ByteString's inline
// area; longer ones take a heap block; entry 7 is the empty text without any
// buffer.
//
// The program's one instance is built at load, third of the global constant
// objects, and destroyed at exit (api/GlobalConstantsInitializer.h); reach it
// through usa/UsGlobalConstants.h.
//
// Thread-safety: built and destroyed by one thread; in between read-only and
// shared by every thread without a lock.

#ifndef QV_USA_USSTRINGCONSTANTS_H
#define QV_USA_USSTRINGCONSTANTS_H

#include <cstddef>

#include "base/Allocator.h"
#include "text/constants/GlobalConstantStorage.h"
#include "usa/ByteString.h"

namespace QV {

// A word (or phrase) and what replaces it when a city name is shortened.
struct WordAbbreviation {
  WordAbbreviation(ZBRL::Allocator* allocator, const char* word, const char* abbreviation)
      : m_bsWord(allocator), m_bsAbbreviation(allocator) {
    m_bsWord.AssignCString(word);
    m_bsAbbreviation.AssignCString(abbreviation);
  }

  ByteString m_bsWord;
  ByteString m_bsAbbreviation;
};

class UsStringConstants {
 public:
  static constexpr std::size_t kSingleCount = 326;
  static constexpr std::size_t kCityPairCount = 76;
  static constexpr std::size_t kExtraCityPairCount = 19;
  static constexpr std::size_t kCount = kSingleCount + 2 * (kCityPairCount + kExtraCityPairCount);

  // UsStringConstants::Construct: builds the single constants in entry
  // order, then the 76 and the 19 pairs, each text from its literal on
  // `allocator` (the default allocator when null). A refused allocation
  // throws OutOfMemoryException after the entries already built have been
  // destroyed, the last first; the object is then unbuilt.
  void Construct(ZBRL::Allocator* allocator = nullptr);
  // UsStringConstants::Destroy: the 19 pairs from the last to the first,
  // then the 76 pairs likewise, then the single constants from 325 down to
  // 0 (a pair destroys its abbreviation, then its word).
  void Destroy() noexcept;

  // Entry `index` (0 to 515); a pair's word at 326 + 2k, its abbreviation
  // at 327 + 2k, the extra list following the first.
  const ByteString& operator[](std::size_t index) const;

  // The two pair lists, walked in order by the city-name shortener.
  const WordAbbreviation* CityWordAbbreviations() const { return m_aCityWordAbbreviations.Data(); }
  const WordAbbreviation* ExtraCityWordAbbreviations() const {
    return m_aExtraCityWordAbbreviations.Data();
  }

 private:
  GlobalConstantStorage<ByteString, kSingleCount> m_entries;
  GlobalConstantStorage<WordAbbreviation, kCityPairCount> m_aCityWordAbbreviations;
  GlobalConstantStorage<WordAbbreviation, kExtraCityPairCount> m_aExtraCityWordAbbreviations;
};

}  // namespace QV

#endif  // QV_USA_USSTRINGCONSTANTS_H
