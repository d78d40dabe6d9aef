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

#include "processors/search/ReferenceIdGroups.h"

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

// A completion request of FASTCOMPLETION: a typed text whose first two
// characters (its prefix) are looked up among the completion keys, with
// the input-term row and value it came from and the candidates it holds.
// marks[k - 1] is set once a group of kind k was found for its prefix.
struct CompletionRequest {
  explicit CompletionRequest(ZBRL::Allocator* allocator)
      : text(allocator), prefix(allocator), candidates(allocator, 128, 128, 1) {}

  UniString text;
  UniString prefix;
  std::int32_t pass = 0;
  std::int64_t row = 0;
  std::uint64_t value = 0;
  ZBRL::BitSet candidates;
  std::uint8_t anyScope = 0;
  std::uint8_t marks[3] = {};
};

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

  // --- Completion store (FASTCOMPLETION) ----------------------------------
  // Completion keys of the word index: "#<postal code>~<prefix>" (kind 1,
  // under a postal-code scope), "<locality key>~<prefix>" (kind 2, under a
  // locality scope) and "~<prefix>" (kind 3, without scope); the prefix is
  // the first two characters of a word. A key found becomes a group in the
  // third entry list: group number (groupValue) the scope id, kind in
  // secondValue, taken flag `used`, visited flag `excluded`, weight id
  // count times the list's weight. Kind 4 (pair groups) is never built from
  // completion keys.
  static constexpr std::uint64_t kMaxCompletionRequests = 64;
  // Registers a request (once per text, row and pass) and looks its
  // prefix up without scope (kind 3).
  void AddCompletionRequest(const UniString& text, std::int32_t pass, std::int64_t row,
                            std::uint64_t value, const ZBRL::BitSet& candidates, bool anyScope);
  // A wildcard token: a request of its text without a term value.
  void AddWildcardRequest(const ProcessorToken& token);
  // Drops the requests for which no key of any kind was found.
  void FinishRequests();
  // Looks "<scope key>~<prefix>" up; a key found becomes a group of kind 1
  // (postal scope) or 2 (locality scope) and marks the requests of that
  // prefix. True when a group exists for the key.
  bool AddCompletionKeyGroup(const UniString& prefix, const UniString& scopeKey,
                             std::uint32_t scopeId, std::uint32_t scopeCount, bool postalScope);
  // Drops groups without ids and groups above `maxIds`, sets the budgets
  // B1 and B2 (b1, b2) and the remainders.
  void PrepareCompletionGroups(std::uint64_t maxIds, std::uint64_t b1, std::uint64_t b2);
  // True when a request of kind k holds its mark.
  bool HasRequests(int kind) const;
  void ClearRequestMarks(int kind);
  // True when no group of kind k is left untaken.
  bool IsExhausted(int kind) const;
  // Removes every group of kind k.
  void RemoveGroups(int kind);
  // The record total of the groups of kind k.
  std::uint64_t GroupRecordTotal(int kind) const;
  // The run list of kind k (1: R1, 2: R2) by group number, the ids of one
  // group number together; returns its record total.
  std::uint64_t BuildRuns(int kind);
  // The tail list from the kind-3 groups, heaviest first (read from the
  // end); returns its record total.
  std::uint64_t BuildTail();
  static std::uint64_t RecordTotal(const ReferenceWordEntryList& list,
                                   const ZBRL::GrowableBuffer<std::uint64_t>& order);
  ZBRL::GrowableBuffer<std::uint64_t>& Runs(int kind) { return kind == 1 ? m_runs1 : m_runs2; }
  ZBRL::GrowableBuffer<std::uint64_t>& Tail() { return m_tail; }
  OwnedPointerList<CompletionRequest>& CompletionRequests() { return m_requests; }
  std::uint64_t CompletionWeight(const ReferenceWordEntry& group) const {
    return static_cast<std::uint64_t>(group.idCount) * m_ui64ThirdListWeight;
  }
  // The pass word, the budgets, the remainders, and the groups and records
  // the completion reads took (for the measurements).
  std::uint32_t m_ui32CompletionPass = 0;
  std::uint64_t m_ui64BudgetB1 = 0;
  std::uint64_t m_ui64BudgetB2 = 0;
  std::uint64_t m_aui64Remainders[4] = {};  // N1 to N4
  std::uint64_t m_ui64GroupsRead = 0;
  std::uint64_t m_ui64RecordsRead = 0;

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

  // Appends the group of word-index record `record` under `key` unless the
  // key is there; true when a group of the key exists.
  bool AddCompletionGroup(const UniString& key, std::uint32_t scopeId, std::uint32_t scopeCount,
                          int kind);
  void MarkRequests(const UniString& prefix, int kind);

  ReferenceWordEntryList m_thirdList;
  OwnedPointerList<CompletionRequest> m_requests;
  ZBRL::GrowableBuffer<std::uint64_t> m_runs1;
  ZBRL::GrowableBuffer<std::uint64_t> m_runs2;
  ZBRL::GrowableBuffer<std::uint64_t> m_tail;
  ReferenceIdListArray m_lists[4];
  ReferenceIdListArray m_stepLists[2];
  ReferenceIdListArray m_mergeResult;
};

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCEIDSEARCH_H
