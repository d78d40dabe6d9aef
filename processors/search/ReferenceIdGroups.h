// ReferenceIdGroups: the base of a country processor's two reference-lookup
// objects. It keeps the word entries found for the input's tokens (two
// entry lists), a cache of id records, the (id, sub-id) pairs already taken
// so that a reference record reached through several words is expanded
// once, and the weights with which the derived classes choose the most
// selective entry.
//
//     groups.LookupTokenEntry(token, prefix, group, 0, true, false, false);
//     groups.PrunePercentEntries();
//     std::uint32_t list = 0;
//     for (std::int64_t i; (i = groups.SelectEntry(list, false)) >= 0;) {
//       ... load the entry's postings ...
//       if (groups.AddIfAbsent(id, subId, count > 50) != 0) Expand(id, subId);
//     }
//
// Taken pairs: pairs of long posting lists (grouped) go to ascending groups
// searched by bisection (at most 50 groups of initially 5,000 pairs), the
// rest to two flat arrays of at most 10,000 pairs. When the flat arrays are
// full a new pair is reported new without being recorded, so it is
// reported new again later.
//
// Errors: reads outside a table raise AssertException with the table view's
// texts, allocation failures OutOfMemoryException. A key that is not found
// is no error.
//
// Thread-safety: belongs to one processor, used by one thread.

#ifndef QV_PROCESSORS_REFERENCEIDGROUPS_H
#define QV_PROCESSORS_REFERENCEIDGROUPS_H

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "base/GrowableBuffer.h"
#include "processors/base/OwnedPointerList.h"
#include "processors/search/FoundWordCache.h"
#include "refdata/DatabaseTables.h"
#include "text/UniString.h"
#include "words/ProcessorToken.h"

namespace QV {

// One key found in the word index for an input token.
struct ReferenceWordEntry {
  explicit ReferenceWordEntry(ZBRL::Allocator* allocator);

  // Neither used nor excluded.
  bool IsSelectable() const { return used == 0 && excluded == 0; }
  // Copies text, source index, the first two flags and the positions.
  void TakeTokenCore(const ProcessorToken& token);

  std::int32_t groupValue = -1;
  std::int32_t secondValue = 0;
  UniString keyText;
  UniString tokenText;
  std::int64_t sourceIndex = -1;
  std::int64_t tokenValue = -1;
  std::uint8_t firstFlag = 0;   // never removed by the '%' pruning
  std::uint8_t secondFlag = 0;  // left out of the '%' maxima; run pruning removes it
  std::uint8_t thirdFlag = 0;
  ZBRL::BitSet positions;
  std::uint32_t recordNumber = 0;
  std::uint8_t used = 0;
  std::uint8_t excluded = 0;
  std::uint32_t entryValue = 0;
  std::uint32_t idCount = 0;
  std::uint32_t idOffset = 0;
  std::uint32_t subIdOffset = 0;
};

using ReferenceWordEntryList = OwnedPointerList<ReferenceWordEntry>;

// An id record read for an id, cached with the caller's value.
struct CachedIdRecord {
  explicit CachedIdRecord(ZBRL::Allocator*) {}

  std::uint32_t id = 0;
  std::uint32_t value = 0;
  std::uint8_t used = 0;
  std::uint8_t excluded = 0;
  IdRecord record;  // record.count is what the id-record weight multiplies
};

// Taken pairs of one long posting list: ids ascending.
struct IdGroup {
  explicit IdGroup(ZBRL::Allocator* allocator);

  ZBRL::GrowableBuffer<std::uint32_t> ids;
  ZBRL::GrowableBuffer<std::uint32_t> subIds;
};

class ReferenceIdGroups {
 public:
  static constexpr std::uint64_t kMaxTakenPairs = 10000;
  static constexpr std::uint64_t kMaxGroups = 50;
  static constexpr std::uint64_t kGroupReserve = 5000;

  ReferenceIdGroups(ZBRL::Allocator* allocator, const DatabaseTables& tables,
                    std::int32_t country);
  virtual ~ReferenceIdGroups() = default;
  ReferenceIdGroups(const ReferenceIdGroups&) = delete;
  ReferenceIdGroups& operator=(const ReferenceIdGroups&) = delete;

  // The index of the entry to expand (its list in `outList`: 1, 2, or the
  // derived class's own), or -1.
  virtual std::int64_t SelectEntry(std::uint32_t& outList, bool includeIdRecords) = 0;
  virtual void CollectSharedPairs() {}
  virtual void ResetUsed() = 0;
  virtual void ResetExcluded() = 0;
  virtual void ResetLookup() = 0;
  // Joins the groups of list `kind` that different search tokens found into
  // a joint group and makes it the current group, its ids loaded (`flag`: 0
  // in Japan, 2 elsewhere); true when it made one current. The base store
  // joins nothing.
  virtual bool CombineGroups(std::uint32_t /*kind*/, std::uint32_t /*flag*/) { return false; }

  // 0 when the pair was taken before; 1 when new (recorded unless the flat
  // arrays are full). `grouped`: the pair belongs to a long, ascending
  // posting list and may go to the last group.
  std::uint32_t AddIfAbsent(std::uint32_t id, std::uint32_t subId, bool grouped);
  void FindOrAddIdRecord(std::uint32_t id, std::uint32_t value);
  std::int64_t IndexOfIdRecord(std::uint32_t id) const;
  bool HasFirstListGroup(std::int32_t value) const;
  // The first selectable entry with ids whose key ends with "POBOX", in
  // the first list and then the second (`outList` 1 or 2; 0 and -1 when
  // none).
  std::int64_t FindPostBoxEntry(std::uint32_t& outList) const;
  void ClearUsedFlags();
  void ClearExcludedFlags();
  // Destroys every entry and cached id record; taken pairs, groups, sums,
  // counter, selection text and weights stay.
  void ClearEntries();
  // Appends an empty group unless 50 exist; reuses an empty last group.
  void OpenGroupForLongList();

  // --- Entry lookups -----------------------------------------------------
  // The token's key (prefix, then the text; '~' between them with the
  // separator flag; 28 characters; the marker rule drops one character
  // around the first '$' or '§') looked up in the word index and recorded
  // in the chosen list. True when the list holds an entry for the key.
  bool LookupTokenEntry(const ProcessorToken& token, const UniString& prefix,
                        std::int32_t groupValue, std::int32_t secondValue, bool firstList,
                        bool japaneseLimit, bool markerRule);
  // The same with the key prefix + text, all token fields copied.
  bool LookupConcatenatedEntry(const ProcessorToken& token, const UniString& prefix,
                               std::int32_t groupValue, std::int32_t secondValue, bool firstList,
                               bool japaneseLimit);
  // Entries keyed "...~S" looked up again without the suffix; true when
  // one was added, or when an unused entry of that record exists.
  bool RetryWithoutSuffix();

  // --- Pruning -----------------------------------------------------------
  bool PrunePercentEntries();
  void CollectPercentCounts(const ReferenceWordEntry& entry, std::uint64_t& closedMax,
                            std::uint64_t& openMax);
  bool IsPrunedByClosedPercent(const ReferenceWordEntry& entry, std::uint64_t closedMax) const;
  void PruneSecondListRuns();

  // --- State -------------------------------------------------------------
  ReferenceWordEntryList& FirstList() { return m_firstList; }
  ReferenceWordEntryList& SecondList() { return m_secondList; }
  const ReferenceWordEntryList& FirstList() const { return m_firstList; }
  const ReferenceWordEntryList& SecondList() const { return m_secondList; }
  OwnedPointerList<CachedIdRecord>& IdRecords() { return m_idRecords; }
  const OwnedPointerList<CachedIdRecord>& IdRecords() const { return m_idRecords; }
  OwnedPointerList<IdGroup>& Groups() { return m_groups; }
  const ZBRL::GrowableBuffer<std::uint32_t>& TakenIds() const { return m_takenIds; }
  const DatabaseTables& Tables() const { return m_tables; }
  ZBRL::Allocator* GetAllocator() const { return m_pAllocator; }

  std::uint32_t m_ui32LookupCount = 0;
  std::uint8_t m_bSeparator = 0;
  UniString m_usSelectionText;
  std::uint64_t m_ui64FirstListWeight = 5;
  std::uint64_t m_ui64SecondListWeight = 10;
  std::uint64_t m_ui64IdRecordWeight = 20;
  std::uint32_t m_ui32FirstListSum = 0;
  std::uint32_t m_ui32SecondListSum = 0;
  std::int32_t m_i32PreferredGroup = -1;
  std::int32_t m_i32ExpandedGroup = -1;

 protected:
  std::uint32_t FindWord(const UniString& key);
  void SetEntryRecord(ReferenceWordEntry& entry, std::uint32_t record) const;

  ZBRL::Allocator* m_pAllocator;
  DatabaseTables m_tables;
  std::int32_t m_i32Country;

 private:
  // Looks `key` up, counts the lookup and records the entry (steps 5 to 9
  // of the token lookups); `allFields` copies the token value and third
  // flag too.
  bool RecordEntry(const UniString& key, const ProcessorToken& token, std::int32_t groupValue,
                   std::int32_t secondValue, bool firstList, bool japaneseLimit, bool allFields);
  bool RetryList(ReferenceWordEntryList& list, std::uint32_t& sum, bool& changed);
  void RemoveEntry(ReferenceWordEntryList& list, std::uint64_t i, std::uint32_t* sum);

  // The word-index record of every key looked up in this run (0: absent):
  // a scope search asks for the same key under the same scope again.
  FoundWordCache m_foundWords;
  ZBRL::GrowableBuffer<std::uint32_t> m_takenIds;
  ZBRL::GrowableBuffer<std::uint32_t> m_takenSubIds;
  ReferenceWordEntryList m_firstList;
  ReferenceWordEntryList m_secondList;
  OwnedPointerList<CachedIdRecord> m_idRecords;
  OwnedPointerList<IdGroup> m_groups;
};

// The posting lists of the entry a lookup object selected: its id count and
// offsets (copied from the entry), the two ranges and a loaded flag.
// True when the pair at `i` of `ids` (the first `count` of them, the pairs
// of one id following each other) is the only pair of its id.
inline bool IsOnlyEntryOfItsId(const RangeBuffer<StoredId>& ids, std::uint64_t i,
                               std::uint64_t count) {
  if (i >= count || i >= ids.Count()) return false;
  const std::uint32_t id = IdValue(ids[i]);
  const bool firstOfId = i == 0 || IdValue(ids[i - 1]) != id;
  const bool lastOfId = i + 1 >= count || i + 1 >= ids.Count() || IdValue(ids[i + 1]) != id;
  return firstOfId && lastOfId;
}

// Loading a list of more than 10 pairs opens a taken-pair group for it.
struct SelectedEntryIds {
  explicit SelectedEntryIds(ZBRL::Allocator* allocator) : ids(allocator, 1), subIds(allocator, 1) {}

  void Load(ReferenceIdGroups& groups);
  // Takes another entry's count and offsets; its lists are read again on
  // the next Load.
  void Select(std::uint32_t count, std::uint32_t offset, std::uint32_t subOffset) {
    idCount = count;
    idOffset = offset;
    subIdOffset = subOffset;
    ids.Clear();
    subIds.Clear();
    loaded = 0;
  }

  std::uint32_t idCount = 0;
  std::uint32_t idOffset = 0;
  std::uint32_t subIdOffset = 0;
  RangeBuffer<StoredId> ids;
  RangeBuffer<StoredId> subIds;
  std::uint8_t loaded = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCEIDGROUPS_H
