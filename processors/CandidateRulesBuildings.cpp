// Candidate rules for buildings and sub-buildings: a Taiwanese building
// text read on the line before its locality is itself a locality.

#include "processors/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::uint32_t kTwnBuildingBit = 36;  // rule set 0

}  // namespace

bool CountryProcessor::RuleTWNBuildingToLocality(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlocked(candidate, kTwnBuildingBit, 0)) return false;
  if (m_eCountry != Country::kTWN || b >= candidate.GetBuildingCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kTwnBuildingBit, 0);
  copy.MoveBuildingToLocality(b, true);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
