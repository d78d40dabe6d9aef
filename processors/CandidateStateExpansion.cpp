// The expansion of the candidate states in the modes that return several
// results: a state whose reference records offered alternatives becomes
// one state per alternative, and the level-keep marks of the building
// matches are settled.

#include "processors/CountryProcessor.h"

namespace QV {

// Stand-in: no matching step records the reference alternatives of a state
// yet, so no state is copied; only the building level-keep fix runs.
void CountryProcessor::ExpandCandidateStates() {
  const std::uint64_t inUse = StatesInUse();
  if (inUse <= 1) return;
  for (std::uint64_t i = 0; i < inUse; ++i) {
    MatchState& s = m_matchStates[i];
    if (s.m_rows.Count() < 2) continue;
    ElementMatch& first = s.m_rows[0].m_aMatches[kTermBuilding];
    ElementMatch& second = s.m_rows[1].m_aMatches[kTermBuilding];
    if (first.m_bStrong != 0 || second.m_bStrong == 0) continue;
    second.m_bStrong = 0;
    const CandidateRecord* candidate = GetCandidate(s.m_stCurrentCandidate);
    if (candidate != nullptr && candidate->GetBuildingCount() < 2) second.m_i32ResolutionCode = 2;
  }
}

}  // namespace QV
