// The questions the reference search asks about the candidates ranked so
// far: are they strong, confident or confirmed enough to end a pass, can a
// further read still improve them, is the input a delivery service alone.
// Each asks the result-state tests under the name the search uses.

#include "processors/base/CountryProcessor.h"

namespace QV {

// A state whose locality and province matches all stand (settled codes or
// 860,000 and more) needs no further group of the same key.
bool CountryProcessor::AreElementMatchesStrong(const MatchState& state) const {
  return AreAreaMatchesStrong(state);
}

// Exact results without a confirmed house number: the group reader then
// tries the compass forms of the key, and a completed search text goes on
// to its next variant.
bool CountryProcessor::HasStrongStreetResults() const { return HasPerfectNumberConflict(); }
bool CountryProcessor::HasExactStreetCandidate() const { return HasPerfectNumberConflict(); }

bool CountryProcessor::HasConfidentCandidate(std::int32_t margin) const {
  return HasConvincingCandidate(margin);
}

bool CountryProcessor::HasNoConfirmedCandidate(bool strict) {
  return AreResultStatesAcceptable(strict);
}

bool CountryProcessor::CanImproveResults() const { return NoStateBeatsCurrent(); }

bool CountryProcessor::IsResultOpen() {
  if (!HasConfidentCandidate(0)) return true;
  return IsResultOpenForCountry();
}

// Reads become strict once a candidate is complete enough for the
// complete-result note.
void CountryProcessor::MarkStrictReads() {
  MarkCompleteResultNote();
  if (HasResultNote(10)) m_bStrictReads = 1;
}

// The input holds delivery-service words and none of the street side.
bool CountryProcessor::IsDeliveryServiceOnly() const {
  return (m_ui32TermSummary & 0x211Fu) == 0x10u || (m_ui32TermSummary & 0x611Fu) == 0x4000u;
}

}  // namespace QV
