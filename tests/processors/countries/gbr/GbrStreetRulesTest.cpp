// British rules for street entries, each on a depth-5 candidate so that
// its copies stay as the rule made them.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Runs the British rules that change a candidate's street entries: moving them between levels 1
// and 2, handing a house number to another entry, or reading a street as a building, a locality or
// an organisation. The levels are set through the flags 0x1 and 0x2 when a street is added. The
// rules called here answer false, so the tests look at the copies on the probe and, in places, at
// the source's active flag. Some rules make several copies, and their order is part of what is
// checked, because each copy is read by its index. A fresh probe starts the count of copies again.
class GbrStreetRulesTest : public GbrTest {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    p = Make(6);
  }
  static std::string Text(const ElementItemList& list) { return Narrow(list.JoinText()); }
  std::unique_ptr<GbrProbe> p;
};

// A digit in the street's own name stops the rule, so 2ND AVENUE makes no copy although it carries
// the number 12/3.
TEST_F(GbrStreetRulesTest, NumberedStreetGoesToLevelTwo) {
  CandidateRecord& digits = p->AddSearchCandidate();
  AddStreetNumber(digits, AddStreet(digits, 0x1, "2ND AVENUE"), "12/3");
  EXPECT_FALSE(p->DemoteNumberedStreet(digits, 0));
  EXPECT_EQ(p->CopyCount(), 0u);

  // This candidate can share the probe because the first one left no copy, so Copy(0) must come
  // from this call.
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreetNumber(c, AddStreet(c, 0x1, "HIGH STREET"), "12/3");
  EXPECT_FALSE(p->DemoteNumberedStreet(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetStreetCount(), 2u);
  EXPECT_EQ(copy.GetStreetLevel(0), 1u);
  // The level-1 entry stays at index 0 with an empty name; the name and the number move together
  // to a new entry at index 1.
  EXPECT_EQ(StreetName(copy, 0), "");
  EXPECT_EQ(StreetName(copy, 1), "HIGH STREET");
  EXPECT_EQ(StreetNumber(copy, 1), "12/3");
}

TEST_F(GbrStreetRulesTest, NumberToTheOnlyBuildingAboveLevelFive) {
  struct Case {
    std::uint16_t level;
    const char* building;
    std::uint64_t copies;
  };
  // The first copy is the plain demotion, made in all three rows. The second needs both a probe
  // made with 6 and a building without a number of its own: 5 MILL HOUSE stops it, and so does a
  // probe made with 5.
  for (const Case k : {Case{6, "MILL HOUSE", 2}, Case{6, "5 MILL HOUSE", 1}, Case{5, "MILL HOUSE", 1}}) {
    SCOPED_TRACE(k.building);
    p = Make(k.level);
    CandidateRecord& c = p->AddSearchCandidate();
    AddStreetNumber(c, AddStreet(c, 0x1, "HIGH STREET"), "12");
    AddBuilding(c, 0x1, k.building);
    EXPECT_FALSE(p->DemoteNumberedStreet(c, 0));
    ASSERT_EQ(p->CopyCount(), k.copies);
    if (k.copies == 2) {
      // The number is moved, not doubled: 12 becomes a part of the building and the street keeps
      // no part.
      EXPECT_EQ(Text(p->Copy(1).GetBuildingPartElementList(0, 0, 0)), "12");
      EXPECT_EQ(p->Copy(1).GetStreetPartCount(0), 0u);
    }
  }
}

// A first street with neither name nor number is not worth keeping at the lower level, so the swap
// leaves HIGH STREET alone, now at index 0 and level 1.
TEST_F(GbrStreetRulesTest, SwappedLevelsDropABareFirstStreet) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "");
  AddStreetNumber(c, AddStreet(c, 0x2, "HIGH STREET"), "12");
  EXPECT_FALSE(p->SwapStreetLevels(c, 0, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  EXPECT_EQ(StreetName(copy, 0), "HIGH STREET");
  EXPECT_EQ(copy.GetStreetLevel(0), 1u);
  // The swap is also recorded in the second status codes, where places 6 and 7 both read 7.
  EXPECT_EQ(copy.m_secondStatusCodes.GetDigit2(6), 7);
  EXPECT_EQ(copy.m_secondStatusCodes.GetDigit2(7), 7);
}

// When both streets have names and only the second has a number, the rule cannot tell which street
// owns it and offers three readings.
TEST_F(GbrStreetRulesTest, SwappedLevelsMoveTheOneHouseNumber) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "MILL LANE");
  AddStreetNumber(c, AddStreet(c, 0x2, "HIGH STREET"), "12");
  EXPECT_FALSE(p->SwapStreetLevels(c, 0, 1));
  // Swapped; swapped with the number on MILL LANE; kept with it there.
  ASSERT_EQ(p->CopyCount(), 3u);
  // Swapping changes the levels and not the indexes: MILL LANE is still index 0 but now level 2.
  // It has taken 12 from HIGH STREET, which is left without parts.
  EXPECT_EQ(StreetNumber(p->Copy(1), 0), "12");
  EXPECT_EQ(p->Copy(1).GetStreetPartCount(1), 0u);
  EXPECT_EQ(p->Copy(1).GetStreetLevel(0), 2u);
  EXPECT_EQ(StreetNumber(p->Copy(2), 0), "12");
  // The levels are as they were and only the number has moved; this reading is marked at place 8
  // of the status codes.
  EXPECT_EQ(p->Copy(2).GetStreetLevel(0), 1u);
  EXPECT_EQ(p->Copy(2).m_secondStatusCodes.GetDigit2(8), 7);
}

// MILL in the middle cuts the second street in three: OLD becomes the building's name in list 1,
// MILL its type word in list 3, and COURT stays as the street. The first street leaves as an
// organisation, so COURT moves up to level 1.
TEST_F(GbrStreetRulesTest, BuildingWordInsideTheSecondStreet) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "ACME TRADING", 1, 3);
  AddStreet(c, 0x2, "OLD MILL COURT", 1, 2);
  EXPECT_FALSE(p->SplitBuildingFromSecondStreet(c, 0, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  EXPECT_EQ(Text(copy.GetBuildingElementList(0, 1)), "OLD");
  EXPECT_EQ(Text(copy.GetBuildingElementList(0, 3)), "MILL");
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  EXPECT_EQ(StreetName(copy, 0), "COURT");
  EXPECT_EQ(copy.GetStreetLevel(0), 1u);
  ASSERT_EQ(copy.GetOrganizationCount(), 1u);
  EXPECT_EQ(Text(copy.GetOrganizationElementList(0, 1)), "ACME TRADING");

  // A building word in the last position is never found.
  p = Make(6);
  CandidateRecord& last = p->AddSearchCandidate();
  AddStreet(last, 0x1, "ACME TRADING");
  // MILL is the word that caused the split above, but here nothing follows it that could remain as
  // the street.
  AddStreet(last, 0x2, "ROSE MILL");
  EXPECT_FALSE(p->SplitBuildingFromSecondStreet(last, 0, 1));
  EXPECT_EQ(p->CopyCount(), 0u);
}

// The answer does not tell whether the rule did anything: ANCOATS has moved from the streets to
// the localities in an active copy, and the call still says false.
TEST_F(GbrStreetRulesTest, StreetAsALocalityAlwaysAnswersFalse) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "ANCOATS");
  EXPECT_FALSE(p->MoveStreetToLocality(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(copy.GetStreetCount(), 0u);
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  EXPECT_EQ(copy.GetLocalityLevelFlags(0), 0x42u);
  EXPECT_NE(copy.m_bActive, 0);
}

TEST_F(GbrStreetRulesTest, StreetReadAsABuilding) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "THE LINDENS");
  EXPECT_FALSE(p->ReadStreetAsBuilding(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetStreetCount(), 0u);
  EXPECT_EQ(p->Copy(0).GetBuildingCount(), 1u);

  // The probe is replaced because the first call has already left a copy, which would hide the
  // refusal of HIGH STREET.
  p = Make(6);
  CandidateRecord& high = p->AddSearchCandidate();
  AddStreet(high, 0x1, "HIGH STREET");
  EXPECT_FALSE(p->ReadStreetAsBuilding(high, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
}

// Only the index of the second street is passed. ACME TRADING takes the organisation reading, and
// the first street stays in place.
TEST_F(GbrStreetRulesTest, SecondStreetAsBuildingOrOrganisation) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "HIGH STREET");
  AddStreet(c, 0x2, "ACME TRADING");
  EXPECT_FALSE(p->ReadSecondStreetAsBuildingOrOrganization(c, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetOrganizationCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetStreetCount(), 1u);
}

}  // namespace
}  // namespace QV::ProcessorTesting

namespace QV::ProcessorTesting {
namespace {

TEST_F(GbrStreetRulesTest, OneOfTwoStreetsReadAsTheBuilding) {
  // The numbered level-1 street and a second street without a number: the
  // first is the building with its number under the second street, then the
  // building without it, the number going to the street.
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreetNumber(c, AddStreet(c, 0x1, "HIGH STREET"), "12");
  AddStreet(c, 0x2, "MILL LANE");
  EXPECT_FALSE(p->ReadOneOfTwoStreetsAsBuilding(c, 0, 1));
  ASSERT_EQ(p->CopyCount(), 2u);
  // Both copies agree on everything except the place of the number, so the common part is checked
  // in a loop. MILL LANE, added second at level 2, ends at index 0 and level 1.
  for (std::uint64_t i = 0; i < 2; ++i) {
    const CandidateRecord& copy = p->Copy(i);
    ASSERT_EQ(copy.GetStreetCount(), 1u) << i;
    EXPECT_EQ(StreetName(copy, 0), "MILL LANE") << i;
    EXPECT_EQ(copy.GetStreetLevel(0), 1u) << i;
    ASSERT_EQ(copy.GetBuildingCount(), 1u) << i;
    EXPECT_EQ(Text(copy.GetBuildingElementList(0, 1)), "HIGH STREET") << i;
  }
  EXPECT_EQ(Text(p->Copy(0).GetBuildingPartElementList(0, 0, 0)), "12");
  // Each copy holds 12 in one place only, so both the entry that has it and the one that must not
  // are checked.
  EXPECT_EQ(StreetNumber(p->Copy(0), 0), "");
  EXPECT_EQ(p->Copy(1).GetBuildingPartCount(0), 0u);
  EXPECT_EQ(StreetNumber(p->Copy(1), 0), "12");
  EXPECT_NE(c.m_bActive, 0);
}

TEST_F(GbrStreetRulesTest, AHouseBesideAStreetRetiresTheTwoStreetReading) {
  // A first street typed as a house (ROSE HOUSE) before a STREET or ROAD:
  // after the two building readings the source is retired; before another
  // street type it stays.
  struct Case {
    const char* type;
    bool retired;
  };
  for (const Case k : {Case{"STREET", true}, Case{"ROAD", true}, Case{"LANE", false}}) {
    p = Make(6);
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s1 = AddStreet(c, 0x1, "ROSE");
    // The type stands in list 4 and not in the name, so the rule has to look there to see a house.
    c.SetStreetElementListText(s1, 4, T("HOUSE"));
    const std::uint64_t s2 = AddStreet(c, 0x2, "HIGH");
    c.SetStreetElementListText(s2, 4, T(k.type));
    // The flag is set by hand so that a zero after the call can only come from the rule.
    c.m_bActive = 1;
    EXPECT_FALSE(p->ReadOneOfTwoStreetsAsBuilding(c, s1, s2)) << k.type;
    // The type of the second street decides only about the source; the two copies are made in all
    // three cases.
    EXPECT_EQ(p->CopyCount(), 2u) << k.type;
    EXPECT_EQ(c.m_bActive == 0, k.retired) << k.type;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
