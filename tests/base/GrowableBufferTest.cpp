// Growth rule and GrowableBuffer: capacity sequences per growth mode,
// in-place growth on a region, copying growth, self-append, failed growth.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/GrowableBuffer.h"
#include "base/GrowthRule.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"

namespace {

using namespace QV::ZBRL;
using Exception::AssertException;
using Exception::OutOfMemoryException;

// The largest 64-bit count serves both as the saturated capacity and as a heap budget that no real
// request can exhaust.
constexpr std::uint64_t kMax = UINT64_MAX;

// Each row gives a wanted element count and the capacity returned for it. The mode 1 rows fit
// max(n + 1, floor(5n / 4)), mode 2 fits n + 2 and mode 3 fits n + floor(n / 4) + 3. The other
// modes listed return n itself. For n = 10, mode 3 gives 10 + 2 + 3 = 15.
TEST(GrowthRuleTest, NewCapacityPerMode) {
  struct Case {
    std::int32_t mode;
    std::uint64_t wanted;
    std::uint64_t capacity;
  };
  // In the large mode 1 rows 5 * n no longer fits 64 bits although the quotient does: 5 * 2^62 / 4
  // is 5 * 2^60. A plain 64-bit multiplication before the division would wrap.
  const Case cases[] = {
      {1, 1, 2},   {1, 7, 8},    {1, 8, 10},  {1, 9, 11},  {1, 12, 15}, {1, 100, 125},
      {2, 1, 3},   {2, 10, 12},  {3, 1, 4},   {3, 5, 9},   {3, 10, 15}, {3, 16, 23},
      {0, 1, 1},   {0, 9, 9},    {4, 9, 9},   {-1, 9, 9},
      // Large counts: exact where representable, saturated where not.
      {1, std::uint64_t{1} << 62, 5 * (std::uint64_t{1} << 60)},
      {1, kMax, kMax},  {3, kMax - 2, kMax}, {2, kMax - 1, kMax}, {2, kMax - 2, kMax},
      {1, kMax / 5 * 4, kMax / 5 * 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GrowCapacity(c.mode, c.wanted), c.capacity)
        << "mode " << c.mode << " n " << c.wanted;
  }
  static_assert(GrowCapacity(1, 9) == 11);
}

// Appending one element at a time from empty.
std::vector<std::uint64_t> CapacitySequence(std::int32_t mode, std::size_t steps) {
  HeapManager heap(1 << 20, "Global");
  GrowableBuffer<std::uint32_t> values(&heap, mode);
  std::vector<std::uint64_t> seen;
  // The loop counts growths, not appends. A full array asks for one element more than it holds, so
  // in mode 1 a full 8 asks for 9 and gets 11, and a full 11 asks for 12 and gets 15.
  for (std::uint32_t i = 0; seen.size() < steps; ++i) {
    const std::uint64_t before = values.Capacity();
    values.Append(&i);
    if (values.Capacity() != before) seen.push_back(values.Capacity());
    // This is checked after growing appends too, so the old storage must be back with the heap by
    // the time Append returns.
    EXPECT_EQ(heap.GetUsed(), values.Capacity() * 4);
  }
  for (std::uint32_t i = 0; i < values.Count(); ++i) EXPECT_EQ(values[i], i);
  return seen;
}

TEST(GrowableBufferTest, CapacitySequencesPerMode) {
  EXPECT_EQ(CapacitySequence(1, 10),
            (std::vector<std::uint64_t>{2, 4, 6, 8, 11, 15, 20, 26, 33, 42}));
  EXPECT_EQ(CapacitySequence(2, 4), (std::vector<std::uint64_t>{3, 6, 9, 12}));
  EXPECT_EQ(CapacitySequence(3, 6), (std::vector<std::uint64_t>{4, 9, 15, 23, 33, 45}));
  EXPECT_EQ(CapacitySequence(0, 5), (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
}

TEST(GrowableBufferTest, AppendingAnElementOfItselfWhileGrowing) {
  HeapManager heap(1 << 20, "Global");
  GrowableBuffer<std::uint64_t> list(&heap, 0);  // grows on every append
  for (std::uint64_t v : {11ull, 22ull, 33ull}) list.Append(&v);
  ASSERT_EQ(list.Capacity(), 3u);
  const std::uint64_t* oldItems = list.Items();
  // The argument points into the block being replaced, so its value must be taken before that
  // block is freed.
  list.Append(&list[1]);  // the old storage is freed during the growth
  EXPECT_NE(list.Items(), oldItems);
  EXPECT_EQ(list.Count(), 4u);
  EXPECT_EQ(list[3], 22u);
  // Capacity 4 is full again, so this append also grows, now with the last element of the old
  // block as its source.
  list.Append(&list[3]);
  EXPECT_EQ(list[4], 22u);
  EXPECT_EQ(heap.GetUsed(), 5u * 8);
}

TEST(GrowableBufferTest, TopBlockOfARegionGrowsInPlace) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(4096, "Address object");
  GrowableBuffer<std::uint16_t> units(&region, 1);
  std::uint16_t u = 0;
  units.Append(&u);
  std::uint16_t* const items = units.Items();
  for (u = 1; u < 100; ++u) units.Append(&u);
  EXPECT_EQ(units.Items(), items);
  EXPECT_EQ(region.GetLiveBlockCount(), 1u);
  // The array's bytes are rounded up to 8, plus 8 more for the block. After 100 appends mode 1 has
  // reached capacity 107: 214 bytes round to 216, and the region reports 224.
  EXPECT_EQ(region.GetUsed(), (units.Capacity() * 2 + 7) / 8 * 8 + 8);
  for (std::uint16_t i = 0; i < 100; ++i) ASSERT_EQ(units[i], i);
}

TEST(GrowableBufferTest, LowerBlockOfARegionMovesAndFreesTheOldStorage) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(4096, "Address object");
  {
    GrowableBuffer<unsigned char> bytes(&region, 2);
    unsigned char c = 'a';
    bytes.Append(&c);
    bytes.Append(&c);  // capacity 3
    void* above = Allocate(&region, 8);  // the array is no longer the top block
    unsigned char* const old = bytes.Items();
    c = 'b';
    bytes.Append(&c);
    // The previous append filled capacity 3. This one asks for 4 and gets 6, and with another
    // block above it the array cannot extend where it is.
    bytes.Append(&c);
    EXPECT_NE(bytes.Items(), old);
    EXPECT_EQ(bytes.Capacity(), 6u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.Items()), 4), "aabb");
    EXPECT_EQ(region.GetLiveBlockCount(), 2u);  // the old block was freed
    region.Free(above, 8);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(GrowableBufferTest, FailedGrowthLeavesTheArrayAsItWas) {
  struct Record {
    std::uint32_t a, b, c;
  };
  // Room for the capacities 8 and 11 side by side while the copy runs.
  HeapManager heap(12 * (8 + 11), "Global");
  // Growing from 8 to 11 records needs 96 + 132 bytes, exactly the budget of 228. With 11 held
  // only 96 bytes remain, so the twelfth record, which asks for 15 * 12 = 180, must fail.
  GrowableBuffer<Record> records(&heap, 1);
  for (std::uint32_t i = 0; i < 11; ++i) {
    Record r{i, i * 2, i * 3};
    records.Append(&r);
  }
  ASSERT_EQ(records.Capacity(), 11u);
  EXPECT_EQ(heap.GetUsed(), 132u);
  const Record* items = records.Items();
  Record extra{99, 99, 99};
  try {
    records.Append(&extra);
    FAIL();
  } catch (const OutOfMemoryException& e) {
    EXPECT_STREQ(e.GetHeapManagerName(), "Global");
    EXPECT_EQ(e.GetRequestedSize(), 15u * 12);  // floor(5 * 12 / 4) records
  }
  EXPECT_EQ(records.Items(), items);
  EXPECT_EQ(records.Count(), 11u);
  EXPECT_EQ(records.Capacity(), 11u);
  EXPECT_EQ(records[10].c, 30u);
}

TEST(GrowableBufferTest, ByteSizeThatWouldWrapIsRefused) {
  // The budget is the largest possible, so a refusal below comes from the byte size and not from a
  // lack of budget.
  HeapManager heap(kMax, "Global");
  GrowableBuffer<std::uint64_t> list(&heap, 0);
  std::uint64_t v = 1;
  list.Append(&v);
  // This count is 2^61, and 2^61 * 8 wraps to 0 in 64 bits. Unchecked, it would look like a
  // request for no memory at all.
  EXPECT_THROW(list.Reserve(kMax / 8 + 1), OutOfMemoryException);
  EXPECT_THROW(list.Reserve(kMax), OutOfMemoryException);
  EXPECT_EQ(list.Capacity(), 1u);
  EXPECT_EQ(list[0], 1u);
  EXPECT_EQ(heap.GetUsed(), 8u);
}

TEST(GrowableBufferTest, ReserveNeverShrinksAndSetCountIsChecked) {
  HeapManager heap(1 << 16, "Global");
  {
    GrowableBuffer<std::uint32_t> words(&heap, 3);
    words.Reserve(100);
    // Reserve goes through the growth rule as well: 100 + 25 + 3 = 128 in mode 3.
    EXPECT_EQ(words.Capacity(), 128u);
    words.Reserve(10);
    EXPECT_EQ(words.Capacity(), 128u);
    // Elements may be written through Items() beyond the count as long as they lie within the
    // capacity; SetCount then takes them in without touching them.
    for (std::uint32_t i = 0; i < 50; ++i) words.Items()[i] = i;
    words.SetCount(50);
    EXPECT_EQ(words[49], 49u);
    EXPECT_THROW(words.SetCount(129), AssertException);
    EXPECT_EQ(words.Count(), 50u);
    EXPECT_EQ(heap.GetUsed(), 128u * 4);
  }
  EXPECT_EQ(heap.GetUsed(), 0u);  // destruction gives back capacity * element size
}

}  // namespace
