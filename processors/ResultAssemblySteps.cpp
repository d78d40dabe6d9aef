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

// Stand-in: the result level of a skipped result building is settled from
// the street, locality and postal-code matches as the input level is.
void CountryProcessor::SettleResultLevel(const MatchState& state) { ChooseInputLevel(state); }

// Stand-in: the coverage review, the level arrangement, the completion and
// finishing of the result's elements and the status transfer come with the
// match-state steps of the result building; until then they change nothing.
void CountryProcessor::ReviewMatchCoverage(MatchState& /*state*/, std::uint64_t /*candidate*/) {}
void CountryProcessor::ArrangeResultLevels(MatchState& /*state*/, std::uint64_t /*result*/) {}
void CountryProcessor::CompleteResultElements(CandidateRecord& /*result*/, MatchState& /*state*/) {}
void CountryProcessor::TransferMatchStatuses(MatchState& /*state*/, std::uint64_t /*candidate*/) {}
void CountryProcessor::FinishResultElements(CandidateRecord& /*result*/, MatchState& /*state*/) {}
void CountryProcessor::ApplySubBuildingTriples(CandidateRecord& /*result*/, MatchState& /*state*/) {}
void CountryProcessor::ReviewSubBuildingStatus(MatchState& /*state*/, int /*position*/) {}

}  // namespace QV
