// The country rules of Austria, Turkey, Thailand and Kazakhstan.

#include <gtest/gtest.h>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks the country rules of four countries by building a candidate entry by entry, running the
// rules and reading the changed copies. Most tests go through ApplyCountryRules, where the country
// given to Arguments selects the rules; the Thai test calls two rules directly with street
// indexes. A rule leaves its result in a copy and answers false with or without one, so CopyCount
// is checked before Copy is read.
class CountryRulesAustriaTurkeyTest : public CountryProcessorFixture {};

TEST_F(CountryRulesAustriaTurkeyTest, AustrianDoorNumberBecomesTheFirstSubBuilding) {
  RuleProcessor p(Arguments(Country::kAUT, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "HAUPTSTRASSE");
  // Both numbers are one text of the street's number. The rule cuts it at the space: "12" stays
  // with the street and "3" goes to a sub-building.
  AddStreetNumber(candidate, 0, "12 3");
  AddSubBuilding(candidate, 0x1, "TOP");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(StreetNumber(copy, 0), "12");
  ASSERT_EQ(copy.GetSubBuildingCount(), 2u);
  EXPECT_EQ(copy.GetSubBuildingLevel(0), 2u);  // the old one moves down
  // The new sub-building is appended at index 1 although its level is 1. The index tells the order
  // of adding and not the level, so look at the level before relying on a position.
  EXPECT_EQ(copy.GetSubBuildingLevel(1), 1u);
  ASSERT_EQ(copy.GetSubBuildingPartCount(1), 1u);
  EXPECT_EQ(Narrow(copy.GetSubBuildingPartElementList(1, 0, 0).JoinText()), "3");
  // The dispatcher ends once the rule retired the candidate.
  EXPECT_FALSE(candidate.IsActive());
}

TEST_F(CountryRulesAustriaTurkeyTest, ParzelleMovesBehindAnEmptyFirstSubBuilding) {
  RuleProcessor p(Arguments(Country::kAUT, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddSubBuilding(candidate, 0x1, "Parzelle");
  // The word is in the entry's own list and "4" in a part of it, so the number is already separate
  // when the rule runs.
  const std::uint64_t part = candidate.AddSubBuildingPart(0);
  candidate.SetSubBuildingPartElementListText(0, part, 0, Text("4"));
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetSubBuildingCount(), 2u);
  EXPECT_EQ(copy.GetSubBuildingLevel(0), 1u);
  // The empty entry takes level 1, which puts "Parzelle" on level 2. Here index and level agree,
  // unlike in the door number test.
  EXPECT_TRUE(copy.AreSubBuildingElementsEmpty(0));
  EXPECT_EQ(copy.GetSubBuildingLevel(1), 2u);
  EXPECT_EQ(Narrow(copy.GetSubBuildingElementList(1, 1).JoinText()), "Parzelle");
}

TEST_F(CountryRulesAustriaTurkeyTest, TurkishTypeWordStreetJoinsTheName) {
  RuleProcessor p(Arguments(Country::kTUR, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "ATATURK", 4, 1);
  const std::uint64_t s2 = candidate.AddStreetEntry(0x2, 0, 0);
  // The second street has text in list 4 and none in the name list, so it is a type word without a
  // name of its own. The rule gives that word to the first street.
  candidate.SetStreetElementListText(s2, 4, Text("SOKAK"));
  candidate.SetStreetTokenInfo1(s2, 1);
  candidate.SetStreetTokenInfo3(s2, 4);
  AddStreetNumber(candidate, s2, "5");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  EXPECT_EQ(StreetName(copy, 0), "ATATURK");
  EXPECT_EQ(Narrow(copy.GetStreetElementList(0, 4).JoinText()), "SOKAK");
  // The number was added to the second street; it has to move along with the type word, or it
  // would be lost when that street goes.
  EXPECT_EQ(StreetNumber(copy, 0), "5");
  EXPECT_EQ(copy.GetStreetLevel(0), 1u);
}

TEST_F(CountryRulesAustriaTurkeyTest, TurkishNumberedStreetWithItsTypeJoinsTheFirst) {
  RuleProcessor p(Arguments(Country::kTUR, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "KIZILAY", 4, 1);
  // Unlike the type-word street above, this one has a name, "1250". It is appended to the first
  // name, giving "KIZILAY 1250", and its type word fills list 4 of the joined street.
  const std::uint64_t s2 = AddStreet(candidate, 0x2, "1250", 4, 1);
  candidate.SetStreetElementListText(s2, 4, Text("SOKAK"));
  AddStreetNumber(candidate, s2, "7");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  EXPECT_EQ(StreetName(copy, 0), "KIZILAY 1250");
  EXPECT_EQ(Narrow(copy.GetStreetElementList(0, 4).JoinText()), "SOKAK");
}

TEST_F(CountryRulesAustriaTurkeyTest, ThaiStreetsAreJoinedInInputOrder) {
  RuleProcessor p(Arguments(Country::kTHA, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  const std::uint64_t s1 = AddStreet(candidate, 0x1, "SUKHUMVIT");
  const std::uint64_t s2 = AddStreet(candidate, 0x2, "SOI 11");
  // These values act as positions in the input: 2 comes before 5, so "SOI 11" is put first
  // although it is the level-2 street. The joined street still gets level 1.
  candidate.SetStreetTokenInfo2(s1, 5);
  candidate.SetStreetTokenInfo2(s2, 2);
  EXPECT_FALSE(p.JoinTwoStreets(candidate, s1, s2));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  EXPECT_EQ(StreetName(copy, 0), "SOI 11 SUKHUMVIT");
  EXPECT_EQ(copy.GetStreetLevel(0), 1u);

  // A bare first street with a house number is kept.
  RuleProcessor q(Arguments(Country::kTHA, kProcessBatch));
  CandidateRecord& numbered = q.AddSearchCandidate();
  // The first street has no name text; the number "9" is all it carries, and that is enough to
  // stop the rule from dropping it.
  numbered.AddStreetEntry(0x1, 0, 0);
  AddStreetNumber(numbered, 0, "9");
  AddStreet(numbered, 0x2, "SUKHUMVIT");
  EXPECT_FALSE(q.DropBareFirstStreet(numbered, 0, 1));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesAustriaTurkeyTest, KazakhNumberedBuildingBecomesAStreet) {
  struct Case {
    const char* building;
    const char* name;  // nullptr: no copy
    const char* number;
  };
  // "12" is a number alone and gives a street without a name; "MIKRORAION 5" is split before its
  // last word. "12 14" has two numbers and "DOM" has none, and neither makes a copy.
  for (const Case& c : {Case{"12", "", "12"}, Case{"MIKRORAION 5", "MIKRORAION", "5"},
                        Case{"12 14", nullptr, nullptr}, Case{"DOM", nullptr, nullptr}}) {
    SCOPED_TRACE(c.building);
    RuleProcessor p(Arguments(Country::kKAZ, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddBuilding(candidate, 0x1, c.building);
    EXPECT_FALSE(p.ApplyCountryRules(candidate));
    if (c.name == nullptr) {
      EXPECT_EQ(p.CopyCount(), 0u);
      continue;
    }
    ASSERT_EQ(p.CopyCount(), 1u);
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(copy.GetBuildingCount(), 0u);
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(StreetName(copy, 0), c.name);
    EXPECT_EQ(StreetNumber(copy, 0), c.number);
  }
}

TEST_F(CountryRulesAustriaTurkeyTest, KazakhSlashedNumberOnlyWhenTheInputWroteIt) {
  for (const char* line : {"UL ABAYA 5/7", "UL ABAYA 5 7"}) {
    SCOPED_TRACE(line);
    RuleProcessor p(Arguments(Country::kKAZ, kProcessBatch));
    // The rule compares the candidate with the input lines, so the line must be there before the
    // rules run. The candidate is the same in both passes; the line alone decides.
    AddDeliveryLine(p.Input(), line);
    CandidateRecord& candidate = p.AddSearchCandidate();
    candidate.AddStreetEntry(0x1, 0, 0);
    AddStreetNumber(candidate, 0, "5");
    candidate.AddSubBuildingEntry(0x1, 0, 0);
    const std::uint64_t part = candidate.AddSubBuildingPart(0);
    candidate.SetSubBuildingPartElementListText(0, part, 0, Text("7"));
    EXPECT_FALSE(p.ApplyCountryRules(candidate));
    // The expected result comes from the line itself: "UL ABAYA 5/7" contains the slash and gives
    // one copy, "UL ABAYA 5 7" gives none.
    const bool slashed = std::string(line).find('/') != std::string::npos;
    ASSERT_EQ(p.CopyCount(), slashed ? 1u : 0u);
    if (!slashed) continue;
    // The joined "5/7" becomes the street's name, not its number. The part with "5" and the
    // sub-building with "7" are both used up and must not remain beside it.
    EXPECT_EQ(StreetName(p.Copy(0), 0), "5/7");
    EXPECT_EQ(p.Copy(0).GetStreetPartCount(0), 0u);
    EXPECT_EQ(p.Copy(0).GetSubBuildingCount(), 0u);
  }
}

}  // namespace
}  // namespace QV
