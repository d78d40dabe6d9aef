// Tests of the CJK work items: the slot of every token class, the line
// arrays' cap, and items made and freed on the list's allocator.

#include "cjk/machine/CjkWorkItem.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

TEST(CjkWorkItemTest, SlotOfEveryTokenClass) {
  // Slot by class value 0 to 38; 29 is the rest slot.
  const std::int32_t expected[39] = {29, 28, 29, 0,  21, 25, 29, 22, 23, 24, 15, 16, 17,
                                     29, 18, 29, 29, 29, 29, 7,  11, 12, 13, 14, 5,  8,
                                     6,  20, 29, 1,  4,  29, 29, 19, 29, 26, 27, 9,  10};
  for (std::int32_t c = 0; c <= 38; ++c) {
    EXPECT_EQ(CjkElementBlock::SlotIndexForClass(c), expected[c]) << c;
  }
  EXPECT_EQ(CjkElementBlock::SlotIndexForClass(-1), 29);
  EXPECT_EQ(CjkElementBlock::SlotIndexForClass(99), 29);
}

TEST(CjkWorkItemTest, ItemsLiveOnTheListsAllocator) {
  ZBRL::HeapManager heap(1u << 22, "Work items");
  {
    WorkItemList list(&heap);
    EXPECT_EQ(list.AddItem(), 0u);
    CjkWorkItem& item = *list[0];
    CjkElementBlock& block = item.input;
    block.SlotForClass(TOKEN_CLASS_PC).text.Assign(U(u"100-0001 and more text than fits inline"));
    EXPECT_EQ(S(block.Slot(21).text), u"100-0001 and more text than fits inline");
    block.SlotForClass(TOKEN_CLASS_REST).text.Assign(U(u"rest"));
    EXPECT_EQ(S(block.Rest().text), u"rest");
    EXPECT_EQ(&block.Slot(40), &block.Slot(29));  // out of range: the rest slot
    for (std::uint32_t i = 0; i < CjkLineArray::kCapacity; ++i) {
      EXPECT_TRUE(block.lines.Append(U(u"a line long enough to need a heap block")));
    }
    EXPECT_FALSE(block.lines.Append(U(u"twelfth")));
    EXPECT_EQ(block.lines.count, 11u);
    EXPECT_EQ(item.flag, 0);
    EXPECT_EQ(list.AddItem(), 1u);
    list.DestroyItems();
    EXPECT_EQ(list.Count(), 0u);
    list.AddItem();
    list.Destroy();
    list.Destroy();  // nothing left to free
  }
  EXPECT_EQ(heap.GetUsed(), 0u);
}

}  // namespace
}  // namespace QV
