// Services the reference search calls that other steps of the search bring:
// each keeps the search running with the least behaviour until its own
// step replaces it.

#include "processors/CountryProcessor.h"

namespace QV {

// Stand-in: the country searches of their own (Singapore, Colombia) arrive
// with the country rules; until then the generic drivers run.
bool CountryProcessor::RunOwnSearch() { return false; }

// Stand-in: the row-0 term keys are recomposed from their "@" parts once the
// input terms learn it (match records); until then they stay as built.
void CountryProcessor::RecomposeMarkedKeys() {}

// Stand-in: until the element corrections bring the strength tests, no
// match counts as strong, so a group read never stops early and no compass
// follow-up runs.
bool CountryProcessor::AreElementMatchesStrong(const MatchState& /*state*/) const { return false; }
bool CountryProcessor::HasStrongStreetResults() const { return false; }

// Stand-in: the completion expansion of FASTCOMPLETION arrives with the
// completion search; until then FASTCOMPLETION reads no groups.
void CountryProcessor::ExpandCompletionGroups(std::uint64_t /*limit*/, bool /*withPairGroups*/) {}
// Stand-in: as ExpandCompletionGroups.
void CountryProcessor::RequestCompletions(std::int32_t /*kind*/) {}

// Stand-in: the set pair reads and the direct reads of the main sets arrive
// with the direct set reads of the search; until then nothing is read
// through them and the store offers no second expansion.
void CountryProcessor::ReadSetPairs(std::int32_t /*scopeId*/, std::uint64_t /*index*/) {}
void CountryProcessor::ReadMainSet(std::uint64_t /*set*/) {}
void CountryProcessor::ReadCandidateSetIds(bool /*firstCycle*/) {}
bool CountryProcessor::PrepareStoreRetry() { return false; }

// Stand-in: the full key search (locality and postal-code keys together)
// is a further driver; until it lands such an input takes the locality-key
// search.
void CountryProcessor::SearchAllKeyLists() { SearchLocalityKeys(); }
// Stand-in: the candidates built straight from the sets and the locality
// level pass arrive with the candidate-set passes; until then a locality
// input without street-side terms ends the search, and the level pass
// reads nothing.
bool CountryProcessor::BuildLocalityCandidates() { return (m_ui32TermSummary & 0x611f) == 0; }
void CountryProcessor::RunLocalityLevelPass(bool /*notWide*/) {}

// Stand-in: the keep and finish tests, the reference id lists and the
// completion of a kept match arrive with the processor steps and the direct
// set reads; until then no match is kept beyond its locality score, the
// search never counts as finished, and a kept match of a scope set adds no
// candidate.
bool CountryProcessor::IsMatchWorthKeeping() { return false; }
bool CountryProcessor::IsSearchFinished() { return false; }
void CountryProcessor::ClearReferenceIdLists() {}
void CountryProcessor::CompleteScopeMatch(ScopeIdSet& /*set*/, std::uint64_t /*idCount*/) {}

// Stand-in: the confirmation test arrives with the element corrections and
// result building; until then no candidate counts as confirmed.
bool CountryProcessor::HasNoConfirmedCandidate(bool /*strict*/) const { return true; }

}  // namespace QV
