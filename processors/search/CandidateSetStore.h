// CandidateSetStore: what a country processor finds in the two word indexes
// of its reference file, and the candidate sets it combines from that.
//
// The word index (first keyed index) holds the words of the reference data,
// the postal-code index (second keyed index) its postal codes and number
// keys. A key that is found names a 16-byte word entry (value, id count, id
// offset, sub-id offset) and through it a posting list in the id table:
// ascending big-endian ids with a parallel array of sub-ids. The store keeps
// such findings as WordHits, one list per source of words:
//
//   A  postal-code hits   (the input's postal codes)
//   B  first-word hits    (the words of the level-1 locality terms)
//   C  second-word hits   (the words of the other locality terms)
//
// and BuildCandidateSets combines them into CandidateSets, the reference ids
// two or three sources reach at once, each with its sub-id:
//
//   D  postal/first sets, E first/second sets, F postal/second sets,
//   G  second-word pair sets, P the full-match set, Q the triple set.
//
// The processor's merging steps take sets and hits smallest first (the
// queries below) and five seen-id sets keep them from treating an id twice.
//
//     CandidateSetStore store(allocator, tables);
//     store.LookupPostalCodeTokens(postalTokens, 5, 0);
//     store.LookupWordList(words, companions, thirds, store.FirstWordHits(), ...);
//     store.BuildCandidateSets(false);
//     while (const CandidateSet* s = store.NextCandidateSet(true)) { ... }
//     store.Reset();                       // before another attempt
//
// Errors: reads outside a table raise AssertException with the table view's
// texts, allocation failures OutOfMemoryException; the store then keeps
// what it had built so far. A key that is not found is no error.
//
// Thread-safety: one store per processor, used by one thread.

#ifndef QV_PROCESSORS_CANDIDATESETSTORE_H
#define QV_PROCESSORS_CANDIDATESETSTORE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "base/GrowableBuffer.h"
#include "processors/base/OwnedPointerList.h"
#include "refdata/DatabaseTables.h"
#include "text/UniString.h"
#include "words/ProcessorToken.h"

namespace QV {

using U32List = ZBRL::GrowableBuffer<std::uint32_t>;

// The four values of a 16-byte word entry (offsets: 0xFFFFFFFC read as 0).
struct WordEntryValues {
  std::uint32_t value = 0;
  std::uint32_t count = 0;
  std::uint32_t idOffset = 0;
  std::uint32_t subIdOffset = 0;
};

// Keyed index numbers of the reference file.
inline constexpr int kWordIndex = 0;
inline constexpr int kPostalCodeIndex = 1;
// The lookup tables of area texts and of postal-code texts.
inline constexpr std::uint32_t kAreaLookupTable = 13;
inline constexpr std::uint32_t kPostalCodeLookupTable = 15;

// The word entry `record` of index `index`'s entry table (checked access).
WordEntryValues ReadWordEntryRecord(const DatabaseTables& tables, int index, std::uint32_t record);

// The Latin-1 key of the first `maxChars` characters of `text` (a character
// above U+00FF becomes '_'); `out` holds at least maxChars bytes. Returns
// the byte count.
std::uint32_t ExportKeyBytes(const UniString& text, std::uint32_t maxChars, std::uint8_t* out);

// Longest key the word indexes hold.
inline constexpr std::uint32_t kKeyCharacters = 28;

// The drop count past which a search from a key of k bytes stops:
// min(2k - k/2, k + 5) + 3.
inline std::uint64_t PrefixDropCeiling(std::uint64_t k) {
  const std::uint64_t a = 2 * k - k / 2;
  const std::uint64_t b = k + 5;
  return (a < b ? a : b) + 3;
}

// Prefix searches in a keyed index: the text's Latin-1 key (28 characters)
// is looked up whole (FindKeyByPrefix, drop count 1, at least 2 bytes) or
// without its last byte (FindKeyByShorterPrefix, drop count 2, at least 3),
// then one byte shorter at a time until found, the drop count passes
// min(2k - k/2, k + 5) + 3 or `maxDrop`, or fewer than 3 bytes remain.
// `key` receives the key last tried, `drop` its drop count (unchanged when
// the text is too short). Returns the record number, 0 when none.
std::uint32_t FindKeyByPrefix(const DatabaseTables& tables, int index, const UniString& text,
                              UniString& key, std::uint32_t& drop, std::uint32_t maxDrop);
std::uint32_t FindKeyByShorterPrefix(const DatabaseTables& tables, int index,
                                     const UniString& text, UniString& key, std::uint32_t& drop,
                                     std::uint32_t maxDrop);

// Mark bytes of a hit (all six) and of a set (the first three).
enum HitMark : int {
  kMarkPass1Done = 0,
  kMarkPass0Done = 1,
  kMarkPostalIndex = 2,  // hits: found in the postal-code index
  kMarkBuilt = 2,        // sets: made by a build
  kMarkMatched = 3,      // hits: the processor matched their ids
  kMarkLoaded = 4,       // hits: loaded as a candidate-set group
  kMarkFiltered = 5,     // hits: scopes narrowed to well-matched entries
};

// The descriptor that ends both records.
struct HitInfo {
  explicit HitInfo(ZBRL::Allocator* allocator);
  HitInfo(const HitInfo&) = delete;
  HitInfo& operator=(const HitInfo&) = delete;

  // Empties the key text, zeroes record number, drop count and the entry
  // values.
  void Clear();
  // Copies the token's text, source index, slot, flags and candidate bits.
  void TakeToken(const ProcessorToken& token);
  void SetEntry(const WordEntryValues& entry);
  bool Mark(int which) const { return marks[which] != 0; }

  UniString keyText;
  UniString tokenText;
  std::int64_t sourceIndex = -1;
  std::int64_t slot = -1;
  std::uint8_t tokenFlags[2] = {};
  ZBRL::BitSet candidates;
  std::uint32_t recordNumber = 0;
  std::uint32_t dropCount = 0;
  std::uint8_t spare = 0;
  std::uint32_t entryValue = 0;
  std::uint32_t idCount = 0;
  std::uint32_t idOffset = 0;
  std::uint32_t subIdOffset = 0;
  std::uint8_t marks[6] = {};
};

// One key found in a word index, with its posting list.
struct WordHit {
  explicit WordHit(ZBRL::Allocator* allocator);

  // Equal id counts and, position by position, equal ids and sub-ids.
  bool IsDuplicateOf(const WordHit& other) const;
  // The collected-id count, by which hits are ranked.
  std::uint64_t Size() const { return collected.Count(); }
  std::uint32_t Id(std::uint64_t i) const { return IdValue(ids[i]); }
  std::uint32_t SubId(std::uint64_t i) const { return IdValue(subIds[i]); }
  // The (id, sub-id) pairs that can be read: the shorter of the two lists.
  std::uint64_t PairCount() const {
    return ids.Count() < subIds.Count() ? ids.Count() : subIds.Count();
  }
  // Index of the id `value` in the ascending ids by bisection, or -1.
  std::int64_t FindId(std::uint32_t value) const;

  RangeBuffer<StoredId> ids;     // big-endian, ascending by value
  RangeBuffer<StoredId> subIds;  // parallel to ids
  U32List collected;             // host order: linked ids or distinct sub-ids
  HitInfo info;
  // Set once the candidate-set matching's second pass ran over the hit.
  std::uint8_t secondPassDone = 0;
};

// Reference ids that several hits share, each with its sub-id.
struct CandidateSet {
  explicit CandidateSet(ZBRL::Allocator* allocator);

  // Empties the three lists (storage kept), zeroes the entry values and
  // the marks.
  void Clear();
  bool IsDuplicateOf(const CandidateSet& other) const;
  // The size by which sets are ranked: the distinct sub-id count.
  std::uint64_t Size() const { return distinctSubIds.Count(); }
  bool HasIds() const { return ids.Count() != 0; }
  void Append(std::uint32_t id, std::uint32_t subId);
  // The ids `a` and `b` share (merge of two ascending lists), with a's
  // sub-id; the slot becomes b's.
  void IntersectHitIds(const WordHit& a, const WordHit& b);
  // a's collected ids found in b's ids by bisection, with b's sub-id at the
  // position found.
  void IntersectCollectedIds(const WordHit& a, const WordHit& b);

  U32List ids;
  U32List subIds;
  U32List distinctSubIds;
  HitInfo info;
};

using WordHitList = OwnedPointerList<WordHit>;
using CandidateSetList = OwnedPointerList<CandidateSet>;

// List helpers of the build.
void RemoveDuplicateHits(WordHitList& list);
void RemoveDuplicateSets(CandidateSetList& list);
void FillDistinctSubIds(WordHitList& list);
void FillDistinctSubIds(CandidateSetList& list);
// Removes every position holding (id, subId) from every set of the list.
void RemovePair(CandidateSetList& list, std::uint32_t id, std::uint32_t subId);
// Fills a postal-code hit's collected ids from the first id lists of the
// id records its sub-ids name (at most 10,000; an id record with no ids
// ends the walk). Postings that change id more than 500 times collect
// nothing unless `allowLarge`, and then are emptied again when they
// collect more than a tenth of their posting count.
void CollectPostalLinkedIds(const DatabaseTables& tables, ZBRL::Allocator* allocator, WordHit& hit,
                            bool allowLarge);
// Appends to `out` a's collected ids that b holds (ids only).
void IntersectCollectedIdsOnly(U32List& out, const WordHit& a, const WordHit& b);

// Index of the first element equal to `value`, or -1.
std::int64_t FindU32(const U32List& list, std::uint32_t value);
// Appends `value` unless present or the list holds `limit` values.
void AppendDistinct(U32List& list, std::uint32_t value, std::uint64_t limit);
void AppendU32(U32List& list, std::uint32_t value);

// The most values the collected, distinct and filter lists grow to.
inline constexpr std::uint64_t kMaxListedIds = 10000;
// The most ids a hit may hold; larger postings give no hit.
inline constexpr std::uint32_t kMaxHitIds = 5000;
// The most ids and sub-ids the full-match set takes in one build.
inline constexpr std::uint64_t kMaxFullMatchIds = 10000;

class CandidateSetStore {
 public:
  static constexpr int kSeenSets = 5;
  static constexpr std::uint32_t kSeenBitLimit = 0x200000;
  static constexpr std::uint64_t kSeenBitWords = kSeenBitLimit / 32;

  // Reserves the filter list (10), the seen bit arrays (65,536 words) and
  // overflow lists (10,000) so that marking never allocates.
  CandidateSetStore(ZBRL::Allocator* allocator, const DatabaseTables& tables);
  ~CandidateSetStore() = default;
  CandidateSetStore(const CandidateSetStore&) = delete;
  CandidateSetStore& operator=(const CandidateSetStore&) = delete;

  // Back to empty: hits and sets destroyed, P and Q emptied (their slot and
  // texts stay), triple and X-key flags cleared (not the variant-keys
  // flag), filter and seen lists emptied; every reservation stays.
  void Reset();
  void ClearWordHits(WordHitList& list) { list.Clear(); }

  // Seen-id sets: 1 when the id was new (and is now marked), 0 when seen.
  // A full overflow list (10,000 large ids) answers 1 without storing.
  std::uint32_t MarkSeenInSet1(std::uint32_t id) { return MarkSeen(0, id); }
  std::uint32_t MarkSeenInSet2Or3(std::uint32_t id, bool first) { return MarkSeen(first ? 1 : 2, id); }
  std::uint32_t MarkSeenInSet4Or5(std::uint32_t id, bool first) { return MarkSeen(first ? 3 : 4, id); }

  // --- Building the sets ------------------------------------------------
  // Duplicate and slot-keyed hits removed, linked ids collected, the sets
  // intersected, full matches taken out of the partial sets. `allowLarge`
  // lets postal codes of more than 500 distinct ids collect.
  void BuildCandidateSets(bool allowLarge);
  void CollectLinkedIds(WordHit& hit, bool allowLarge);
  void IntersectThree(CandidateSet& set, const WordHit& third, const WordHit& first,
                      const WordHit& second);

  // --- Queries ----------------------------------------------------------
  CandidateSet* NextCandidateSet(bool pass);
  WordHit* NextWordHit(bool pass);
  bool HasNoWordHits() const;
  bool HasCandidateSets() const;
  bool HasPostalCodeSets() const;
  bool HasPostalCodeId(StoredId storedId) const;
  bool IsLinkedId(std::uint32_t id) const;
  bool IsLinkedToPostalCode(std::uint32_t id, std::uint32_t value) const;
  bool ContainsId(std::uint32_t id, bool inSets) const;
  bool IsFilterId(std::uint32_t id) const { return FindU32(m_filterIds, id) >= 0; }
  std::uint64_t MaxPostalCodeHitSize() const;
  std::uint64_t TotalWordHitSize() const;
  std::uint64_t CountSubIdInSets(std::uint32_t value) const;
  std::uint64_t CountSubIdInWordHits(std::uint32_t value) const;
  bool AreWordHitsSpecific() const;
  void ClearWordHitPass0Marks();
  // The first id lists behind the postings of `hit` whose id is `id`.
  void CollectLinkedIdsFor(const WordHit& hit, U32List& out, std::uint32_t id) const;
  // Pairs of the second and third id lists behind those postings, a pair
  // taken when both values differ from the last pair taken; `filtered`
  // keeps positions whose first-list id is a filter id.
  void CollectLinkedPairs(const WordHit& hit, U32List& outFirst, U32List& outSecond,
                          std::uint32_t id, bool filtered) const;

  // --- Word-index lookups -----------------------------------------------
  WordHit* AddWordHit(WordHitList& list, std::uint32_t record, std::uint32_t drop,
                      const UniString& key, const ProcessorToken& token);
  WordHit* FindOrAddWordHit(WordHitList& list, std::uint32_t record, const UniString& key,
                            const ProcessorToken& token);
  void AddWordHitIfAbsent(WordHitList& list, std::uint32_t record, std::uint32_t drop,
                          const UniString& key, const ProcessorToken& token);
  void AddPostalCodeHit(std::uint32_t record, std::uint32_t drop, const UniString& key);
  void LookupWordKeys(const UniString& text, const ProcessorToken& token, WordHitList& list,
                      bool& found);
  void LookupTildeKeys(const UniString& text, const ProcessorToken& token, WordHitList& list,
                       bool& found);
  // The postal-code tokens, shortened from the end; leading zeros stripped
  // while no token found anything and the text has minStripLength - 1
  // characters. The tokens' own texts lose those zeros.
  void LookupPostalCodeTokens(ProcessorTokenList& tokens, std::uint32_t minStripLength,
                              std::uint32_t drop);
  bool LookupNumberRange(RangeBuffer<StoredId>& range, std::uint32_t n) const;
  // The candidate set keyed by the number n as candidate-set groups: one
  // group per id record the set's ids link to, holding those ids (in their
  // order) with the record as the one reference id of the group. False when
  // there is no set or it holds more ids than LookupNumberRange takes.
  bool LookupNumberGroups(WordHitList& target, std::uint32_t n);
  std::uint64_t CollectNumberIds(U32List& out, std::uint32_t n, bool filtered,
                                 std::uint8_t& truncated, std::uint64_t limit) const;
  std::uint32_t OrNumberCodes(const UniString& text) const;

  // --- Word-list lookups ------------------------------------------------
  void LookupWordList(const ProcessorTokenList& words, const ProcessorTokenList& companions,
                      const ProcessorTokenList& thirds, WordHitList& target,
                      std::int32_t country, bool mode2, bool skipPairs);
  void LookupWordListSimple(const ProcessorTokenList& words, const ProcessorTokenList& companions,
                            const ProcessorTokenList& thirds, WordHitList& target,
                            std::int32_t country, bool allWords);
  void LookupWordListMode2(const ProcessorTokenList& words, const ProcessorTokenList& thirds,
                           WordHitList& target, std::int32_t country, bool singleKey);
  void RefineXKeyHits();

  // --- Members the processor reads and sets -----------------------------
  WordHitList& PostalCodeHits() { return m_postalHits; }
  const WordHitList& PostalCodeHits() const { return m_postalHits; }
  WordHitList& FirstWordHits() { return m_firstHits; }
  WordHitList& SecondWordHits() { return m_secondHits; }
  const WordHitList& FirstWordHits() const { return m_firstHits; }
  const WordHitList& SecondWordHits() const { return m_secondHits; }
  CandidateSetList& PostalFirstSets() { return m_postalFirstSets; }
  CandidateSetList& FirstSecondSets() { return m_firstSecondSets; }
  CandidateSetList& PostalSecondSets() { return m_postalSecondSets; }
  CandidateSetList& SecondPairSets() { return m_secondPairSets; }
  CandidateSet& FullMatchSet() { return m_fullMatch; }
  CandidateSet& TripleSet() { return m_triple; }
  U32List& FilterIds() { return m_filterIds; }
  const U32List& SeenBits(int set) const { return m_seenBits[set]; }
  const U32List& SeenOverflow(int set) const { return m_seenOverflow[set]; }

  std::uint8_t m_bVariantKeys = 0;
  // On when extended-archive entries (marked "#") count as matches.
  std::uint8_t m_bExtendedArchive = 0;
  std::uint8_t m_bTripleEnabled = 0;
  std::uint8_t m_bXKeyFound = 0;
  std::uint32_t m_ui32LookupCount = 0;

 private:
  std::uint32_t MarkSeen(int set, std::uint32_t id);
  // The target of a pairwise intersection: D/E/F/G's last set when it has
  // no ids, else a new set.
  CandidateSet& TargetSet(CandidateSetList& list);
  // Record, drop count, key and entry values of a new hit of index
  // `index` with its postings read; false (the hit must go) for a posting
  // of more than 5,000 ids.
  bool FillNewHit(WordHit& hit, int index, std::uint32_t record, std::uint32_t drop,
                  const UniString& key);
  // Reads the id record named by each sub-id of the postings of `id` and
  // calls visit(record) for it; an id record without ids ends the walk.
  template <typename Visit>
  void ForEachLinkedRecord(const WordHit& hit, std::uint32_t id, Visit visit) const;
  std::uint32_t FindKey(int index, const UniString& key) const;
  // Looks one word key up (counted) and adds or finds its hit.
  void TryWordKey(const UniString& key, const ProcessorToken& token, WordHitList& list,
                  bool& found);
  // The token's slot, `separator` and the text, cut to 21 characters.
  UniString SlotKey(const ProcessorToken& token, const char* separator,
                    const UniString& text) const;
  void LookupPostalKey(const UniString& text, std::uint32_t drop, bool& found);
  // Steps 4-7 of a word of LookupWordList (prefix, shorter, variant, front).
  void LookupWordPrefixes(const ProcessorToken& word, WordHitList& target, std::int32_t country,
                          bool mode2, bool& answered);
  std::uint32_t PrefixSearch(const UniString& text, std::int32_t country, bool mode2,
                             UniString& key, std::uint32_t& drop);
  void AddShorterPrefixes(const ProcessorToken& word, WordHitList& target, std::uint32_t d);
  void LookupFrontDropped(const ProcessorToken& word, WordHitList& target, std::uint32_t d,
                          bool repeat);
  void LookupIndiaVariant(const ProcessorToken& word, WordHitList& target, bool& answered);
  // A word no key begins to answer: the keys one letter away from it (a
  // letter dropped, added, changed or two swapped), each found one a hit.
  void LookupOneEditAway(const ProcessorToken& word, WordHitList& target);
  std::uint32_t EntryCount(int index, std::uint32_t record) const;
  // The two-digit code after "¤P" in the lookup text of `id` in lookup
  // table `table`, or -1 (also for a code shorter than two characters).
  std::int64_t CodeOfLookupId(std::uint32_t id, std::uint32_t table = kAreaLookupTable) const;

  ZBRL::Allocator* m_pAllocator;
  DatabaseTables m_tables;
  WordHitList m_postalHits;
  WordHitList m_firstHits;
  WordHitList m_secondHits;
  CandidateSetList m_postalFirstSets;
  CandidateSetList m_firstSecondSets;
  CandidateSetList m_postalSecondSets;
  CandidateSetList m_secondPairSets;
  CandidateSet m_fullMatch;
  CandidateSet m_triple;
  U32List m_filterIds;
  U32List m_seenBits[kSeenSets];
  U32List m_seenOverflow[kSeenSets];
};

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATESETSTORE_H
