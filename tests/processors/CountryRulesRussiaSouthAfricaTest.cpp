// The Russian and South African country rules.

#include <gtest/gtest.h>

#include "CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// The country rules leave their result in copies kept by the processor: a test fills a search
// candidate, runs a rule on it and reads the change from p.Copy. The calls return false whether or
// not a copy was made, so CopyCount is what tells the two outcomes apart, and it is asserted
// before a copy is read. Where the original is replaced for good, it is also made inactive.
class CountryRulesRussiaSouthAfricaTest : public CountryProcessorFixture {};

TEST_F(CountryRulesRussiaSouthAfricaTest, DigitBuildingBecomesTheHouseNumber) {
  RuleProcessor p(Arguments(Country::kRUS, kProcessBatch));
  AddBuilding(p.Input(), 0x1, "12");
  CandidateRecord& candidate = p.AddSearchCandidate();
  // The street has no number of its own, which leaves room for the building text 12 to become one.
  AddStreet(candidate, 0x1, "LENINA");
  AddBuilding(candidate, 0x1, "12");
  AddBuilding(candidate, 0x2, "KORPUS");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  // More copies may follow; only the first is checked.
  ASSERT_GE(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(StreetNumber(copy, 0), "12");
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  EXPECT_EQ(copy.GetBuildingLevel(0), 1u);  // the second building moved down
  EXPECT_EQ(copy.statusCodes.GetDigit2(8), 8);
  EXPECT_FALSE(candidate.IsActive());
}

TEST_F(CountryRulesRussiaSouthAfricaTest, GorodWordIsDropped) {
  for (const char* city : {"GOROD MOSKVA", "MOSKVA"}) {
    SCOPED_TRACE(city);
    RuleProcessor p(Arguments(Country::kRUS, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddLocality(candidate, 0x1, city);
    EXPECT_FALSE(p.ApplyCountryRules(candidate));
    // Finding the word at position 0 tests for a prefix, so the expected copy count follows from
    // the city text: one for GOROD MOSKVA, none for MOSKVA.
    const bool gorod = std::string(city).rfind("GOROD", 0) == 0;
    ASSERT_EQ(p.CopyCount(), gorod ? 1u : 0u);
    if (!gorod) continue;
    EXPECT_EQ(Narrow(p.Copy(0).GetLocalityElementList(0, 1).JoinText()), "MOSKVA");
    EXPECT_EQ(p.Copy(0).m_aui32ChangeFlags[0], 0x4u);
  }
}

TEST_F(CountryRulesRussiaSouthAfricaTest, FlatNumberAtTheEndOfTheStreetText) {
  RuleProcessor p(Arguments(Country::kRUS, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  // Among the last three words, LENINA, 5 and KV, the 5 begins with a digit and marks the cut. The
  // words before it stay as the name, 5 becomes the house number, KV the sub-building word, and
  // the former house number 7 the number of that sub-building.
  AddStreet(candidate, 0x1, "ULITSA LENINA 5 KV");
  AddStreetNumber(candidate, 0, "7");
  EXPECT_FALSE(p.SplitStreetTailToSubBuilding(candidate, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(StreetName(copy, 0), "ULITSA LENINA");
  EXPECT_EQ(StreetNumber(copy, 0), "5");
  ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
  // The sub-building word keeps a space at its end.
  EXPECT_EQ(Narrow(copy.GetSubBuildingElementList(0, 1).JoinText()), "KV ");
  EXPECT_EQ(Narrow(copy.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "7");

  // No word of the last three begins with a digit.
  RuleProcessor q(Arguments(Country::kRUS, kProcessBatch));
  CandidateRecord& other = q.AddSearchCandidate();
  AddStreet(other, 0x1, "ULITSA A5 B C D");
  AddStreetNumber(other, 0, "7");
  EXPECT_FALSE(q.SplitStreetTailToSubBuilding(other, 0));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesRussiaSouthAfricaTest, SouthAfricanSecondLocalityWithoutReferenceGoesToResidue) {
  RuleProcessor p(Arguments(Country::kZAF, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddLocality(candidate, 0x1, "SANDTON");
  AddLocality(candidate, 0x2, "EXT 2");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  // The locality that remains has level 2, not the 1 that SANDTON was added with.
  EXPECT_EQ(copy.GetLocalityLevel(0), 2u);
  UniString residue;
  copy.GetResidueText(0, residue);
  EXPECT_EQ(Narrow(residue), "EXT 2");
  EXPECT_FALSE(candidate.IsActive());  // the dropped text ends in a digit
}

}  // namespace
}  // namespace QV
