// Tests of the byte routines: the byte search, and ResizeBlock moving
// contents between the spare buffer and heap blocks with the sizes that the
// caller must later free with.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "text/ByteRoutines.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// The terminating NUL counts as part of the searched bytes, so looking for 0 finds it at index 7,
// while a byte that is absent gives null. A null text gives null as well.
TEST(ByteRoutinesTest, FindByteInText) {
  const char text[] = "MAIN ST";
  EXPECT_EQ(FindByteInText(text, ' '), text + 4);
  EXPECT_EQ(FindByteInText(text, 'M'), text);
  EXPECT_EQ(FindByteInText(text, 'x'), nullptr);
  EXPECT_EQ(FindByteInText(text, 0), text + 7);
  EXPECT_EQ(FindByteInText(nullptr, 'M'), nullptr);
}

class ResizeBlockTest : public ::testing::Test {
 protected:
  // Covers blocks taken from the fixture's heap; the tests with an allocator of their own check
  // that one themselves.
  void TearDown() override { EXPECT_EQ(heap.BlockCount(), 0u); }

  TestAllocator heap;
  // Zero-filled, so that a test can tell which bytes a move has written.
  alignas(8) char spare[32] = {};
};

// The limit is inclusive: 32 bytes still take the spare, 33 need a heap block, whose size is then
// exactly the 33 asked for.
TEST_F(ResizeBlockTest, NoBlockTakesTheSpareWhenItHolds) {
  std::uint64_t size = 0;
  EXPECT_EQ(ResizeBlock(&heap, nullptr, 32, spare, sizeof spare, &size), spare);
  EXPECT_EQ(size, 32u);
  void* block = ResizeBlock(&heap, nullptr, 33, spare, sizeof spare, &size);
  ASSERT_NE(block, nullptr);
  EXPECT_NE(block, spare);
  EXPECT_EQ(size, 33u);
  heap.Free(block, size);
  // Without a spare buffer.
  block = ResizeBlock(&heap, nullptr, 8, nullptr, 0, &size);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(size, 8u);
  heap.Free(block, size);
}

TEST_F(ResizeBlockTest, SpareGrowsIntoAHeapBlockWithItsContents) {
  // 31 characters and their NUL fill the 32 bytes.
  std::memcpy(spare, "0123456789abcdefghijklmnopqrstu", 32);
  std::uint64_t size = sizeof spare;
  EXPECT_EQ(ResizeBlock(&heap, spare, 20, spare, sizeof spare, &size), spare);
  // Asking for 20 leaves the size at the spare's full 32, not at 20.
  EXPECT_EQ(size, 32u);
  char* block = static_cast<char*>(ResizeBlock(&heap, spare, 64, spare, sizeof spare, &size));
  ASSERT_NE(block, nullptr);
  EXPECT_NE(block, spare);
  EXPECT_EQ(size, 64u);
  EXPECT_EQ(std::memcmp(block, "0123456789abcdefghijklmnopqrstu", 32), 0);
  // The caller gives back the heap block with the reported size; the spare is not a heap block and
  // is not freed.
  heap.Free(block, size);
}

TEST_F(ResizeBlockTest, HeapBlockMovesIntoTheSpareWhenItHolds) {
  std::uint64_t size = 48;
  // The test does not free this block itself: TearDown's count of 0 proves that ResizeBlock did,
  // with the old size of 48.
  char* block = static_cast<char*>(heap.Allocate(size));
  std::memset(block, 'x', 48);
  // The spare holds 24 bytes: the first 24 move, the block is freed.
  EXPECT_EQ(ResizeBlock(&heap, block, 24, spare, sizeof spare, &size), spare);
  // The reported size is that of the whole spare, not the 24 bytes asked for.
  EXPECT_EQ(size, 32u);
  EXPECT_EQ(std::memcmp(spare, "xxxxxxxxxxxxxxxxxxxxxxxx", 24), 0);
  // Byte 24 is still zero, so no more than the requested 24 of the block's 48 bytes were copied.
  EXPECT_EQ(spare[24], 0);
}

TEST_F(ResizeBlockTest, HeapBlockGrowsInPlaceOrMoves) {
  for (const bool resizable : {true, false}) {
    SCOPED_TRACE(resizable);
    TestAllocator local(UINT64_MAX, resizable);
    std::uint64_t size = 40;
    char* block = static_cast<char*>(local.Allocate(size));
    std::memcpy(block, "0123456789012345678901234567890123456789", 40);
    char* grown = static_cast<char*>(ResizeBlock(&local, block, 80, spare, sizeof spare, &size));
    ASSERT_NE(grown, nullptr);
    // With an allocator that can resize, the address stays; otherwise the 40 bytes are copied into
    // a new block. The size becomes 80 either way.
    EXPECT_EQ(grown == block, resizable);
    EXPECT_EQ(size, 80u);
    EXPECT_EQ(std::memcmp(grown, "0123456789012345678901234567890123456789", 40), 0);
    // A block that holds n already comes back as it is.
    EXPECT_EQ(ResizeBlock(&local, grown, 60, nullptr, 0, &size), grown);
    EXPECT_EQ(size, 80u);
    local.Free(grown, size);
    EXPECT_EQ(local.BlockCount(), 0u);
  }
}

TEST_F(ResizeBlockTest, RefusedAllocationKeepsTheBlock) {
  // 100 bytes are more than this allocator can give, so the three calls below fail, whether they
  // start from a heap block, from nothing or from the spare.
  TestAllocator small(64);
  std::uint64_t size = 40;
  char* block = static_cast<char*>(small.Allocate(size));
  EXPECT_EQ(ResizeBlock(&small, block, 100, spare, sizeof spare, &size), nullptr);
  EXPECT_EQ(size, 40u);
  EXPECT_EQ(ResizeBlock(&small, nullptr, 100, spare, sizeof spare, &size), nullptr);
  EXPECT_EQ(size, 40u);
  EXPECT_EQ(ResizeBlock(&small, spare, 100, spare, sizeof spare, &size), nullptr);
  // After a refusal the caller still owns the old block and frees it with its old size, which is
  // why size must stay at 40.
  small.Free(block, 40);
  EXPECT_EQ(small.BlockCount(), 0u);
}

}  // namespace
}  // namespace QV
