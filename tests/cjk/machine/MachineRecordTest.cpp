// Tests of the CJK machine record and its item blocks: construction values,
// and a release that frees everything it holds, empties the record and
// drops exactly one use of a shared integer array.

#include "cjk/machine/MachineRecord.h"

#include <gtest/gtest.h>

#include <new>

#include "base/HeapManager.h"
#include "cjk/framework/IntArray.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

class MachineRecordTest : public ::testing::Test {
 protected:
  // A handle holding a fresh array of one value, count 1, on `heap`.
  IntArrayHandle MakeArray() {
    IntArrayHandle handle;
    handle.allocator = &heap;
    handle.arraySize = sizeof(ZBRL::IntArray);
    handle.array = new (ZBRL::Allocate(&heap, handle.arraySize)) ZBRL::IntArray(&heap, 1);
    const std::int32_t value = 7;
    handle.array->Append(&value);
    handle.count = static_cast<std::int32_t*>(ZBRL::Allocate(&heap, sizeof(std::int32_t)));
    *handle.count = 1;
    return handle;
  }

  ZBRL::HeapManager heap{1u << 20, "Machine record"};
};

TEST_F(MachineRecordTest, ConstructionValues) {
  MachineRecord record(&heap, nullptr, &heap);
  EXPECT_EQ(record.callData, nullptr);
  EXPECT_EQ(record.commandId, 91);
  EXPECT_EQ(record.nextEvent, 91);
  EXPECT_EQ(record.thirdEvent, 91);
  EXPECT_EQ(record.text.GetUnitLength(), 0u);
  EXPECT_TRUE(record.intArray.IsEmpty());
  EXPECT_EQ(record.itemBlocks.Count(), 0u);
  EXPECT_EQ(record.startsSet, 1);
  EXPECT_EQ(record.startsClear, 0);
  EXPECT_EQ(record.romanisedDispatch, 0);
  EXPECT_EQ(record.nativeScript, 1);
  EXPECT_EQ(record.preferredScript, 1);
  EXPECT_EQ(heap.GetUsed(), 0u);  // nothing allocated until used
}

TEST_F(MachineRecordTest, DestroyFreesHandleBlocksAndTextAndEmptiesTheRecord) {
  MachineRecord record(&heap, nullptr, &heap);
  record.text.Assign(U(u"東京都千代田区丸の内一丁目一番一号 東京駅前ビル十二階"));
  ASSERT_FALSE(record.text.UsesInlineBuffer());
  for (int i = 0; i < 5; ++i) *record.itemBlocks.AddBlock() = 100 + i;
  EXPECT_EQ(*record.itemBlocks[4], 104u);
  record.intArray = MakeArray();
  record.commandId = 16;
  ASSERT_GT(heap.GetUsed(), 0u);

  record.Destroy();
  EXPECT_EQ(heap.GetUsed(), 0u);
  EXPECT_TRUE(record.intArray.IsEmpty());
  EXPECT_EQ(record.intArray.count, nullptr);
  EXPECT_EQ(record.itemBlocks.Count(), 0u);
  EXPECT_EQ(record.itemBlocks.Capacity(), 0u);
  EXPECT_EQ(record.text.GetUnitLength(), 0u);
  EXPECT_EQ(record.commandId, 16);  // only the held resources go

  record.Destroy();  // nothing left to free
  EXPECT_EQ(heap.GetUsed(), 0u);

  // Still usable on the same allocators.
  EXPECT_EQ(*record.itemBlocks.AddBlock(), 0u);
  record.text.Assign(U(u"一個の区を超える長さの住所の文字列をもう一度入れてみる"));
  EXPECT_EQ(S(record.text), u"一個の区を超える長さの住所の文字列をもう一度入れてみる");
  record.Destroy();
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST_F(MachineRecordTest, DestroyDropsOnlyTheRecordsUseOfASharedArray) {
  IntArrayHandle token = MakeArray();
  {
    MachineRecord record(&heap, nullptr, &heap);
    record.intArray = token.Share();
    ASSERT_EQ(token.GetCount(), 2);
    record.Destroy();
    EXPECT_EQ(token.GetCount(), 1);
    EXPECT_TRUE(record.intArray.IsEmpty());
  }  // the destructor must not drop the record's use a second time
  EXPECT_EQ(token.GetCount(), 1);
  EXPECT_EQ((*token.array)[0], 7);
  token.Release();
  EXPECT_EQ(heap.GetUsed(), 0u);
}

}  // namespace
}  // namespace QV
