// Saving and restoring the part of the working match state that trial
// steps change: the postal-code match, the locality and province matches of
// every row and the three texts of the current reference.

#include "processors/base/CountryProcessor.h"

namespace QV {

// Both row lists are cleared first, so one snapshot object can be filled repeatedly. Each row then
// adds one entry to each list, so position i in either list belongs to row i, which
// RestoreSnapshot relies on.
void CountryProcessor::SaveSnapshot(ProcessorSnapshot& snapshot) {
  MatchState& state = m_matchState;
  snapshot.m_match.Assign(state.m_emPostalCode);
  snapshot.m_i32TailCode = state.m_i32RuleState;
  snapshot.m_firstMatches.Clear();
  snapshot.m_secondMatches.Clear();
  for (std::uint64_t row = 0; row < state.m_rows.Count(); ++row) {
    snapshot.m_firstMatches.AppendNew(state.m_rows[row].m_aMatches[kTermLocality]);
    snapshot.m_secondMatches.AppendNew(state.m_rows[row].m_aMatches[kTermProvince]);
  }
  snapshot.m_usText2.AssignOrClear(m_currentReference.m_ausTexts[1]);
  snapshot.m_usText3.AssignOrClear(m_currentReference.m_ausTexts[2]);
  snapshot.m_usText.AssignOrClear(m_currentReference.m_ausTexts[0]);
}

void CountryProcessor::RestoreSnapshot(const ProcessorSnapshot& snapshot) {
  MatchState& state = m_matchState;
  // The postal-code match, the rule state and the first text go back together, and only if a match
  // was saved and its index differs from the current one.
  if (snapshot.m_match.m_i32Index != -1 &&
      snapshot.m_match.m_i32Index != state.m_emPostalCode.m_i32Index) {
    state.m_emPostalCode.Assign(snapshot.m_match);
    state.m_i32RuleState = snapshot.m_i32TailCode;
    m_currentReference.m_ausTexts[0].AssignOrClear(snapshot.m_usText);
  }
  const auto& localities = snapshot.m_firstMatches;
  // The count test comes first because the later tests read entry 0. Leaving here also skips the
  // provinces and the second and third texts.
  if (localities.Count() == 0 || localities[0].m_i32Index == -1 || snapshot.m_usText2.IsEmpty() ||
      (state.m_rows.Count() != 0 &&
       localities[0].m_i32Index == state.m_rows[0].m_aMatches[kTermLocality].m_i32Index)) {
    return;
  }
  for (std::uint64_t i = 0; i < localities.Count(); ++i) {
    while (state.m_rows.Count() <= i) state.m_rows.AppendNew();
    state.m_rows[i].m_aMatches[kTermLocality].Assign(localities[i]);
  }
  // Surplus rows are emptied, not removed: with two saved rows and four current ones, rows 0 and 1
  // take the copies while rows 2 and 3 stay with their locality reset.
  for (std::uint64_t row = localities.Count(); row < state.m_rows.Count(); ++row) {
    state.m_rows[row].m_aMatches[kTermLocality].Reset(false);
  }
  const auto& provinces = snapshot.m_secondMatches;
  for (std::uint64_t i = 0; i < provinces.Count() && i < state.m_rows.Count(); ++i) {
    state.m_rows[i].m_aMatches[kTermProvince].Assign(provinces[i]);
  }
  for (std::uint64_t row = provinces.Count(); row < state.m_rows.Count(); ++row) {
    state.m_rows[row].m_aMatches[kTermProvince].Reset(false);
  }
  m_currentReference.m_ausTexts[1].AssignOrClear(snapshot.m_usText2);
  m_currentReference.m_ausTexts[2].AssignOrClear(snapshot.m_usText3);
}

}  // namespace QV
