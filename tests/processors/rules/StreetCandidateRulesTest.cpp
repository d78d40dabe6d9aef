// The street candidate rules: each appends a rewritten, marked copy of a
// candidate to the first candidate list when its condition holds.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class RuleProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::RuleDetachTrailingN;
  using CountryProcessor::RuleSplitTrailingNumber;
  using CountryProcessor::RuleStripLeadingZeros;

  // A candidate of the first list that takes part in rules, with street
  // list 2 `name`.
  CandidateRecord& AddCandidate(const char* name) {
    CandidateRecord& c = m_candidates.AppendNew();
    c.m_bTakesRules = 1;
    c.SetStreetElementListText(c.AddStreetEntry(0x1, 0, 0), 2, Text(name));
    return c;
  }
  CandidateRecord& Last() { return m_candidates[m_candidates.Count() - 1]; }
  std::uint64_t Count() const { return m_candidates.Count(); }
};

class StreetCandidateRulesTest : public CountryProcessorFixture {
 protected:
  static std::string List(const CandidateRecord& c, int e) {
    return Narrow(c.GetStreetElementList(0, e).JoinText());
  }
};

TEST_F(StreetCandidateRulesTest, OnlyANameOfThreeWordsEndingInDigitsIsSplit) {
  const struct {
    const char* name;
    bool split;
  } cases[] = {
      {"HIGH", false}, {"HIGH 12", false}, {"OLD HIGH 12", true}, {"OLD HIGH 12A", false},
  };
  for (const auto& k : cases) {
    RuleProcessor p(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord& c = p.AddCandidate(k.name);
    EXPECT_FALSE(p.RuleSplitTrailingNumber(c, 0));
    ASSERT_EQ(p.Count(), k.split ? 2u : 1u) << k.name;
    if (!k.split) continue;
    const CandidateRecord& copy = p.Last();
    EXPECT_EQ(List(copy, 2), "OLD HIGH");
    ASSERT_EQ(copy.GetStreetPartCount(0), 1u);
    EXPECT_EQ(Narrow(copy.GetStreetPartElementList(0, 0, 0).JoinText()), "12");
    EXPECT_EQ(copy.m_aui64RuleSets[1], std::uint64_t{1} << 7);
    EXPECT_EQ(copy.m_ui64RuleDepth, 1u);
    EXPECT_EQ(List(c, 2), "OLD HIGH 12");  // the starting candidate stays
  }
}

TEST_F(StreetCandidateRulesTest, ANumberBesideAnExistingOneGoesToTheResidue) {
  RuleProcessor p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.AddCandidate("");
  c.SetStreetElementListText(0, 0, Text("OLD HIGH 12"));
  c.SetStreetElementListText(0, 7, Text("4"));
  c.streetEntries[0].fields.token1 = 6;
  c.streetEntries[0].fields.token3 = 256;
  p.RuleSplitTrailingNumber(c, 0);
  ASSERT_EQ(p.Count(), 2u);
  const CandidateRecord& copy = p.Last();
  EXPECT_EQ(List(copy, 2), "OLD HIGH");
  EXPECT_EQ(List(copy, 0), "");
  EXPECT_EQ(copy.GetStreetPartCount(0), 0u);
  ASSERT_EQ(copy.GetResidueCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetResidueElementList(0, 0).JoinText()), "12");
  EXPECT_EQ(copy.GetResidueLevelFlags(0), 0x80000000u);
  EXPECT_EQ(copy.residueEntries[0].fields.token1, 6);
  EXPECT_EQ(copy.m_ui32ProcessorFlags & 0x40, 0x40u);
}

TEST_F(StreetCandidateRulesTest, ARuleOutcomeIsAddedOnceAndOnlyForCandidatesTakingRules) {
  RuleProcessor p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.AddCandidate("OLD HIGH 12");
  p.RuleSplitTrailingNumber(c, 0);
  p.RuleSplitTrailingNumber(c, 0);
  EXPECT_EQ(p.Count(), 2u);
  CandidateRecord& other = p.AddCandidate("MAIN n.");
  other.m_bTakesRules = 0;
  EXPECT_FALSE(p.RuleDetachTrailingN(other, 0));
  EXPECT_EQ(p.Count(), 3u);
}

TEST_F(StreetCandidateRulesTest, ATrailingNBecomesTheNumbersDesignator) {
  RuleProcessor p(Arguments(Country::kUSA, kProcessBatch));
  CandidateRecord& c = p.AddCandidate("MAIN n.");
  c.SetStreetElementListText(0, 7, Text("12"));
  p.RuleDetachTrailingN(c, 0);
  ASSERT_EQ(p.Count(), 2u);
  const CandidateRecord& copy = p.Last();
  EXPECT_EQ(List(copy, 2), "MAIN");
  ASSERT_EQ(copy.GetStreetPartCount(0), 1u);
  EXPECT_EQ(Narrow(copy.GetStreetPartElementList(0, 0, 0).JoinText()), "12");
  EXPECT_EQ(Narrow(copy.GetStreetPartElementList(0, 0, 2).JoinText()), "N.");
  EXPECT_EQ(copy.m_aui64RuleSets[1], std::uint64_t{1} << 2);

  CandidateRecord& north = p.AddCandidate("MAIN NORTH");
  p.RuleDetachTrailingN(north, 0);
  EXPECT_EQ(p.Count(), 3u);
}

TEST_F(StreetCandidateRulesTest, LeadingZerosAreStrippedFromNumberWords) {
  const struct {
    std::int32_t country;
    const char* name;
    const char* rebuilt;  // empty: no copy
  } cases[] = {
      {Country::kGBR, "007 HIGH", "7 HIGH"},   {Country::kGBR, "0 HIGH", ""},
      {Country::kGBR, "000 HIGH", "0 HIGH"},   {Country::kCOL, "000 HIGH", ""},
      {Country::kCOL, "007 HIGH", "7 HIGH"},   {Country::kGBR, "0A HIGH", ""},
  };
  for (const auto& k : cases) {
    RuleProcessor p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.AddCandidate(k.name);
    p.RuleStripLeadingZeros(c, 0);
    const bool copied = *k.rebuilt != '\0';
    ASSERT_EQ(p.Count(), copied ? 2u : 1u) << k.name;
    if (!copied) continue;
    EXPECT_EQ(List(p.Last(), 2), k.rebuilt);
    EXPECT_EQ(p.Last().m_ui32ProcessorFlags & 0x40, 0x40u);
    EXPECT_EQ(p.Last().m_aui64RuleSets[1], std::uint64_t{1} << 17);
  }
}

TEST_F(StreetCandidateRulesTest, TheCandidateLimitStopsTheCaller) {
  RuleProcessor p(Arguments(Country::kGBR, kProcessBatch));
  for (int i = 0; i < 29; ++i) p.AddCandidate("X");
  CandidateRecord& c = p.AddCandidate("OLD HIGH 12");
  c.m_ui64RuleDepth = 5;
  EXPECT_TRUE(p.RuleSplitTrailingNumber(c, 0));
  EXPECT_EQ(p.Count(), 31u);
  EXPECT_EQ(p.Last().m_ui64RuleDepth, 6u);
}

}  // namespace
}  // namespace QV
