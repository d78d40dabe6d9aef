// Moving an entry of a candidate into the residue.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;
using ProcessorTesting::Narrow;

using CandidateRecordResidueMovesTest = CandidateFixture;

TEST_F(CandidateRecordResidueMovesTest, TheFlagChoosesTheListAndOriginValuesFollow) {
  for (const bool toFirstList : {false, true}) {
    CandidateRecord r(&allocator);
    r.AddProvinceEntry(1);
    r.SetProvinceElementListText(0, 2, T("KENT"));
    r.provinceEntries[0].fields.token1 = 3;
    r.provinceEntries[0].fields.token2 = 4;
    r.provinceEntries[0].fields.token3 = 0x200;
    r.MoveProvinceToResidue(0, toFirstList);
    EXPECT_EQ(r.GetProvinceCount(), 0u);
    ASSERT_EQ(r.GetResidueCount(), 1u);
    EXPECT_EQ(S(r.GetResidueElementList(0, toFirstList ? 0 : 1)), "KENT");
    EXPECT_TRUE(r.GetResidueElementList(0, toFirstList ? 1 : 0).IsEmpty());
    EXPECT_EQ(r.GetResidueLevelFlags(0), 0x80000000u);
    EXPECT_EQ(r.GetResidueAttr1(0), 0u);
    EXPECT_EQ(r.residueEntries[0].fields.token1, 3);
    EXPECT_EQ(r.residueEntries[0].fields.token2, 4);
    EXPECT_EQ(r.residueEntries[0].fields.token3, 0x200u);
  }
}

TEST_F(CandidateRecordResidueMovesTest, AHeldTextIsNotAddedAgainButTheEntryGoes) {
  c.AddResidueEntry(0x80000000u, 0);
  c.SetResidueElementListText(0, 1, T("acme ltd"));
  c.AddOrganizationEntry(1, 0);
  c.SetOrganizationElementListText(0, 1, T("ACME LTD"));
  c.MoveOrganizationToResidue(0, false);
  EXPECT_EQ(c.GetOrganizationCount(), 0u);
  EXPECT_EQ(c.GetResidueCount(), 1u);
}

TEST_F(CandidateRecordResidueMovesTest, LaterEntriesMoveDownOnePlace) {
  c.AddPostalCodeEntry(1);
  c.SetPostalCodeElementListText(0, 3, T("SW1A"));
  c.AddPostalCodeEntry(2);
  c.SetPostalCodeElementListText(1, 3, T("EC1"));
  c.MovePostalCodeToResidue(0, false);
  ASSERT_EQ(c.GetPostalCodeCount(), 1u);
  EXPECT_EQ(S(c.GetPostalCodeElementList(0, 3)), "EC1");
  EXPECT_EQ(S(c.GetResidueElementList(0, 1)), "SW1A");
}

TEST_F(CandidateRecordResidueMovesTest, AnEmptyTextIsAddedOnceAndThenCountsAsHeld) {
  c.AddLocalityEntry(1);
  c.AddLocalityEntry(2);
  c.MoveLocalityToResidue(0, false);
  ASSERT_EQ(c.GetResidueCount(), 1u);
  EXPECT_TRUE(c.GetResidueElementList(0, 1).IsEmpty());
  // The residue entry's empty lists now hold the empty text.
  c.MoveLocalityToResidue(0, false);
  EXPECT_EQ(c.GetResidueCount(), 1u);
  EXPECT_EQ(c.GetLocalityCount(), 0u);
}

TEST_F(CandidateRecordResidueMovesTest, EntriesWithNumbersMoveAsTheirWholeText) {
  // The street, delivery-service, building and sub-building texts carry
  // their numbers; the street's order follows the passed option.
  for (const bool numberFirst : {false, true}) {
    CandidateRecord r(&allocator);
    r.AddStreetEntry(1, 0, 0);
    r.SetStreetElementListText(0, 2, T("HIGH"));
    r.SetStreetElementListText(0, 4, T("STREET"));
    r.AddStreetPart(0, 1, 0);
    r.SetStreetPartElementListText(0, 0, 0, T("12"));
    UniString expected(&allocator);
    r.AddressRecord::GetStreetText(0, expected, true, numberFirst);
    ASSERT_NE(Narrow(expected).find("12"), std::string::npos);
    r.MoveStreetToResidue(0, numberFirst, true);
    EXPECT_EQ(r.GetStreetCount(), 0u);
    EXPECT_EQ(S(r.GetResidueElementList(0, 0)), Narrow(expected));
  }
  c.AddBuildingEntry(1, 0, 0);
  c.SetBuildingElementListText(0, 1, T("ROSE COURT"));
  c.SetBuildingElementListText(0, 6, T("4"));
  c.AddSubBuildingEntry(1, 0, 0);
  c.SetSubBuildingElementListText(0, 1, T("FLAT"));
  c.SetSubBuildingElementListText(0, 4, T("2B"));
  c.AddDeliveryServiceEntry(1);
  c.SetDeliveryServiceElementListText(0, 1, T("PO BOX"));
  c.SetDeliveryServiceElementListText(0, 5, T("77"));
  c.MoveBuildingToResidue(0, false);
  c.MoveSubBuildingToResidue(0, false);
  c.MoveDeliveryServiceToResidue(0, false);
  EXPECT_EQ(c.GetBuildingCount() + c.GetSubBuildingCount() + c.GetDeliveryServiceCount(), 0u);
  ASSERT_EQ(c.GetResidueCount(), 3u);
  EXPECT_EQ(S(c.GetResidueElementList(0, 1)), "ROSE COURT 4");
  EXPECT_EQ(S(c.GetResidueElementList(1, 1)), "2B FLAT");
  EXPECT_EQ(S(c.GetResidueElementList(2, 1)), "PO BOX 77");
}

TEST_F(CandidateRecordResidueMovesTest, AnIndexPastTheCountChangesNothing) {
  c.AddOrganizationEntry(1, 0);
  c.MoveOrganizationToResidue(1, false);
  EXPECT_EQ(c.GetOrganizationCount(), 1u);
  EXPECT_EQ(c.GetResidueCount(), 0u);
}

}  // namespace
}  // namespace QV
