// The guard and the common frame of the candidate rules. Every rule that
// applies derives a copy of its candidate, appends it to the second
// candidate list with its own rule identity added to the copy's history and
// hands the copy back to the dispatcher, so rules chain. The candidate limit
// and the depth limit bound that tree; the history test keeps a rule from
// producing a second candidate with a history that one already has.

#include "processors/base/CountryProcessor.h"

namespace QV {

namespace {

// A copy at this depth stays in the list, but no rule is tried on it.
constexpr std::uint64_t kMaxDispatchDepth = 6;

}  // namespace

bool CountryProcessor::ApplyCandidateRulesGuarded(CandidateRecord& candidate) {
  if (!IsCandidateCountWithinLimit()) return true;
  if (candidate.m_ui64RuleDepth >= kMaxDispatchDepth) return false;
  return ApplyCandidateRules(candidate);
}

bool CountryProcessor::IsRuleCopyWithinDepth(const CandidateRecord& candidate) const {
  return candidate.m_ui64RuleDepth < kMaxDispatchDepth;
}

bool CountryProcessor::IsRuleBlocked(const CandidateRecord& candidate, std::uint32_t bit,
                                     std::uint32_t set) const {
  if (!candidate.IsActive()) return true;
  std::uint64_t wanted[3] = {candidate.m_aui64RuleSets[0], candidate.m_aui64RuleSets[1],
                             candidate.m_aui64RuleSets[2]};
  if (set < 3 && bit < 64) wanted[set] |= std::uint64_t{1} << bit;
  for (std::uint64_t i = 0; i < m_addedCandidates.Count(); ++i) {
    const CandidateRecord& other = m_addedCandidates[i];
    if (other.m_aui64RuleSets[0] == wanted[0] && other.m_aui64RuleSets[1] == wanted[1] &&
        other.m_aui64RuleSets[2] == wanted[2]) {
      return true;
    }
  }
  return false;
}

CandidateRecord& CountryProcessor::AppendRuleCopy(const CandidateRecord& candidate,
                                                  std::uint32_t bit, std::uint32_t set) {
  CandidateRecord& copy = m_addedCandidates.AppendCopy(candidate);
  if (set < 3 && bit < 64) copy.m_aui64RuleSets[set] |= std::uint64_t{1} << bit;
  copy.m_bActive = 1;
  copy.m_ui64RuleDepth += 1;
  return copy;
}

}  // namespace QV
