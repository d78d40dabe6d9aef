// The token strategy engine's helpers of the CJK parse strategies: the
// pattern scanner that looks for a combination of a pattern table among a
// line's tokens, the combination source, the permutation iterator, and the
// check command of each token class.
//
// Stand-in: the CJK parse strategies replace PatternScanner. Until then a
// scanner's step finds nothing: it passes over every entry of its table and
// leaves TOKEN_NOT_FOUND, so that no entry is left for GET_TOKEN_COMB_CMD.
//
// Thread-safety: members of one processor's token strategy engine.

#ifndef QV_CJK_STRATEGIES_PATTERNSCANNER_H
#define QV_CJK_STRATEGIES_PATTERNSCANNER_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/IntHashMap.h"
#include "cjk/framework/TokenClassEntry.h"

namespace QV {

struct MachineRecord;
class StrategyMachine;
class StrategyState;
class TokenStrategyEngine;

// The check command of a class (CNTR 37, PC 38, PV 39, LO 41, DLO 42, DDLO
// 43, STREET 44, DEPST/HNO/NR1-NR3 45, BLDG 46, SBLDG 47, DEL_SERVICE,
// POBOX_DESC, POBOX_NO 48, CMP 49, CONTACT 50; every other class 77).
std::int32_t CheckCommandForClass(std::int32_t tokenClass);

// The scan command of a class: CNTR 17, PC 18, PV, PV2, PV3 19, LO 20, DLO
// and DDLO_DESC 21, DDLO 22, STREET 23, DEPST to NR4 24, BLDG to BLDG4 25,
// SBLDG and SBLDG2 26, DEL_SERVICE, POBOX_DESC and POBOX_NO 27, CMP 28,
// CONTACT 29, TRASH, ZIP, CITY and REST 30, LINE 16; every other class 4,
// which is no scan command.
std::int32_t ScanCommandForClass(std::int32_t tokenClass);

// The current token combination of a strategy context: records of a class
// and its two flags, set from a pattern, a single class or an arrangement
// of the sixteen candidate classes, and the one-shot state that runs the
// scan command of every record on the evaluation machine.
//
//     CombinationSource source(allocator, work, &evaluation);
//     source.SetFromPermutation(iterator.Permutation());   // e.g. CNTR REST
//     source.BuildScanState();                             // 17, 30
//     source.RunScanState(record);
class CombinationSource {
 public:
  // The candidate classes in order: CNTR PC PV LO DLO DDLO STREET DEPST HNO
  // DEL_SERVICE POBOX_DESC BLDG SBLDG CMP CONTACT REST.
  static constexpr std::int32_t kCandidateCount = 16;

  // Candidates on `allocator`, records and the scan state on
  // `workAllocator`; `machine` (may be null) gives the scan commands.
  CombinationSource(ZBRL::Allocator* allocator, ZBRL::Allocator* workAllocator,
                    StrategyMachine* machine);
  ~CombinationSource();
  CombinationSource(const CombinationSource&) = delete;
  CombinationSource& operator=(const CombinationSource&) = delete;

  // Empties the records and destroys the scan state.
  void Reset();
  void FillCandidateClasses();
  std::int32_t CandidateCount() const { return static_cast<std::int32_t>(m_candidates.Count()); }
  const ZBRL::TokenClassList& Current() const { return m_current; }
  ZBRL::TokenClassList& Current() { return m_current; }

  // The records become the candidates at the arrangement's indexes, each
  // without flags, closed by REST when the last is not REST; false, the
  // records unchanged, for an empty arrangement.
  bool SetFromPermutation(const ZBRL::IntArray& permutation);
  // A new scan state holding the scan command of every record in order (of
  // the one record given); replaces the one before.
  void BuildScanState();
  void BuildScanStateForRecord(const ZBRL::TokenClassEntry& entry);
  // Runs the scan state on the record; 0 without one.
  std::int32_t RunScanState(MachineRecord& record);
  // The scan state (null when none) and its commands' ids.
  const StrategyState* ScanState() const { return m_scanState; }

 private:
  void DestroyScanState();
  void NewScanState();
  void AddScanCommand(std::int32_t tokenClass);

  ZBRL::Allocator* m_allocator;
  ZBRL::Allocator* m_workAllocator;
  ZBRL::IntArray m_candidates;
  ZBRL::TokenClassList m_current;
  StrategyMachine* m_machine;
  StrategyState* m_scanState = nullptr;
};

// The arrangements the token strategy tries: for the sizes k, k - 1, ...,
// 1 and a last empty one, every k-subset of {0, ..., n} in lexicographic
// order and every ordering of each, the ascending one first. Next gives one
// step: true for a new ordering; false where an ordering is set up or a run
// of orderings, a size or the walk ends; after the walk (state 4) true for
// ever.
//
//     PermutationIterator it(allocator);
//     it.Reset(15, 3);
//     while (!(it.Next() && it.Finished())) { ... it.Permutation() ... }
class PermutationIterator {
 public:
  explicit PermutationIterator(ZBRL::Allocator* allocator)
      : m_combination(allocator, 1), m_permutation(allocator, 1) {}
  PermutationIterator(const PermutationIterator&) = delete;
  PermutationIterator& operator=(const PermutationIterator&) = delete;

  // Indexes 0 to n, subsets of k; state 0, both arrays emptied and freed.
  void Reset(std::int32_t n, std::int32_t k);
  bool Next();
  bool Finished() const { return m_state == 4; }
  std::int32_t State() const { return m_state; }
  std::int32_t Size() const { return m_k; }
  const ZBRL::IntArray& Permutation() const { return m_permutation; }
  const ZBRL::IntArray& Combination() const { return m_combination; }

 private:
  void StartSize();
  void CopyCombination();

  std::int32_t m_n = 0;
  std::int32_t m_k = 0;
  std::int32_t m_state = 0;
  ZBRL::IntArray m_combination;
  ZBRL::IntArray m_permutation;
};

class PatternScanner {
 public:
  explicit PatternScanner(ZBRL::Allocator* workAllocator) : m_combination(workAllocator, 1) {}

  // Full: also drops the loaded table; partial: only the pending results.
  void Reset(bool full);
  // Back to the first step.
  void Restart() { m_stepped = false; }
  void LoadTable(const ZBRL::IntHashMap& table);
  // Whether the loaded table has an entry the scanner has not tried.
  bool HasEntriesLeft() const;
  // One step; false when the scan is over (the record's event then says
  // whether a combination was found).
  bool Step(TokenStrategyEngine& engine, MachineRecord& record);
  void EvaluationStep(MachineRecord&) {}
  // The combination the last step found; empty when none.
  const ZBRL::TokenClassList& CurrentCombination() const { return m_combination; }
  ZBRL::TokenClassList& CurrentCombination() { return m_combination; }

 private:
  const ZBRL::IntHashMap* m_table = nullptr;
  std::uint64_t m_next = 0;
  bool m_stepped = false;
  ZBRL::TokenClassList m_combination;
};

}  // namespace QV

#endif  // QV_CJK_STRATEGIES_PATTERNSCANNER_H
