// Tests of ItemArray: exact growth, the spare element, appending copies of
// its own elements, counting sequences and assignment.

#include "cjk/framework/ItemArray.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"

namespace QV::ZBRL {
namespace {

class ItemArrayTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }

  void Add(IntHashMap& map, std::initializer_list<std::int32_t> classes) {
    IntArray array(&heap, 1);
    for (std::int32_t c : classes) array.Append(&c);
    map.AddPattern(array, map.HashKey(array));
  }

  HeapManager heap{1u << 24, "Array test"};
};

TEST_F(ItemArrayTest, SpareElementForInvalidPositions) {
  ItemArray array(&heap);
  IntHashMap& spare = array.Last();
  EXPECT_EQ(&array.At(0), &spare);
  EXPECT_FALSE(array.IsValidIndex(0));
  array.Append();
  EXPECT_NE(&array.Last(), &spare);
  EXPECT_EQ(&array.At(0), &array.Last());
  EXPECT_EQ(&array.At(1), &spare);  // a position equal to the count
  EXPECT_EQ(&array.At(0xFFFFFFFFu), &spare);
  EXPECT_TRUE(array.IsValidIndex(0));
  EXPECT_FALSE(array.IsValidIndex(1));
  EXPECT_EQ(spare.GetCount(), 0u);
}

TEST_F(ItemArrayTest, AppendGrowsToExactlyCountPlusOne) {
  ItemArray array(&heap);
  array.Reserve(3);
  EXPECT_EQ(array.GetCapacity(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(array.Append());
  Add(array.At(1), {10, 31});
  EXPECT_EQ(array.GetCapacity(), 3u);
  array.Append();
  EXPECT_EQ(array.GetCapacity(), 4u);
  EXPECT_EQ(array.GetCount(), 4u);
  // The maps moved into the new storage intact.
  EXPECT_EQ(array.At(1).GetCount(), 1u);
  EXPECT_TRUE(array.At(1).FindSlot(10 * 27 + 31));
  EXPECT_EQ(array.At(1).GetAllocator(), &heap);
}

TEST_F(ItemArrayTest, GrowsInPlaceOnARegion) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(1u << 16, "Array region");
  {
    ItemArray array(&region);
    array.Append();
    IntHashMap* first = &array.At(0);
    array.Append();
    array.Append();
    EXPECT_EQ(&array.At(0), first);
    EXPECT_EQ(array.GetCapacity(), 3u);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST_F(ItemArrayTest, AppendCopyOfOwnElementWhenFull) {
  ItemArray array(&heap);
  array.Append();
  array.Append();
  Add(array.At(0), {3, 31});
  Add(array.At(0), {4, 31});
  ASSERT_EQ(array.GetCapacity(), 2u);
  array.AppendCopy(array.At(0));  // the storage moves during the growth
  ASSERT_EQ(array.GetCount(), 3u);
  EXPECT_EQ(array.GetCapacity(), 3u);
  EXPECT_EQ(array.At(2).GetCount(), 2u);
  EXPECT_TRUE(array.At(2).FindSlot(3 * 27 + 31));
  EXPECT_TRUE(array.At(2).FindSlot(4 * 27 + 31));
  EXPECT_NE(&array.At(2).GetPattern(0), &array.At(0).GetPattern(0));
}

TEST_F(ItemArrayTest, CountOrAdd) {
  ItemArray array(&heap);
  array.Append();
  TokenClassList entries(&heap, 1);
  for (std::uint32_t c : {10u, 14u, 31u}) {
    const TokenClassEntry e{c, 0, 0};
    entries.Append(&e);
  }
  EXPECT_FALSE(array.CountOrAdd(1, entries));
  EXPECT_EQ(array.Last().GetCount(), 0u);
  EXPECT_TRUE(array.CountOrAdd(0, entries));  // added, weight 1
  EXPECT_TRUE(array.CountOrAdd(0, entries));  // counted
  EXPECT_TRUE(array.CountOrAdd(0, entries));
  IntHashMap& map = array.At(0);
  ASSERT_EQ(map.GetCount(), 1u);
  EXPECT_EQ(map.GetPattern(0).GetScore(), 3u);
  EXPECT_EQ(map.GetPattern(0).GetKeyHash(), (10 * 27 + 14) * 27 + 31);
}

TEST_F(ItemArrayTest, CopyConstructHasExactCountAndFreshSpare) {
  ItemArray array(&heap);
  for (int i = 0; i < 3; ++i) array.Append();
  Add(array.At(2), {7, 31});
  array.Last().BuildPatternTree(3, 2);
  HeapManager other(1u << 20, "Other");
  {
    ItemArray copy(&other, array);
    EXPECT_EQ(copy.GetCount(), 3u);
    EXPECT_EQ(copy.GetCapacity(), 3u);
    EXPECT_EQ(copy.At(2).GetCount(), 1u);
    EXPECT_EQ(copy.At(2).GetAllocator(), &other);
    EXPECT_EQ(copy.At(3).GetCount(), 0u);
    EXPECT_EQ(copy.At(3).GetAllocator(), &other);
  }
  EXPECT_EQ(other.GetUsed(), 0u);
}

TEST_F(ItemArrayTest, FailedCopyConstructFreesEverything) {
  ItemArray array(&heap);
  for (int i = 0; i < 3; ++i) {
    array.Append();
    Add(array.Last(), {i, 31});
  }
  bool succeeded = false;
  for (std::uint64_t budget = 0; !succeeded; budget += 16) {
    HeapManager tight(budget, "Tight");
    try {
      ItemArray copy(&tight, array);
      succeeded = true;
    } catch (const Exception::OutOfMemoryException&) {
    }
    EXPECT_EQ(tight.GetUsed(), 0u) << "budget " << budget;
  }
}

TEST_F(ItemArrayTest, Assign) {
  ItemArray three(&heap);
  for (int i = 0; i < 3; ++i) {
    three.Append();
    Add(three.Last(), {i + 1, 31});
  }
  ItemArray one(&heap);
  one.Append();
  Add(one.Last(), {9, 31});

  struct Case {
    const ItemArray* source;
    std::uint64_t initialCount;
  };
  const Case cases[] = {{&three, 0}, {&three, 1}, {&three, 5}, {&one, 3}, {&one, 0}};
  for (const Case& c : cases) {
    ItemArray target(&heap);
    for (std::uint64_t i = 0; i < c.initialCount; ++i) {
      target.Append();
      Add(target.Last(), {20, 21});
    }
    target.Assign(*c.source);
    ASSERT_EQ(target.GetCount(), c.source->GetCount());
    ItemArray& source = const_cast<ItemArray&>(*c.source);
    for (std::uint32_t i = 0; i < target.GetCount(); ++i) {
      ASSERT_EQ(target.At(i).GetCount(), 1u);
      EXPECT_EQ(target.At(i).GetPattern(0).GetClassAt(0), source.At(i).GetPattern(0).GetClassAt(0));
      EXPECT_FALSE(target.At(i).FindSlot(20 * 27 + 21));
    }
  }
  three.Assign(three);
  EXPECT_EQ(three.GetCount(), 3u);
}

TEST_F(ItemArrayTest, AssignIntoTooSmallStorageReallocatesExactly) {
  ItemArray three(&heap);
  for (int i = 0; i < 3; ++i) three.Append();
  ItemArray target(&heap);
  target.Append();
  target.Assign(three);
  EXPECT_EQ(target.GetCapacity(), 3u);
}

}  // namespace
}  // namespace QV::ZBRL
