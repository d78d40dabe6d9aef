// MemoryRegion: block layout, top-pointer allocation, freeing and popping,
// reuse of freed blocks, in-place resize, budget moves, fall-back to the
// parent, giving the buffer back, and the heap dump.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"

namespace {

using namespace QV::ZBRL;
using Exception::AssertException;
using Exception::OutOfMemoryException;

constexpr std::uint64_t kMax = UINT64_MAX;

// A region over a zeroed buffer of its own, so the tests can read trailers.
class RegionFixture : public ::testing::Test {
 protected:
  MemoryRegion MakeRegion(std::uint64_t capacity) {
    buffer_.assign(capacity / 8 + 1, 0);
    return MemoryRegion::ConstructOnBuffer(buffer_.data(), capacity, "Address record");
  }
  unsigned char* Base() { return reinterpret_cast<unsigned char*>(buffer_.data()); }
  std::uint64_t TrailerAt(std::uint64_t offset) {
    std::uint64_t v;
    std::memcpy(&v, Base() + offset, 8);
    return v;
  }
  std::uint64_t OffsetOf(const void* p) {
    return static_cast<std::uint64_t>(static_cast<const unsigned char*>(p) - Base());
  }

  std::vector<std::uint64_t> buffer_;
};

TEST_F(RegionFixture, BlockLayoutIsRoundedPayloadPlusTrailer) {
  MemoryRegion region = MakeRegion(4096);
  EXPECT_FALSE(region.IsInUse());
  void* one = region.Allocate(1);
  ASSERT_EQ(one, Base());
  EXPECT_EQ(region.GetUsed(), 16u);  // 8 payload + 8 trailer
  EXPECT_EQ(TrailerAt(8), 8u);
  void* zero = region.Allocate(0);
  EXPECT_EQ(OffsetOf(zero), 16u);
  EXPECT_EQ(region.GetUsed(), 24u);  // trailer only
  EXPECT_EQ(TrailerAt(16), 0u);
  void* odd = region.Allocate(13);
  EXPECT_EQ(OffsetOf(odd), 24u);
  EXPECT_EQ(TrailerAt(40), 16u);
  EXPECT_EQ(region.GetUsed(), 48u);
  EXPECT_EQ(region.GetLiveBlockCount(), 3u);
  EXPECT_EQ(region.GetLiveBytes(), 24u);
  EXPECT_EQ(region.GetAvailable(), 4096u - 48);
  EXPECT_EQ(region.GetFreeBytes(), 4096u - 48);
  EXPECT_TRUE(region.IsInUse());
  EXPECT_EQ(region.ReservedQuery(), 0u);
}

TEST_F(RegionFixture, FullRegionRefusesAndAllocateNamesTheRegion) {
  MemoryRegion region = MakeRegion(32);
  void* block = region.Allocate(16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(region.GetUsed(), 24u);
  EXPECT_EQ(region.Allocate(1), nullptr);
  try {
    Allocate(&region, 1);
    FAIL();
  } catch (const OutOfMemoryException& e) {
    EXPECT_STREQ(e.GetHeapManagerName(), "Address record");
    EXPECT_EQ(e.GetRequestedSize(), 1u);
  }
  EXPECT_EQ(region.GetUsed(), 24u);
}

TEST_F(RegionFixture, FreeingInReverseOrderKeepsTheRegionCompact) {
  MemoryRegion region = MakeRegion(1024);
  const std::uint64_t sizes[] = {8, 24, 1, 40};
  std::vector<void*> blocks;
  std::vector<std::uint64_t> usedAfter;
  for (std::uint64_t s : sizes) {
    usedAfter.push_back(region.GetUsed());
    blocks.push_back(region.Allocate(s));
  }
  for (int i = 3; i >= 0; --i) {
    region.Free(blocks[i], sizes[i]);
    EXPECT_EQ(region.GetUsed(), usedAfter[i]) << i;
  }
  EXPECT_FALSE(region.IsInUse());
  EXPECT_EQ(region.GetLiveBytes(), 0u);
}

TEST_F(RegionFixture, FreeingMiddleThenTopPopsBoth) {
  MemoryRegion region = MakeRegion(1024);
  void* a = region.Allocate(8);
  void* b = region.Allocate(16);
  void* c = region.Allocate(8);
  region.Free(b, 16);
  EXPECT_EQ(region.GetUsed(), 56u);           // the freed middle block stays
  EXPECT_EQ(TrailerAt(8 + 8 + 16), 16u | 1);  // marked free
  EXPECT_EQ(region.GetFreeBytes(), 1024u - 32);
  EXPECT_EQ(region.GetAvailable(), 1024u - 56);
  region.Free(c, 8);
  EXPECT_EQ(region.GetUsed(), 16u);  // top below the middle block
  EXPECT_TRUE(region.IsInUse());
  region.Free(a, 8);
  EXPECT_FALSE(region.IsInUse());
}

TEST_F(RegionFixture, LastFreeForgetsEveryFreedBlock) {
  MemoryRegion region = MakeRegion(1024);
  void* a = region.Allocate(8);
  void* b = region.Allocate(8);
  void* c = region.Allocate(8);
  region.Free(b, 8);
  region.Free(a, 8);
  EXPECT_EQ(region.GetUsed(), 48u);
  region.Free(c, 8);
  EXPECT_EQ(region.GetUsed(), 0u);
  EXPECT_EQ(region.Allocate(8), Base());
}

// Three adjacent freed 8-byte blocks below a live block merge into one free
// block of 40 payload bytes; a request of 24 takes its upper part.
TEST_F(RegionFixture, FreedBlocksMergeAndTheRequestTakesTheUpperPart) {
  MemoryRegion region = MakeRegion(64);
  void* a = region.Allocate(8);
  void* b = region.Allocate(8);
  void* c = region.Allocate(8);
  void* d = region.Allocate(8);
  ASSERT_NE(d, nullptr);
  region.Free(a, 8);
  region.Free(b, 8);
  region.Free(c, 8);
  EXPECT_EQ(region.GetAvailable(), 0u);
  EXPECT_EQ(region.GetFreeBytes(), 48u);
  void* e = region.Allocate(24);
  EXPECT_EQ(OffsetOf(e), 16u);
  EXPECT_EQ(TrailerAt(40), 24u);     // the new block
  EXPECT_EQ(TrailerAt(8), 8u | 1);   // the free rest of 8 below
  EXPECT_EQ(region.GetUsed(), 64u);
  EXPECT_EQ(region.GetLiveBlockCount(), 2u);
  EXPECT_EQ(region.GetLiveBytes(), 32u);
  // The rest is found again for a small request.
  void* f = region.Allocate(3);
  EXPECT_EQ(f, Base());
  EXPECT_EQ(region.Allocate(1), nullptr);
}

TEST_F(RegionFixture, FreedBlockReuseExactFitAndZeroPayloadRest) {
  struct Case {
    std::uint64_t request;
    std::uint64_t expectedOffset;
    std::uint64_t restTrailer;  // trailer at offset 8*k below, or none
    std::int64_t restOffset;
  };
  // Merged free block spans offsets 0..48 (payload 40, trailer at 40).
  const Case cases[] = {
      {40, 0, 0, -1},          // exact fit, no rest
      {32, 8, 0 | 1, 0},       // rest of 8: a free block with payload 0
      {1, 32, 24 | 1, 24},     // rest of 32: payload 24
  };
  for (const Case& c : cases) {
    MemoryRegion region = MakeRegion(64);
    void* blocks[4];
    for (void*& p : blocks) p = region.Allocate(8);
    for (int i = 0; i < 3; ++i) region.Free(blocks[i], 8);
    void* got = region.Allocate(c.request);
    ASSERT_NE(got, nullptr) << c.request;
    EXPECT_EQ(OffsetOf(got), c.expectedOffset) << c.request;
    if (c.restOffset >= 0) {
      EXPECT_EQ(TrailerAt(c.restOffset), c.restTrailer) << c.request;
    }
    region.Free(got, c.request);
    region.Free(blocks[3], 8);
    EXPECT_FALSE(region.IsInUse());
  }
}

TEST_F(RegionFixture, TryResizeChangesOnlyTheTopBlock) {
  MemoryRegion region = MakeRegion(128);
  void* low = region.Allocate(8);
  void* top = region.Allocate(8);
  EXPECT_EQ(region.GetUsed(), 32u);
  EXPECT_TRUE(region.TryResize(top, 8, 64));
  EXPECT_EQ(region.GetUsed(), 88u);  // top moved by 56
  EXPECT_EQ(TrailerAt(16 + 64), 64u);
  EXPECT_EQ(region.GetLiveBytes(), 72u);
  EXPECT_FALSE(region.TryResize(low, 8, 16));
  EXPECT_FALSE(region.TryResize(top, 64, 120));  // 16 + 120 + 8 > 128
  EXPECT_FALSE(region.TryResize(top, 64, kMax));
  EXPECT_TRUE(region.TryResize(top, 64, 100));   // 16 + 104 + 8 == 128
  EXPECT_EQ(region.GetAvailable(), 0u);
  EXPECT_TRUE(region.TryResize(top, 100, 3));    // shrinking
  EXPECT_EQ(region.GetUsed(), 32u);
  region.Free(top, 3);
  region.Free(low, 8);
  EXPECT_FALSE(region.IsInUse());
}

TEST_F(RegionFixture, ReserveAndIncreaseBudgetMoveTheCapacity) {
  MemoryRegion region = MakeRegion(256);
  void* p = region.Allocate(40);  // 48 used
  region.ReserveBudget(200);
  EXPECT_EQ(region.GetBudget(), 56u);
  EXPECT_EQ(region.GetAvailable(), 8u);
  EXPECT_EQ(region.Allocate(1), nullptr);  // 16 more would pass the capacity
  for (std::uint64_t bytes : {std::uint64_t{9}, kMax - 20, kMax}) {
    try {
      region.ReserveBudget(bytes);
      FAIL() << bytes;
    } catch (const OutOfMemoryException& e) {
      EXPECT_STREQ(e.GetHeapManagerName(), "Address record");
      EXPECT_EQ(e.GetRequestedSize(), bytes);
    }
    EXPECT_EQ(region.GetBudget(), 56u);
  }
  region.IncreaseBudget(200);
  EXPECT_EQ(region.GetBudget(), 256u);
  EXPECT_NE(region.Allocate(1), nullptr);
  region.IncreaseBudget(kMax);
  EXPECT_EQ(region.GetBudget(), kMax);
  (void)p;
}

// A size near 2^64 would wrap when rounded and hand out a tiny block; sizes
// above the capacity are refused before rounding.
TEST_F(RegionFixture, OversizedRequestsAreRefusedNotWrapped) {
  MemoryRegion region = MakeRegion(64);
  for (std::uint64_t size : {kMax, kMax - 3, kMax - 7, kMax - 8, kMax - 15,
                             std::uint64_t{65}, std::uint64_t{57}}) {
    EXPECT_EQ(region.Allocate(size), nullptr) << size;
    EXPECT_EQ(region.GetUsed(), 0u) << size;
    EXPECT_THROW(Allocate(&region, size), OutOfMemoryException);
  }
  EXPECT_NE(region.Allocate(56), nullptr);  // 56 + 8 fits exactly
}

TEST_F(RegionFixture, FreesThatMatchNoLiveBlockAreIgnored) {
  MemoryRegion region = MakeRegion(256);
  int outside = 0;
  region.Free(&outside, 4);  // no parent: ignored
  region.Free(Base(), 8);    // nothing live: ignored
  EXPECT_FALSE(region.IsInUse());
  void* a = region.Allocate(8);
  void* b = region.Allocate(32);
  region.Free(b, 8);      // wrong size: trailer does not match, ignored
  region.Free(a, 8);
  region.Free(a, 8);      // second free of the same block: ignored
  EXPECT_EQ(region.GetLiveBlockCount(), 1u);
  EXPECT_EQ(region.GetUsed(), 56u);
  region.Free(b, 32);
  EXPECT_FALSE(region.IsInUse());
}

TEST(MemoryRegionTest, BuiltFromHeapOwnsItsBuffer) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(62914560, "Processing context");
  EXPECT_STREQ(region.GetName(), "Processing context");
  EXPECT_EQ(region.GetBudget(), 62914560u);
  EXPECT_EQ(region.GetParent(), nullptr);
  void* p = Allocate(&region, 1000);
  std::memset(p, 1, 1000);
  region.Free(p, 1000);
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer aborts on such a malloc
  EXPECT_THROW(MemoryRegion::ConstructFromHeap(kMax, "Huge"), OutOfMemoryException);
#endif
  EXPECT_THROW(MemoryRegion::ConstructOnBuffer(nullptr, 8, "x"), AssertException);
}

TEST(MemoryRegionTest, ParentRefusingTheBufferThrowsNamingTheParent) {
  HeapManager global(1000, "Global");
  try {
    MemoryRegion region = MemoryRegion::ConstructFromParent(&global, false, 1001, "KeyMatcher");
    FAIL();
  } catch (const OutOfMemoryException& e) {
    EXPECT_STREQ(e.GetHeapManagerName(), "Global");
    EXPECT_EQ(e.GetRequestedSize(), 1001u);
  }
  EXPECT_EQ(global.GetUsed(), 0u);
}

// The buffer goes back with the size it was obtained with, whatever the
// capacity has become through budget moves.
TEST(MemoryRegionTest, DestructionFreesTheBufferWithItsOriginalSize) {
  HeapManager global(10000, "Global");
  {
    MemoryRegion region = MemoryRegion::ConstructFromParent(&global, false, 4096, "Address object");
    EXPECT_EQ(global.GetUsed(), 4096u);
    region.ReserveBudget(1000);
  }
  EXPECT_EQ(global.GetUsed(), 0u);
  {
    MemoryRegion region = MemoryRegion::ConstructFromParent(&global, false, 4096, "Address object");
    region.ReserveBudget(1000);
    region.IncreaseBudget(3000);
  }
  EXPECT_EQ(global.GetUsed(), 0u);
}

// With a region as the parent, a wrong size would miss the block's trailer
// and the parent would keep the child's buffer for good.
TEST(MemoryRegionTest, ChildRegionBufferReturnsToParentRegion) {
  MemoryRegion outer = MemoryRegion::ConstructFromHeap(1024, "Matching lib");
  {
    MemoryRegion inner = MemoryRegion::ConstructFromParent(&outer, false, 128, "Address object");
    EXPECT_EQ(outer.GetUsed(), 136u);
    inner.ReserveBudget(16);
    void* p = Allocate(&inner, 8);
    inner.Free(p, 8);
  }
  EXPECT_FALSE(outer.IsInUse());
  EXPECT_EQ(outer.GetLiveBlockCount(), 0u);
}

TEST(MemoryRegionTest, FallBackSendsWhatDoesNotFitToTheParent) {
  HeapManager global(100000, "Global");
  MemoryRegion region = MemoryRegion::ConstructFromParent(&global, true, 64, "KeyMatcher");
  EXPECT_EQ(region.GetParent(), &global);
  void* inside = Allocate(&region, 40);  // 48 of 64
  void* outside = Allocate(&region, 100);
  EXPECT_EQ(region.GetUsed(), 48u);
  EXPECT_EQ(global.GetUsed(), 64u + 100);
  void* huge = region.Allocate(kMax - 3);  // forwarded unrounded; the parent refuses
  EXPECT_EQ(huge, nullptr);
  try {
    Allocate(&region, 200000);
    FAIL();
  } catch (const OutOfMemoryException& e) {
    EXPECT_STREQ(e.GetHeapManagerName(), "KeyMatcher");
  }
  region.Free(outside, 100);
  EXPECT_EQ(global.GetUsed(), 64u);
  region.Free(inside, 40);
  EXPECT_FALSE(region.IsInUse());

  MemoryRegion strict = MemoryRegion::ConstructFromParent(&global, false, 64, "Address object");
  EXPECT_EQ(strict.Allocate(100), nullptr);
  EXPECT_EQ(global.GetUsed(), 128u);
}

std::string Hex(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", p);
  return text;
}

void Collect(void* context, const char* line) {
  static_cast<std::vector<std::string>*>(context)->push_back(line);
}

TEST_F(RegionFixture, DumpHeapWalksFromTheTopDown) {
  MemoryRegion region = MakeRegion(256);
  auto* a = static_cast<unsigned char*>(region.Allocate(4));
  const unsigned char bytes[] = {0xDE, 0xAD, 0xBE, 0xEF};
  std::memcpy(a, bytes, 4);
  void* b = region.Allocate(8);
  auto* c = static_cast<unsigned char*>(region.Allocate(40));
  for (int i = 0; i < 40; ++i) c[i] = static_cast<unsigned char>(i);
  region.Free(b, 8);

  std::vector<std::string> lines;
  region.DumpHeap(Collect, &lines);
  std::string cBytes;
  for (int i = 0; i < 32; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X ", i);
    cBytes += hex;
  }
  const std::vector<std::string> expected = {
      "Mem block " + Hex(c) + ": Size = 40: Allocated: Next Allocated\n",
      cBytes + "\n",
      "Mem block " + Hex(b) + ": Size = 8: Free: Next Allocated\n",
      "Mem block " + Hex(a) + ": Size = 8: Allocated: Next Allocated\n",
      "DE AD BE EF 00 00 00 00 \n",
  };
  EXPECT_EQ(lines, expected);
}

// Payload sizes are 64-bit: a block above 4 GiB must print its full size, not
// the low 32 bits. The buffer is a sparse mapping; only the pages the region
// writes or the dump reads are ever touched.
TEST(MemoryRegionTest, DumpHeapPrintsSizesAbove32Bits) {
  constexpr std::uint64_t kBig = (std::uint64_t{1} << 32) + 8;
  constexpr std::uint64_t kMapped = kBig + 4096;
  void* mapped = mmap(nullptr, kMapped, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapped == MAP_FAILED) GTEST_SKIP() << "no room for a sparse 4 GiB mapping";
  {
    MemoryRegion region = MemoryRegion::ConstructOnBuffer(mapped, kMapped, "Processing context");
    void* big = region.Allocate(kBig);
    ASSERT_EQ(big, mapped);
    void* empty = region.Allocate(0);
    EXPECT_EQ(static_cast<unsigned char*>(empty), static_cast<unsigned char*>(mapped) + kBig + 8);
    EXPECT_EQ(region.GetUsed(), kBig + 16);

    std::vector<std::string> lines;
    region.DumpHeap(Collect, &lines);
    std::string zeros;
    for (int i = 0; i < 32; ++i) zeros += "00 ";
    const std::vector<std::string> expected = {
        "Mem block " + Hex(empty) + ": Size = 0: Allocated: Next Allocated\n",
        "\n",  // an empty payload still gets its (empty) byte line
        "Mem block " + Hex(big) + ": Size = 4294967304: Allocated: Next Allocated\n",
        zeros + "\n",
    };
    EXPECT_EQ(lines, expected);
    region.Free(empty, 0);
    region.Free(big, kBig);
    EXPECT_FALSE(region.IsInUse());
  }
  munmap(mapped, kMapped);
}

}  // namespace
