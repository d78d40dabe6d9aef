// The hooks and steps that the result record assembly calls. The base hooks
// do nothing (countries override them); the services do what the assembly
// needs of them.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {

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
  if (state.m_emPostalCode.m_i32Kind != 0 && !HasCoveringPostalCodeTerm(candidate)) {
    state.m_emPostalCode.m_i32Kind = 0;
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

// With sub-building triples each group fills element results 5 to 7 at
// once (the alternative expansion splits it); the three texts go into the
// result's sub-building entries of levels 1 to 3 through the sub-building
// number writer, which leaves unmatched and empty slots out.
void CountryProcessor::ApplySubBuildingTriples(CandidateRecord& result, MatchState& state) {
  for (std::uint32_t k = 0; k < 3; ++k) {
    const ElementResult& slot = state.m_aResults[5 + k];
    WriteSubBuildingNumber(result, slot, slot.m_usText1, 1u << k);
  }
}

// The sub-building match of level `position` + 1 takes the status (match
// kind and quality code) of its element result, 5 to 7; a position without
// a level row is left alone.
void CountryProcessor::ReviewSubBuildingStatus(MatchState& state, int position) {
  if (position < 0 || position > 2) return;
  ElementMatch* unit = state.MatchAt(static_cast<std::uint64_t>(position), kTermSubBuilding);
  if (unit == nullptr) return;
  const ElementResult& slot = state.m_aResults[5 + position];
  unit->m_i32Kind = slot.m_i32Kind;
  unit->m_i32Quality = slot.m_i32Quality;
}

// The result's elements completed from the match state: the texts of the
// eight element results (house numbers, delivery-service, building and
// sub-building numbers) are written into the new record. A house number
// that lacks its suffix sets m_bRepeatCombination, so that the expansion
// builds the combination once more or ends with a result level of 2.
void CountryProcessor::CompleteResultElements(CandidateRecord& result, MatchState& state) {
  ApplyElementResults(result, state);
}

// The carrying of statuses between the match state and the candidate and
// the per-element finishing (postal code, street, delivery service,
// building, sub-building, organization, locality, province, then a
// clean-up) are what the countries that need them add; the base steps
// change nothing.
void CountryProcessor::TransferMatchStatuses(MatchState& /*state*/, std::uint64_t /*candidate*/) {}
void CountryProcessor::FinishResultElements(CandidateRecord& /*result*/, MatchState& /*state*/) {}

}  // namespace QV
