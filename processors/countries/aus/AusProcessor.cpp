// The Australian and New Zealand processor's construction and the overrides
// that reach its hooks. Each override only forwards: the hook's body carries
// its own name in the files beside this one.

#include "processors/countries/aus/CountryProcessorAUS.h"

namespace QV {

// Connects the hooks of the base processor to the Australian and New Zealand code, and ties the
// rural-delivery number to the allocator of the arguments. Data passes through by reference, so
// candidates, match states and texts are changed in place by the methods called. A few overrides
// do adapt the call: they step a position forward, fix a flag, convert an id or drop arguments
// that the target does not take. The processor's own members, such as the run flags and the match
// state, carry information from one hook to a later one.
CountryProcessorAUS::CountryProcessorAUS(const CountryProcessorArguments& arguments)
    : CountryProcessor(arguments), m_usRuralDeliveryNumber(arguments.allocator) {}

// ---- Slot overrides ----------------------------------------------------------

void CountryProcessorAUS::ScanRouteWords(CandidateRecord& candidate, std::uint64_t entry,
                                         InputTerm& term) {
  AdjustDeliveryServiceTerm(candidate, entry, term);
}

void CountryProcessorAUS::SubBuildingWordPattern(UniString& pattern, const UniString& word) {
  GetWordVariantPattern(pattern, word);
}

// Does nothing outside New Zealand. There it may drop a first delivery part whose number the text
// already ends with, and move a second-level delivery entry to the residue.
void CountryProcessorAUS::CompareRouteValues(CandidateRecord& result, MatchState& state) {
  FinishReferenceWrite(result, state);
}

// The text is both input and output: an Australian box result gets it rebuilt from its digits, and
// an empty one may be filled with the New Zealand rural-delivery number.
void CountryProcessorAUS::CompareDeliveryValues(CandidateRecord& result, MatchState& state,
                                                UniString& text) {
  AdjustDeliveryServiceWrite(result, state, text);
}

void CountryProcessorAUS::CompassSubBuildingText(CandidateRecord& candidate,
                                                 SubBuildingLevelList& levels, std::uint64_t i) {
  ClassifySubBuildingLevel(candidate, levels, i);
}

void CountryProcessorAUS::AdjustMergedRoute(const UniString& /*key*/, std::uint64_t position,
                                             ProcessorSnapshot& snapshot) {
  // The walk resumes behind the current position, so position 4 continues at 5. The flag true lets
  // a first-level sub-building text of a single blank start the walk too, besides a weak match.
  ContinueWalkForSubBuilding(m_currentGroupIds, position + 1, snapshot, true);
}

void CountryProcessorAUS::AdjustRankedResult(std::uint64_t /*group*/, std::uint64_t position,
                                                   ProcessorSnapshot& snapshot) {
  // With false, only a weak sub-building match on the first or second row starts the walk.
  ContinueWalkForSubBuilding(m_currentGroupIds, position + 1, snapshot, false);
}

bool CountryProcessorAUS::ChooseTermRow(SearchTerm& term, std::int64_t row, std::int64_t column) {
  return IsInputTermOfSearchTerm(term, row, column);
}

bool CountryProcessorAUS::MatchSuiteWords(SearchTerm& term, std::int64_t row, std::int64_t column,
                                          std::int32_t deduction) {
  return LinkUnitSearchTerm(term, row, column, deduction);
}

void CountryProcessorAUS::FillDeliveryServiceTerm(SearchTerm& term, std::int32_t /*digit1*/,
                                                  std::int32_t /*digit2*/, const UniString& word,
                                                  std::uint32_t referenceId) {
  // The target takes a signed id, so a reference id of 0x80000000 or more arrives as a negative
  // number.
  SetDeliveryServiceSearchText(term, word, static_cast<std::int32_t>(referenceId));
}

bool CountryProcessorAUS::IsBuildingKeyword() { return RejectDeliveryServiceMatch(); }

bool CountryProcessorAUS::IsReferenceSpecial(const char* start, const char* end, std::int64_t slot,
                                             std::int32_t& best) {
  return ScoreReferenceField(start, end, slot, best);
}

void CountryProcessorAUS::MarkRuleMatch(MatchState& state) {
  AcceptDeliveryServiceByRule(state);
}

// Not symmetric, so keep the order of a and b. In New Zealand, for example, true can mean that a
// is a rural-delivery reading without a house number while b has one; swapped, the same pair fails
// that test.
bool CountryProcessorAUS::CompareCandidates(CandidateComparison& a, CandidateComparison& b) {
  return VetoPreference(a, b);
}

void CountryProcessorAUS::RewriteCandidate(CandidateRecord& candidate) {
  PrepareCandidateForRules(candidate);
}

// Adds two bits to the kinds already present rather than replacing them, for Australia only, and
// leaves an empty kind set untouched.
void CountryProcessorAUS::SetDefaultReferenceKinds() { AddRelaxedElementKinds(); }

bool CountryProcessorAUS::SkipsResult(MatchState& best) {
  return DropUnconfirmedElements(best);
}

void CountryProcessorAUS::OnResultRoute(MatchState& state, CandidateReference& /*context*/,
                                        CandidateAttributes& extra) {
  AdjustKeptMatchState(state, extra);
}

// May append a second row to the state when a single, partly matched building moves to level 2, so
// do not rely on the row count staying the same across this call.
void CountryProcessorAUS::AdjustResultUnit(CandidateRecord& result, MatchState& state) {
  PrepareResultRecord(result, state);
}

// True comes back on every path, even when the code holds no level or the result index is out of
// range and nothing is written. A rural delivery type also sets a run flag here.
bool CountryProcessorAUS::IsResultPostBox(MatchState& state, CandidateReference& /*reference*/,
                                          CandidateAttributes& /*details*/, const UniString& value,
                                          const UniString& code, std::uint64_t result) {
  return WriteDeliveryServicePart(state, value, code, result);
}

void CountryProcessorAUS::FormatResultSubBuilding(MatchState& state, const UniString& value,
                                                  const UniString& code, std::uint64_t result) {
  WriteSubBuildingPart(state, value, code, result);
}

// Changes street levels for Australia only.
void CountryProcessorAUS::PrepareStreetLevels(CandidateRecord& result, MatchState& state,
                                              CandidateAttributes& /*snapshot*/) {
  PrepareStreetLevelMatchesForCountry(result, state);
}

// Reads the run flag that IsResultPostBox may have set: a delivery result gets "R" with it and "P"
// without, so the delivery parts must be written first.
void CountryProcessorAUS::ResultCodeLetter(CandidateRecord& result, MatchState& state,
                                           const CandidateReference& reference) {
  SetAddressType(result, state, reference);
}

}  // namespace QV
