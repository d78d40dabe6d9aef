// The candidate rules' guard and history test: the candidate limit, the
// depth limit and the refusal of a copy whose rule history already exists.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;

class GuardProcessor : public CountryProcessor {
 public:
  using CountryProcessor::AppendRuleCopy;
  using CountryProcessor::ApplyCandidateRulesGuarded;
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::IsRuleBlocked;

  CandidateRecord& AddSearchCandidate() { return m_candidates.AppendNew(); }
  std::uint64_t RuleCandidateCount() const { return m_addedCandidates.Count(); }
};

class CandidateRuleGuardTest : public CountryProcessorFixture {};

TEST_F(CandidateRuleGuardTest, HistoryOfAnExistingCopyRefusesTheRule) {
  GuardProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& first = p.AddSearchCandidate();
  CandidateRecord& second = p.AddSearchCandidate();
  EXPECT_FALSE(p.IsRuleBlocked(first, 3, 1));  // empty second list

  CandidateRecord& copy = p.AppendRuleCopy(first, 3, 1);
  EXPECT_EQ(copy.m_aui64RuleSets[1], std::uint64_t{1} << 3);
  EXPECT_EQ(copy.m_ui64RuleDepth, 1u);
  EXPECT_TRUE(copy.IsActive());
  EXPECT_EQ(p.RuleCandidateCount(), 1u);

  EXPECT_TRUE(p.IsRuleBlocked(copy, 3, 1));    // the copy carries the bit itself
  EXPECT_TRUE(p.IsRuleBlocked(second, 3, 1));  // same empty history, same rule
  EXPECT_FALSE(p.IsRuleBlocked(second, 3, 0));  // another set
  EXPECT_FALSE(p.IsRuleBlocked(copy, 63, 2));   // a further rule on the copy

  second.m_bActive = 0;
  EXPECT_TRUE(p.IsRuleBlocked(second, 4, 1));  // inactive: always refused
  // An identity outside the sets adds no bit: the copy's own history matches.
  EXPECT_TRUE(p.IsRuleBlocked(copy, 64, 1));
  EXPECT_TRUE(p.IsRuleBlocked(copy, 0, 3));
}

TEST_F(CandidateRuleGuardTest, LimitStopsAndDepthSixIsNotDispatched) {
  GuardProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& root = p.AddSearchCandidate();
  root.m_ui64RuleDepth = 6;
  EXPECT_FALSE(p.ApplyCandidateRulesGuarded(root));
  root.m_ui64RuleDepth = 5;
  EXPECT_FALSE(p.ApplyCandidateRulesGuarded(root));

  for (std::uint32_t bit = 0; bit < 29; ++bit) p.AppendRuleCopy(root, bit, 0);
  EXPECT_FALSE(p.ApplyCandidateRulesGuarded(root));  // 30 candidates: within the limit
  CandidateRecord& last = p.AppendRuleCopy(root, 30, 0);
  EXPECT_TRUE(p.ApplyCandidateRulesGuarded(last));  // the 31st stops the tree
  EXPECT_TRUE(p.ApplyCandidateRulesGuarded(root));
}

}  // namespace
}  // namespace QV
