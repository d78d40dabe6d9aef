// Tests of PointerList: growth rule, appending from inside the list, in-place
// growth, exact reserve and release.

#include "base/PointerList.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"

namespace QV::ZBRL {
namespace {

class PointerListTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }
  HeapManager heap{1u << 20, "List test"};
};

TEST_F(PointerListTest, CapacitiesFollowTheGrowthRule) {
  struct Case {
    std::int32_t mode;
    std::vector<std::uint64_t> capacities;  // after each growth
  };
  const Case cases[] = {
      {1, {2, 4, 6, 8, 11, 15, 20, 26, 33, 42}},
      {2, {3, 6, 9, 12}},
      {3, {4, 9, 15, 23, 33, 45}},
      {0, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    PointerList<std::uint64_t> list(&heap, c.mode);
    std::vector<std::uint64_t> seen;
    for (std::uint64_t v = 0; seen.size() < c.capacities.size(); ++v) {
      const std::uint64_t before = list.Capacity();
      list.Append(&v);
      if (list.Capacity() != before) seen.push_back(list.Capacity());
    }
    EXPECT_EQ(seen, c.capacities) << "mode " << c.mode;
    for (std::uint64_t i = 0; i < list.Count(); ++i) EXPECT_EQ(list[i], i);
  }
}

TEST_F(PointerListTest, AppendOfOwnElementWhenFullTakesItFromTheNewStorage) {
  PointerList<void*> list(&heap, 1);
  int a, b;
  void* pa = &a;
  void* pb = &b;
  list.Append(&pa);
  list.Append(&pb);
  ASSERT_EQ(list.Capacity(), 2u);
  void** oldItems = list.Items();
  list.Append(&list[1]);  // the heap cannot resize: the storage moves
  EXPECT_NE(list.Items(), oldItems);
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list[2], &b);
  list.Append(&list[0]);
  EXPECT_EQ(list[3], &a);
}

TEST_F(PointerListTest, GrowsInPlaceOnARegion) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(4096, "List region");
  {
    PointerList<std::uint64_t> list(&region, 1);
    std::uint64_t v = 5;
    list.Append(&v);
    std::uint64_t* items = list.Items();
    for (int i = 0; i < 20; ++i) list.Append(&v);
    EXPECT_EQ(list.Items(), items);  // the top block grew in place
    EXPECT_EQ(list.Capacity(), 26u);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST_F(PointerListTest, ReserveExactlyAndRelease) {
  PointerList<std::uint64_t> list(&heap, 1);
  list.ReserveExactly(5);
  EXPECT_EQ(list.Capacity(), 5u);
  EXPECT_EQ(heap.GetUsed(), 40u);
  list.ReserveExactly(3);  // never shrinks
  EXPECT_EQ(list.Capacity(), 5u);
  std::uint64_t v = 1;
  list.Append(&v);
  list.ReleaseStorage();
  EXPECT_EQ(list.Capacity(), 0u);
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.Items(), nullptr);
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST_F(PointerListTest, RefusedGrowthLeavesListUnchanged) {
  HeapManager tight(16, "Tight");
  {
    PointerList<std::uint64_t> list(&tight, 1);
    std::uint64_t values[3] = {1, 2, 3};
    list.Append(&values[0]);
    list.Append(&values[1]);
    EXPECT_THROW(list.Append(&values[2]), Exception::OutOfMemoryException);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.Capacity(), 2u);
    EXPECT_EQ(list[0], 1u);
    EXPECT_EQ(list[1], 2u);
  }
  EXPECT_EQ(tight.GetUsed(), 0u);
}

TEST_F(PointerListTest, RemoveLastAndClearKeepStorage) {
  PointerList<std::uint64_t> list(&heap, 2);
  for (std::uint64_t v = 0; v < 3; ++v) list.Append(&v);
  list.RemoveLast();
  EXPECT_EQ(list.Count(), 2u);
  list.Clear();
  list.RemoveLast();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.Capacity(), 3u);
}

}  // namespace
}  // namespace QV::ZBRL
