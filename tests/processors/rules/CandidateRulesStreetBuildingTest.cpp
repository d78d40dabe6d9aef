// The candidate rules between streets, house numbers and buildings.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;

// Checks the rules that turn a building into a street or locality, and a street or its number into
// a building or unit. Tests call a rule on a hand-built candidate and inspect the copies in the
// probe, since the return value is false either way. A moved text must appear in its new element
// and be gone from the old one, while entries that remain close up their levels. Where a rule
// offers several readings, the copies come in a fixed order and start from the unchanged source,
// so the tests address them by index.
class CandidateRulesStreetBuildingTest : public CandidateRuleTest {
 protected:
  // The name is stored in list 2 and the number in list 0 of part 0. An empty number adds no part
  // at all, so GetStreetPartCount tells a numbered street from a bare one.
  std::uint64_t AddStreet(CandidateRecord& c, std::uint32_t flags, const char* name,
                          const char* number) {
    const std::uint64_t s = c.AddStreetEntry(flags, 0, 0);
    c.SetStreetElementListText(s, 2, T(name));
    if (*number != 0) {
      c.AddStreetPart(s, 0, 0);
      c.SetStreetPartElementListText(s, 0, 0, T(number));
    }
    return s;
  }
  // The name is stored in list 1 and the descriptor in list 3; without a descriptor, list 3 is
  // left untouched.
  std::uint64_t AddBuilding(CandidateRecord& c, std::uint32_t flags, const char* name,
                            const char* descriptor = "") {
    const std::uint64_t b = c.AddBuildingEntry(flags, 0, 0);
    c.SetBuildingElementListText(b, 1, T(name));
    if (*descriptor != 0) c.SetBuildingElementListText(b, 3, T(descriptor));
    return b;
  }
};

// Only a descriptor that just says building blocks the move. Case and dots are ignored, so Bldg.
// and B.L.D.G. both count as BLDG, whereas TOWER or no descriptor lets the entry become a street.
TEST_F(CandidateRulesStreetBuildingTest, BuildingDescriptorKeepsABuilding) {
  const struct {
    const char* descriptor;
    bool copied;
  } cases[] = {
      {"BUILDING", false}, {"Bldg.", false}, {"bldg", false}, {"TOWER", true}, {"", true},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddBuilding(c, 0x1, "SUNRISE", k.descriptor);
    EXPECT_FALSE(p.RuleBuildingToStreet(c, 0));
    ASSERT_EQ(p.CopyCount(), k.copied ? 1u : 0u) << k.descriptor;
    if (!k.copied) continue;
    CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(copy.buildingEntries.Count(), 0u);
    ASSERT_EQ(copy.streetEntries.Count(), 1u);
    // A search instead of an equality, so the test holds whether or not the descriptor is written
    // into the street name too.
    EXPECT_NE(S(copy.GetStreetElementList(0, 2)).find("SUNRISE"), std::string::npos);
  }
  // The Singapore rule applies the same check. The street has a number but no name, the state in
  // which the next test does get a copy.
  RuleProbe p(Arguments(Country::kSGP, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "", "8");
  AddBuilding(c, 0x1, "MARINA", "B.L.D.G.");
  EXPECT_FALSE(p.RuleSGPBuildingToStreet(c, 0, 0));
  EXPECT_EQ(p.CopyCount(), 0u);
}

TEST_F(CandidateRulesStreetBuildingTest, SingaporeBuildingNamesTheBareStreet) {
  RuleProbe p(Arguments(Country::kSGP, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "", "8");
  AddBuilding(c, 0x1, "MARINA BOULEVARD");
  // A nonzero digit is set beforehand so that the reset is visible: the copy must read 0 while the
  // source keeps its 5.
  c.statusCodes.SetDigit2(3, 5);
  EXPECT_FALSE(p.RuleSGPBuildingToStreet(c, 0, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.buildingEntries.Count(), 0u);
  EXPECT_NE(S(copy.GetStreetElementList(0, 2)).find("MARINA BOULEVARD"), std::string::npos);
  EXPECT_EQ(S(copy.GetStreetPartElementList(0, 0, 0)), "8");
  EXPECT_EQ(copy.statusCodes.GetDigit2(3), 0);
  EXPECT_EQ(c.statusCodes.GetDigit2(3), 5);
}

// A letter is as harmless as the hyphen, so 12A stays a house number; it takes a character such as
// the slash in 12/14 to make the number a building name.
TEST_F(CandidateRulesStreetBuildingTest, NumberToBuildingOnlyForNumbersWithOtherCharacters) {
  const struct {
    std::int32_t country;
    const char* number;
    std::uint16_t options;
    bool copied;
  } cases[] = {
      {Country::kGBR, "12-14", 0, false},   // the hyphen does not count
      {Country::kGBR, "12A", 0, false},
      {Country::kGBR, "12/14", 0, true},
      {Country::kGBR, "12/14", 0x10, false},  // the option keeps it a number
      {Country::kCZE, "1234", 0, true},       // any number in CZE
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    // The option belongs to the probe and must be set before the rule is called: 12/14 is copied
    // with 0 and left alone with 0x10.
    p.m_ui16CandidateRules = k.options;
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "HIGH STREET", k.number);
    EXPECT_FALSE(p.RuleStreetNumberToBuilding(c, 0));
    ASSERT_EQ(p.CopyCount(), k.copied ? 1u : 0u) << k.number;
    if (!k.copied) continue;
    CandidateRecord& copy = p.Copy(0);
    ASSERT_EQ(copy.buildingEntries.Count(), 1u);
    // Level bit 0x1 together with 0x40; comparing the whole flags checks both, which
    // GetBuildingLevel would not show.
    EXPECT_EQ(copy.GetBuildingLevelFlags(0), 0x41u);
    EXPECT_EQ(S(copy.GetBuildingElementList(0, 1)), k.number);
    // The number has moved, not doubled: the street keeps no part.
    EXPECT_EQ(copy.GetStreetPartCount(0), 0u);
  }
}

// Copy 0 comes from the number 12, copy 1 from the unit. The second starts again from the source,
// so its street still has the number and only the unit entry is gone.
TEST_F(CandidateRulesStreetBuildingTest, CzechUnitBecomesTheBuildingAfterTheNumberCopy) {
  RuleProbe p(Arguments(Country::kCZE, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "NA PRIKOPE", "12");
  const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
  c.SetSubBuildingElementListText(u, 1, T("BLOK C"));
  EXPECT_FALSE(p.RuleStreetNumberToBuilding(c, 0));
  ASSERT_EQ(p.CopyCount(), 2u);
  EXPECT_EQ(p.Copy(1).subBuildingEntries.Count(), 0u);
  ASSERT_EQ(p.Copy(1).buildingEntries.Count(), 1u);
  EXPECT_EQ(p.Copy(1).GetStreetPartCount(0), 1u);
}

// One number gives two rival readings, a unit of its own in copy 0 and the number of ROSE HOUSE in
// copy 1. The street loses it in both.
TEST_F(CandidateRulesStreetBuildingTest, NumberToUnitFirstThenToTheBuilding) {
  RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "HIGH STREET", "4");
  AddBuilding(c, 0x1, "ROSE HOUSE");
  EXPECT_FALSE(p.RuleStreetNumberToSubBuilding(c, 0));
  ASSERT_EQ(p.CopyCount(), 2u);
  CandidateRecord& unit = p.Copy(0);
  ASSERT_EQ(unit.subBuildingEntries.Count(), 1u);
  EXPECT_EQ(unit.GetSubBuildingLevel(0), 1u);
  EXPECT_EQ(unit.GetStreetPartCount(0), 0u);
  CandidateRecord& building = p.Copy(1);
  EXPECT_EQ(building.subBuildingEntries.Count(), 0u);
  EXPECT_EQ(building.GetBuildingPartCount(0), 1u);
  EXPECT_EQ(building.GetStreetPartCount(0), 0u);

  // This number part exists but holds only blanks, so counting parts is not enough to decide; the
  // rule has to look at the text. The two copies counted below are those of the first candidate.
  CandidateRecord& blank = p.NewCandidate();
  AddStreet(blank, 0x1, "HIGH STREET", "  ");
  blank.m_aui64RuleSets[1] = 1;
  EXPECT_FALSE(p.RuleStreetNumberToSubBuilding(blank, 0));
  EXPECT_EQ(p.CopyCount(), 2u);
}

TEST_F(CandidateRulesStreetBuildingTest, AustralianStreetsWithAndWithoutNumber) {
  RuleProbe p(Arguments(Country::kAUS, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "GEORGE STREET", "12");
  AddStreet(c, 0x2, "ROSE COURT", "");
  // The numbered street is no building while the other has no number.
  EXPECT_FALSE(p.RuleAUSStreetToBuilding(c, 0, 1, 3));
  EXPECT_EQ(p.CopyCount(), 0u);
  // The refused call leaves the source active, so the same candidate can serve the call with the
  // street roles exchanged.
  EXPECT_TRUE(c.IsActive());
  EXPECT_FALSE(p.RuleAUSStreetToBuilding(c, 1, 0, 4));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_FALSE(c.IsActive());
  CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.streetEntries.Count(), 1u);
  EXPECT_EQ(S(copy.GetStreetElementList(0, 2)), "GEORGE STREET");
  EXPECT_EQ(copy.GetStreetLevel(0), 1u);
  ASSERT_EQ(copy.buildingEntries.Count(), 1u);
  EXPECT_EQ(S(copy.GetBuildingElementList(0, 1)), "ROSE COURT");
  // The 4 is the last argument of the successful call, passed through to the new building.
  EXPECT_EQ(copy.buildingEntries.At(0).fields.token1, 4);
}

// Taking the middle one of three buildings shows the renumbering: THREE moves from level 3 to
// level 2, and SANDTON becomes a second-level locality although there is no first-level one.
TEST_F(CandidateRulesStreetBuildingTest, SouthAfricanBuildingBecomesTheSuburb) {
  RuleProbe p(Arguments(Country::kZAF, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddBuilding(c, 0x1, "ONE");
  AddBuilding(c, 0x2, "SANDTON");
  AddBuilding(c, 0x4, "THREE");
  EXPECT_FALSE(p.RuleZAFBuildingToLocality(c, 1));
  ASSERT_EQ(p.CopyCount(), 1u);
  CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.buildingEntries.Count(), 2u);
  EXPECT_EQ(copy.GetBuildingLevel(0), 1u);
  EXPECT_EQ(copy.GetBuildingLevel(1), 2u);
  ASSERT_EQ(copy.localityEntries.Count(), 1u);
  EXPECT_EQ(copy.GetLocalityLevelFlags(0), 0x42u);
  EXPECT_EQ(S(copy.GetLocalityElementList(0, 1)), "SANDTON");
}

}  // namespace
}  // namespace QV
