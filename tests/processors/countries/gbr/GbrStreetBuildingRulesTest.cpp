// British rules for streets, buildings and organisations, each on a
// depth-5 candidate so that its copies stay as the rule made them.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Feeds single British rules a candidate whose street entry may really be a building, a
// sub-building, an organisation or leftover text, and checks how the rule splits or moves it. A
// rule reports through the copies it adds to the probe, since the calls here answer false whether
// or not a copy was made. The source candidate stays readable beside its copies, and its active
// flag tells whether the rule has retired it. Copies pile up on a probe, so a test that goes on
// after a copy was made replaces p and then takes a new candidate from it.
class GbrStreetBuildingRulesTest : public GbrTest {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    p = Make(6);
  }
  // The street is the candidate's first, so the rules are called with index 0. A type word goes to
  // element list 4, apart from the name; without one that list is left alone, which lets a test
  // put a type word inside the name instead.
  CandidateRecord& Street(const char* name, const char* type = nullptr) {
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = AddStreet(c, 0x1, name, 1, 3);
    if (type != nullptr) c.SetStreetElementListText(s, 4, T(type));
    return c;
  }
  // Answers "-" for an index past the end, so a missing building fails as a text mismatch and not
  // as a read out of range.
  static std::string Building(const CandidateRecord& r, std::uint64_t b = 0) {
    if (b >= r.GetBuildingCount()) return "-";
    return Narrow(r.GetBuildingElementList(b, 1).JoinText());
  }
  static std::string Unit(const CandidateRecord& r, std::uint64_t u = 0) {
    if (u >= r.GetSubBuildingCount()) return "-";
    return Narrow(r.GetSubBuildingElementList(u, 1).JoinText());
  }

  std::unique_ptr<GbrProbe> p;
};

TEST_F(GbrStreetBuildingRulesTest, StreetTypedAsABuildingBecomesABuilding) {
  struct Case {
    const char* name;
    const char* type;
    bool moved;
  };
  // The sign of a building may lie in the name or in the type: RIVERSIDE moves with no type at
  // all, while ROSE moves with HOUSE and stays with ROAD.
  for (const Case k : {Case{"RIVERSIDE", nullptr, true}, Case{"ROSE", "EST", true},
                       Case{"ROSE", "SANDS", true}, Case{"ROSE", "COTTAGES", true},
                       Case{"ROSE", "HOUSE", true}, Case{"ROSE", "ROAD", false},
                       Case{"HIGH STREET", nullptr, false}}) {
    // The trace shows the name only, so the five ROSE rows look alike in a failure message.
    SCOPED_TRACE(k.name);
    p = Make(6);
    CandidateRecord& c = Street(k.name, k.type);
    EXPECT_FALSE(p->MoveStreetToBuildingByType(c, 0));
    ASSERT_EQ(p->CopyCount(), k.moved ? 1u : 0u);
    if (k.moved) {
      EXPECT_EQ(p->Copy(0).GetStreetCount(), 0u);
      EXPECT_EQ(p->Copy(0).GetBuildingCount(), 1u);
    }
  }
}

// HANGAR takes exactly one following word with it. From HANGAR 5 NORTH SIDE the building gets
// HANGAR 5, and NORTH SIDE goes to the residue, not back to the street.
TEST_F(GbrStreetBuildingRulesTest, HangarWithItsNumberSplitsOff) {
  CandidateRecord& c = Street("HANGAR 5 NORTH SIDE");
  EXPECT_FALSE(p->SplitHangarFromStreet(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(Building(copy), "HANGAR 5");
  EXPECT_EQ(copy.GetStreetCount(), 0u);
  EXPECT_EQ(ResidueTexts(copy), "NORTH SIDE");
  EXPECT_EQ(c.m_bActive, 0);  // retired: the second word is a number

  p = Make(6);
  // The second word need not be a number for the split, but without one the source stays active
  // beside its copy.
  CandidateRecord& wing = Street("HANGAR EAST WING");
  EXPECT_FALSE(p->SplitHangarFromStreet(wing, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(Building(p->Copy(0)), "HANGAR EAST");
  EXPECT_NE(wing.m_bActive, 0);

  p = Make(6);
  // With nothing left after the two words there is no split.
  CandidateRecord& alone = Street("HANGAR 5");
  EXPECT_FALSE(p->SplitHangarFromStreet(alone, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(GbrStreetBuildingRulesTest, LeadingTheOfALongName) {
  // Five words: the first two become the sub-building, the other three the building, and no street
  // remains.
  CandidateRecord& c = Street("THE OLD RECTORY MILL LANE");
  EXPECT_FALSE(p->SplitLeadingTheFromStreet(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(Unit(p->Copy(0)), "THE OLD");
  EXPECT_EQ(Building(p->Copy(0)), "RECTORY MILL LANE");
  EXPECT_EQ(p->Copy(0).GetStreetCount(), 0u);

  // Both refusals run on one probe, so the single count of zero at the end covers the two calls.
  p = Make(6);
  CandidateRecord& three = Street("THE OLD RECTORY");
  EXPECT_FALSE(p->SplitLeadingTheFromStreet(three, 0));
  CandidateRecord& typed = Street("THE OLD RECTORY MILL", "LANE");
  EXPECT_FALSE(p->SplitLeadingTheFromStreet(typed, 0));  // more than the name
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(GbrStreetBuildingRulesTest, LongFirstWordBecomesAStreetOfItsOwn) {
  struct Case {
    const char* name;
    bool split;
  };
  // The limit lies between eight and nine letters: ABCDEFGH stays and ABCDEFGHI splits. Length
  // alone is not enough, as the last two rows have the nine-letter word and still make no copy.
  for (const Case k : {Case{"ABCDEFGH STATION ROAD", false}, Case{"ABCDEFGHI STATION ROAD", true},
                       Case{"ABCDEFGHI HOUSE ROAD", false}, Case{"ABCDEFGHI ROADS", false}}) {
    SCOPED_TRACE(k.name);
    p = Make(6);
    CandidateRecord& c = Street(k.name);
    AddStreetNumber(c, 0, "12");
    EXPECT_FALSE(p->SplitLongFirstWordAsStreet(c, 0));
    ASSERT_EQ(p->CopyCount(), k.split ? 1u : 0u);
    if (k.split) {
      const CandidateRecord& copy = p->Copy(0);
      ASSERT_EQ(copy.GetStreetCount(), 2u);
      // The rest of the name keeps index 0 and the long word is appended at index 1. The house
      // number follows the long word, so 12 ends on ABCDEFGHI and not on STATION ROAD.
      EXPECT_EQ(StreetName(copy, 0), "STATION ROAD");
      EXPECT_EQ(StreetName(copy, 1), "ABCDEFGHI");
      EXPECT_EQ(StreetNumber(copy, 1), "12");
    }
  }
}

// A name that opens with the word moves, even in mixed case; one that ends with it stays a street.
TEST_F(GbrStreetBuildingRulesTest, UniversityStreetBecomesAnOrganisation) {
  CandidateRecord& c = Street("University of Leeds");
  EXPECT_FALSE(p->MoveUniversityStreetToOrganization(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetOrganizationCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetStreetCount(), 0u);
  p = Make(6);
  CandidateRecord& last = Street("LEEDS UNIVERSITY");
  EXPECT_FALSE(p->MoveUniversityStreetToOrganization(last, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(GbrStreetBuildingRulesTest, UnitWordInFrontOfTheStreetName) {
  // A unit word is taken when it stands in brackets or runs digit, letter, digit. It leaves the
  // street name and becomes a sub-building.
  for (const char* name : {"(2A) HIGH STREET", "2A1 HIGH STREET"}) {
    SCOPED_TRACE(name);
    p = Make(6);
    CandidateRecord& c = Street(name);
    EXPECT_FALSE(p->SplitUnitWordFromStreet(c, 0));
    ASSERT_EQ(p->CopyCount(), 1u);
    EXPECT_EQ(StreetName(p->Copy(0), 0), "HIGH STREET");
    EXPECT_EQ(p->Copy(0).GetSubBuildingCount(), 1u);
  }
  // Near misses: 2A without its brackets, a plain number, and a mixed word that starts with a
  // letter.
  for (const char* name : {"2A HIGH STREET", "12 HIGH STREET", "A2B HIGH STREET"}) {
    p = Make(6);
    CandidateRecord& c = Street(name);
    EXPECT_FALSE(p->SplitUnitWordFromStreet(c, 0)) << name;
    EXPECT_EQ(p->CopyCount(), 0u) << name;
  }
}

// COURT is taken from the streets and put behind ROSE, so two streets and a building become one
// street and the building ROSE COURT.
TEST_F(GbrStreetBuildingRulesTest, OneWordBuildingMergesWithTheSecondStreet) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "HIGH STREET");
  AddStreet(c, 0x2, "COURT");
  AddBuilding(c, 0x1, "ROSE");
  EXPECT_FALSE(p->MergeBuildingWordWithSecondStreet(c, 0, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(copy.GetStreetCount(), 1u);
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  EXPECT_EQ(Building(copy), "ROSE COURT");
}

TEST_F(GbrStreetBuildingRulesTest, TwoStreetsTwoBuildingsByInputOrder) {
  CandidateRecord& c = p->AddSearchCandidate();
  // The positions run 1 to 4 as ACME, WIDGETS, TRADING, MILL ROAD, so the two buildings enclose
  // the two streets.
  const std::uint64_t b1 = AddBuilding(c, 0x1, "ACME");
  c.SetBuildingTokenInfo1(b1, 1);
  AddStreet(c, 0x1, "WIDGETS", 0, 2);
  AddStreet(c, 0x2, "TRADING", 0, 3);
  const std::uint64_t b2 = AddBuilding(c, 0x2, "MILL ROAD");
  c.SetBuildingTokenInfo1(b2, 4);
  EXPECT_FALSE(p->ReadTwoStreetsTwoBuildings(c, 0, 1, 0, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(copy.GetOrganizationCount(), 2u);
  ASSERT_EQ(copy.GetStreetCount(), 2u);
  // The last entry becomes the first street and the one before it the second, which leaves ACME
  // and WIDGETS for the two organisations. Only the number of organisations is checked, not their
  // texts.
  EXPECT_EQ(StreetName(copy, 0), "MILL ROAD");
  EXPECT_EQ(StreetName(copy, 1), "TRADING");
  EXPECT_EQ(copy.GetBuildingCount(), 0u);
  EXPECT_EQ(c.m_bActive, 0);
}

}  // namespace
}  // namespace QV::ProcessorTesting
