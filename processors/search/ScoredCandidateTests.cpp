// Two tests the reference search asks of the candidates scored so far:
// whether any of them counts (a search may end early once one does), and
// whether the current match is worth keeping although its locality is weak.

#include "processors/base/CountryProcessor.h"

namespace QV {

// A ranked state counts when it scores above 0, unless it is an outcome of
// kind 2 (an organization-only result) whose reference record carries no
// flag bit 0x1. A first reference record with a value counts whatever the
// scores. With nothing counting the two read flags are cleared.
bool CountryProcessor::HasNoPositiveCandidate() {
  const std::uint64_t n = RankedStateCount();
  if (n != 0 && m_savedReferences[0].m_i32Value != 0) return false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_i32Score <= 0) continue;
    if (s.m_i32Mark == 2 && (m_savedReferences[i].m_abFlags[0] & 0x1) == 0) continue;
    return false;
  }
  m_bReadAccepted = 0;
  m_bStrictReads = 0;
  return true;
}

// A match with a weak level-1 locality is kept when one of its street-side
// matches is strong in the strict sense: above 800,000 (and the kind's
// limit), not a rule or unmatched code, and above 880,000 or with a house
// number that does not speak against it.
bool CountryProcessor::IsMatchWorthKeeping() {
  return HasStrongElementMatchForCountry(m_matchState, true);
}

}  // namespace QV
