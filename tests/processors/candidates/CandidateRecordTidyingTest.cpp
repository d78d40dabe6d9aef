// Tidying a candidate's entries.

#include <vector>

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;
using ProcessorTesting::Narrow;

class CandidateRecordTidyingTest : public CandidateFixture {
 protected:
  // Street entries with these level flags; a text makes an entry filled.
  void Streets(std::initializer_list<std::pair<std::uint32_t, const char*>> entries) {
    for (const auto& [flags, text] : entries) {
      const std::uint64_t i = c.AddStreetEntry(flags, 0, 0);
      if (*text) c.SetStreetElementListText(i, 2, T(text));
    }
  }
  std::vector<std::uint32_t> StreetFlags() {
    std::vector<std::uint32_t> flags;
    for (std::uint64_t i = 0; i < c.streetEntries.Count(); ++i) {
      flags.push_back(c.streetEntries[i].fields.levelFlags);
    }
    return flags;
  }
  using Flags = std::vector<std::uint32_t>;
};

TEST_F(CandidateRecordTidyingTest, AMissingLevelIsAddedAndSorted) {
  Streets({{4, "HIGH ST"}, {1, "MAIN ST"}});
  // The last filled entry is on level 1: the level-3 entry goes.
  c.TidyEntries();
  EXPECT_EQ(StreetFlags(), (Flags{1}));
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "MAIN ST");
}

TEST_F(CandidateRecordTidyingTest, LevelsOneAndThreeGetAnEmptyLevelTwo) {
  Streets({{1, "MAIN ST"}, {4, "HIGH ST"}});
  c.TidyEntries();
  EXPECT_EQ(StreetFlags(), (Flags{1, 2, 4}));
  EXPECT_EQ(S(c.GetStreetElementList(2, 2)), "HIGH ST");
  EXPECT_TRUE(c.IsStreetEntryBare(1, false));
}

TEST_F(CandidateRecordTidyingTest, EnoughEntriesKeepTheirOrder) {
  Streets({{2, "HIGH ST"}, {1, ""}});
  c.TidyEntries();
  EXPECT_EQ(StreetFlags(), (Flags{2, 1}));
}

TEST_F(CandidateRecordTidyingTest, EntriesWithoutLevelOrAboveTheLastFilledGo) {
  Streets({{0x40, "MARKED"}, {1, "MAIN ST"}, {0x42, ""}, {8, ""}});
  c.TidyEntries();
  EXPECT_EQ(StreetFlags(), (Flags{1}));
  // Filled entries with no level only: the element empties.
  c.AddBuildingEntry(0x40, 0, 0);
  c.SetBuildingElementListText(0, 1, T("TOWER"));
  c.AddBuildingEntry(1, 0, 0);
  c.TidyEntries();
  EXPECT_EQ(c.GetBuildingCount(), 0u);
}

TEST_F(CandidateRecordTidyingTest, AHyphenAloneIsNoText) {
  c.AddBuildingEntry(1, 0, 0);
  c.SetBuildingElementListText(0, 1, T("-"));
  c.TidyEntries();
  EXPECT_EQ(c.GetBuildingCount(), 0u);
}

TEST_F(CandidateRecordTidyingTest, OrganizationOnLevelThreeGetsLevelsOneAndTwo) {
  c.AddOrganizationEntry(4, 0);
  c.SetOrganizationElementListText(0, 0, T("ACME"));
  c.TidyEntries();
  ASSERT_EQ(c.GetOrganizationCount(), 3u);
  EXPECT_EQ(c.GetOrganizationLevelFlags(0), 1u);
  EXPECT_EQ(c.GetOrganizationLevelFlags(1), 2u);
  EXPECT_EQ(c.GetOrganizationLevelFlags(2), 4u);
  EXPECT_EQ(S(c.GetOrganizationElementList(2, 0)), "ACME");
}

TEST_F(CandidateRecordTidyingTest, EveryLevelledElementIsTidied) {
  c.AddDeliveryServiceEntry(2);
  c.SetDeliveryServiceElementListText(0, 1, T("PO BOX"));
  c.AddSubBuildingEntry(1, 0, 0);  // empty: goes
  c.AddLocalityEntry(2);
  c.SetLocalityElementListText(0, 1, T("PARIS"));
  c.AddProvinceEntry(1);
  c.SetProvinceElementListText(0, 1, T("\n"));
  c.TidyEntries();
  EXPECT_EQ(c.GetDeliveryServiceCount(), 2u);
  EXPECT_EQ(c.GetSubBuildingCount(), 0u);
  ASSERT_EQ(c.GetLocalityCount(), 2u);
  EXPECT_EQ(c.GetLocalityLevelFlags(0), 1u);
  EXPECT_EQ(S(c.GetLocalityElementList(1, 1)), "PARIS");
  EXPECT_EQ(c.GetProvinceCount(), 0u);
}

TEST_F(CandidateRecordTidyingTest, EmptyPostalCodesAndLinesAreRemoved) {
  c.AddPostalCodeEntry(0);
  c.AddPostalCodeEntry(0);
  c.AddPostalCodeEntry(0);
  c.SetPostalCodeElementListText(2, 0, T("75001"));
  for (const char* line : {"  ", "1 MAIN ST", "", "PARIS"}) {
    const std::uint64_t i = c.AddFormattedAddressLineEntry(0, 0);
    if (*line) c.GetFormattedAddressLineElementList(i, 0).AppendValue(T(line), 0, 0);
  }
  c.AddDeliveryAddressLineEntry(0, 0);
  c.TidyEntries();
  ASSERT_EQ(c.GetPostalCodeCount(), 1u);
  UniString code(&allocator);
  c.GetPostalCodeText(0, code);
  EXPECT_EQ(Narrow(code), "75001");
  ASSERT_EQ(c.GetFormattedAddressLineCount(), 2u);
  EXPECT_EQ(S(c.GetFormattedAddressLineElementList(0, 0)), "1 MAIN ST");
  EXPECT_EQ(S(c.GetFormattedAddressLineElementList(1, 0)), "PARIS");
  EXPECT_EQ(c.GetDeliveryAddressLineCount(), 0u);
}

}  // namespace
}  // namespace QV
