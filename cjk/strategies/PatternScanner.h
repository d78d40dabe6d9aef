// The token strategy engine's helpers of the CJK parse strategies: the
// pattern scanner that looks for a combination of a pattern table among a
// line's tokens, the combination source, the permutation iterator, and the
// scan and check commands of each token class.
//
// Thread-safety: members of one processor's token strategy engine.

#ifndef QV_CJK_STRATEGIES_PATTERNSCANNER_H
#define QV_CJK_STRATEGIES_PATTERNSCANNER_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/IntHashMap.h"
#include "cjk/framework/KeyTreeScanState.h"
#include "cjk/framework/MatchSlotList.h"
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

// The walk over the class tree of a line's pattern table (its nodes one per
// class of a pattern, numbered in creation order, the root 0; a node's
// alternative is the first node of the next pattern that branched off). At
// each node the scanner of the node's class runs from the current position
// (a result for the class at that position is reused); a confirmed node
// lets the walk descend to the child numbered one above it, a failed one
// sends it to its alternative. The path from the root to the node the walk
// ended on is the combination that the evaluation works on. On a
// referenced list the walk also keeps the scan start, the first item of the
// combination: the items before the first confirmed flag-A node, or before
// the first scan that found something after a refused one.
//
// The step's states: 0 start, 1 scan the node, 2 verify the scan, 3
// descend, 4 take the alternative, 5 finished. A walk that starts on a node
// with neither a child to go to nor an alternative finishes at once with
// TOKEN_NOT_FOUND. Every step below 5 answers
// true; a walk is cut off at state 5 after 4 steps per tree node plus 2
// (counted in BudgetStops).
//
//     scanner.LoadTable(table);                 // the cursor at the root
//     scanner.Restart();
//     while (scanner.Step(engine, record)) {}   // TOKEN_FOUND / NOT_FOUND
//     scanner.CollectPath(record);
//     scanner.CurrentCombination();             // e.g. PV LO REST
class PatternScanner {
 public:
  explicit PatternScanner(ZBRL::Allocator* workAllocator);
  PatternScanner(const PatternScanner&) = delete;
  PatternScanner& operator=(const PatternScanner&) = delete;

  // Full: also drops the node records of the walks and the loaded table;
  // partial: only empties the path.
  void Reset(bool full);
  // Back to the first step state (0).
  void Restart() { m_scan.Restart(); }
  // The cursor at the root of the table's class tree, node number 0.
  void LoadTable(const ZBRL::IntHashMap& table);
  // Whether the current node has the child numbered NextNumber + 1 or an
  // alternative.
  bool HasEntriesLeft() const;
  // One step of the walk; false once it is finished.
  bool Step(TokenStrategyEngine& engine, MachineRecord& record);
  // The path of the walk into CurrentCombination; the confirmed tokens of a
  // referred-to list copied into the record's main list.
  void CollectPath(MachineRecord& record);
  void EvaluationStep(MachineRecord& record) { CollectPath(record); }
  // The combination the last walk found; empty when none.
  const ZBRL::TokenClassList& CurrentCombination() const { return m_combination; }
  ZBRL::TokenClassList& CurrentCombination() { return m_combination; }

  std::uint32_t State() const { return m_scan.step; }
  std::int32_t NextNumber() const { return m_scan.depth; }
  const MatchSlotList& ScanRecords() const { return m_scan.slots; }
  // Steps of the last walk, its budget, and the walks the budget cut off.
  std::uint32_t StepsTaken() const { return m_steps; }
  std::uint32_t StepBudget() const { return 4 * m_nodeBound + 2; }
  std::uint32_t BudgetStops() const { return m_budgetStops; }

 private:
  bool& FoundA() { return m_scan.flags[0]; }
  bool& FoundB() { return m_scan.flags[1]; }
  bool& Pending() { return m_scan.flags[2]; }
  NodeHandle Current() const { return m_scan.cursor.GetCurrent(); }
  // The record of the node's slot; empty when it is not live.
  MatchRecordHandle RecordOf(std::int32_t number) const { return m_scan.slots.GetHandle(number); }

  void StepStart(MachineRecord& record);
  void StepScan(TokenStrategyEngine& engine, MachineRecord& record);
  void StepVerify(TokenStrategyEngine& engine, MachineRecord& record);
  void StepDescend(MachineRecord& record);
  void StepAlternative(MachineRecord& record);
  // A successful record of the node's scan over the items from
  // ItemCountBefore on.
  void RecordSuccess(std::int32_t number, std::int32_t tokenClass, MachineRecord& record);
  void MoveTo(const NodeHandle& node);

  ZBRL::Allocator* m_allocator;
  KeyTreeScanState m_scan;
  ZBRL::TokenClassList m_combination;
  std::uint32_t m_nodeBound = 1;
  std::uint32_t m_steps = 0;
  std::uint32_t m_budgetStops = 0;
};

}  // namespace QV

#endif  // QV_CJK_STRATEGIES_PATTERNSCANNER_H
