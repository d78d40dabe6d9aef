// British rules for buildings and sub-buildings, each on a depth-5
// candidate so that its copies stay as the rule made them.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Each test gives one rule a candidate with a few buildings, sub-buildings or streets and checks
// the copies that the rule adds to the processor. SetUp makes a processor of version 6; a test
// that needs version 5, or a copy count starting again at zero, replaces p and then adds new
// candidates to it. The rules return false here whether or not they made copies, so the result has
// to be read from CopyCount, from the copies and, for some rules, from the candidate itself.
class GbrBuildingRulesTest : public GbrTest {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    p = Make(6);
  }
  CandidateRecord& NumberedBuilding(const char* name, const char* number) {
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t b = AddBuilding(c, 0x1, name);
    // The number goes into list 0 of a new building part, not into the name. AddBuildingPart runs
    // inside the argument list and its result is the part's index.
    c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, T(number));
    return c;
  }
  static std::string Text(const ElementItemList& list) { return Narrow(list.JoinText()); }

  std::unique_ptr<GbrProbe> p;
};

TEST_F(GbrBuildingRulesTest, NumberedBuildingAsFlatHouseNumberOrHall) {
  CandidateRecord& campus = NumberedBuilding("CAMPUS", "5");
  EXPECT_FALSE(p->ReadNumberedBuilding(campus, 0));
  // Copies are counted per processor, not per candidate. Since CAMPUS makes none, the hall's
  // copies below start at index 0.
  EXPECT_EQ(p->CopyCount(), 0u);

  CandidateRecord& hall = NumberedBuilding("KINGS HALL", "5");
  EXPECT_FALSE(p->ReadNumberedBuilding(hall, 0));
  // The copies come in a fixed order, which the indexes below rely on: flat, house number, then
  // hall as sub-building.
  ASSERT_EQ(p->CopyCount(), 3u);
  // A flat numbered 5 (level 6: the number parts move).
  const CandidateRecord& flat = p->Copy(0);
  ASSERT_EQ(flat.GetSubBuildingCount(), 1u);
  // The building's level 0x1 with 0x40 added gives 0x41.
  EXPECT_EQ(flat.GetSubBuildingLevelFlags(0), 0x41u);
  EXPECT_EQ(Text(flat.GetSubBuildingPartElementList(0, 0, 0)), "5");
  // House number 5 of a new street.
  const CandidateRecord& house = p->Copy(1);
  ASSERT_EQ(house.GetStreetCount(), 1u);
  EXPECT_EQ(StreetNumber(house, 0), "5");
  EXPECT_EQ(house.m_secondStatusCodes.GetDigit2(8), 4);
  // The hall as a sub-building.
  EXPECT_EQ(p->Copy(2).GetBuildingCount(), 0u);
  EXPECT_EQ(p->Copy(2).GetSubBuildingCount(), 1u);
}

TEST_F(GbrBuildingRulesTest, NumberedBuildingAtLevelFiveKeepsItsSecondPart) {
  p = Make(5);
  CandidateRecord& c = NumberedBuilding("MILL HOUSE", "5");
  // The building is addressed as 0 because the helper returns the candidate and not the index; it
  // is the only building there.
  c.SetBuildingPartElementListText(0, c.AddBuildingPart(0), 0, T("7"));
  EXPECT_FALSE(p->ReadNumberedBuilding(c, 0));
  ASSERT_GE(p->CopyCount(), 1u);
  const CandidateRecord& flat = p->Copy(0);
  // At version 5 the number becomes the sub-building's text in list 1, where version 6 moves it as
  // a part.
  EXPECT_EQ(Text(flat.GetSubBuildingElementList(0, 1)), "5");
  // The building started with the parts 5 and 7. Only the first is taken, so 7 moves up to index
  // 0.
  ASSERT_EQ(flat.GetBuildingPartCount(0), 1u);
  EXPECT_EQ(Text(flat.GetBuildingPartElementList(0, 0, 0)), "7");
}

TEST_F(GbrBuildingRulesTest, CottageBecomesASubBuilding) {
  CandidateRecord& c = NumberedBuilding("ROSE COTTAGE", "5");
  AddStreet(c, 0x1, "HIGH STREET");
  EXPECT_FALSE(p->ReadBuildingAsSubBuilding(c, 0, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(copy.GetBuildingCount(), 0u);
  ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
  // The building's attribute 16 keeps the sub-building's mark clear.
  EXPECT_EQ(copy.GetSubBuildingAttr1(0), 0u);

  // The first half left one copy behind, so a new processor is needed for the count of 0 below.
  p = Make(6);
  // COTTAGE with no name in front of it is not turned into a sub-building, though its number and
  // street match the first half.
  CandidateRecord& alone = NumberedBuilding("COTTAGE", "5");
  AddStreet(alone, 0x1, "HIGH STREET");
  EXPECT_FALSE(p->ReadBuildingAsSubBuilding(alone, 0, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(GbrBuildingRulesTest, BuildingNameSplitAtASubBuildingWord) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "HIGH STREET");
  AddBuilding(c, 0x1, "FLAT A ROYAL COURT");
  EXPECT_FALSE(p->ReadBuildingAsSubBuilding(c, 0, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  // Only FLAT is cut off. The A stays with the building name and is not taken as the flat's own
  // letter, which is why list 1 of the sub-building is empty and FLAT stands in list 3.
  EXPECT_EQ(Text(copy.GetBuildingElementList(0, 1)), "A ROYAL COURT");
  ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
  EXPECT_EQ(Text(copy.GetSubBuildingElementList(0, 1)), "");
  EXPECT_EQ(Text(copy.GetSubBuildingElementList(0, 3)), "FLAT");

  // In both names the word after UNIT contains a digit, unlike the A above, and no copy is made.
  for (const char* name : {"UNIT 5 MILL COURT", "UNIT A5"}) {
    p = Make(6);
    CandidateRecord& unit = p->AddSearchCandidate();
    AddStreet(unit, 0x1, "HIGH STREET");
    AddBuilding(unit, 0x1, name);
    EXPECT_FALSE(p->ReadBuildingAsSubBuilding(unit, 0, 0)) << name;
    EXPECT_EQ(p->CopyCount(), 0u) << name;
  }
}

TEST_F(GbrBuildingRulesTest, BuildingBesideARoadIsNotReadAsTheStreet) {
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = AddStreet(c, 0x1, "STATION", 4, 3);
  // The type word ROAD is kept in list 4, apart from the name STATION.
  c.SetStreetElementListText(s, 4, T("ROAD"));
  const std::uint64_t b = AddBuilding(c, 0x1, "MILL HOUSE");
  c.SetBuildingTokenInfo3(b, 4);
  c.SetBuildingTokenInfo1(b, 4);
  EXPECT_FALSE(p->ReadBuildingAsStreet(c, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
  // Elsewhere the building becomes the street, then the street of level 1.
  CandidateRecord& far = p->AddSearchCandidate();
  // This candidate has the same names but no ROAD and no token values on its building, so the
  // refusal above does not come from the names.
  AddStreet(far, 0x1, "STATION", 4, 3);
  AddBuilding(far, 0x1, "MILL HOUSE");
  EXPECT_FALSE(p->ReadBuildingAsStreet(far, 0));
  ASSERT_EQ(p->CopyCount(), 2u);
  // The first copy uses up the building; the second is recognised by its street, which now bears
  // the building's name.
  EXPECT_EQ(p->Copy(0).GetBuildingCount(), 0u);
  EXPECT_EQ(StreetName(p->Copy(1), 0), "MILL HOUSE");
}

TEST_F(GbrBuildingRulesTest, BuildingAndNumberedSubBuildingMergeIntoAStreet) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddBuilding(c, 0x1, "MILL LANE");
  const std::uint64_t u = AddSubBuilding(c, 0x1, "ROSE");
  c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, T("3"));
  EXPECT_FALSE(p->MergeBuildingAndSubBuildingIntoStreet(c, 0, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(c.m_bActive, 0);  // LANE is a street type
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  // The sub-building's text goes in front of the building's: ROSE and MILL LANE give ROSE MILL
  // LANE. The last word is then split off as the type, leaving ROSE MILL as the name.
  EXPECT_EQ(StreetName(copy, 0), "ROSE MILL");
  EXPECT_EQ(Text(copy.GetStreetElementList(0, 4)), "LANE");
  EXPECT_EQ(StreetNumber(copy, 0), "3");
  EXPECT_EQ(copy.GetBuildingCount(), 0u);
  EXPECT_EQ(copy.GetSubBuildingCount(), 0u);
}

TEST_F(GbrBuildingRulesTest, SubBuildingEndingUnitIsMarkedOnTheCandidateItself) {
  // The sub-building's text is also entered as an input line; UNIT 4 below gets none and is still
  // read as a building.
  AddFormattedLine(p->Input(), "ROSE B UNIT");
  CandidateRecord& c = p->AddSearchCandidate();
  AddSubBuilding(c, 0x1, "ROSE B UNIT");
  EXPECT_FALSE(p->ReadSubBuildingAsBuilding(c, 0));
  // The mark is set on the candidate passed in, as there is no copy to carry it.
  EXPECT_EQ(c.GetSubBuildingAttr1(0), 0x1000u);
  EXPECT_EQ(p->CopyCount(), 0u);  // ROSE is no building word, UNIT or UNITS

  CandidateRecord& unit = p->AddSearchCandidate();
  AddSubBuilding(unit, 0x1, "UNIT 4");
  EXPECT_FALSE(p->ReadSubBuildingAsBuilding(unit, 0));
  // The first candidate made no copy, so this single one comes from UNIT 4.
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetBuildingCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetSubBuildingCount(), 0u);
}

TEST_F(GbrBuildingRulesTest, TwoBuildingsWithAStreet) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "HIGH STREET");
  AddBuilding(c, 0x1, "FLAT 2");
  AddBuilding(c, 0x2, "MILL HOUSE");
  EXPECT_FALSE(p->ResolveTwoBuildings(c, 0, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  // Neither building is dropped: of the two, one stays a building and the other becomes a
  // sub-building.
  EXPECT_EQ(p->Copy(0).GetBuildingCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetSubBuildingCount(), 1u);
}

}  // namespace
}  // namespace QV::ProcessorTesting
