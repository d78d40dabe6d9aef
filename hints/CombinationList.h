// CombinationList: a growable list of owned HintCombinations that remembers
// the best score it has seen and prunes itself once it has grown by a
// threshold, dropping decided combinations that score far below the best.
//
//     CombinationList results(allocator, whole);
//     results.AddCopy(candidate);        // deep copy; raises the best score
//     results.Prune(true);               // at 1000 more than at the last pass
//     results.Sort(CompareByScore);
//
// Every combination in the list was made by AddCopy and is destroyed by the
// list. An index at or past the count throws AssertException; a failed
// allocation throws OutOfMemoryException and leaves the list as it was.
//
// Thread-safety: a list belongs to one hint-parser run on one thread.
#ifndef QV_HINTS_COMBINATIONLIST_H
#define QV_HINTS_COMBINATIONLIST_H

#include <cstdint>

#include "base/PointerList.h"
#include "base/Sort.h"
#include "hints/HintCombination.h"

namespace QV {

class CombinationList {
 public:
  static constexpr std::uint64_t kPruneThreshold = 1000;

  // Empty: no array, threshold 1000, counters and best score 0. Growth mode
  // 0 (the hint parser's) grows the pointer array by exactly one.
  CombinationList(ZBRL::Allocator* allocator, const TokenRange& input,
                  std::int32_t growthMode = 0)
      : m_allocator(allocator), m_input(&input), m_combinations(allocator, growthMode) {}
  CombinationList(const CombinationList&) = delete;
  CombinationList& operator=(const CombinationList&) = delete;
  // Destroys every combination, the last first, then the pointer array.
  ~CombinationList() { Clear(); }

  std::uint64_t GetCount() const { return m_combinations.Count(); }
  HintCombination& GetAt(std::uint64_t index);
  const HintCombination& GetAt(std::uint64_t index) const;
  // The highest score of any combination added; never lowered.
  std::int32_t GetBestScore() const { return m_bestScore; }
  std::uint64_t GetPruneThreshold() const { return m_pruneThreshold; }

  // Appends a deep copy (on this list's allocator and input range, its groups
  // on the source's group allocator) and raises the best score to the
  // source's score.
  void AddCopy(const HintCombination& source);
  // AddCopy of each combination of `other`, in order.
  void AddAll(const CombinationList& other);
  // Destroys one combination; later ones move up.
  void RemoveAt(std::uint64_t index);
  // Destroys every combination; the pointer array and the best score stay.
  void Clear();
  // Removes every combination equal to an earlier one, comparing only the
  // combinations of the first half of the list (half the count as it stands
  // after each removal) with the ones after them; two equal combinations
  // that both lie in the second half both stay.
  void RemoveDuplicates();
  // Once the list holds at least the threshold more than after the last
  // pruning pass: removes every decided combination (state not 0) whose
  // score + 99 is below the best score, then, with `dedupe`, the duplicates.
  // Returns the count.
  std::uint64_t Prune(bool dedupe);
  // Sorts the combinations with the comparison (it receives two pointers to
  // combination pointers) when there are at least two.
  void Sort(ZBRL::SortComparison comparison);

 private:
  void Destroy(HintCombination* combination);

  ZBRL::Allocator* m_allocator;
  const TokenRange* m_input;
  ZBRL::PointerList<HintCombination*> m_combinations;
  std::uint64_t m_pruneThreshold = kPruneThreshold;
  std::uint64_t m_pruneCalls = 0;
  std::uint64_t m_countAfterPrune = 0;
  std::int32_t m_bestScore = 0;
};

}  // namespace QV

#endif  // QV_HINTS_COMBINATIONLIST_H
