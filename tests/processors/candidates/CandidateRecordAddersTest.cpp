// Adding values to a candidate at the first free level.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using CandidateRecordAddersTest = CandidateFixture;

// AddStreet returns the index of the entry that took the value. The flags combine the level bit
// with the mark 0x40, so level 1 reads 0x41.
TEST_F(CandidateRecordAddersTest, AFirstStreetGoesToLevelOneInListTwo) {
  EXPECT_EQ(c.AddStreet(T("MAIN ST")), 0u);
  EXPECT_EQ(c.GetStreetLevelFlags(0), 0x41u);
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "MAIN ST");
}

// Levels 1 and 3 are taken (flags 1 and 4), so the value goes to level 2. The new entry is still
// appended at the end, which is why index 2 carries level 2 and index order is not level order.
TEST_F(CandidateRecordAddersTest, TheFirstFreeLevelIsFilledNotTheNextOne) {
  c.AddStreetEntry(1, 0, 0);
  c.AddStreetEntry(4, 0, 0);
  EXPECT_EQ(c.AddStreet(T("HIGH ST")), 2u);
  EXPECT_EQ(c.GetStreetLevelFlags(2), 0x42u);
  // An entry on levels 1 and 2 holds both.
  CandidateRecord r(&allocator);
  // Flags 3 set the bits of levels 1 and 2 in one entry. The first free bit is then 0x4, which
  // with the mark gives 0x44.
  r.AddStreetEntry(3, 0, 0);
  EXPECT_EQ(r.AddStreet(T("X")), 1u);
  EXPECT_EQ(r.GetStreetLevelFlags(1), 0x44u);
  // Full: the value joins list 4 of the level-3 street.
  EXPECT_EQ(r.AddStreet(T("Y")), 1u);
  EXPECT_EQ(S(r.GetStreetElementList(1, 4)), "Y");
  EXPECT_EQ(S(r.GetStreetElementList(1, 2)), "X");
}

// With three levels taken, no entry is added. The text goes into list 3 of the level-3 building,
// joined by a space to what is there; an empty list gets no leading space.
TEST_F(CandidateRecordAddersTest, AFullBuildingListAppendsToTheThirdLevel) {
  for (std::uint32_t f : {1u, 2u, 4u}) c.AddBuildingEntry(f, 0, 0);
  c.SetBuildingElementListText(2, 3, T("NORTH"));
  EXPECT_EQ(c.AddBuilding(T("WING B"), 0, 0), 2u);
  EXPECT_EQ(c.GetBuildingCount(), 3u);
  EXPECT_EQ(S(c.GetBuildingElementList(2, 3)), "NORTH WING B");
  CandidateRecord r(&allocator);
  for (std::uint32_t f : {1u, 2u, 4u}) r.AddBuildingEntry(f, 0, 0);
  r.AddBuilding(T("WING B"), 0, 0);
  EXPECT_EQ(S(r.GetBuildingElementList(2, 3)), "WING B");
}

// Level k+1 has bit 1 << k, so the sixth locality reads 0x40 | 0x20 = 0x60. A seventh value is
// joined to list 1 of the sixth entry, the same list that holds its name, whereas a street
// overflows into a separate list.
TEST_F(CandidateRecordAddersTest, LocalitiesFillSixLevels) {
  const std::uint32_t expected[] = {0x41, 0x42, 0x44, 0x48, 0x50, 0x60};
  for (std::uint64_t k = 0; k < 6; ++k) {
    EXPECT_EQ(c.AddLocality(T("TOWN"), 0), k);
    EXPECT_EQ(c.GetLocalityLevelFlags(k), expected[k]);
  }
  EXPECT_EQ(c.AddLocality(T("MORE"), 0), 5u);
  EXPECT_EQ(S(c.GetLocalityElementList(5, 1)), "TOWN MORE");
}

TEST_F(CandidateRecordAddersTest, ListsAndMarksOfEveryElement) {
  c.AddDeliveryServiceEntry(1);
  c.AddDeliveryServiceEntry(2);
  EXPECT_EQ(c.AddDeliveryService(T("PO BOX")), 2u);
  EXPECT_EQ(c.deliveryServiceEntries[2].fields.levelFlags, 0x44u);
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(2, 1)), "PO BOX");

  EXPECT_EQ(c.AddRecipientEntry(T("SMITH"), 0), 0u);
  EXPECT_EQ(c.AddRecipientEntry(T("JONES"), 0), 1u);
  // Contacts and organizations use the mark 8 instead of 0x40: 8 | 1 = 9, 8 | 2 = 10 and 8 | 4 =
  // 12.
  EXPECT_EQ(c.GetContactLevelFlags(0), 9u);
  EXPECT_EQ(c.GetContactLevelFlags(1), 10u);
  EXPECT_EQ(S(c.GetContactElementList(1, 1)), "JONES");

  for (int k = 0; k < 3; ++k) c.AddOrganization(T("ACME"), 0);
  EXPECT_EQ(c.GetOrganizationLevelFlags(2), 12u);
  // The fourth organization finds no free level and lands in list 3 of the third entry, whose name
  // in list 1 stays as it was.
  c.AddOrganization(T("LTD"), 0);
  EXPECT_EQ(S(c.GetOrganizationElementList(2, 3)), "LTD");
  EXPECT_EQ(S(c.GetOrganizationElementList(2, 1)), "ACME");

  EXPECT_EQ(c.AddSubBuilding(T("FLAT 1"), 0), 0u);
  EXPECT_EQ(c.GetSubBuildingLevelFlags(0), 0x41u);
  EXPECT_EQ(S(c.GetSubBuildingElementList(0, 1)), "FLAT 1");
}

// An origin value follows the text to the entry that takes it, also when the text is merely
// appended. Zero means that there is nothing to store and must not overwrite an earlier value.
TEST_F(CandidateRecordAddersTest, OriginValuesOtherThanZeroAreStored) {
  const std::uint64_t b = c.AddBuilding(T("TOWER"), 7, 8);
  EXPECT_EQ(c.GetBuildingTokenInfo1(b), 7);
  EXPECT_EQ(c.GetBuildingTokenInfo2(b), 8);
  const std::uint64_t o = c.AddOrganization(T("ACME"), 5);
  c.AddOrganization(T("X"), 0);
  c.AddOrganization(T("Y"), 0);
  c.AddOrganization(T("Z"), 0);  // appended; origin 0 leaves it alone
  EXPECT_EQ(c.GetOrganizationTokenInfo1(o), 5);
  c.AddOrganization(T("W"), 9);  // appended to the level-3 entry
  EXPECT_EQ(c.GetOrganizationTokenInfo1(2), 9);
  EXPECT_EQ(c.GetSubBuildingTokenInfo1(c.AddSubBuilding(T("F"), 3)), 3);
  EXPECT_EQ(c.GetLocalityTokenInfo1(c.AddLocality(T("L"), 4)), 4);
  EXPECT_EQ(c.GetContactTokenInfo1(c.AddRecipientEntry(T("R"), 6)), 6);
}

}  // namespace
}  // namespace QV
