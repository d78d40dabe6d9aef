// The candidate-set membership the ranking asks about, in its least form
// until its own step replaces it.

#include "processors/CountryProcessor.h"

namespace QV {
// Stand-in: the candidate bits of the candidate sets arrive with the
// candidate-set store; until then no candidate belongs to the first set and
// no locality to a scope set.
bool CountryProcessor::IsCandidateInFirstSet(std::uint64_t /*index*/) const { return false; }
bool CountryProcessor::IsScopeSetLocality(std::int32_t /*index*/) const { return false; }

}  // namespace QV
