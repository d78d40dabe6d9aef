// The rating of one compared candidate against a rival.

#include "processors/CandidateComparison.h"
#include "processors/CountryProcessor.h"

namespace QV {

// Stand-in: the candidate rating of the ranking cascade replaces this file;
// until then every candidate rates 0, so no candidate dominates another.
std::uint32_t CountryProcessor::RateCandidateAgainst(CandidateComparison& /*a*/,
                                                     CandidateComparison& /*b*/) {
  return 0;
}

}  // namespace QV
