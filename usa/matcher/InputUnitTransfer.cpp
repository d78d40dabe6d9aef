// CassMatcher::ApplyInputUnit: which of the input's secondary units a
// result candidate carries before it is filled from a matcher candidate.
//
// Stand-in: the candidate keeps the units it is filled with (nothing is
// discarded, shifted or written from the input) until the input-unit
// transfer is built with the unit-list check and the unit-number match.
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

bool CassMatcher::ApplyInputUnit(CassProcessor&, CassCandidate&) {
  return m_stCountAtFinalStage != 0 && m_stCountAtFinalStage == m_stCandidatesAdded;
}

}  // namespace QV
