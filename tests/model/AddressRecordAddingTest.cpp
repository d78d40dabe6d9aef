// AddressRecord adding entries, part entries and enrichment records, and
// sorting entries by level.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

// Grows a record and then reorders it: entries, parts and enrichment records are added directly,
// on demand up to an index, or after a failed search, and the sorters then arrange entries by the
// level in their flags. Tests give entries distinct attributes, texts or parts before sorting, so
// that the order afterwards shows where each one went. The stored arrays are read directly where
// the capped counts would hide entries. Sorting is also checked for side effects on capacity and
// on the memory region.
class AddTest : public QV::ModelTesting::RecordFixture {};

TEST_F(AddTest, AddSetsFlagsAndAttributes) {
  // The arguments are the flags, attribute 1 and attribute 2. The other checked fields start at
  // zero and the part list starts empty.
  EXPECT_EQ(r.AddStreetEntry(0x2, 5, 7), 0u);
  EXPECT_EQ(r.GetStreetLevelFlags(0), 0x2u);
  EXPECT_EQ(r.GetStreetAttr1(0), 5u);
  EXPECT_EQ(r.GetStreetAttr2(0), 7u);
  EXPECT_EQ(r.GetStreetAttr3(0), 0u);
  EXPECT_EQ(r.GetStreetTokenInfo1(0), 0);
  EXPECT_EQ(r.GetStreetPartCount(0), 0u);
  EXPECT_EQ(r.streetEntries.Capacity(), 1u);
  r.AddStreetEntry(0, 0, 0);
  // Capacity grows by one entry and not by doubling, so a second add gives 2. Repeated adds can
  // therefore reallocate, and a reference to an entry should not be held across them.
  EXPECT_EQ(r.streetEntries.Capacity(), 2u);  // exact growth
  EXPECT_EQ(r.AddCountryEntry(0x1, 3), 0u);
  EXPECT_EQ(r.GetCountryAttr1(0), 3u);
  EXPECT_EQ(r.GetCountryIndex(0), 0);
}

TEST_F(AddTest, EnsureAddsOnlyMissingEntries) {
  r.AddLocalityEntry(0x1);
  // The first argument is an index, not a count. With one entry present, index 2 calls for two
  // more, and both get the given flags while entry 0 keeps 0x1.
  r.EnsureLocalityEntry(2, 0x80000000u);
  ASSERT_EQ(r.GetLocalityCount(), 3u);
  EXPECT_EQ(r.GetLocalityLevelFlags(0), 0x1u);
  EXPECT_EQ(r.GetLocalityLevelFlags(1), 0x80000000u);
  EXPECT_EQ(r.GetLocalityLevelFlags(2), 0x80000000u);
  // Entry 1 already exists, so nothing is added.
  r.EnsureLocalityEntry(1, 0x4);
  EXPECT_EQ(r.GetLocalityCount(), 3u);
  r.EnsureContactEntry(0, 8, 2);
  EXPECT_EQ(r.GetContactAttr1(0), 2u);
  // Index 19 needs 20 stored entries, one more than the reported count of this kind can show. The
  // stored array is checked for that reason.
  r.EnsureFormattedAddressLineEntry(19, 0, 0);
  EXPECT_EQ(r.formattedAddressLineEntries.Count(), 20u);
}

TEST_F(AddTest, PartEntries) {
  r.AddStreetEntry(0, 0, 0);
  EXPECT_EQ(r.AddStreetPart(0, 0x1, 9), 0u);
  EXPECT_EQ(r.GetStreetPartLevelFlags(0, 0), 0x1u);
  EXPECT_EQ(r.GetStreetPartAttr1(0, 0), 9u);
  EXPECT_EQ(r.AddLastStreetPart(0x2, 0), 1u);
  // Parts 0 and 1 exist, so reaching index 3 adds parts 2 and 3.
  r.EnsureStreetPart(0, 3, 0x4, 0);
  EXPECT_EQ(r.streetEntries[0].parts.Count(), 4u);
  EXPECT_EQ(r.GetStreetPartLevelFlags(0, 3), 0x4u);
  // Part 4 and beyond lie past the capped part count: nothing is added.
  r.EnsureStreetPart(0, 4, 0, 0);
  r.EnsureStreetPart(0, UINT64_MAX, 0, 0);
  EXPECT_EQ(r.streetEntries[0].parts.Count(), 4u);
  // Past the count the parts go to the spare entry.
  r.AddStreetPart(3, 0, 0);
  EXPECT_EQ(r.streetEntries.Spare().parts.Count(), 1u);
  r.AddBuildingEntry(0, 0, 0);
  EXPECT_EQ(r.AddBuildingPart(0), 0u);
  EXPECT_EQ(r.AddLastBuildingPart(), 1u);
  EXPECT_EQ(r.GetBuildingPartAttr1(0, 1), 0u);
  r.AddSubBuildingEntry(0, 0, 0);
  // With a single SubBuilding entry, the last entry and entry 0 are the same, so the two calls
  // number their parts 0 and 1 in one list.
  EXPECT_EQ(r.AddLastSubBuildingPart(), 0u);
  EXPECT_EQ(r.AddSubBuildingPart(0), 1u);
  EXPECT_EQ(r.AddLastDeliveryServicePart(), 0u);  // no entry: the spare one
  EXPECT_EQ(r.GetDeliveryServiceCount(), 0u);
}

TEST_F(AddTest, FindOrAddLocalityEntry) {
  r.AddLocalityEntry(0x1);
  r.AddLocalityEntry(0x2);
  // The first argument holds the bits to set and the second the mask to search for. Entry 1
  // matches 0x2 and has 0x4 merged into its flags, giving 0x6 instead of a new entry.
  EXPECT_EQ(r.FindOrAddLocalityEntry(0x4, 0x2, false), 1u);
  EXPECT_EQ(r.GetLocalityLevelFlags(1), 0x6u);
  // A zero mask without the exact flag matches no Locality entry, so a new one is added with 0x8.
  EXPECT_EQ(r.FindOrAddLocalityEntry(0x8, 0, false), 2u);
  EXPECT_EQ(r.GetLocalityLevelFlags(2), 0x8u);
  for (int i = 0; i < 4; ++i) r.AddLocalityEntry(0x1);
  // Seven entries are stored and none carries 0x20, so an eighth is added at index 7. The returned
  // index is held to 5, the last one within the reported count of 6, so here it does not name the
  // entry that was just added.
  EXPECT_EQ(r.FindOrAddLocalityEntry(0x10, 0x20, false), 5u);
  EXPECT_EQ(r.localityEntries.Count(), 8u);
  EXPECT_EQ(r.GetLocalityLevelFlags(7), 0x10u);
}

TEST_F(AddTest, AddEnrichment) {
  // 0x3 combines two bits and is not a kind with slots, so the record is added without any. The
  // single bit 0x8 brings two slots.
  EXPECT_EQ(r.AddEnrichment(0x3), 0u);
  EXPECT_EQ(r.enrichments[0].SlotCount(), 0u);
  EXPECT_EQ(r.AddEnrichment(0x8), 1u);
  EXPECT_EQ(r.enrichments[1].SlotCount(), 2u);
  EXPECT_EQ(r.enrichments[1].word2, 0u);
}

// Walks the stored count, not the capped one, so that entries above the cap would be listed too.
std::vector<std::uint32_t> StreetFlags(const AddressRecord& r) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < r.streetEntries.Count(); ++i) {
    out.push_back(r.GetStreetLevelFlags(i));
  }
  return out;
}

TEST_F(AddTest, SortStreetIsStableWithoutLevelsLast) {
  const std::uint32_t flags[] = {0x4, 0x80000000u, 0x1, 0x4};
  // Each entry is marked three ways, by attribute, by a one-letter text and by the attribute of
  // its part. A sort that moved the flags but left lists or parts behind would show up.
  for (int i = 0; i < 4; ++i) {
    r.AddStreetEntry(flags[i], static_cast<std::uint32_t>(i), 0);
    r.SetStreetElementListText(i, 2, Make(std::u16string(1, char16_t(u'A' + i))));
    r.AddStreetPart(i, 0, static_cast<std::uint32_t>(10 + i));
  }
  const std::uint64_t capacity = r.streetEntries.Capacity();
  r.SortStreetEntriesByLevel();
  EXPECT_EQ(StreetFlags(r), (std::vector<std::uint32_t>{0x1, 0x4, 0x4, 0x80000000u}));
  // C has 0x1 and comes first. A and D share 0x4 and keep their order of adding, and B has just
  // the top bit, which is no level, so it goes last.
  const char16_t names[] = {u'C', u'A', u'D', u'B'};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Text(r.GetStreetElementList(i, 2).JoinText()), std::u16string(1, names[i]));
    EXPECT_EQ(r.GetStreetAttr1(i), static_cast<std::uint32_t>(names[i] - u'A'));
    // For C the attribute is 2 and its part carries 10 + 2 = 12.
    EXPECT_EQ(r.GetStreetPartAttr1(i, 0), static_cast<std::uint32_t>(10 + names[i] - u'A'));
  }
  EXPECT_EQ(r.streetEntries.Capacity(), capacity);
}

TEST_F(AddTest, SortOfManyEntriesIsStableAndGivesItsBuffersBack) {
  // Levels 1-6 and none, scattered over more entries than a small-array
  // shortcut of the sort would see; placeholder bits ride along.
  constexpr std::uint32_t kEntries = 40;
  std::vector<std::uint32_t> expected;
  std::uint32_t levelOf[kEntries];
  for (std::uint32_t i = 0; i < kEntries; ++i) {
    // Multiplying by 5 modulo 7 visits the seven values before repeating: i = 0, 1, 2, 3 give
    // levels 3, 1, 6, 4. Equal levels therefore lie seven entries apart.
    levelOf[i] = (i * 5 + 3) % 7;  // 0 stands for no level
    // Level n becomes bit n - 1. For i = 0 the level is 3, giving 0x4 and with the top bit
    // 0x80000004, which must still sort as level 3.
    const std::uint32_t flags =
        levelOf[i] == 0 ? 0x80000000u : (1u << (levelOf[i] - 1)) | (i % 3 == 0 ? 0x80000000u : 0);
    r.AddStreetEntry(flags, i, 0);
  }
  // Builds the stable order by hand: levels 1 to 6, then the entries without one, each group in
  // rising order of i. Attribute 1 carries i, so the sorted record can be compared directly.
  for (std::uint32_t level : {1u, 2u, 3u, 4u, 5u, 6u, 0u}) {
    for (std::uint32_t i = 0; i < kEntries; ++i) {
      if (levelOf[i] == level) expected.push_back(i);
    }
  }
  // Measured after the entries are added, so that a difference later can come from the sort alone.
  const std::uint64_t liveBytes = region_.LiveBytes();
  const std::uint64_t liveBlocks = region_.LiveBlocks();
  r.SortStreetEntriesByLevel();
  std::vector<std::uint32_t> got;
  for (std::uint64_t i = 0; i < r.streetEntries.Count(); ++i) got.push_back(r.GetStreetAttr1(i));
  EXPECT_EQ(got, expected);
  EXPECT_EQ(region_.LiveBytes(), liveBytes);
  EXPECT_EQ(region_.LiveBlocks(), liveBlocks);
}

TEST_F(AddTest, SortContactUsesThreeLevels) {
  // 0x8 lies beyond the three Contact levels, so that entry is placed after the ones with 0x1 and
  // 0x2.
  for (std::uint32_t flags : {0x8u, 0x2u, 0x1u}) r.AddContactEntry(flags, 0);
  r.SortContactEntriesByLevel();
  EXPECT_EQ(r.GetContactLevelFlags(0), 0x1u);
  EXPECT_EQ(r.GetContactLevelFlags(1), 0x2u);
  EXPECT_EQ(r.GetContactLevelFlags(2), 0x8u);
}

// Entries with equal level and equal token value 1 are ordered by token value 2, but not
// completely: from 9, 7, 4 the 9 moves to the end while 7 stays ahead of 4. Code that needs a full
// order cannot rely on a single call.
TEST_F(AddTest, SortLocalitySwapsOnePairPerPass) {
  struct Case {
    std::vector<std::int64_t> token2;
    std::vector<std::int64_t> expected;
  } cases[] = {
      {{9, 4}, {4, 9}},
      {{9, 7, 4}, {7, 4, 9}},
      {{-1, 4}, {4, -1}},  // compared as unsigned
  };
  for (const Case& c : cases) {
    // A fresh record per case keeps the entries of one case out of the next.
    AddressRecord one(region_.get());
    for (std::int64_t t : c.token2) {
      const std::uint64_t i = one.AddLocalityEntry(0x1);
      one.SetLocalityTokenInfo1(i, 3);
      one.SetLocalityTokenInfo2(i, t);
    }
    one.SortLocalityEntriesByLevel();
    std::vector<std::int64_t> got;
    for (std::uint64_t i = 0; i < one.localityEntries.Count(); ++i) {
      got.push_back(one.GetLocalityTokenInfo2(i));
    }
    EXPECT_EQ(got, c.expected);
  }
  // A different token value 1 or level keeps the order.
  AddressRecord other(region_.get());
  other.AddLocalityEntry(0x1);
  other.SetLocalityTokenInfo2(0, 9);
  other.AddLocalityEntry(0x1);
  other.SetLocalityTokenInfo1(1, 1);
  // The second values, 9 and 4, are those that get swapped in the first case above, so it is the
  // differing token value 1 that holds the order here.
  other.SetLocalityTokenInfo2(1, 4);
  other.SortLocalityEntriesByLevel();
  EXPECT_EQ(other.GetLocalityTokenInfo2(0), 9);
}

TEST_F(AddTest, SortersOfTheOtherKinds) {
  // The higher flag is added first, so index 0 shows 0x2 only if the sorter of that kind really
  // moved something.
  for (std::uint32_t flags : {0x20u, 0x2u}) {
    r.AddOrganizationEntry(flags, 0);
    r.AddDeliveryServiceEntry(flags);
    r.AddBuildingEntry(flags, 0, 0);
    r.AddSubBuildingEntry(flags, 0, 0);
    r.AddProvinceEntry(flags);
  }
  r.SortOrganizationEntriesByLevel();  // 0x20 is no Organization level
  EXPECT_EQ(r.GetOrganizationLevelFlags(0), 0x2u);
  r.SortDeliveryServiceEntriesByLevel();
  r.SortBuildingEntriesByLevel();
  r.SortSubBuildingEntriesByLevel();
  r.SortProvinceEntriesByLevel();
  EXPECT_EQ(r.GetDeliveryServiceLevelFlags(0), 0x2u);
  EXPECT_EQ(r.GetBuildingLevelFlags(0), 0x2u);
  EXPECT_EQ(r.GetSubBuildingLevelFlags(0), 0x2u);
  EXPECT_EQ(r.GetProvinceLevelFlags(0), 0x2u);
}

}  // namespace
