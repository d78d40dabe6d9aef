// HintCombinationSearch: the hint parser's second strategy, run when the
// corrector found no combination. It cuts the tokens into consecutive groups
// in every admissible way, gives each group one element hint that all its
// tokens carry (by the per-position masks of a HintMaskTable), rates every
// complete assignment and files it by its verdict and order.
//
//     HintCombinationSearch search(allocator, context, store, whole, tokenCount, results);
//     search.Run();     // results: accepted in order, then the three side lists
//
// The search stops filing once the results hold more than five times the
// token count; element maxima cut branches at the first group too many and
// line breaks end groups. As a ceiling it takes at most 100,000 steps per
// run, after which it unwinds as at its filing limit, keeping what it filed.
// Run catches OutOfMemoryException: what was filed stays.
//
// Thread-safety: one search on one thread.
#ifndef QV_HINTS_HINTCOMBINATIONSEARCH_H
#define QV_HINTS_HINTCOMBINATIONSEARCH_H

#include <cstdint>

#include "hints/CombinationList.h"
#include "hints/HintCombinationScorer.h"
#include "hints/HintMaskTable.h"
#include "hints/HintStore.h"

namespace QV {

class HintContext;

class HintCombinationSearch {
 public:
  static constexpr std::uint64_t kStepCeiling = 100000;
  static constexpr std::uint64_t kSideListsOffAbove = 20;
  static constexpr std::uint64_t kFilingFactor = 5;

  // The table is filled from the store and settled for the country here.
  HintCombinationSearch(ZBRL::Allocator* allocator, HintContext& context, const HintStore& store,
                        const TokenRange& whole, std::uint64_t tokenCount,
                        CombinationList& results);
  HintCombinationSearch(const HintCombinationSearch&) = delete;
  HintCombinationSearch& operator=(const HintCombinationSearch&) = delete;

  void Run();
  // Settles the per-position masks by the country's token hint check.
  void CheckTokenHints();
  // The recursive step over the tokens from p on; `first` indexes the
  // search order of the next group's hint.
  void Extend(const TokenRange& rest, HintCombination& candidate, std::uint64_t p,
              std::uint32_t first);

  HintMaskTable& GetTable() { return m_table; }
  // Side list 1 (accepted, order broken), 2 (rejected, in order) or 3.
  const CombinationList& GetSideList(int k) const {
    return k == 1 ? m_listA : k == 2 ? m_listB : m_listC;
  }
  HintCombinationScorer& GetScorer() { return m_scorer; }
  std::uint64_t GetSteps() const { return m_steps; }
  bool CeilingReached() const { return m_ceilingReached; }
  std::uint64_t GetFilingLimit() const { return m_filingLimit; }
  void SetStepCeiling(std::uint64_t ceiling) { m_stepCeiling = ceiling; }

 private:
  bool Carries(std::uint64_t t, ElementHintMask h) const;
  void File(HintCombination& candidate);

  ZBRL::Allocator* m_allocator;
  HintContext& m_context;
  HintCombinationScorer m_scorer;
  const HintStore& m_store;
  HintMaskTable m_table;
  const TokenRange& m_whole;
  std::uint64_t m_tokenCount;
  CombinationList& m_results;
  CombinationList m_listA;  // accepted, order broken
  CombinationList m_listB;  // rejected, order kept
  CombinationList m_listC;  // rejected, order broken
  bool m_fallback = true;
  std::uint64_t m_filingLimit;
  std::uint64_t m_steps = 0;
  std::uint64_t m_stepCeiling = kStepCeiling;
  bool m_ceilingReached = false;
};

}  // namespace QV

#endif  // QV_HINTS_HINTCOMBINATIONSEARCH_H
