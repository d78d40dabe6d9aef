// A postal-code search run again from the match step, when a country finds
// the postal code strong enough to look for better records under it, and
// the test of the ranked records that decides whether to run it once more.

#include "processors/base/CountryProcessor.h"

namespace QV {

// Stand-in: the keyed postal-code search under the processor's postal-code
// key with the widening arguments (value, a, b, c) replaces this; until
// then the match step's second postal-code search reads nothing.
void CountryProcessor::SearchPostalCodeKeys(std::uint64_t /*value*/, std::int32_t /*a*/,
                                            std::int32_t /*b*/, std::int32_t /*c*/) {}

bool CountryProcessor::HasNoAcceptableCandidate(bool flag) {
  for (std::uint64_t k = 0; k < RankedStateCount(); ++k) {
    const MatchState& state = m_matchStates[k];
    if (state.m_i32Score > 0 && IsCandidateAcceptable(state, flag)) return false;
  }
  return true;
}

}  // namespace QV
