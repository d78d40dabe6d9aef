// HintWordChecker: asks the country's reference data whether a word of a
// free-form input is a known element word (postal code, street, locality
// ...). ReferenceWordLookup: the working memory of those questions, a region
// named "KeyMatcher" with the matching library and the pointer list that
// live on it.
//
//     ReferenceWordLookup lookup(allocator, &file, cache, Country::kDEU);
//     HintWordChecker checker(&file, cache, allocator, Country::kDEU, &lookup);
//     if (checker.CheckRangeWord(range, 12)) ...   // a postal code of the data
//
// Element kinds are the general parser's sub-grammar numbers (0 building,
// 4 delivery service, 7 street, 9 locality, 12 postal code, 13 province);
// every other kind is never known. A checker without a database file knows
// no word. Table reads outside the file's tables raise AssertException;
// read failures FileException; an exhausted region OutOfMemoryException.
//
// Thread-safety: belongs to one hint-parser run on one thread; the file's
// tables are shared read-only.
#ifndef QV_HINTS_HINTWORDCHECKER_H
#define QV_HINTS_HINTWORDCHECKER_H

#include <cstdint>

#include "base/MemoryRegion.h"
#include "base/PointerList.h"
#include "match/MatchingLibrary.h"
#include "match/compare/MatchResult.h"
#include "parse/TokenRange.h"
#include "text/UniString.h"

namespace QV {

class AddressDatabaseFile;
class ContextCache;

class ReferenceWordLookup {
 public:
  static constexpr std::uint64_t kRegionBytes = 10485760;
  static constexpr std::uint64_t kPointerRoom = 1000;
  static constexpr const char* kRegionName = "KeyMatcher";

  // Takes the region's buffer from `allocator` (OutOfMemoryException when it
  // refuses), builds the matching library for the country in mode 2 and the
  // pointer list with room for 1000 entries on the region.
  ReferenceWordLookup(ZBRL::Allocator* allocator, const AddressDatabaseFile* database,
                      ContextCache* cache, std::int32_t country);
  // Releases every entry of the pointer list, then the list, the matching
  // library and the region, in that order.
  ~ReferenceWordLookup();
  ReferenceWordLookup(const ReferenceWordLookup&) = delete;
  ReferenceWordLookup& operator=(const ReferenceWordLookup&) = delete;

  // The keys a word is looked up under, in this order: the first key (the
  // word converted to Latin letters, upper case, without blanks and
  // punctuation); the second (the first with every run of one repeated
  // character reduced to one); the third, for GBR and USA only (the first
  // 12 characters of the first key, past the fourth without vowels and with
  // the first four moved to the end, cut to an even length). A reference
  // file's word indexes hold its words under these keys.
  static UniString FirstKey(ZBRL::Allocator* allocator, const UniString& word,
                            std::int32_t country);
  static UniString SecondKey(ZBRL::Allocator* allocator, const UniString& firstKey);
  static UniString ThirdKey(ZBRL::Allocator* allocator, const UniString& firstKey);

  // Type letters of the name lists.
  static constexpr char kStreetLetter = 'S';
  static constexpr char kBuildingLetter = 'B';
  static constexpr char kDeliveryLetter = 'D';
  static constexpr char kLocalityLetter = 'L';

  // The best similarity (0 to 1,000,000) of the word with the names of its
  // street word entry that carry type digit `digit` (1 or 2), of letter S
  // with `street`, else B with `building`, else D; `detail` holds the
  // details of the best comparison. 0 when no key of the word is indexed.
  std::int32_t LookupStreetWord(const UniString& word, std::int32_t digit, bool street,
                                bool building, bool delivery, MatchResult& detail);
  // The same with the locality word index and the locality names (L).
  std::int32_t LookupLocalityWord(const UniString& word, MatchResult& detail, std::int32_t digit);
  // Raises `best` to the similarity of the word with each name of the name
  // list ("OAK|MAIN¤S1|A2") whose type code is the letter (A repeating
  // the letter before it) and the digit; the second comparer with
  // `alternative`. Stops at 1,000,000.
  void ScoreTypedNames(const UniString& word, const UniString& names, char letter,
                       std::int32_t digit, bool alternative, std::int32_t& best,
                       MatchResult& detail);
  void ScoreLocalityNames(const UniString& word, const UniString& names, std::int32_t digit,
                          std::int32_t& best, MatchResult& detail) {
    ScoreTypedNames(word, names, kLocalityLetter, digit, false, best, detail);
  }

  ZBRL::MemoryRegion& GetRegion() { return m_region; }
  MatchingLibrary& GetMatchingLibrary() { return *m_library; }
  const AddressDatabaseFile* GetDatabase() const { return m_database; }
  ContextCache* GetCache() const { return m_cache; }
  std::int32_t GetCountry() const { return m_country; }

 private:
  ZBRL::Allocator* m_allocator;
  const AddressDatabaseFile* m_database;
  ContextCache* m_cache;
  // The word-entry number of the word's first indexed key in key index k
  // (0 street words, 2 locality words); 0 when none is.
  std::uint32_t FindWordEntry(int k, const UniString& word, bool thirdKey);
  // Scores the name lists of entry `entry` of word-entry table `entries`
  // through name-slot table `slots`.
  std::int32_t ScoreEntry(const UniString& word, std::uint32_t entry, int entries, int slots,
                          char letter, std::int32_t digit, bool alternative, MatchResult& detail);
  // The similarity of two normalised texts, 0 when either has no word.
  std::int32_t Compare(const UniString& a, const UniString& b, bool alternative,
                       MatchResult& detail, std::int32_t best);

  std::int32_t m_country;
  ZBRL::MemoryRegion m_region;
  MatchingLibrary* m_library = nullptr;
  ZBRL::PointerList<void*>* m_pointers = nullptr;
};

class HintWordChecker {
 public:
  // Reads the header values it answers (postal-code lengths at bytes 100
  // and 302, the data-flag word at 303) from the file.
  HintWordChecker(const AddressDatabaseFile* database, ContextCache* cache,
                  ZBRL::Allocator* allocator, std::int32_t country, ReferenceWordLookup* lookup);

  // A similarity above this, with an accepted match class, makes a word
  // known.
  static constexpr std::int32_t kKnownScore = 900000;
  // Whether a comparison's score and match class make the word known.
  static bool IsKnown(std::int32_t score, const MatchResult& detail);

  // Whether the word is known as an element of that kind.
  bool CheckWord(const UniString& word, std::int32_t kind) const;
  // The best score when the word is known by the stricter test (type digit
  // 1 only for streets, buildings and delivery services), else 0.
  std::int32_t CheckWordStrict(const UniString& word, std::int32_t kind) const;
  std::int32_t CheckRangeWordStrict(const TokenRange& range, std::int32_t kind) const;
  // False when the range's match text has fewer than 2 characters, else
  // CheckWord on it.
  bool CheckRangeWord(const TokenRange& range, std::int32_t kind) const;
  // Neither GBR nor USA.
  bool IsNotGbrOrUsa() const;
  // The reference header's data-flag word has one of the bits.
  bool HasDataFlag(std::uint32_t bits) const;
  // The header's shortest and longest postal code, in characters (0 without
  // a file).
  std::uint32_t GetMinPostalCodeLength() const;
  std::uint32_t GetMaxPostalCodeLength() const;
  // True when the text, without the hyphens written between a postal
  // code's groups (the CEP "40020-000"), has a length between the shortest
  // and the longest postal code. Blanks count: callers that read a code
  // without them remove them first.
  bool FitsPostalCodeLength(const UniString& text) const;
  std::int32_t GetCountry() const { return m_country; }
  ReferenceWordLookup* GetLookup() const { return m_lookup; }

 private:
  bool IsKnownPostalCode(const UniString& word) const;
  bool IsKnownProvince(const UniString& word) const;
  // The known score of a street-index word for digit 1, then (unless
  // `strict`) digit 2; 0 when neither is known.
  std::int32_t KnownStreetScore(const UniString& word, bool street, bool building,
                                bool delivery, bool strict) const;
  std::int32_t KnownLocalityScore(const UniString& word) const;

  const AddressDatabaseFile* m_database;
  ContextCache* m_cache;
  ZBRL::Allocator* m_allocator;
  std::int32_t m_country;
  ReferenceWordLookup* m_lookup;
  std::uint8_t m_shortestPostalCode = 0;
  std::uint8_t m_longestPostalCode = 0;
  std::uint16_t m_dataFlags = 0;
};

}  // namespace QV

#endif  // QV_HINTS_HINTWORDCHECKER_H
