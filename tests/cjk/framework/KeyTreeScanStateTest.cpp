// Tests of KeyTreeScanState: construction values, pointing it at a tree,
// and the two ways of clearing between scans.

#include "cjk/framework/KeyTreeScanState.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "cjk/framework/KeyTreeNode.h"

namespace QV {
namespace {

// Follows one KeyTreeScanState from its starting values through a tree and two kinds of clearing.
// SetTree and Restart reset the position, while ClearItems either keeps the item storage for the
// next scan or frees it together with the slots. The inner block ends the scan before the heap is
// checked.
TEST(KeyTreeScanStateTest, ClearingKeepsOrFreesTheItemStorage) {
  ZBRL::HeapManager heap(1u << 20, "Scan state test");
  {
    // Declared before the scan state, which keeps a pointer to it, and so destroyed after it.
    ZBRL::IntArray combination(&heap, 1);
    int strategyRecord = 0;
    KeyTreeScanState scan(&heap, &combination, &strategyRecord);
    EXPECT_EQ(scan.step, 0u);
    EXPECT_EQ(scan.depth, 0);
    EXPECT_EQ(scan.itemValue, -1);
    EXPECT_EQ(scan.lastValue, -1);
    EXPECT_FALSE(scan.cursor.IsValid());
    EXPECT_EQ(scan.GetIteratorList(), &combination);

    KeyTreeNode prototype(&heap, 32, 0);
    NodeHandle root = prototype.Clone(&heap);
    NodeHandle child = root.object->AddChild(10, 1, root);
    // Values other than the starting ones, so that the resets below can be seen.
    scan.depth = 3;
    scan.step = 4;
    scan.SetTree(root);
    root.Release();  // the cursor keeps the tree alive
    EXPECT_EQ(scan.depth, 0);
    EXPECT_TRUE(scan.cursor.IsValid());
    EXPECT_TRUE(scan.cursor.CurrentHasChild(1));
    scan.Restart();
    EXPECT_EQ(scan.step, 0u);

    const std::int64_t values[] = {7, 8, 9};
    for (const std::int64_t& v : values) scan.items.Append(&v);
    MatchRecordHandle record = scan.slots.AddNew(0, 5, 0);
    // Drops only the caller's reference; the slot keeps the record, as the check after the first
    // clearing shows.
    record.Release();
    scan.slots.MarkClass(3);
    const std::uint64_t capacity = scan.items.Capacity();
    // False empties the list but leaves its capacity and the slots as they were.
    scan.ClearItems(false);
    EXPECT_EQ(scan.items.Count(), 0u);
    EXPECT_EQ(scan.items.Capacity(), capacity);
    EXPECT_TRUE(scan.slots.SlotHasRecord(0));
    // Class marks are cleared on their own; ClearItems(false) is not what removes them.
    scan.ClearClasses();
    EXPECT_FALSE(scan.slots.HasClass(3));
    scan.ClearItems(true);
    EXPECT_EQ(scan.items.Capacity(), 0u);
    EXPECT_EQ(scan.slots.Count(), 0u);
    child.Release();
  }
  EXPECT_EQ(heap.GetUsed(), 0u);
}

}  // namespace
}  // namespace QV
