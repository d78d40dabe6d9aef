// AddressRecord enrichment access: value slots by kind, finding and
// counting records by kind, writing and reading slot values.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

// Covers enrichment records, whose kind word decides how many value slots they receive. Records
// are added first, then found or counted by a mask of kinds, and their slots are written from
// items and read back by record and slot index. Several calls take no record index and work on the
// record added last, so the order of the adds matters. The slot texts use the default allocator
// and not the record's memory region.
class EnrichmentTest : public QV::ModelTesting::RecordFixture {};

TEST_F(EnrichmentTest, SlotsPerKind) {
  struct Case {
    std::uint32_t kind;
    std::uint64_t slots;
  } cases[] = {{0x4, 35},  {0x20, 22}, {0x40000, 1},    {0x3, 0},   {0x40000000, 0},
               {0x0, 0},   {0x2, 3},   {0x10000000, 7}, {0x400, 15}, {0x800000, 3}};
  // The kind word is stored as given even when it yields no slots, as with 0x3 or 0.
  for (const Case& c : cases) {
    const std::uint64_t i = r.AddEnrichment(c.kind);
    EXPECT_EQ(r.enrichments[i].SlotCount(), c.slots) << std::hex << c.kind;
    EXPECT_EQ(r.GetEnrichmentKind(i), c.kind);
  }
  // Record 0 has kind 0x4 and with it 35 slots, the largest number in the table, so this loop
  // covers its full slot range.
  for (std::uint64_t k = 0; k < 35; ++k) {
    EXPECT_EQ(r.GetEnrichmentValue(0, k).value.GetAllocator(), ZBRL::GetDefaultAllocator());
  }
}

// The value slots of every enrichment kind, and of words that are no kind.
TEST(EnrichmentSlots, TableOfKinds) {
  // The kind is compared as a whole word, not bit by bit: 0x10000000 has seven slots and 0x1 has
  // one, but 0x10000001 has none. The same goes for 0x6, made of 0x2 and 0x4.
  const std::pair<std::uint32_t, std::uint64_t> kinds[] = {
      {0x1, 1},       {0x2, 3},       {0x4, 35},      {0x8, 2},       {0x10, 1},
      {0x20, 22},     {0x40, 12},     {0x80, 6},      {0x100, 4},     {0x200, 1},
      {0x400, 15},    {0x800, 1},     {0x1000, 4},    {0x2000, 1},    {0x4000, 1},
      {0x8000, 3},    {0x10000, 2},   {0x20000, 2},   {0x40000, 1},   {0x80000, 1},
      {0x100000, 1},  {0x200000, 1},  {0x400000, 3},  {0x800000, 3},  {0x10000000, 7},
      {0x1000000, 0}, {0x2000000, 0}, {0x4000000, 0}, {0x8000000, 0}, {0x20000000, 0},
      {0x80000000u, 0}, {0, 0},       {0x6, 0},       {0x10000001, 0}};
  for (const auto& [kind, slots] : kinds) {
    EXPECT_EQ(AddressRecord::EnrichmentSlotCountOfKind(kind), slots) << std::hex << kind;
  }
}

TEST_F(EnrichmentTest, SlotsAreAddedOnceAndNeverPastThirtyFive) {
  r.AddEnrichment(0x4);
  r.AddEnrichmentValueSlots(0x4);
  // Record 0 is full at 35 slots, so asking for the 22 of kind 0x20 adds nothing.
  r.AddEnrichmentValueSlots(0x20);
  EXPECT_EQ(r.enrichments[0].SlotCount(), 35u);
  r.AddEnrichment(0);
  // The request now goes to the newly added record, which has no slots yet. It gets six, and
  // repeating the call leaves it at six.
  r.AddEnrichmentValueSlots(0x80);
  EXPECT_EQ(r.enrichments[1].SlotCount(), 6u);
  r.AddEnrichmentValueSlots(0x80);
  EXPECT_EQ(r.enrichments[1].SlotCount(), 6u);
  AddressRecord empty(region_.get());
  empty.AddEnrichmentValueSlots(0x4);  // no record: nothing happens
  EXPECT_EQ(empty.enrichments.Count(), 0u);
}

TEST_F(EnrichmentTest, FindAndCountByKind) {
  EXPECT_EQ(r.FindEnrichmentOfKind(0), 255u);
  for (std::uint32_t kind : {0x2u, 0x400u, 0x4u}) r.AddEnrichment(kind);
  // The mask matches on a shared bit and the first hit in stored order wins: kind 0x400 at index 1
  // comes before 0x4 at index 2.
  EXPECT_EQ(r.FindEnrichmentOfKind(0x404), 1u);
  EXPECT_EQ(r.FindEnrichmentOfKind(0x3), 0u);
  EXPECT_EQ(r.FindEnrichmentOfKind(0x1), 255u);
  EXPECT_EQ(r.FindEnrichmentOfKind(0), 255u);
  EXPECT_EQ(r.CountEnrichmentsOfKind(0x404), 2u);
  EXPECT_EQ(r.CountEnrichmentsOfKind(0), 0u);
  r.AddEnrichment(0);
  // A zero mask finds a record whose kind is 0, but counting with a zero mask gave 0 above. Before
  // such a record exists the search returns 255.
  EXPECT_EQ(r.FindEnrichmentOfKind(0), 3u);
  // Four records exist, so this makes 30 stored ones, of which 24 are reported. Searching and
  // counting still reach the last, at index 29.
  for (int i = 0; i < 26; ++i) r.AddEnrichment(0x8000);
  EXPECT_EQ(r.GetEnrichmentCount(), 24u);
  r.SetLastEnrichmentKind(0x100000);
  EXPECT_EQ(r.FindEnrichmentOfKind(0x100000), 29u);
  // Of the 26 records added with this kind, the last was just given another one, which leaves 25.
  EXPECT_EQ(r.CountEnrichmentsOfKind(0x8000), 25u);
  r.SetEnrichmentKind(0, 0x1);
  EXPECT_EQ(r.GetEnrichmentKind(0), 0x1u);
}

TEST_F(EnrichmentTest, WritingSlots) {
  r.AddEnrichment(0x100);
  ElementItem item(region_.get());
  item.value.Assign(Make(u"ABC"));
  item.after.Assign(Make(u";"));
  item.word2 = 4;
  item.kind = 2;
  item.flag = 1;
  // Kind 0x100 has four slots, so index 3 is the last of them. The call names no record, and the
  // sole record receives the value.
  r.SetEnrichmentValue(3, item);
  const ElementItem& slot = r.GetEnrichmentValue(0, 3);
  EXPECT_EQ(Text(slot.value), u"ABC");
  EXPECT_EQ(Text(slot.after), u";");
  EXPECT_EQ(slot.word2, 4u);
  EXPECT_EQ(slot.kind, 2);
  EXPECT_EQ(slot.flag, 1);
  // The item was built in the region, yet the slot keeps its own allocator, so the write copies
  // the contents and does not take over the source's buffer.
  EXPECT_EQ(slot.value.GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_FALSE(r.IsEnrichmentValueEmpty(0, 3));
  // Kept to show that writing a blank item empties the text but leaves the slot's buffer in place.
  const char16_t* buffer = slot.value.GetUnits();
  ElementItem blank(region_.get());
  r.SetEnrichmentValueAt(0, 3, blank);
  EXPECT_TRUE(slot.value.IsEmpty());
  EXPECT_EQ(slot.value.GetUnits(), buffer);
  EXPECT_TRUE(r.IsEnrichmentValueEmpty(0, 3));
  EXPECT_TRUE(r.IsEnrichmentValueEmpty(0, 0));
}

}  // namespace
