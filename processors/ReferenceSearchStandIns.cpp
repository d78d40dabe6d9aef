// Services the reference search calls that other steps of the search bring:
// each keeps the search running with the least behaviour until its own
// step replaces it.

#include "processors/CountryProcessor.h"

namespace QV {

// Stand-in: the row-0 term keys are recomposed from their "@" parts once the
// input terms learn it (match records); until then they stay as built.
void CountryProcessor::RecomposeMarkedKeys() {}

// Stand-in: until the element corrections bring the strength tests, no
// match counts as strong, so a group read never stops early and no compass
// follow-up runs.
bool CountryProcessor::AreElementMatchesStrong(const MatchState& /*state*/) const { return false; }
bool CountryProcessor::HasStrongStreetResults() const { return false; }


// Stand-in: the remaining candidate tests of the element corrections and
// result building; until they land no candidate scores, no read is strict
// and the result stays open, so the search runs its passes.
bool CountryProcessor::HasNoPositiveCandidate() { return true; }
bool CountryProcessor::IsResultOpen() { return !HasConfidentCandidate(0); }
void CountryProcessor::MarkStrictReads() {}
bool CountryProcessor::ShouldContinueSearch() {
  return !(m_matchStates.Count() == 1 && HasConfidentCandidate(0));
}

// Stand-in: the keep test and the reference id lists arrive with the
// processor steps; until then no match is kept beyond its locality score.
bool CountryProcessor::IsMatchWorthKeeping() { return false; }
void CountryProcessor::ClearReferenceIdLists() {}

// Stand-in: the confirmation test arrives with the element corrections and
// result building; until then no candidate counts as confirmed.
bool CountryProcessor::HasNoConfirmedCandidate(bool /*strict*/) const { return true; }

}  // namespace QV
