// EnrichmentRecordArray: growth by mode 1, copies of records with their
// slots (texts staying on their own allocators), assignment and release.

#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "model/EnrichmentRecordArray.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;
using QV::ModelTesting::WrappedAllocator;

TEST(EnrichmentRecordArray, GrowsByModeOne) {
  TestRegion region;
  // The same capacity sequence must come out whether or not the allocator can resize a block in
  // place, so growth depends on the mode alone.
  for (bool resize : {false, true}) {
    WrappedAllocator wrapped(region.get(), resize);
    EnrichmentRecordArray records(&wrapped, 1);
    std::vector<std::uint64_t> capacities;
    for (int i = 0; i < 21; ++i) {
      records.AppendEmpty();
      // A capacity is noted only when it differs from the last one noted. The 21st append finds 20
      // places full, which is why the list ends with 26.
      if (capacities.empty() || capacities.back() != records.Capacity()) {
        capacities.push_back(records.Capacity());
      }
    }
    EXPECT_EQ(capacities, (std::vector<std::uint64_t>{2, 4, 6, 8, 11, 15, 20, 26}));
    // Release gives up the block and resets capacity and count to zero, but the growth mode stays,
    // so a later append would still grow by mode 1.
    records.Release();
    EXPECT_EQ(records.Items(), nullptr);
    EXPECT_EQ(records.Capacity(), 0u);
    EXPECT_EQ(records.Count(), 0u);
    EXPECT_EQ(records.GrowthMode(), 1);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(EnrichmentRecordArray, AppendingItsOwnRecordWhenFullCopiesItWhole) {
  TestRegion region;
  {
    WrappedAllocator noResize(region.get());
    EnrichmentRecordArray records(&noResize, 1);
    records.AppendEmpty();
    records[0].kind = 0x80;
    for (int k = 0; k < 6; ++k) records[0].AppendEmptySlot();
    records[0].Slot(5).value.Assign(Make(u"SW1A 1AA"));
    records[0].Slot(5).kind = 3;
    records.AppendEmpty();
    ASSERT_EQ(records.Capacity(), 2u);
    const EnrichmentRecord* block = records.Items();
    // Both places are taken, so this append has to grow, and without resizing the records go to a
    // new block. The argument is a reference into the old block; its kind, its six slots and the
    // text in slot 5 must all be read before that block is given up.
    EXPECT_EQ(records.Append(records[0]), 2u);
    EXPECT_NE(records.Items(), block);
    EXPECT_EQ(records[2].kind, 0x80u);
    ASSERT_EQ(records[2].SlotCount(), 6u);
    EXPECT_EQ(Text(records[2].Slot(5).value), u"SW1A 1AA");
    EXPECT_EQ(records[2].Slot(5).kind, 3);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(EnrichmentRecordArray, CopiedSlotsKeepTheirTextsAllocator) {
  TestRegion region;
  TestRegion other;
  {
    EnrichmentRecordArray records(region.get(), 1);
    records.AppendEmpty();
    records[0].AppendEmptySlot();  // texts on the default allocator
    records[0].Slot(0).value.Assign(Make(std::u16string(40, u'g')));
    // The copy takes its block from the other region and is sized by count: one record gives
    // capacity 1, although mode 1 had already grown the source to 2. The slot's text does not
    // follow the array's allocator and stays on the default one.
    EnrichmentRecordArray copy(other.get(), records);
    EXPECT_EQ(copy.Capacity(), 1u);
    EXPECT_EQ(copy.GrowthMode(), 1);
    EXPECT_EQ(copy[0].Slot(0).value.GetAllocator(), ZBRL::GetDefaultAllocator());
    EXPECT_EQ(Text(copy[0].Slot(0).value), std::u16string(40, u'g'));
    EXPECT_TRUE(other.Owns(copy.Items()));
  }
  EXPECT_FALSE(region.IsInUse());
  EXPECT_FALSE(other.IsInUse());
}

TEST(EnrichmentRecordArray, AssignReusesOrReplacesTheBlock) {
  TestRegion region;
  {
    EnrichmentRecordArray five(region.get(), 1);
    for (int i = 0; i < 5; ++i) {
      five.AppendEmpty();
      five[i].kind = 1u << i;
      five[i].AppendEmptySlot();
      five[i].Slot(0).value.Assign(Make(std::u16string(1, char16_t(u'a' + i))));
    }
    EnrichmentRecordArray target(region.get(), 2);
    target.AppendEmpty();
    // The new capacity is the count of the source, 5, and not its capacity, which mode 1 had taken
    // to 6. The target keeps its own growth mode 2.
    target.Assign(five);
    EXPECT_EQ(target.Capacity(), 5u);
    EXPECT_EQ(target.GrowthMode(), 2);
    EXPECT_EQ(target[4].kind, 0x10u);
    EXPECT_EQ(Text(target[3].Slot(0).value), u"d");
    // Assigning a record or a whole array to itself must leave the contents alone; clearing the
    // receiver first would destroy the slots about to be copied.
    target[0].AssignFrom(target[0]);
    EXPECT_EQ(target[0].SlotCount(), 1u);
    EXPECT_EQ(Text(target[0].Slot(0).value), u"a");
    target.Assign(target);
    EXPECT_EQ(target.Count(), 5u);
    EnrichmentRecordArray one(region.get(), 1);
    one.AppendEmpty();
    one[0].kind = 0x4;
    // One record fits into the five places, so the block stays. Record 0 had a slot from the
    // earlier assignment and must lose it, because its source has none.
    target.Assign(one);
    EXPECT_EQ(target.Count(), 1u);
    EXPECT_EQ(target.Capacity(), 5u);
    EXPECT_EQ(target[0].SlotCount(), 0u);
    EXPECT_EQ(target[0].kind, 0x4u);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(EnrichmentRecord, SlotsStopAtThirtyFive) {
  EnrichmentRecord record;
  for (int k = 0; k < 35; ++k) EXPECT_TRUE(record.AppendEmptySlot());
  // The 36th slot is refused by a false return, not an exception, and the count stays at 35.
  EXPECT_FALSE(record.AppendEmptySlot());
  EXPECT_EQ(record.SlotCount(), 35u);
}

TEST(EnrichmentRecordArray, FailedGrowthLeavesTheArrayUnchanged) {
  for (std::int64_t allowed = 0; allowed < 2; ++allowed) {
    TestRegion region;
    {
      WrappedAllocator wrapped(region.get());
      EnrichmentRecordArray records(&wrapped, 1);
      records.AppendEmpty();
      records.AppendEmpty();
      records[1].AppendEmptySlot();
      records[1].Slot(0).value.Assign(Make(std::u16string(40, u'x')));
      wrapped.SetAllowed(allowed);
      // Either outcome is accepted, depending on whether the growth gets by with the allocations
      // allowed. What is ruled out is a half-done state: after the exception, count and capacity
      // must both still be 2.
      try {
        records.AppendEmpty();
        EXPECT_EQ(records.Count(), 3u);
      } catch (const ZBRL::Exception::OutOfMemoryException&) {
        EXPECT_EQ(records.Count(), 2u);
        EXPECT_EQ(records.Capacity(), 2u);
      }
      // The limit is lifted before the text is read back, so that the check itself cannot run out
      // of memory.
      wrapped.SetAllowed(-1);
      EXPECT_EQ(Text(records[1].Slot(0).value), std::u16string(40, u'x'));
    }
    EXPECT_FALSE(region.IsInUse()) << allowed;
  }
}

}  // namespace
