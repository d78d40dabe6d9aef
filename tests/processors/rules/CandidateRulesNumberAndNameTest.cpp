// The candidate rules between a street's house number and its name.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;

// Runs single candidate rules on a hand-built street and checks how text moves between its house
// number and its name. Each test makes a probe for one country, adds a candidate, fills street 0
// through the shared helper and calls the rule under test. The rules return false in all these
// tests, even after making a copy, so the outcome is read from the probe's copy count, the copies'
// texts and flags, and whether the given candidate is still active. Copies are numbered in the
// order the rules made them, so the order of calls within a test matters.
class CandidateRulesNumberAndNameTest : public CandidateRuleTest {
 protected:
  // Street 0 with `name` in list 2, `post` in list 4 and, unless empty, a
  // part whose NUMBER is `number` and DESCRIPTOR `descriptor`.
  void AddStreet(CandidateRecord& c, const char* name, const char* number,
                 const char* post = "", const char* descriptor = "") {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, T(name));
    if (*post != 0) c.SetStreetElementListText(s, 4, T(post));
    // Without a number the street gets no part at all, and a descriptor passed along with it is
    // ignored.
    if (*number == 0) return;
    const std::uint64_t part = c.AddStreetPart(s, 0, 0);
    c.SetStreetPartElementListText(s, part, 0, T(number));
    if (*descriptor != 0) c.SetStreetPartElementListText(s, part, 2, T(descriptor));
  }
};

TEST_F(CandidateRulesNumberAndNameTest, NumberJoinsTheNameOnItsSide) {
  RuleProbe p(Arguments(Country::kNZL, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, "QUEEN", "12", "ST");
  EXPECT_FALSE(p.RuleLeadingNumberIntoStreetName(c, 0));
  EXPECT_FALSE(p.RuleNZLTrailingNumberIntoStreetName(c, 0));
  // Both rules start from the same candidate, so the second copy shows "QUEEN ST 12" and not a
  // text built on the first copy.
  ASSERT_EQ(p.CopyCount(), 2u);
  EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 2)), "12 QUEEN ST");
  EXPECT_EQ(S(p.Copy(1).GetStreetElementList(0, 2)), "QUEEN ST 12");
  for (std::uint64_t i = 0; i < 2; ++i) {
    EXPECT_EQ(p.Copy(i).GetStreetPartCount(0), 0u);
    // The type word in list 4 is now part of the name, so it must be empty here or the street text
    // would hold "ST" twice.
    EXPECT_EQ(S(p.Copy(i).GetStreetElementList(0, 4)), "");
  }
  EXPECT_EQ(p.Copy(0).m_aui64RuleSets[1], std::uint64_t{1} << 8);
  EXPECT_EQ(p.Copy(1).m_aui64RuleSets[1], std::uint64_t{1} << 9);
  EXPECT_EQ(c.GetStreetPartCount(0), 1u);
}

TEST_F(CandidateRulesNumberAndNameTest, IsraeliAndMalaysianRulesShareOneBit) {
  RuleProbe p(Arguments(Country::kMYS, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, "JALAN BUNGA", "7");
  EXPECT_FALSE(p.RuleMYSNumberIntoStreetName(c, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 2)), "JALAN BUNGA 7");
  EXPECT_EQ(p.Copy(0).GetStreetPartCount(0), 0u);
  EXPECT_FALSE(p.RuleISRNumberAsStreetName(c, 0));  // the shared bit is taken
  EXPECT_EQ(p.CopyCount(), 1u);

  // A name that already ends in a digit keeps its number apart.
  CandidateRecord& d = p.NewCandidate();
  AddStreet(d, "JALAN SS2", "7");
  // With the same rule sets as the first candidate, the missing copy could come from the rule
  // having already run, and the check on the digit in "SS2" would prove nothing.
  d.m_aui64RuleSets[0] = 1;  // another history
  EXPECT_FALSE(p.RuleMYSNumberIntoStreetName(d, 0));
  EXPECT_EQ(p.CopyCount(), 1u);
}

TEST_F(CandidateRulesNumberAndNameTest, IsraeliNumberBecomesTheName) {
  RuleProbe p(Arguments(Country::kISR, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, "", "14", "", "NO");
  EXPECT_FALSE(p.RuleISRNumberAsStreetName(c, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 2)), "NO 14");
  EXPECT_EQ(p.Copy(0).GetStreetPartCount(0), 1u);  // the parts stay
}

TEST_F(CandidateRulesNumberAndNameTest, DescriptorMovesIntoTheName) {
  const struct {
    std::int32_t country;
    const char* descriptor;
    const char* number;
    const char* name;        // the copy's street name
    const char* newNumber;   // the copy's NUMBER
    // Whether the given candidate goes inactive once its copy exists.
    bool retired;
  } cases[] = {
      {Country::kDEU, "BIS", "12", "MAIN BIS", "12", false},
      {Country::kCOL, "N.O.", "12", "MAIN", "12", false},  // "NO" is dropped, dots and all
      {Country::kCOL, "SUR", "12", "MAIN SUR", "12", false},
      {Country::kDEU, "BIS", "45 - 12", "MAIN BIS 45", "12", true},
  };
  for (const auto& k : cases) {
    // A new probe for each row starts the copy count at zero and carries no rule history over from
    // the row before.
    RuleProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, "MAIN", k.number, "", k.descriptor);
    EXPECT_FALSE(p.RuleNumberDescriptorIntoStreetName(c, 0));
    ASSERT_EQ(p.CopyCount(), 1u) << k.descriptor;
    CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(S(copy.GetStreetElementList(0, 2)), k.name);
    // For "45 - 12" the descriptor and then the first number go to the name, giving "MAIN BIS 45",
    // and only "12" stays as the number.
    EXPECT_EQ(S(copy.GetStreetPartElementList(0, 0, 0)), k.newNumber);
    EXPECT_EQ(S(copy.GetStreetPartElementList(0, 0, 2)), "");
    EXPECT_EQ(c.IsActive(), !k.retired);
    // The flag follows the country, not the descriptor: both Colombian rows set it, even the one
    // whose name stays "MAIN".
    EXPECT_EQ((copy.m_aui32ChangeFlags[0] & 0x40) != 0, k.country == Country::kCOL);
  }
}

TEST_F(CandidateRulesNumberAndNameTest, NumberWordTriesTheNameFirstThenTheHouseNumber) {
  RuleProbe p(Arguments(Country::kUSA, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, "Five Ways", "");
  EXPECT_FALSE(p.RuleNumberWordStreetName(c, 0));
  ASSERT_EQ(p.CopyCount(), 2u);
  EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 2)), "5 Ways");
  EXPECT_EQ(p.Copy(0).GetStreetPartCount(0), 0u);
  EXPECT_EQ(S(p.Copy(1).GetStreetElementList(0, 2)), "Ways");
  // The street was added without a part, so this one was created by the rule to hold the "5" taken
  // from the name.
  ASSERT_EQ(p.Copy(1).GetStreetPartCount(0), 1u);
  EXPECT_EQ(S(p.Copy(1).GetStreetPartElementList(0, 0, 0)), "5");
  for (std::uint64_t i = 0; i < 2; ++i) {
    EXPECT_EQ(p.Copy(i).m_aui32ChangeFlags[1] & 0x100, 0x100u);
  }

  CandidateRecord& d = p.NewCandidate();
  AddStreet(d, "FIFTH AVENUE", "");
  d.m_aui64RuleSets[0] = 1;
  EXPECT_FALSE(p.RuleNumberWordStreetName(d, 0));  // an ordinal is no number word
  EXPECT_EQ(p.CopyCount(), 2u);
}

TEST_F(CandidateRulesNumberAndNameTest, OrdinalSuffixMustFitTheLastDigit) {
  const struct {
    std::int32_t country;
    const char* number;
    const char* suffix;
    const char* name;  // empty: no copy
    bool retired;
  } cases[] = {
      {Country::kUSA, "11", "ST", "11ST", true},
      {Country::kUSA, "12", "ST", "", false},
      {Country::kUSA, "12", "TH", "12TH", true},
      {Country::kUSA, "22", "ND", "22ND", true},
      {Country::kUSA, "3", "RD", "3RD", true},
      {Country::kUSA, "3A", "RD", "", false},  // not all digits
      {Country::kDEU, "4", "TH", "4TH", false},  // other countries keep the given candidate
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    // The suffix is stored as the street name, as if "11 ST" had been split into number 11 and
    // name ST.
    AddStreet(c, k.suffix, k.number, "AVE");
    EXPECT_FALSE(p.RuleOrdinalStreetName(c, 0));
    const bool copied = *k.name != 0;
    ASSERT_EQ(p.CopyCount(), copied ? 1u : 0u) << k.number << k.suffix;
    // Rows without a copy must leave the candidate active, or the address would have no reading
    // left.
    EXPECT_EQ(c.IsActive(), !k.retired);
    if (!copied) continue;
    EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 2)), k.name);
    EXPECT_EQ(p.Copy(0).GetStreetPartCount(0), 0u);
  }
}

}  // namespace
}  // namespace QV
