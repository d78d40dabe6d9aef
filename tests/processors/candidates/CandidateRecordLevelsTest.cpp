// Entry levels of a candidate: setting one entry's level and closing the
// gap above a removed level.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using CandidateRecordLevelsTest = CandidateFixture;

TEST_F(CandidateRecordLevelsTest, SettingALevelChangesOnlyTheCurrentLevelBit) {
  struct Case {
    std::uint32_t flags;
    std::uint32_t n;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {0x41, 3, 0x44},  // the added-entry mark stays
      {0x05, 2, 0x06},  // only the bit of the current level 1 goes
      {0x00, 2, 0x02},  // no level: the bit is just added
      {0x01, 7, 0x20},  // above the last level: level 6
      {0x02, 0, 0x20},  // 0: level 6
  };
  for (const Case& k : cases) {
    CandidateRecord r(&allocator);
    r.AddBuildingEntry(k.flags, 0, 0);
    r.SetBuildingLevel(0, k.n);
    EXPECT_EQ(r.GetBuildingLevelFlags(0), k.expected) << k.flags << " to " << k.n;
  }
}

TEST_F(CandidateRecordLevelsTest, EveryElementSetterWritesItsOwnElement) {
  c.AddProvinceEntry(1);
  c.AddLocalityEntry(1);
  c.AddDeliveryServiceEntry(1);
  c.AddSubBuildingEntry(1, 0, 0);
  c.AddOrganizationEntry(0x9, 0);
  c.SetProvinceLevel(0, 2);
  c.SetLocalityLevel(0, 7);
  c.SetDeliveryServiceLevel(0, 4);
  c.SetSubBuildingLevel(0, 5);
  c.SetOrganizationLevel(0, 5);
  EXPECT_EQ(c.GetProvinceLevelFlags(0), 0x2u);
  EXPECT_EQ(c.GetLocalityLevel(0), 6u);
  EXPECT_EQ(c.GetDeliveryServiceLevelFlags(0), 0x8u);
  EXPECT_EQ(c.GetSubBuildingLevelFlags(0), 0x10u);
  EXPECT_EQ(c.GetOrganizationLevelFlags(0), 0xCu);  // level 3, mark 8 kept
}

TEST_F(CandidateRecordLevelsTest, AnIndexPastTheCountChangesNothing) {
  c.AddLocalityEntry(1);
  c.SetLocalityLevel(1, 2);
  c.SetOrganizationLevel(0, 2);
  EXPECT_EQ(c.GetLocalityLevelFlags(0), 1u);
  EXPECT_EQ(c.localityEntries.At(1).fields.levelFlags, 0u);  // the spare entry
  // A fourth delivery service lies past the capped count of 3.
  for (int k = 0; k < 4; ++k) c.AddDeliveryServiceEntry(1);
  c.SetDeliveryServiceLevel(3, 2);
  EXPECT_EQ(c.deliveryServiceEntries[3].fields.levelFlags, 1u);
}

TEST_F(CandidateRecordLevelsTest, ShiftingClosesTheGapAboveTheRemovedLevel) {
  for (std::uint32_t f : {0x1u, 0x4u, 0x48u}) c.AddSubBuildingEntry(f, 0, 0);
  c.ShiftSubBuildingLevels(2);
  EXPECT_EQ(c.GetSubBuildingLevel(0), 1u);
  EXPECT_EQ(c.GetSubBuildingLevel(1), 2u);
  EXPECT_EQ(c.GetSubBuildingLevel(2), 3u);
  EXPECT_EQ(c.GetSubBuildingLevelFlags(2), 0x44u);

  c.AddLocalityEntry(4);
  c.AddLocalityEntry(4);
  c.ShiftLocalityLevels(1);
  EXPECT_EQ(c.GetLocalityLevelFlags(0), 2u);
  EXPECT_EQ(c.GetLocalityLevelFlags(1), 2u);

  c.AddStreetEntry(0x20, 0, 0);
  c.AddStreetEntry(0, 0, 0);  // no level: stays
  c.ShiftStreetLevels(255);
  EXPECT_EQ(c.GetStreetLevelFlags(0), 0x20u);
  c.ShiftStreetLevels(3);
  EXPECT_EQ(c.GetStreetLevelFlags(0), 0x10u);
  EXPECT_EQ(c.GetStreetLevelFlags(1), 0u);

  c.AddBuildingEntry(2, 0, 0);
  c.AddBuildingEntry(1, 0, 0);
  c.ShiftBuildingLevels(1);
  EXPECT_EQ(c.GetBuildingLevelFlags(0), 1u);
  EXPECT_EQ(c.GetBuildingLevelFlags(1), 1u);
}

}  // namespace
TEST_F(CandidateRecordLevelsTest, StreetLevelsAreNormalisedToTheLowest) {
  struct Case {
    std::uint32_t flags, expected;
  };
  const Case cases[] = {
      {0x05, 0x01},  // levels 1 and 3: level 1 stays
      {0x46, 0x42},  // levels 2 and 3 with the mark: level 2 and the mark
      {0x20, 0x20},  // one level: unchanged
      {0x40, 0x40},  // no level: unchanged
  };
  for (const Case& k : cases) {
    CandidateRecord r(&allocator);
    r.AddStreetEntry(k.flags, 0, 0);
    r.NormaliseStreetLevels();
    EXPECT_EQ(r.GetStreetLevelFlags(0), k.expected) << k.flags;
  }
}

TEST_F(CandidateRecordLevelsTest, CountryCodeTestReadsTheCountryEntries) {
  EXPECT_FALSE(c.TestCountryCode(Country::kGBR));
  c.AddCountryEntry(0x1, 0);
  c.SetCountryIndex(0, Country::kPRT);
  c.AddCountryEntry(0x2, 0);
  c.SetCountryIndex(1, Country::kGBR);
  EXPECT_TRUE(c.TestCountryCode(Country::kGBR));
  EXPECT_TRUE(c.TestCountryCode(Country::kPRT));
  EXPECT_FALSE(c.TestCountryCode(Country::kMAC));
}

}  // namespace QV
