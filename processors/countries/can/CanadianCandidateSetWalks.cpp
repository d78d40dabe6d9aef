// Canadian handling of the candidate sets in the full key search: CERTIFIED
// input of a rural postal code and locality words only walks each set of
// kind 1 id by id itself; and the locality and province of the candidate
// sets are matched again over their scope ids beside the saved postal
// match, weak localities losing their score.

#include "processors/candidates/PlaceOnlyCandidates.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"

namespace QV {

bool CountryProcessorCAN::HandleCandidateSet(std::uint64_t index) {
  if (m_eProcessMode != kProcessCertified || index >= MainSetCount() || MainSetKind(index) != 1 ||
      (m_ui32TermSummary & kStreetSideTerms) != 0) {
    return false;
  }
  const InputTermRow& codes = m_inputTermRows[kTermPostalCode];
  if (codes.Count() == 0 || !IsRuralPostalCode(codes[0].m_usEntryText)) return false;
  WalkCandidateSetIds(m_candidateSets.PostalCodeHits()[index]);
  return true;
}

void CountryProcessorCAN::WalkCandidateSetIds(const WordHit& set) {
  const std::uint64_t n = set.PairCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint32_t id = set.Id(i);
    // A run of equal ids is matched once.
    if (i > 0 && id == set.Id(i - 1)) continue;
    EmptyText(m_usReferenceText);
    SetCurrentPair(id, set.SubId(i));
    MatchElementAgainstReference(id);
    if (i == 0 && m_matchState.m_emPostalCode.m_i32Quality > 9 && n > 1) {
      for (std::uint64_t k = 1; k < n; ++k) {
        const std::uint32_t later = set.Id(k);
        if (!IsIdListed(later)) m_highQualityIds.Append(&later);
      }
    }
    RematchCandidateSets(false);
  }
}

bool CountryProcessorCAN::RematchCandidateSets(bool flag) {
  if (m_perfectPostalCodeMatch.m_i32Index == -1) return false;
  if (m_eProcessMode != kProcessCertified || (flag && (m_ui32OutcomeFlags & 0x10) == 0)) {
    return (m_ui32TermSummary & kStreetSideTerms) == 0x10 && m_matchState.m_aResults[2].m_i32Kind == 0;
  }
  ResetCandidateMatches(true);
  for (std::uint64_t r = 0; r < m_matchState.m_rows.Count(); ++r) {
    m_matchState.m_rows[r].m_aMatches[kTermLocality].Reset(false);
    m_matchState.m_rows[r].m_aMatches[kTermProvince].Reset(false);
  }
  SelectCurrentCandidate(true, false);
  const std::uint64_t limit = kSearchLimitTable[1][m_ui64EffortRow < 6 ? m_ui64EffortRow : 5];
  WordHitList& sets = m_candidateSets.PostalCodeHits();
  for (std::uint64_t j = 0; j < sets.Count(); ++j) {
    const U32List& ids = sets[j].collected;
    const std::uint64_t n = ids.Count();
    if (n == 0 || n > limit) continue;
    for (std::uint64_t i = 0; i < n; ++i) {
      // The kept states are reset once per run, before the first re-match.
      if (m_bCandidateSetsRematched == 0) {
        ResetSavedMatchStates();
        m_bCandidateSetsRematched = 1;
      }
      MatchSearchTerms(ids.Items()[i], false);
      if (m_matchState.m_rows.Count() != 0) {
        CandidateMatch& row = m_matchState.m_rows[0];
        ElementMatch& locality = row.m_aMatches[kTermLocality];
        ElementMatch& province = row.m_aMatches[kTermProvince];
        if (locality.m_i32Score <= 859999 ||
            (province.m_i32Quality == 7 && province.m_i32Score <= 350000)) {
          locality.m_i32Score = 0;
          province.m_bChanged = 1;
        }
      }
      DropConflictingElementMatches();
    }
  }
  return true;
}

}  // namespace QV
