// The country-rule dispatcher: countries without rules, the stop that a
// rule's true answer carries, and the entries it hands to the rules.

#include <gtest/gtest.h>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

class CountryRulesDispatcherTest : public CountryProcessorFixture {};

// A Spanish candidate that two rules rewrite: the C/ street and the PLANTA
// building.
void BuildSpanishCandidate(CandidateRecord& c) {
  AddStreet(c, 0x1, "C/ MAYOR");
  AddBuilding(c, 0x1, "PLANTA");
  const std::uint64_t part = c.AddBuildingPart(0);
  c.SetBuildingPartElementListText(0, part, 0, Text("2"));
}

TEST_F(CountryRulesDispatcherTest, CountryWithoutRulesTriesNone) {
  for (std::int32_t country : {Country::kDEU, Country::kFRA, Country::kUSA}) {
    RuleProcessor p(Arguments(country, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    BuildSpanishCandidate(candidate);
    EXPECT_FALSE(p.ApplyCountryRules(candidate));
    EXPECT_EQ(p.CopyCount(), 0u);
    EXPECT_TRUE(candidate.IsActive());
  }
}

TEST_F(CountryRulesDispatcherTest, EveryApplicableRuleOfTheCountryRuns) {
  RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  BuildSpanishCandidate(candidate);
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 2u);
  EXPECT_EQ(StreetName(p.Copy(0), 0), "MAYOR");
  EXPECT_EQ(p.Copy(0).m_aui64RuleSets[2], std::uint64_t{1} << 3);
  EXPECT_EQ(p.Copy(1).m_aui64RuleSets[2], std::uint64_t{1} << 0);
}

TEST_F(CountryRulesDispatcherTest, RuleAnsweringTrueEndsTheDispatcher) {
  RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  BuildSpanishCandidate(candidate);
  // 30 candidates: the C/ rule makes the 31st, its dispatch answers true and
  // the PLANTA rule is not tried.
  for (std::uint32_t bit = 0; bit < 29; ++bit) p.AppendRuleCopy(candidate, bit, 0);
  EXPECT_TRUE(p.ApplyCountryRules(candidate));
  EXPECT_EQ(p.CopyCount(), 30u);
  EXPECT_EQ(StreetName(p.Copy(29), 0), "MAYOR");
  EXPECT_TRUE(candidate.IsActive());
}

TEST_F(CountryRulesDispatcherTest, RuleBitsOfTheCandidateKeepRulesAway) {
  // A candidate carrying rule bit 0 of set 0 is not split by the Spanish
  // number-and-unit rule.
  for (bool marked : {false, true}) {
    SCOPED_TRACE(marked);
    RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddStreet(candidate, 0x1, "MAYOR 12 BAJO");
    AddStreet(p.Input(), 0x1, "MAYOR 12 BAJO");  // keeps the number-word rule out
    if (marked) candidate.m_aui64RuleSets[0] = 1;
    EXPECT_FALSE(p.ApplyCountryRules(candidate));
    EXPECT_EQ(p.CopyCount(), marked ? 0u : 1u);
  }
}

TEST_F(CountryRulesDispatcherTest, InactiveCandidateGetsNoRule) {
  RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  BuildSpanishCandidate(candidate);
  candidate.m_bActive = 0;
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  EXPECT_EQ(p.CopyCount(), 0u);
}

}  // namespace
}  // namespace QV
