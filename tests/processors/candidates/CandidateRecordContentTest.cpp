// Content tests and clears of candidate entries.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using CandidateRecordContentTest = CandidateFixture;

// A street has a number if it has a part sub-entry or text in list 7. Clearing the parts empties
// both sources, and afterwards a part without text is enough again. An index past the count gives
// false.
TEST_F(CandidateRecordContentTest, NumberPresenceReadsPartsElseListSeven) {
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 7, T("12"));
  EXPECT_TRUE(c.HasStreetContent(0));
  c.ClearStreetParts(0);
  EXPECT_FALSE(c.HasStreetContent(0));
  c.AddStreetPart(0, 0, 0);
  EXPECT_TRUE(c.HasStreetContent(0));
  EXPECT_FALSE(c.HasStreetContent(1));

  // A building number only in its number list 6 does not count.
  c.AddBuildingEntry(1, 0, 0);
  c.SetBuildingElementListText(0, 6, T("5"));
  EXPECT_FALSE(c.HasBuildingContent(0));
  // For a building, list 7 counts where the number list 6 did not, so the street rule cannot be
  // carried over to buildings by analogy.
  c.SetBuildingElementListText(0, 7, T("X"));
  EXPECT_TRUE(c.HasBuildingContent(0));

  c.AddDeliveryServiceEntry(1);
  EXPECT_FALSE(c.HasDeliveryServiceContent(0));
  c.AddDeliveryServicePart(0);
  EXPECT_TRUE(c.HasDeliveryServiceContent(0));
  c.AddSubBuildingEntry(1, 0, 0);
  c.SetSubBuildingElementListText(0, 7, T("X"));
  EXPECT_TRUE(c.HasSubBuildingContent(0));
}

// Lists 0, 1, 7 and 19 do not stop a street from being bare. List 9 does, unless the second
// argument is true, and list 18 does in either case. An entry that does not exist counts as bare.
TEST_F(CandidateRecordContentTest, BareStreetLeavesOutNumberAndLastList) {
  c.AddStreetEntry(1, 0, 0);
  for (int e : {0, 1, 7, 19}) c.SetStreetElementListText(0, e, T("X"));
  EXPECT_TRUE(c.IsStreetEntryBare(0, false));
  c.SetStreetElementListText(0, 9, T("ALT"));
  EXPECT_FALSE(c.IsStreetEntryBare(0, false));
  EXPECT_TRUE(c.IsStreetEntryBare(0, true));
  EXPECT_FALSE(c.AreStreetElementsEmpty(0));  // list 9 lies in 3-10
  c.SetStreetElementListText(0, 18, T("Y"));
  EXPECT_FALSE(c.IsStreetEntryBare(0, true));
  EXPECT_TRUE(c.IsStreetEntryBare(3, false));
}

// Each block first fills lists that the test in question ignores and expects empty, then mostly
// fills one that it covers and expects the answer to change. The ignored lists differ by element,
// so a new list has to be checked for each test separately.
TEST_F(CandidateRecordContentTest, EmptinessTestsCoverTheirListsOnly) {
  c.AddSubBuildingEntry(1, 0, 0);
  for (int e : {0, 4, 7}) c.SetSubBuildingElementListText(0, e, T("X"));
  EXPECT_TRUE(c.AreSubBuildingElementsEmpty(0));
  c.SetSubBuildingElementListText(0, 6, T("X"));
  EXPECT_FALSE(c.AreSubBuildingElementsEmpty(0));

  c.AddBuildingEntry(1, 0, 0);
  for (int e : {0, 6, 9}) c.SetBuildingElementListText(0, e, T("X"));
  EXPECT_TRUE(c.AreBuildingElementsEmpty(0));
  c.SetBuildingElementListText(0, 8, T("X"));
  EXPECT_FALSE(c.AreBuildingElementsEmpty(0));

  c.AddDeliveryServiceEntry(1);
  for (int e : {0, 5, 8}) c.SetDeliveryServiceElementListText(0, e, T("X"));
  EXPECT_TRUE(c.AreDeliveryServiceElementsEmpty(0));

  c.AddOrganizationEntry(1, 0);
  c.SetOrganizationElementListText(0, 7, T("X"));
  EXPECT_TRUE(c.AreOrganizationElementsEmpty(0));
  // Unlike the sub-building and building tests above, the organization test does cover list 0.
  c.SetOrganizationElementListText(0, 0, T("X"));
  EXPECT_FALSE(c.AreOrganizationElementsEmpty(0));

  EXPECT_TRUE(c.IsLocalityEntryEmpty(0));  // no localities at all
  c.AddLocalityEntry(1);
  c.SetLocalityElementListText(0, 1, T("X"));
  c.SetLocalityElementListText(0, 11, T("X"));
  // The two locality tests differ in list 1: the elements test skips it, the entry test counts it.
  // List 11 is left out by both.
  EXPECT_TRUE(c.AreLocalityElementsEmpty(0));
  EXPECT_FALSE(c.IsLocalityEntryEmpty(0));

  c.AddProvinceEntry(1);
  c.SetProvinceElementListText(0, 8, T("X"));
  EXPECT_TRUE(c.IsProvinceEntryEmpty(0));
  c.SetProvinceElementListText(0, 7, T("X"));
  EXPECT_FALSE(c.IsProvinceEntryEmpty(0));
}

// The argument is a bit mask tested against the flag of the localities. With flag 1, mask 2 shares
// no bit and the mark is clear; mask 3 shares bit 1 and it is not. Without localities it is clear.
TEST_F(CandidateRecordContentTest, LocalityMark) {
  EXPECT_TRUE(c.IsLocalityMarkClear(1));
  c.AddLocalityEntry(1);
  c.localityEntries[0].fields.localityFlag = 1;
  EXPECT_TRUE(c.IsLocalityMarkClear(2));
  EXPECT_FALSE(c.IsLocalityMarkClear(3));
}

TEST_F(CandidateRecordContentTest, ClearingKeepsLevelLastListAndParts) {
  c.AddStreetEntry(0x42, 0x40, 0);
  for (int e = 0; e < 20; ++e) c.SetStreetElementListText(0, e, T("X"));
  c.AddStreetPart(0, 0, 0);
  c.SetStreetPartElementListText(0, 0, 0, T("12"));
  c.ClearStreetEntry(0);
  EXPECT_EQ(c.GetStreetLevelFlags(0), 0x42u);
  EXPECT_EQ(c.GetStreetAttr1(0), 0x40u);
  for (int e = 0; e < 19; ++e) EXPECT_TRUE(c.GetStreetElementList(0, e).IsEmpty()) << e;
  EXPECT_EQ(S(c.GetStreetElementList(0, 19)), "X");
  // List 7 is empty by now, so this answer comes from the part sub-entry that the clearing left in
  // place. Whoever wants the number gone as well has to clear the parts separately.
  EXPECT_TRUE(c.HasStreetContent(0));

  c.AddLocalityEntry(1);
  for (int e = 0; e < 12; ++e) c.SetLocalityElementListText(0, e, T("X"));
  // List 11 survives the clearing, and the entry nevertheless counts as empty.
  c.ClearLocalityEntry(0);
  EXPECT_TRUE(c.IsLocalityEntryEmpty(0));
  EXPECT_EQ(S(c.GetLocalityElementList(0, 11)), "X");
}

// Removing the number takes out both parts, with or without text, and empties the number list,
// which is 6 for a building and 5 for a delivery service. The name in list 1 is not touched.
TEST_F(CandidateRecordContentTest, ClearingTheNumberRemovesEveryPart) {
  c.AddBuildingEntry(1, 0, 0);
  c.AddBuildingPart(0);
  c.AddBuildingPart(0);
  c.SetBuildingPartElementListText(0, 1, 4, T("X"));
  c.SetBuildingElementListText(0, 6, T("5"));
  c.SetBuildingElementListText(0, 1, T("TOWER"));
  c.ClearBuildingParts(0);
  EXPECT_EQ(c.GetBuildingPartCount(0), 0u);
  EXPECT_TRUE(c.GetBuildingElementList(0, 6).IsEmpty());
  EXPECT_EQ(S(c.GetBuildingElementList(0, 1)), "TOWER");
  c.AddSubBuildingEntry(1, 0, 0);
  c.AddSubBuildingPart(0);
  c.ClearSubBuildingParts(0);
  EXPECT_EQ(c.GetSubBuildingPartCount(0), 0u);
  c.AddDeliveryServiceEntry(1);
  c.SetDeliveryServiceElementListText(0, 5, T("9"));
  c.ClearDeliveryServiceParts(0);
  EXPECT_TRUE(c.GetDeliveryServiceElementList(0, 5).IsEmpty());
  c.ClearDeliveryServiceParts(5);  // past the count: nothing
}

}  // namespace
}  // namespace QV
