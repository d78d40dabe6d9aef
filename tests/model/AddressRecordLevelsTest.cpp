// AddressRecord levels: level flags of an index, finding and counting
// entries by level mask, level numbers and the entry of the lowest level.

#include <gtest/gtest.h>

#include <memory>

#include "model/AddressRecord.h"
#include "model/RecordConstants.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

// Tests how level flags, level numbers and entry indexes map onto one another. A flag word holds
// one bit per level, searches take a mask of such bits and return an index, and 255 stands for no
// match or no level. The lowest-level searches differ by returning 0 when nothing has a level, so
// their result alone does not prove that one exists. Searches run over the stored entries, even
// those above the reported count.
class LevelTest : public QV::ModelTesting::RecordFixture {};

TEST(LevelFlags, OfIndex) {
  std::uint32_t f = 99;
  // Index i gives bit i up to 32, and higher indexes stay at that value.
  const std::uint32_t six[] = {1, 2, 4, 8, 16, 32, 32, 32, 32, 32};
  for (std::uint64_t i = 0; i < 10; ++i) {
    AddressRecord::LevelFlagForIndex6A(i, f);
    EXPECT_EQ(f, six[i]);
  }
  AddressRecord::LevelFlagForIndex6E(UINT64_MAX, f);
  EXPECT_EQ(f, 32u);
  // The three-level variant stops at 4, so index 3 gives the same flag as index 2 would.
  AddressRecord::LevelFlagForIndex3B(3, f);
  EXPECT_EQ(f, 4u);
  AddressRecord::LevelFlagForIndex3D(1, f);
  EXPECT_EQ(f, 2u);
  AddressRecord::NoLevelFlags(f);
  EXPECT_EQ(f, 0u);
}

TEST_F(LevelTest, StreetMatchingRules) {
  for (std::uint32_t flags : {0x2u, 0x1u, 0x0u, 0x3u}) r.AddStreetEntry(flags, 0, 0);
  r.SetStreetElementListText(1, 2, Make(u"First"));
  // A match needs one shared bit, also with exact set: mask 0x3 finds entry 0 with 0x2, not entry
  // 3 with 0x3. A zero mask finds entry 2, which has no flags.
  struct Case {
    std::uint32_t mask;
    bool exact;
    std::uint64_t expected;
  } cases[] = {{0x1, false, 1}, {0x1, true, 1}, {0x3, true, 0},
               {0x4, false, 255}, {0, false, 2}, {0, true, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(r.FindStreetEntryByLevel(c.mask, c.exact), c.expected) << c.mask << c.exact;
  }
  EXPECT_EQ(r.FindStreetEntryOfLowestLevel(), 1u);
  // Flags 0x3 name two levels, and the lower one is reported.
  EXPECT_EQ(r.GetStreetLevel(3), 1u);
  EXPECT_EQ(r.GetStreetLevel(2), 255u);
  EXPECT_EQ(r.GetStreetLevel(4), 255u);
  EXPECT_EQ(r.CountStreetEntriesByLevel(0x3), 3u);
  EXPECT_EQ(r.CountStreetEntriesByLevel(0), 0u);
  EXPECT_EQ(Text(r.FindStreetElementListByLevel(0x1, 2, true).JoinText()), u"First");
  // A failed search returns the shared empty list and not the spare entry's, so the address is
  // compared.
  EXPECT_EQ(&r.FindStreetElementListByLevel(0x10, 2, false), &EmptyElementItemList());
}

TEST_F(LevelTest, LocalityZeroMaskNeedsExact) {
  for (std::uint32_t flags : {0x2u, 0x1u, 0x0u, 0x3u}) r.AddLocalityEntry(flags);
  // Unlike Street, Locality ignores a zero mask unless exact is set, and then finds the entry
  // without flags.
  EXPECT_EQ(r.FindLocalityEntryByLevel(0, false), 255u);
  EXPECT_EQ(r.FindLocalityEntryByLevel(0, true), 2u);
  EXPECT_EQ(&r.FindLocalityElementListByLevel(0, 1, false), &EmptyElementItemList());
}

TEST_F(LevelTest, PlaceholdersHaveNoLevel) {
  r.AddProvinceEntry(0x80000000u);
  r.AddProvinceEntry(0x4);
  EXPECT_EQ(r.GetProvinceLevel(0), 255u);
  EXPECT_EQ(r.FindProvinceEntryOfLowestLevel(), 1u);
  EXPECT_EQ(r.FindProvinceEntryByLevel(0x3f, false), 1u);
  EXPECT_EQ(r.FindProvinceEntryByLevel(0, false), 255u);
  // Writing flags past the count must not give that index a level.
  r.SetProvinceLevelFlags(5, 0x1);  // the spare entry
  EXPECT_EQ(r.GetProvinceLevel(2), 255u);
}

TEST_F(LevelTest, LowestLevel) {
  for (std::uint32_t flags : {0x4u, 0x1u, 0x1u}) r.AddProvinceEntry(flags);
  // Entries 1 and 2 both have level 1, and the first of them wins.
  EXPECT_EQ(r.FindProvinceEntryOfLowestLevel(), 1u);
  EXPECT_EQ(r.FindBuildingEntryOfLowestLevel(), 0u);
  r.AddBuildingEntry(0, 0, 0);
  r.AddBuildingEntry(0, 0, 0);
  EXPECT_EQ(r.FindBuildingEntryOfLowestLevel(), 0u);
  // Contact levels stop at 3: 0x8 is no level.
  for (std::uint32_t flags : {0x4u, 0x4u, 0x4u, 0x4u, 0x4u, 0x1u, 0x4u}) {
    r.AddContactEntry(flags, 0);
  }
  // Entry 5 is found although the reported count is 3.
  EXPECT_EQ(r.FindContactEntryOfLowestLevel(), 5u);
  EXPECT_EQ(r.FindContactEntryByLevel(0x1, false), 5u);
  EXPECT_EQ(r.GetContactCount(), 3u);
  r.AddOrganizationEntry(0x8, 0);
  r.AddOrganizationEntry(0x20, 0);
  EXPECT_EQ(r.GetOrganizationLevel(0), 255u);
  EXPECT_EQ(r.FindOrganizationEntryOfLowestLevel(), 0u);
}

}  // namespace
