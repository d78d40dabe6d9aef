/*
 * Gives fixed answers to the candidate comparisons: both pair decisions return 0, the rating is 2
 * and the dominance test is false, whatever the arguments.
 */
#include "processors/CountryProcessor.h"
namespace QV {
std::int32_t CountryProcessor::RankCandidatePair(CandidateComparison&, CandidateComparison&, bool) { return 0; }
std::int32_t CountryProcessor::DecideFastCompletionPair(CandidateComparison&, CandidateComparison&) { return 0; }
std::uint32_t CountryProcessor::RateFastCompletionCandidate(CandidateComparison&, CandidateComparison&) { return 2; }
bool CandidateComparison::DominatesByExactUnit(const CandidateComparison&, const CandidateComparison&) { return false; }
}
