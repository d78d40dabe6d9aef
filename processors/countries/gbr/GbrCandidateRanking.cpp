// British ranking after the base's: an organisation candidate that gave up
// its organisation match makes every later record it stands for
// redundant.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/ranking/CandidateComparison.h"

namespace QV {

std::uint64_t CountryProcessorGBR::PruneEquivalentCandidates() {
  const std::uint64_t n = RankedStateCount();
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const bool localityTexts = m_rankingSwitches.m_bCompareLocalityTexts != 0;
  std::uint64_t pruned = 0;
  for (std::uint64_t i = 0; i < n; ++i) {
    for (std::uint64_t j = i + 1; j < n; ++j) {
      // The first record is tested again before each pair: an earlier pair
      // may have zeroed it through a record it shares with j.
      const MatchState& first = m_matchStates[i];
      const ElementMatch* organization = first.MatchAt(0, kTermOrganization);
      if (first.m_i32Score <= 0 || organization == nullptr || organization->m_bReleased == 0) break;
      if (m_matchStates[j].m_i32Score <= 0) continue;
      CandidateComparison a(m_pAllocator, &m_matchStates[i], &m_savedReferences[i],
                            &m_savedAttributes[i], m_eCountry, m_eProcessMode);
      CandidateComparison b(m_pAllocator, &m_matchStates[j], &m_savedReferences[j],
                            &m_savedAttributes[j], m_eCountry, m_eProcessMode);
      if (a.IsSameCandidate(b, fast, localityTexts, false)) {
        m_matchStates[j].m_i32Score = 0;
        ++pruned;
      }
      if (a.m_i32Status != 0) SetStatus(a.m_i32Status);
      if (b.m_i32Status != 0) SetStatus(b.m_i32Status);
    }
  }
  return pruned;
}

void CountryProcessorGBR::FinishRunForCountry(FinishValue /*value*/) { PruneEquivalentCandidates(); }

}  // namespace QV
