// The Canadian processor's run state beside its postal-code sweep (the
// fallback that matches an unmatched address against every reference entry
// of its postal code) and its special addresses: the result level, the
// address-kind flags, the state flags and the verified state.

#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"

namespace QV {

namespace {

// The first candidate's mark of a correctable reading.
constexpr std::uint32_t kCorrectableMark = 0x00200000;
constexpr std::int32_t kStrongQuality = 7;

std::int32_t QualityOf(const MatchState& state, std::int64_t group) {
  const ElementMatch* match = state.MatchAt(0, group);
  return match != nullptr ? match->m_i32Quality : 0;
}

}  // namespace

void CountryProcessorCAN::BeginResultBuilding(MatchState& /*state*/) {
  if (ResultLevel() != 4 || m_bCandidateSetsRematched == 0) return;
  SetResultLevel(0);
  if (m_candidates.Count() != 0) m_candidates[0].m_ui32ElementPositionMarks &= ~kCorrectableMark;
}

void CountryProcessorCAN::ClassifyAddressKind(std::uint32_t& flags, const MatchState& state) {
  flags = 0;
  const bool result = m_results.Count() != 0;
  if (QualityOf(state, kTermStreet) >= kStrongQuality) {
    flags = 2;
  } else if (result && m_results[0].GetStreetCount() != 0) {
    flags |= 2;
  }
  if (QualityOf(state, kTermDeliveryService) < kStrongQuality &&
      (!result || m_results[0].GetDeliveryServiceCount() == 0)) {
    if (flags == 0) flags = 2;
    return;
  }
  flags |= 1;
}

void CountryProcessorCAN::ClearStateFlagsForNoMatch() {
  if (m_bCandidateSetsRematched == 0) m_ui32StatusCodeMask = 0;
}

bool CountryProcessorCAN::IsResultUnverified() const {
  return m_bCandidateSetsRematched != 0 || m_bKeptStateAdjusted != 0;
}

void CountryProcessorCAN::OnMatchStateReset(MatchState& state) { BeginResultBuilding(state); }
void CountryProcessorCAN::PrepareElementSlots(MatchState& state) { BeginResultBuilding(state); }
void CountryProcessorCAN::AdjustSummaryFlags(std::uint32_t& flags, MatchState& state) {
  ClassifyAddressKind(flags, state);
}
void CountryProcessorCAN::BeforeFallbackResult() { ClearStateFlagsForNoMatch(); }
bool CountryProcessorCAN::ForceStatusCodes() { return IsResultUnverified(); }

}  // namespace QV
