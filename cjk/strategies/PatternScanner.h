// The token strategy engine's helpers of the CJK parse strategies: the
// pattern scanner that looks for a combination of a pattern table among a
// line's tokens, the combination source, the permutation iterator, and the
// check command of each token class.
//
// Stand-in: the CJK parse strategies replace PatternScanner,
// CombinationSource and PermutationIterator. Until then a scanner's step
// finds nothing: it passes over every entry of its table and leaves
// TOKEN_NOT_FOUND, so that no entry is left for GET_TOKEN_COMB_CMD; the
// iterator yields no arrangement. CheckCommandForClass is complete.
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
class TokenStrategyEngine;

// The check command of a class (CNTR 37, PC 38, PV 39, LO 41, DLO 42, DDLO
// 43, STREET 44, DEPST/HNO/NR1-NR3 45, BLDG 46, SBLDG 47, DEL_SERVICE,
// POBOX_DESC, POBOX_NO 48, CMP 49, CONTACT 50; every other class 77).
std::int32_t CheckCommandForClass(std::int32_t tokenClass);

class CombinationSource {
 public:
  explicit CombinationSource(ZBRL::Allocator* allocator) : m_current(allocator, 1) {}
  void Reset() { m_current.Clear(); }
  const ZBRL::TokenClassList& Current() const { return m_current; }
  ZBRL::TokenClassList& Current() { return m_current; }

 private:
  ZBRL::TokenClassList m_current;
};

class PermutationIterator {
 public:
  // The next arrangement; false when there is none.
  bool Next() { return false; }
  bool Finished() const { return true; }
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
