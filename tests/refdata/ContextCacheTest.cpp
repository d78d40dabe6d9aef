// ContextCache and ReadDatabaseBlock: slots, pairs, direct reads, collisions
// and failed fills.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "refdata/ContextCache.h"
#include "support/TempFile.h"

namespace QV {
namespace {

// Reads go through ReadDatabaseBlock, which returns a pointer either into the ContextCache or to
// the caller's buffer, and comparing that pointer with the buffer tells a cached read from a
// direct one. GetTag then shows which file id and block a slot holds. A block is 16 bytes, and its
// slot is (file id * 384 + block) masked by the slot count less one. Tests that read open their
// files first and then make a cache of their own, so no test sees slots filled by another.
class ContextCacheTest : public ::testing::Test {
 protected:
  // The id given here ends up in the cache tags and in the slot number, so tests choose it to
  // place blocks. A failed ASSERT_NE returns from Open only; the test body still goes on.
  void Open(ZBRL::DatabaseFileRef& ref, const char* name, std::uint64_t size, std::int32_t id) {
    ZBRL::DatabaseFile::Open(ref, &heap, temp.Write(name, Testing::PatternBytes(size)).c_str(),
                             false, false, 16, id);
    ASSERT_NE(ref.Get(), nullptr);
  }
  bool Expect(const std::uint8_t* got, std::uint64_t offset, std::uint64_t size) {
    // The pattern is rebuilt at kFileSize bytes, so offset + size must not pass 1000.
    const std::vector<std::uint8_t> all = Testing::PatternBytes(kFileSize);
    return std::memcmp(got, all.data() + offset, size) == 0;
  }

  static constexpr std::uint64_t kFileSize = 1000;
  Testing::TempFiles temp;
  ZBRL::HeapManager heap{8 << 20, "Cache test"};
};

TEST_F(ContextCacheTest, SlotCountsFollowTheCacheSize) {
  ContextCache none(&heap, kCacheSizeNone, nullptr);
  ContextCache small(&heap, kCacheSizeSmall, nullptr);
  ContextCache large(&heap, kCacheSizeLarge, nullptr);
  EXPECT_EQ(none.GetSlotCount(), 1u);
  EXPECT_FALSE(none.IsEnabled());
  // A disabled cache hands out null, and a null cache makes ReadDatabaseBlock read straight into
  // the buffer.
  EXPECT_EQ(none.ForReads(), nullptr);
  EXPECT_EQ(small.GetSlotCount(), 16384u);
  EXPECT_EQ(large.GetSlotCount(), 32768u);
  EXPECT_EQ(large.ForReads(), &large);
  for (std::uint64_t s : {0ull, 100ull, 32767ull}) {
    EXPECT_EQ(large.GetTag(s).fileId, ContextCache::kEmptyFileId);
  }
}

TEST_F(ContextCacheTest, PairWithinAThirtyTwoByteUnitIsCachedAndHits) {
  ZBRL::DatabaseFileRef ref(&heap);
  Open(ref, "a.md", kFileSize, 3);
  ContextCache cache(&heap, kCacheSizeSmall, nullptr);
  std::uint8_t buffer[4];
  const std::uint8_t* first = ReadDatabaseBlock(ref.Get(), &cache, 14, buffer, 4);
  EXPECT_NE(first, buffer);
  EXPECT_TRUE(Expect(first, 14, 4));
  // Bytes 14 to 17 touch blocks 0 and 1, so two neighbouring slots are filled: 3 * 384 + 0 = 1152
  // and 1153.
  const std::uint64_t slot = (3u * 384u + 0u) & 16383u;
  EXPECT_EQ(cache.GetTag(slot).fileId, 3u);
  EXPECT_EQ(cache.GetTag(slot).block, 0u);
  EXPECT_EQ(cache.GetTag(slot + 1).block, 1u);
  const std::uint8_t* second = ReadDatabaseBlock(ref.Get(), &cache, 14, buffer, 4);
  // The hit comes from the same slot. Slot data lies side by side, so offset 20 in block 1 is
  // found 20 - 14 = 6 bytes after offset 14.
  EXPECT_EQ(second, first);
  // Block 1, loaded by the pair, also serves a single-block read.
  EXPECT_EQ(ReadDatabaseBlock(ref.Get(), &cache, 20, buffer, 2), first + 6);
}

TEST_F(ContextCacheTest, ReadsThatCannotBeCachedGoToTheBuffer) {
  ZBRL::DatabaseFileRef ref(&heap);
  Open(ref, "a.md", kFileSize, 3);
  ContextCache cache(&heap, kCacheSizeSmall, nullptr);
  std::uint8_t buffer[64];
  struct Case {
    std::uint64_t offset, size;
  } cases[] = {{30, 4}, {0, 33}, {100, 40}};
  // Bytes 30 to 33 touch only two blocks but cross from one 32-byte unit into the next; 33 and 40
  // bytes are more than a unit holds.
  for (const Case& c : cases) {
    const std::uint8_t* got = ReadDatabaseBlock(ref.Get(), &cache, c.offset, buffer, c.size);
    EXPECT_EQ(got, buffer) << c.offset;
    EXPECT_TRUE(Expect(got, c.offset, c.size)) << c.offset;
  }
  for (std::uint64_t s = 0; s < 16384; ++s) {
    ASSERT_EQ(cache.GetTag(s).fileId, ContextCache::kEmptyFileId) << s;
  }
  // Without a cache every read is direct.
  EXPECT_EQ(ReadDatabaseBlock(ref.Get(), nullptr, 14, buffer, 4), buffer);
  EXPECT_TRUE(Expect(buffer, 14, 4));
}

TEST_F(ContextCacheTest, SingleBlockAndSeventeenBytePairFillSlots) {
  ZBRL::DatabaseFileRef ref(&heap);
  Open(ref, "a.md", kFileSize, 0);
  ContextCache cache(&heap, kCacheSizeSmall, nullptr);
  std::uint8_t buffer[32];
  const std::uint8_t* one = ReadDatabaseBlock(ref.Get(), &cache, 16, buffer, 16);
  EXPECT_NE(one, buffer);
  EXPECT_TRUE(Expect(one, 16, 16));
  // With file id 0 the slot equals the block number. Id 0 is a real id, so the empty mark has to
  // be another value.
  EXPECT_EQ(cache.GetTag(1).block, 1u);
  EXPECT_EQ(cache.GetTag(0).fileId, ContextCache::kEmptyFileId);
  const std::uint8_t* pair = ReadDatabaseBlock(ref.Get(), &cache, 0, buffer, 17);
  EXPECT_NE(pair, buffer);
  EXPECT_TRUE(Expect(pair, 0, 17));
  EXPECT_EQ(cache.GetTag(0).fileId, 0u);
}

TEST_F(ContextCacheTest, CollidingFilesEvictEachOtherAndAlwaysGiveTheirOwnBytes) {
  // File ids 0 and 1 with blocks b and b + 384 land in the same slot of a
  // 16,384-slot cache? (0 x 384 + 384) = (1 x 384 + 0).
  ZBRL::DatabaseFileRef a(&heap), b(&heap);
  Open(a, "a.md", 10000, 0);
  ZBRL::DatabaseFile::Open(b, &heap,
                           temp.Write("b.md", std::vector<std::uint8_t>(10000, 0xAB)).c_str(),
                           false, false, 16, 1);
  ASSERT_NE(b.Get(), nullptr);
  ContextCache cache(&heap, kCacheSizeSmall, nullptr);
  std::uint8_t buffer[4];
  const std::vector<std::uint8_t> pattern = Testing::PatternBytes(10000);
  // Offset 384 * 16 = 6144 is block 384, which the 10000-byte file is long enough to hold.
  const std::uint8_t* x = ReadDatabaseBlock(a.Get(), &cache, 384 * 16, buffer, 4);
  EXPECT_EQ(std::memcmp(x, pattern.data() + 384 * 16, 4), 0);
  const std::uint8_t* y = ReadDatabaseBlock(b.Get(), &cache, 0, buffer, 4);
  EXPECT_EQ(y, x);  // same slot
  EXPECT_EQ(y[0], 0xAB);
  // The read of b replaced the bytes x pointed at. A returned pointer holds good only until
  // another read takes its slot.
  x = ReadDatabaseBlock(a.Get(), &cache, 384 * 16, buffer, 4);
  EXPECT_EQ(std::memcmp(x, pattern.data() + 384 * 16, 4), 0);
}

TEST_F(ContextCacheTest, LastPartialBlockIsClippedAndDirectReadPastTheEndThrows) {
  ZBRL::DatabaseFileRef ref(&heap);
  Open(ref, "a.md", kFileSize, 2);  // 1000 = 62 blocks + 8 bytes
  ContextCache cache(&heap, kCacheSizeSmall, nullptr);
  std::uint8_t buffer[64];
  // Block 62 starts at 62 * 16 = 992 and has only 8 bytes, so its fill must stop at the end of the
  // file.
  const std::uint8_t* got = ReadDatabaseBlock(ref.Get(), &cache, 992, buffer, 8);
  EXPECT_TRUE(Expect(got, 992, 8));
  // 40 bytes are too many for the cache, and 990 + 40 = 1030 passes the end at 1000.
  EXPECT_THROW(ReadDatabaseBlock(ref.Get(), &cache, 990, buffer, 40),
               ZBRL::Exception::FileException);
}

TEST_F(ContextCacheTest, FailedFillEmptiesItsTags) {
  ZBRL::DatabaseFileRef ref(&heap);
  Open(ref, "a.md", kFileSize, 5);
  ContextCache cache(&heap, kCacheSizeSmall, nullptr);
  std::uint8_t buffer[4];
  ref.Get()->CloseDescriptor();  // every read now fails
  EXPECT_THROW(ReadDatabaseBlock(ref.Get(), &cache, 14, buffer, 4),
               ZBRL::Exception::FileException);
  // Both tags of the pair, 1920 and 1921, must end up empty: one left in place would turn the next
  // read into a hit on bytes that were never loaded.
  const std::uint64_t slot = (5u * 384u) & 16383u;
  EXPECT_EQ(cache.GetTag(slot).fileId, ContextCache::kEmptyFileId);
  EXPECT_EQ(cache.GetTag(slot + 1).fileId, ContextCache::kEmptyFileId);
  EXPECT_THROW(ReadDatabaseBlock(ref.Get(), &cache, 40, buffer, 4),
               ZBRL::Exception::FileException);
  // Offset 40 lies in block 2, a fill of one block, hence slot 1922.
  EXPECT_EQ(cache.GetTag((slot + 2) & 16383u).fileId, ContextCache::kEmptyFileId);
}

}  // namespace
}  // namespace QV
