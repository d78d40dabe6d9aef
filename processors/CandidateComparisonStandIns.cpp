// The candidate-set membership, the acceptance test and the element removal
// the ranking asks about, in their least form until their own steps replace
// them.

#include "processors/CountryProcessor.h"

namespace QV {
// Stand-in: the candidate bits of the candidate sets arrive with the
// candidate-set store; until then no candidate belongs to the first set and
// no locality to a scope set.
bool CountryProcessor::IsCandidateInFirstSet(std::uint64_t /*index*/) const { return false; }
bool CountryProcessor::IsScopeSetLocality(std::int32_t /*index*/) const { return false; }

// Stand-in: the acceptance test and the element removal come with the
// element corrections; until then every candidate passes and a removal
// resets the match, marks it dropped and the reference modified.
bool CountryProcessor::IsCandidateAcceptable(const MatchState& /*state*/, bool /*flag*/) {
  return true;
}
void CountryProcessor::RemoveElementMatch(MatchState& state, int slot, std::uint64_t level,
                                          bool /*keepCredit*/) {
  ElementMatch* m = state.MatchAt(level, slot);
  if (m == nullptr) return;
  m->Reset(false);
  m->m_bUnmatched = 1;
}

}  // namespace QV
