// Tests of MatchSlotList: slots filled past the end, copies into free
// slots only, key look-ups, the class flags, and teardown.

#include "cjk/framework/MatchSlotList.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "base/MemoryRegion.h"

namespace QV {
namespace {

// Exercises a slot-indexed list of shared match records, checking reference counts and heap use
// after each kind of change. The tests build the list on a heap, fill slots through SetAt, AddNew,
// CopyTo or Append, and read them back by index or by key pair. The list holds one use of a record
// per slot, and a handle in the test holds another, which is released by hand. The list is local
// to the test body, so it is destroyed before TearDown asks the fixture's heap for zero used
// bytes.
class MatchSlotListTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }
  ZBRL::HeapManager heap{1u << 20, "Slot test"};
};

TEST_F(MatchSlotListTest, SetAtPastTheEndFillsWithEmptySlots) {
  MatchSlotList list(&heap);
  MatchRecordHandle h = MatchRecordHandle::Make(&heap, [&](void* at) {
    return new (at) MatchRecord(&heap, 5, 77, 1);
  });
  list.SetAt(5, h);
  // Index 5 on an empty list gives five empty slots, 0 to 4, and the record as the sixth.
  EXPECT_EQ(list.Count(), 6u);
  for (std::int32_t s = 0; s < 5; ++s) EXPECT_FALSE(list.SlotHasRecord(s)) << s;
  EXPECT_TRUE(list.SlotHasRecord(5));
  EXPECT_TRUE(list.SlotHasKey(5, 77));
  EXPECT_FALSE(list.SlotHasKey(5, 78));
  // One use belongs to h, the other to slot 5.
  EXPECT_EQ(h.GetCount(), 2);
  list.SetAt(5, h);  // the same record: nothing changes
  EXPECT_EQ(h.GetCount(), 2);

  // Copy into a free slot: a new record under the new index, same fields.
  h.record->SetSecondKey(9);
  h.record->SetThirdValue(-4);
  const std::int32_t items[] = {3, 1, 4};
  for (const std::int32_t& i : items) h.record->Items().Append(&i);
  ASSERT_TRUE(list.CopyTo(5, 2));
  // GetHandle adds a use to the copied record, so it has to be given back before the test ends.
  MatchRecordHandle copy = list.GetHandle(2);
  ASSERT_NE(copy.record, nullptr);
  EXPECT_NE(copy.record, h.record);
  EXPECT_EQ(copy.record->GetSlot(), 2);
  EXPECT_EQ(copy.record->GetKey(), 77);
  EXPECT_EQ(copy.record->GetSecondKey(), 9);
  EXPECT_EQ(copy.record->GetThirdValue(), -4);
  EXPECT_EQ(copy.record->GetFlag(), 1);
  ASSERT_EQ(copy.record->Items().Count(), 3u);
  // The items went into the source one at a time, but the copy allocates for exactly the three it
  // takes.
  EXPECT_EQ(copy.record->Items().Capacity(), 3u);
  EXPECT_EQ(copy.record->Items()[2], 4);
  copy.Release();
  EXPECT_FALSE(list.CopyTo(5, 2));  // a live slot is never overwritten
  EXPECT_FALSE(list.CopyTo(9, 0));  // no slot 9
  EXPECT_FALSE(list.CopyTo(3, 0));  // slot 3 holds no record
  EXPECT_FALSE(list.CopyTo(5, -1));
  // The count goes from 6 to 9: slots 6 and 7 are filled as empty ones and slot 8 takes the copy.
  ASSERT_TRUE(list.CopyTo(5, 8));   // past the end: the list grows
  EXPECT_EQ(list.Count(), 9u);
  EXPECT_TRUE(list.SlotHasKey(8, 77));
  h.Release();
}

TEST_F(MatchSlotListTest, KeyLookupsFindTheFirstLiveSlot) {
  MatchSlotList list(&heap);
  // Zero means "none" here but is also a valid slot index, so ContainsKeys is needed to tell the
  // two apart.
  EXPECT_EQ(list.FindSlotByKeys(1, 0), 0);
  EXPECT_FALSE(list.ContainsKeys(1, 0));
  struct Row {
    std::int32_t slot, key, secondKey;
  };
  // Slots 0, 2 and 5 stay empty, and slots 3 and 4 carry the same key pair, so the answer 3 below
  // shows that the lowest index wins.
  const Row rows[] = {{1, 5, 0}, {3, 5, 7}, {4, 5, 7}, {6, 2, 7}};
  for (const Row& r : rows) {
    MatchRecordHandle h = list.AddNew(r.slot, r.key, 0);
    // The second key is set after the record is in the list; the look-ups see it because the
    // handle and the slot share one record.
    h.record->SetSecondKey(r.secondKey);
    EXPECT_EQ(h.GetCount(), 2);
    h.Release();
  }
  EXPECT_EQ(list.FindSlotByKeys(5, 7), 3);
  EXPECT_EQ(list.FindSlotByKeys(5, 0), 1);
  EXPECT_EQ(list.FindSlotByKeys(2, 7), 6);
  EXPECT_EQ(list.FindSlotByKeys(2, 0), 0);  // none: 0
  EXPECT_TRUE(list.ContainsKeys(2, 7));
  EXPECT_FALSE(list.ContainsKeys(2, 0));
  EXPECT_FALSE(list.SlotHasRecord(0));
  EXPECT_FALSE(list.SlotHasRecord(-1));
  // The highest filled slot is 6, so 7 is the first index past the end.
  EXPECT_FALSE(list.SlotHasRecord(7));
  MatchRecordHandle none = list.GetHandle(40);
  EXPECT_EQ(none.record, nullptr);
}

TEST_F(MatchSlotListTest, ReplacingASlotReleasesItsRecord) {
  MatchSlotList list(&heap);
  MatchRecordHandle first = list.AddNew(0, 1, 0);
  MatchRecordHandle second = list.AddNew(1, 2, 0);
  list.SetAt(0, second);
  EXPECT_EQ(first.GetCount(), 1);  // only ours is left
  // Three uses: the handle here, slot 1 and now slot 0 as well.
  EXPECT_EQ(second.GetCount(), 3);
  EXPECT_TRUE(list.SlotHasKey(0, 2));
  // The index comes from the record itself, which was created for slot 0; the use that slot 0 held
  // of the second record is dropped.
  list.SetAtOwnSlot(first);  // back into slot 0, its own index
  EXPECT_TRUE(list.SlotHasKey(0, 1));
  EXPECT_EQ(second.GetCount(), 2);
  first.Release();
  second.Release();
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST_F(MatchSlotListTest, ClassFlags) {
  MatchSlotList list(&heap);
  EXPECT_FALSE(list.HasClass(38));
  list.ClearClasses();  // no set yet: nothing to clear
  list.MarkClass(38);
  list.MarkClass(0);
  list.MarkClass(39);  // outside 0 to 38: ignored
  list.MarkClass(-1);
  EXPECT_TRUE(list.HasClass(38));
  EXPECT_TRUE(list.HasClass(0));
  EXPECT_FALSE(list.HasClass(6));
  EXPECT_FALSE(list.HasClass(39));
  list.ClearClasses();
  EXPECT_FALSE(list.HasClass(38));
  EXPECT_FALSE(list.HasClass(0));
  EXPECT_GT(heap.GetUsed(), 0u);  // the set stays
  // Clear also frees the flag set, and a later query answers false as it did before the first
  // mark.
  list.Clear();
  EXPECT_EQ(heap.GetUsed(), 0u);
  EXPECT_FALSE(list.HasClass(38));
}

TEST_F(MatchSlotListTest, FailedClassSetLeavesNone) {
  // Budgets of 0 to 248 bytes let the allocation either succeed or be refused; after a refusal no
  // flag may read as set and no byte may stay taken.
  for (std::uint64_t budget = 0; budget < 256; budget += 8) {
    ZBRL::HeapManager tight(budget, "Tight");
    MatchSlotList list(&tight);
    try {
      list.MarkClass(4);
      EXPECT_TRUE(list.HasClass(4)) << budget;
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
      EXPECT_FALSE(list.HasClass(4)) << budget;
      EXPECT_EQ(tight.GetUsed(), 0u) << budget;
    }
  }
}

TEST_F(MatchSlotListTest, AppendSharesTheRecord) {
  MatchSlotList list(&heap);
  MatchRecordHandle h = list.AddNew(0, 3, 0);
  list.Reserve(4);
  list.Append(h);
  list.Append(h);
  EXPECT_EQ(list.Count(), 3u);
  // AddNew leaves two uses, the handle's and slot 0's, and the two appends add one each.
  EXPECT_EQ(h.GetCount(), 4);
  // Append goes by position: the record was created for slot 0 and is still found at index 2.
  EXPECT_TRUE(list.SlotHasKey(2, 3));
  h.Release();
}

}  // namespace
}  // namespace QV
