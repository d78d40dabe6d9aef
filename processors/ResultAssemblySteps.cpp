// The hooks and steps that the result record assembly calls. The base hooks
// do nothing (countries override them); the steps whose own rules are not
// built yet are marked as such and do the least the assembly needs.

#include "processors/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {

void CountryProcessor::FormatLaneAndAlleyNumbers(CandidateRecord& result, MatchState& state,
                                                 int /*pass*/) {
  if (m_eCountry == Country::kIRL) RedistributeResidueEntries(result, state);
}
void CountryProcessor::AdjustResultFlags(CandidateRecord& /*result*/, MatchState& /*state*/) {}
void CountryProcessor::KeepInputLanguage(CandidateRecord& /*result*/, MatchState& /*state*/) {}
void CountryProcessor::AdjustResultBuildings(CandidateRecord& /*result*/, MatchState& /*state*/) {}
void CountryProcessor::ReviewResultBuilding(CandidateRecord& /*result*/, MatchState& /*state*/,
                                            CandidateAttributes& /*snapshot*/,
                                            CandidateReference& /*reference*/) {}

// The result of a state that is not accepted is built in full, so that it
// carries the statuses that say how far the input was confirmed.
void CountryProcessor::BuildFallbackResult(MatchState& state) { PrepareResult(state); }

// When no regular result is built, the result level is settled from the
// state's street, locality and postal-code matches, the three the input
// level is chosen from.
void CountryProcessor::SettleResultLevel(const MatchState& state) { ChooseInputLevel(state); }

// A postal-code match stands for a candidate only while a postal-code input
// term covers that candidate; without one it loses its kind. Then every
// element match of the rows that has neither kind nor text and that no
// input term of its level covers is reset where its number results allow.
void CountryProcessor::ReviewMatchCoverage(MatchState& state, std::uint64_t candidate) {
  if (state.m_emPostalCode.m_i32Kind != 0) {
    const InputTermRow& terms = m_inputTermRows[kTermPostalCode];
    bool covered = false;
    for (std::uint64_t t = 0; t < terms.Count() && !covered; ++t) {
      covered = TestBit(terms[t].m_bsCandidates, candidate);
    }
    if (!covered) state.m_emPostalCode.m_i32Kind = 0;
  }
  for (std::uint64_t a = 0; a < state.m_rows.Count(); ++a) {
    for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
      ResetUncoveredMatchOf(state, candidate, state.m_rows[a].m_aMatches[k], k,
                            static_cast<std::int64_t>(a));
    }
  }
}

// The entries of every element of a new result record stand in level
// order.
void CountryProcessor::ArrangeResultLevels(MatchState& /*state*/, std::uint64_t result) {
  CandidateRecord* record = m_results.At(result);
  if (record == nullptr) return;
  record->SortStreetEntriesByLevel();
  record->SortDeliveryServiceEntriesByLevel();
  record->SortBuildingEntriesByLevel();
  record->SortSubBuildingEntriesByLevel();
  record->SortOrganizationEntriesByLevel();
  record->SortLocalityEntriesByLevel();
  record->SortProvinceEntriesByLevel();
}

// Stand-in: the completion and finishing of the result's elements, the
// status transfer, the sub-building triples and their status name their
// effect only; until their rules are given they change nothing.
void CountryProcessor::CompleteResultElements(CandidateRecord& /*result*/, MatchState& /*state*/) {}
void CountryProcessor::TransferMatchStatuses(MatchState& /*state*/, std::uint64_t /*candidate*/) {}
void CountryProcessor::FinishResultElements(CandidateRecord& /*result*/, MatchState& /*state*/) {}
void CountryProcessor::ApplySubBuildingTriples(CandidateRecord& /*result*/, MatchState& /*state*/) {}
void CountryProcessor::ReviewSubBuildingStatus(MatchState& /*state*/, int /*position*/) {}

}  // namespace QV
