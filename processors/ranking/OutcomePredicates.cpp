// Small decisions many processor steps ask: whether the outcome the search
// terms point to is allowed, the promotion of uncoded element results,
// whether another candidate state has an exact locality, and the marked
// bits of an entry's token information.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {

bool CountryProcessor::IsOutcomeAllowed() const {
  const std::uint32_t o = m_ui16OutcomeOptions;
  const std::uint32_t s = m_ui32TermSummary;
  if (o == 0 || m_i32OutcomeOptionValue == 2) return true;
  if ((s & (0x2 | 0x4 | 0x2000)) != 0 && (o & 0x40) != 0) return false;
  if ((s & 0x10) != 0 && (o & 0x10) != 0) return false;
  if ((s & 0x2) != 0 && (o & 0x100) != 0) return false;
  if ((s & 0x100) != 0 && (o & 0x200) != 0) return false;
  if ((o & 0x400) != 0 && ((s & 0x1) != 0 || (s & 0x4) != 0)) return false;
  if (m_eCountry == Country::kJPN && (s & 0x400) != 0 && (o & 0x40) != 0) return false;
  if ((m_ui32CandidateOptions & 0x1) == 0) return true;
  return (s & 0x28) != 0x28;
}

void CountryProcessor::PromoteUncodedResults() {
  for (ElementResult& result : m_matchState.m_aResults) {
    if (result.m_i32Kind == 1 && result.m_i32Quality == 0) {
      result.m_i32Kind = 2;
      result.m_i32Quality = 4;
      result.m_i32Score = 600000;
    }
  }
}

bool CountryProcessor::HasNoCompetingExactLocality() const {
  if (m_matchState.m_rows.Count() != 0) {
    const std::int32_t quality = m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Quality;
    if (quality == 13 || quality <= 9) return true;
  } else {
    return true;  // a state without rows has no locality code above 9
  }
  for (std::uint64_t i = 0; i < m_stSavedStatesInUse && i < m_matchStates.Count(); ++i) {
    const MatchState& state = m_matchStates[i];
    if (state.m_i32Score > 0 && state.m_rows.Count() != 0 &&
        state.m_rows[0].m_aMatches[kTermLocality].m_i32Quality == 13) {
      return false;
    }
  }
  return true;
}

bool HasTokenInfoMark(std::uint32_t value) { return (value & 0x7F60u) != 0; }

}  // namespace QV
