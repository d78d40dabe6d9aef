// The dominance sets of the ranking list: every pair of live ranked
// candidates is compared and rated in both directions; the better one of a
// pair that is not a duplicate gets the other's bit.

#include "processors/ranking/CandidateComparison.h"
#include "processors/base/CountryProcessor.h"

namespace QV {

bool CountryProcessor::MarkDominatedCandidates() {
  std::uint64_t n = std::min<std::uint64_t>(m_stSavedStatesInUse, kMaxRankedCandidates);
  n = std::min({n, m_matchStates.Count(), m_savedReferences.Count(), m_savedAttributes.Count()});
  for (std::uint64_t i = 0; i < n; ++i) ClearBits(m_savedReferences[i].m_bsCompared);
  bool any = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    CandidateComparison a(m_pAllocator, &m_matchStates[i], &m_savedReferences[i],
                          &m_savedAttributes[i], m_eCountry, m_eProcessMode);
    for (std::uint64_t j = 0; j < i; ++j) {
      if (m_matchStates[i].m_i32Score <= 0 || m_matchStates[j].m_i32Score <= 0) continue;
      CandidateComparison b(m_pAllocator, &m_matchStates[j], &m_savedReferences[j],
                            &m_savedAttributes[j], m_eCountry, m_eProcessMode);
      const bool same = a.IsSameCandidate(b, true, false, false);
      if (!same) {
        a.CompareDetails(b);
        const std::uint32_t ra = RateCandidateAgainst(a, b);
        const std::uint32_t rb = RateCandidateAgainst(b, a);
        if (ra < rb) {
          SetBit(m_savedReferences[j].m_bsCompared, i);
          any = true;
        } else if (rb < ra) {
          SetBit(m_savedReferences[i].m_bsCompared, j);
          any = true;
        }
      }
      if (b.m_i32Status != 0) SetStatus(b.m_i32Status);
    }
    if (a.m_i32Status != 0) SetStatus(a.m_i32Status);
  }
  m_bDominanceValid = 1;
  return any;
}

}  // namespace QV
