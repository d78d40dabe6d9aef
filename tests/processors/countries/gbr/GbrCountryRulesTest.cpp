// The British country-rule dispatcher: which rules a candidate reaches, the
// candidate limit up the chain, and no duplicate copies.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

class GbrCountryRulesTest : public GbrTest {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    p = Make(6);
  }
  CandidateRecord& PostcodeOnly(const char* code) {
    CandidateRecord& c = p->AddSearchCandidate();
    c.SetPostalCodeElementListText(c.AddPostalCodeEntry(1), 0, T(code));
    return c;
  }
  std::unique_ptr<GbrProbe> p;
};

TEST_F(GbrCountryRulesTest, OnlyAPostcodeReachesOnlyTheLetterRepair) {
  CandidateRecord& c = PostcodeOnly("S0 1AA");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).m_aui64RuleSets[2], std::uint64_t{1} << kGbrRepairPostalCodeLetters);
  EXPECT_EQ(p->Copy(0).m_aui64RuleSets[0], 0u);
  EXPECT_EQ(p->Copy(0).m_aui64RuleSets[1], 0u);

  CandidateRecord& empty = p->AddSearchCandidate();
  EXPECT_FALSE(p->ApplyCountryRules(empty));
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(GbrCountryRulesTest, RunningTwiceMakesNoSecondCopy) {
  CandidateRecord& c = PostcodeOnly("S0 1AA");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(GbrCountryRulesTest, CandidateLimitAnswersTrueUpTheChain) {
  CandidateRecord& c = PostcodeOnly("S0 1AA");
  // With the search candidate and the parse candidate's 29 fillers, the
  // first copy passes 30 candidates in all.
  for (std::uint64_t i = 0; p->Candidates().Count() + p->CopyCount() < 30; ++i) p->AddFiller(i + 1);
  EXPECT_TRUE(p->ApplyCountryRules(c));
}

TEST_F(GbrCountryRulesTest, ReadingsOfAFullBritishCandidate) {
  // A house name, a flat and a street of one input line, a dependent
  // locality, the post town and a postcode: the tree stays within its
  // bounds and every copy carries the history of the rules that made it.
  CandidateRecord& c = p->AddSearchCandidate();
  c.m_ui64RuleDepth = 0;
  AddStreetNumber(c, AddStreet(c, 0x1, "HIGH STREET", 4, 3), "12");
  AddBuilding(c, 0x1, "ROSE COTTAGE");
  const std::uint64_t u = AddSubBuilding(c, 0x1, "FLAT");
  c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, T("3-5"));
  AddLocality(c, 0x1, "MANCHESTER");
  AddLocality(c, 0x2, "ANCOATS");
  c.SetPostalCodeElementListText(c.AddPostalCodeEntry(1), 0, T("M1 1AE"));
  p->ApplyCountryRules(c);
  EXPECT_GT(p->CopyCount(), 0u);
  EXPECT_LE(p->Candidates().Count() + p->CopyCount(), 31u);
  for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
    EXPECT_NE(p->Copy(i).m_aui64RuleSets[2], 0u) << i;
    EXPECT_LE(p->Copy(i).m_ui64RuleDepth, 7u) << i;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
