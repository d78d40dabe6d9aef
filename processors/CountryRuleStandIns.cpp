// The country rules of the dispatcher that are not written yet. Each
// answers false and makes no candidate, so the dispatcher goes on with its
// next step as if the rule had not applied.

#include "processors/CountryProcessor.h"

namespace QV {

// Stand-in: the South African postal-code split of a building line needs
// the postal-code lookup of the reference data and the run's rule stop;
// until they exist the rule does not apply.
bool CountryProcessor::SplitBuildingPostalCode(CandidateRecord& /*candidate*/, std::uint64_t /*building*/) { return false; }

}  // namespace QV
