// The Irish country rules: the postal district joined to its city, a
// locality that ends in the province, a locality line that is a street, and
// the rules that move streets into sub-buildings.

#include <gtest/gtest.h>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks how Irish candidates are rewritten when localities, provinces, streets and units hold
// text that belongs elsewhere. The tests look at three results together: the copy with the moved
// text, the rule mark in set 2 of that copy, and whether the given candidate stays active beside
// it. That last point also steers the dispatcher, since a rule that retires the candidate keeps
// the later Irish rules from being tried. Tests of a single rule call its method with entry
// indexes, the others go through ApplyCountryRules.
class CountryRulesIrelandTest : public CountryProcessorFixture {};

TEST_F(CountryRulesIrelandTest, ProvinceAndDistrictNumberBecomeOneLocality) {
  RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddLocality(candidate, 0x1, "15");
  AddProvince(candidate, 0x1, "DUBLIN");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  // The province text comes first and the district number behind it. The province entry is used up
  // by this, so the copy has no province left.
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "DUBLIN 15");
  EXPECT_EQ(copy.GetProvinceCount(), 0u);
  EXPECT_EQ(copy.m_aui64RuleSets[2], std::uint64_t{1} << 4);
  // The lexicon knows DUBLIN 15: the joined reading is the only one.
  EXPECT_FALSE(candidate.IsActive());
}

TEST_F(CountryRulesIrelandTest, DistrictUnknownToTheLexiconKeepsTheGivenCandidate) {
  RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddLocality(candidate, 0x1, "4");
  AddProvince(candidate, 0x1, "CORK");
  // CORK 4 is joined in the same way as DUBLIN 15, but with no lexicon entry to confirm it both
  // readings remain: the copy and the given candidate.
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_EQ(Narrow(p.Copy(0).GetLocalityElementList(0, 1).JoinText()), "CORK 4");
  EXPECT_TRUE(candidate.IsActive());

  RuleProcessor q(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& letters = q.AddSearchCandidate();
  // 15A is not a plain number, so it is not taken for a district even though the province is
  // DUBLIN.
  AddLocality(letters, 0x1, "15A");
  AddProvince(letters, 0x1, "DUBLIN");
  EXPECT_FALSE(q.ApplyCountryRules(letters));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesIrelandTest, LocalityEndingTheProvinceGoesToTheResidue) {
  RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddLocality(candidate, 0x1, "Dublin");
  AddLocality(candidate, 0x2, "SWORDS");
  AddProvince(candidate, 0x1, "CO DUBLIN");
  // The arguments are the index of the locality and that of the province. Dublin matches the end
  // of CO DUBLIN although the case differs, and the residue keeps the spelling of the locality.
  EXPECT_FALSE(p.DropLocalityEndingProvince(candidate, 0, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "SWORDS");
  EXPECT_EQ(copy.GetLocalityLevelFlags(0) & 0x3fu, 0x1u);  // moved down to level 1
  UniString residue;
  copy.GetResidueText(0, residue);
  EXPECT_EQ(Narrow(residue), "Dublin");

  // The first call changed the copy and not the candidate, so SWORDS still has index 1 here.
  EXPECT_FALSE(p.DropLocalityEndingProvince(candidate, 1, 0));  // SWORDS ends nothing
  EXPECT_EQ(p.CopyCount(), 1u);
}

TEST_F(CountryRulesIrelandTest, TypedLocalityWithoutStreetBecomesTheStreet) {
  RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddLocality(candidate, 0x1, "DUBLIN");
  const std::uint64_t l3 = AddLocality(candidate, 0x4, "MAIN STREET");
  // The candidate has no street, so 255 is passed where a street index would go.
  EXPECT_FALSE(p.MoveLocalityToStreetByType(candidate, 255, l3));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  // Index and level run in opposite directions here: index 0 is a bare level 2 entry, and the
  // street with the text is index 1 at level 1. Code that takes index 0 for the main street would
  // find nothing.
  ASSERT_EQ(copy.GetStreetCount(), 2u);
  EXPECT_EQ(copy.GetStreetLevel(0), 2u);
  EXPECT_TRUE(copy.IsStreetEntryBare(0, false));
  EXPECT_EQ(copy.GetStreetLevel(1), 1u);
  EXPECT_EQ(StreetName(copy, 1), "MAIN");
  // The type word is separated from the name: MAIN goes to list 1 and STREET to list 4.
  EXPECT_EQ(Narrow(copy.GetStreetElementList(1, 4).JoinText()), "STREET");
  EXPECT_EQ(copy.GetLocalityCount(), 1u);
}

TEST_F(CountryRulesIrelandTest, FirstStreetBecomesSubBuildingOnlyTwoLinesAbove) {
  struct Case {
    std::int64_t secondLine;
    std::uint64_t copies;
  };
  for (const Case& c : {Case{2, 0}, Case{3, 1}}) {
    SCOPED_TRACE(c.secondLine);
    RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddStreet(candidate, 0x1, "THE MEWS", 4, 1);
    AddStreetNumber(candidate, 0, "3");
    AddStreet(candidate, 0x2, "MAIN STREET", 4, c.secondLine);
    AddBuilding(candidate, 0x1, "ROSE HOUSE");
    EXPECT_FALSE(p.ApplyCountryRules(candidate));
    ASSERT_EQ(p.CopyCount(), c.copies);
    if (c.copies == 0) continue;
    const CandidateRecord& copy = p.Copy(0);
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(StreetName(copy, 0), "MAIN STREET");
    // MAIN STREET was at level 2 and moves up into the place of the street that was taken out.
    EXPECT_EQ(copy.GetStreetLevel(0), 1u);
    ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
    EXPECT_EQ(copy.m_aui64RuleSets[2], std::uint64_t{1} << 6);
  }
}

TEST_F(CountryRulesIrelandTest, RetiredCandidateEndsTheIrishRules) {
  RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  // The candidate fits two rules at once: FLAT A with the number 2 for the unit rule, and 15 with
  // DUBLIN for the district rule.
  AddSubBuilding(candidate, 0x1, "FLAT A");
  const std::uint64_t part = candidate.AddSubBuildingPart(0);
  candidate.SetSubBuildingPartElementListText(0, part, 0, Text("2"));
  AddLocality(candidate, 0x1, "15");
  AddProvince(candidate, 0x1, "DUBLIN");
  // The answer is false although the remaining rules are skipped: a retired candidate ends its own
  // rules without reporting a stop.
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  // The two-word unit is rewritten and retires the candidate; the district
  // rule further on is not tried.
  ASSERT_EQ(p.CopyCount(), 1u);
  // The district rule would have marked its copy with bit 4 of set 2, as in the first test; bit 0
  // shows that the unit rule made this one.
  EXPECT_EQ(p.Copy(0).m_aui64RuleSets[2], std::uint64_t{1} << 0);
  UniString unit;
  static_cast<const AddressRecord&>(p.Copy(0)).GetSubBuildingText(0, unit, false);
  EXPECT_EQ(Narrow(unit), "2 FLAT A");  // the unit text with its number
  EXPECT_FALSE(candidate.IsActive());
}

}  // namespace
}  // namespace QV
