// The candidate record itself: construction, deep copies and the two
// record-wide tests.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using CandidateRecordTest = CandidateFixture;

TEST_F(CandidateRecordTest, AnEmptyCandidateHasNoAddressLines) {
  EXPECT_EQ(c.GetStreetCount() + c.GetLocalityCount() + c.GetContactCount(), 0u);
  EXPECT_FALSE(c.HasAddressLines());
}

TEST_F(CandidateRecordTest, AnyLineKindCountsEvenWithoutText) {
  c.AddFormattedAddressLineEntry(0, 0);  // its text stays empty
  EXPECT_TRUE(c.HasAddressLines());
  for (int kind = 0; kind < 3; ++kind) {
    CandidateRecord other(&allocator);
    if (kind == 0) other.AddRecipientLineEntry(0, 0);
    if (kind == 1) other.AddCountrySpecificLocalityLineEntry(0, 0);
    if (kind == 2) other.AddDeliveryAddressLineEntry(0, 0);
    EXPECT_TRUE(other.HasAddressLines()) << kind;
  }
}

TEST_F(CandidateRecordTest, SameEntryCountsIgnoreContactsAndTexts) {
  CandidateRecord other(&allocator);
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 2, T("MAIN"));
  other.AddStreetEntry(1, 0, 0);
  c.AddContactEntry(1, 0);
  c.AddContactEntry(2, 0);
  c.AddResidueEntry(0, 0);
  EXPECT_TRUE(c.HasSameEntryCounts(other));
  other.AddPostalCodeEntry(1);
  EXPECT_FALSE(c.HasSameEntryCounts(other));
  EXPECT_FALSE(other.HasSameEntryCounts(c));
}

TEST_F(CandidateRecordTest, CopiesAreDeep) {
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 2, T("MAIN ST"));
  c.AddBuildingEntry(1, 0, 0);
  c.SetBuildingElementListText(0, 1, T("TOWER"));
  c.m_bActive = 0;
  c.m_abState[0] = 0x88;
  c.m_abState[5] = 0x10;
  c.m_ui32StatusA = 0x10000;
  c.m_ui32StatusB1 = 0x20000000;
  c.m_ui32StatusB2 = 0x800;
  {
    CandidateRecord copy(&allocator, c);
    EXPECT_EQ(copy.m_bActive, 0);
    EXPECT_EQ(copy.m_abState[0], 0x88);
    EXPECT_EQ(copy.m_abState[5], 0x10);
    EXPECT_EQ(copy.m_ui32StatusA, 0x10000u);
    EXPECT_EQ(copy.m_ui32StatusB1, 0x20000000u);
    EXPECT_EQ(copy.m_ui32StatusB2, 0x800u);
    copy.AddStreetEntry(2, 0, 0);
    copy.ClearBuildingEntry(0);
    copy.SetStreetElementListText(0, 2, T("HIGH ST"));
    EXPECT_EQ(copy.GetStreetCount(), 2u);
  }
  EXPECT_EQ(c.GetStreetCount(), 1u);
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "MAIN ST");
  EXPECT_EQ(S(c.GetBuildingElementList(0, 1)), "TOWER");
}

}  // namespace
}  // namespace QV
