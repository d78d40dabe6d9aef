// The result building pass: a result record made from a candidate, edited
// against the match state and finished (status strings, process status,
// percentage, address type), within the request's MaxResultCount.

#include "processors/base/CountryProcessor.h"
#include "processors/results/ResultSettingCodes.h"

#include "text/constants/CountryIndex.h"

namespace QV {

std::uint32_t CountryProcessor::PrepareResultSlot(std::uint64_t index, std::uint64_t candidate,
                                                  MatchState& state, bool copyOnly) {
  const std::int32_t maxResults = MaxResultCount();
  if (maxResults < 0 || index > static_cast<std::uint64_t>(maxResults)) {
    SetCountOverflow();
    return 0;
  }
  return BuildResult(index, candidate, state, copyOnly);
}

CandidateRecord* CountryProcessor::ChooseResultCandidate(std::uint64_t candidateIndex,
                                                        MatchState& state) {
  CandidateRecord* candidate = GetCandidate(candidateIndex);
  if (candidate == nullptr) return nullptr;
  const std::int32_t level = ResultLevel();
  const bool settled = (m_eProcessMode == kProcessBatch && level > 1) ||
                       (m_eProcessMode == kProcessCertified && level >= 3);
  const bool derived = candidateIndex >= m_candidates.Count() && candidateIndex < CandidateCount();
  if (!settled || !derived) {
    if (m_eCountry == Country::kCAN) ApplyLaneAndAlleyWords(*candidate, state, 1);
    return candidate;
  }
  // A rule that rewrote the number the reference did not match keeps its
  // own candidate while the derived-candidate option is off.
  const bool keepsOwn = m_bDerivedCandidateOption == 0 && state.m_aResults[0].m_i32Quality == 8 &&
                        (candidate->m_ui32ProcessorFlags & 0x40) != 0;
  const std::int64_t source = candidate->m_i64SourceIndex;
  if (!keepsOwn && source >= 0 && static_cast<std::uint64_t>(source) < CandidateCount()) {
    CandidateRecord* original = GetCandidate(static_cast<std::uint64_t>(source));
    if (m_eCountry != Country::kCOL || original->m_bPreferredSource != 0) candidate = original;
  }
  ApplyLaneAndAlleyWords(*candidate, state, 1);
  return candidate;
}

std::uint32_t CountryProcessor::BuildResult(std::uint64_t index, std::uint64_t candidateIndex,
                                            MatchState& state, bool copyOnly) {
  // A record can only be appended at the end or made again in place.
  // Without any candidate nothing is built (no record is left empty).
  if (index > m_results.Count() || GetCandidate(candidateIndex) == nullptr) return 0;
  CandidateRecord* candidate = ChooseResultCandidate(candidateIndex, state);
  if (index == m_results.Count()) {
    m_results.AppendNew();
  } else {
    m_results[index].Clear();
    m_results[index].ResetResultFields();
  }
  CandidateRecord& result = m_results[index];
  // A copy-only result is provisional: the result building completes it
  // from the reference data afterwards.
  CopyCandidateToResult(result, *candidate, state, copyOnly);
  if (copyOnly) return 0;
  AdjustMatchForCandidate(state, *candidate);
  CollectAndRemoveRecurringTexts(result, state);
  const std::int32_t maxResults = MaxResultCount();
  if (maxResults < 0 || index > static_cast<std::uint64_t>(maxResults)) {
    SetCountOverflow();
  } else {
    FinishResult(state, index);
  }
  if ((m_ui32AddressTypeValue & 8) == 0) {
    m_ui32AddressTypeValue = result.GetDeliveryServiceCount() != 0 ? 1 : 2;
  }
  return m_ui32AddressTypeValue;
}

void CountryProcessor::BuildResults() {
  const std::int32_t mode = m_eProcessMode;
  const bool namesakes = m_bUnresolvedNamesakes != 0;
  m_bUnresolvedNamesakes = 0;
  SetResultLevel(mode == kProcessFastCompletion ? 8 : namesakes ? 2 : 4);
  BeforeFallbackResult();
  m_matchState.Reset();
  m_bSubBuildingTermSeen = 0;
  SelectCurrentCandidate(true, true);
  OnMatchStateReset(m_matchState);
  const std::int32_t country = m_eCountry;
  if (mode == kProcessCertified || mode == kProcessBatch || m_candidates.Count() == 1) {
    BuildResult(0, m_matchState.m_stCurrentCandidate, m_matchState, false);
    if (m_results.Count() != 0) {
      CandidateRecord& first = m_results[0];
      UniString& type = first.resultTexts[kAddressType];
      if (country != Country::kCAN || type.IsEmpty()) type.AssignLatin1("U", 1);
      if (mode == kProcessFastCompletion) {
        const std::uint64_t p = first.FindProvinceEntryByLevel(1, true);
        if (p < first.GetProvinceCount() && first.GetProvinceElementList(p, 2).JoinText().IsEmpty()) {
          first.SetProvinceElementList(p, 2, first.GetProvinceElementList(p, 3));
        }
      }
    }
  } else if (m_candidates.Count() != 0) {
    const bool wide = StrictnessOf(m_pProcessParameters) == kOptimizationLevelWide;
    const std::int32_t maxResults = MaxResultCount();
    // A candidate the filters set aside (a reading of a complete text they
    // dropped) gives no result while another is active, as the single-result
    // modes take the active one.
    bool anyActive = false;
    for (std::uint64_t i = 0; i < m_candidates.Count() && !anyActive; ++i) anyActive = m_candidates[i].IsActive();
    std::uint64_t built = 0;
    for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
      if (anyActive && !m_candidates[i].IsActive()) continue;
      if (maxResults < 0 || built > static_cast<std::uint64_t>(maxResults)) {
        SetCountOverflow();
      } else {
        BuildResult(built, i, m_matchState, false);
        if ((country == Country::kCAN || country == Country::kUSA) && built < m_results.Count()) {
          m_results[built].resultTexts[kAddressType].AssignLatin1("U", 1);
        }
      }
      ++built;
      if (!wide) break;
    }
  }
  if (country == Country::kTHA && m_results.Count() != 0) {
    CandidateRecord& first = m_results[0];
    if (first.GetStreetCount() == 2 && first.IsStreetEntryBare(0, false) && !first.HasStreetContent(0)) {
      first.SetStreetLevel(1, 1);
      first.streetEntries.RemoveAt(0);
    }
  }
}

}  // namespace QV
