// The candidate-set membership the ranking reads: a candidate of the
// store's first set, a locality reference index among the scope ids of the
// search's scope sets.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;

class MembershipProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::IsCandidateInFirstSet;
  using CountryProcessor::IsScopeSetLocality;
  using CountryProcessor::m_bFixedScopeSetBInUse;
  using CountryProcessor::m_candidateSets;
  using CountryProcessor::m_fixedScopeSetB;
  using CountryProcessor::m_scopeSets;
  using CountryProcessor::m_thirdScopeSets;
};

using CandidateSetMembershipTest = CountryProcessorFixture;

// The first set is the first of the first non-empty list; a later list's
// or a later set's candidates do not count.
TEST_F(CandidateSetMembershipTest, OnlyTheFirstSetsCandidatesBelong) {
  MembershipProbe p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_FALSE(p.IsCandidateInFirstSet(0));
  CandidateSet& later = p.m_candidateSets.PostalSecondSets().AppendNew();
  SetBit(later.info.candidates, 5);
  EXPECT_TRUE(p.IsCandidateInFirstSet(5));
  CandidateSet& first = p.m_candidateSets.FirstSecondSets().AppendNew();
  SetBit(first.info.candidates, 3);
  CandidateSet& second = p.m_candidateSets.FirstSecondSets().AppendNew();
  SetBit(second.info.candidates, 4);
  EXPECT_TRUE(p.IsCandidateInFirstSet(3));
  EXPECT_FALSE(p.IsCandidateInFirstSet(4));
  EXPECT_FALSE(p.IsCandidateInFirstSet(5));
  EXPECT_FALSE(p.IsCandidateInFirstSet(100000));
}

TEST_F(CandidateSetMembershipTest, FullMatchSetStandsFirstWithoutListedSets) {
  MembershipProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateSet& full = p.m_candidateSets.FullMatchSet();
  SetBit(full.info.candidates, 2);
  EXPECT_FALSE(p.IsCandidateInFirstSet(2));  // a set without ids is no set
  full.Append(7, 8);
  EXPECT_TRUE(p.IsCandidateInFirstSet(2));
}

TEST_F(CandidateSetMembershipTest, ScopeIdsOfEveryScopeSetCount) {
  MembershipProbe p(Arguments(Country::kDEU, kProcessBatch));
  const std::uint32_t listed = 41, lower = 42, fixed = 43;
  p.m_scopeSets.AppendNew().scopeIds.Append(&listed);
  p.m_thirdScopeSets.AppendNew().scopeIds.Append(&lower);
  p.m_fixedScopeSetB.scopeIds.Append(&fixed);
  EXPECT_TRUE(p.IsScopeSetLocality(41));
  EXPECT_TRUE(p.IsScopeSetLocality(42));
  EXPECT_FALSE(p.IsScopeSetLocality(43));  // set B is not in use
  p.m_bFixedScopeSetBInUse = 1;
  EXPECT_TRUE(p.IsScopeSetLocality(43));
  EXPECT_FALSE(p.IsScopeSetLocality(44));
  EXPECT_FALSE(p.IsScopeSetLocality(-1));
}

}  // namespace
}  // namespace QV
