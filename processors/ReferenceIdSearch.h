// ReferenceIdSearch: the reference-lookup object of processing mode 2 and
// of the USA. Beside the two entry lists of ReferenceIdGroups it keeps a
// third list of words, the id lists loaded for the words and id records
// (cheapest first, by id count times the list's weight), and the results
// of merging those lists: the (id, sub-id) pairs several words agree on.
//
//     search.LookUpWord(word, 0, 1, 0, positions, false);   // third list
//     std::uint32_t list;
//     std::int64_t i = search.ChooseNextWord(list, false);
//     search.LoadIdLists(limit, recordLimit, false, false);
//     search.MergeAllGroups();
//
// Errors: reads outside a table raise AssertException with the table view's
// texts, allocation failures OutOfMemoryException.
//
// Thread-safety: belongs to one processor, used by one thread.

#ifndef QV_PROCESSORS_REFERENCEIDSEARCH_H
#define QV_PROCESSORS_REFERENCEIDSEARCH_H

#include <cstdint>

#include "processors/ReferenceIdGroups.h"

namespace QV {

// The id lists of one word entry or id record: list A (ascending as
// stored) and the parallel list B, both big-endian.
struct ReferenceIdList {
  explicit ReferenceIdList(ZBRL::Allocator* allocator) : a(allocator, 1), b(allocator, 1) {}

  std::uint64_t Count() const { return a.Count(); }
  std::uint32_t A(std::uint64_t i) const { return IdValue(a[i]); }
  std::uint32_t B(std::uint64_t i) const { return IdValue(b[i]); }
  void AppendPair(std::uint32_t idA, std::uint32_t idB) {
    a.Append(StoredIdOf(idA));
    b.Append(StoredIdOf(idB));
  }

  RangeBuffer<StoredId> a;
  RangeBuffer<StoredId> b;
  std::int64_t group = 0;
  std::uint8_t marked = 0;
  std::uint8_t secondFlag = 0;
  std::int32_t wordId = -1;
  std::int64_t firstValue = 0;  // the marker-text length of the word
  std::int64_t secondValue = 0;
};

using ReferenceIdListArray = OwnedPointerList<ReferenceIdList>;

// The sum of the lists' id counts.
std::uint64_t TotalIdCount(const ReferenceIdListArray& lists);
// True when the array is not empty and every list is marked.
bool AreAllMarked(const ReferenceIdListArray& lists);

class ReferenceIdSearch : public ReferenceIdGroups {
 public:
  static constexpr std::uint64_t kMergeListLimit = 1000;

  ReferenceIdSearch(ZBRL::Allocator* allocator, const DatabaseTables& tables, std::int32_t country);

  // The cheapest selectable entry: list 1 (weight 5), list 2 (weight 10,
  // 1 for the preferred word, halved for short and doubled for long
  // words), list 3 (weight 5), then the id records (weight 20) when asked.
  std::int64_t SelectEntry(std::uint32_t& outList, bool includeIdRecords) override {
    return ChooseNextWord(outList, includeIdRecords);
  }
  std::int64_t ChooseNextWord(std::uint32_t& outList, bool includeRecords) const;
  void ResetUsed() override;
  void ResetExcluded() override;
  void ResetLookup() override;

  // Marker entries ("%..." words of the first source) as yardsticks; true
  // when a closed marker pruned.
  bool PruneByMarkers();

  void AddWord(const UniString& word);
  void AddWordEntry(std::uint32_t record, const UniString& text, std::int64_t firstValue,
                    std::int64_t secondValue, const ZBRL::BitSet& positions);
  void AddWordEntryUnlessKnown(std::uint32_t record, const UniString& text,
                               std::int64_t firstValue, std::int64_t secondValue,
                               const ZBRL::BitSet& positions);
  void LookUpWord(const UniString& word, std::uint32_t minimum, std::int64_t firstValue,
                  std::int64_t secondValue, const ZBRL::BitSet& positions, bool consonantKey);
  void LookUpWordKeys(const UniString& word, std::uint32_t minimum, std::int64_t firstValue,
                      std::int64_t secondValue, const ZBRL::BitSet& positions,
                      bool consonantKey);

  void LoadIdLists(std::uint64_t limit, std::uint64_t recordLimit, bool includeRecords,
                   bool flag);
  // Pairs that 2 to n of the lists of each group number share.
  void MergeListsByGroup(const ReferenceIdListArray& source, ReferenceIdListArray& output);
  void MergeGroupLists(const ReferenceIdListArray& source, ReferenceIdListArray& output,
                       std::int64_t group, std::uint64_t listCount);
  // Pairs on which the third list's id lists of 2 to 4 group numbers agree.
  void MergeAllGroups();

  ReferenceWordEntryList& ThirdList() { return m_thirdList; }
  ReferenceIdListArray& FirstLists() { return m_lists[0]; }
  ReferenceIdListArray& SecondLists() { return m_lists[1]; }
  ReferenceIdListArray& ThirdLists() { return m_lists[2]; }
  ReferenceIdListArray& RecordLists() { return m_lists[3]; }
  ReferenceIdListArray& StepLists(int k) { return m_stepLists[k]; }
  ReferenceIdListArray& MergeResult() { return m_mergeResult; }

  std::uint64_t m_ui64ThirdListWeight = 5;
  std::uint64_t m_aui64Totals[4] = {};
  std::uint8_t m_bTildeKeys = 0;

 private:
  std::uint64_t SecondListWeight(const ReferenceWordEntry& entry) const;
  void LookUpKey(const UniString& key, std::uint32_t minimum, std::int64_t firstValue,
                 std::int64_t secondValue, const ZBRL::BitSet& positions);
  ReferenceIdList& AppendList(int array, std::uint32_t count, std::uint32_t offsetA,
                              std::uint32_t offsetB);
  // Removes entry i of list `which` (0-2) with its id list.
  void RemoveWordEntry(int which, std::uint64_t i);

  ReferenceWordEntryList m_thirdList;
  ReferenceIdListArray m_lists[4];
  ReferenceIdListArray m_stepLists[2];
  ReferenceIdListArray m_mergeResult;
};

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCEIDSEARCH_H
