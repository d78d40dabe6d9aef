// Tests of the API call trace buffer: the exact bytes of the header and of
// each record type, the fit test at the capacity and near 2^32, resets,
// the fallbacks of a refused allocation, and the clearing of a rewritten
// string field.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "text/CallTraceBuffer.h"
#include "text/UniString.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV::ZBRL {
namespace {

using UniStringTesting::Make;

using Bytes = std::vector<unsigned char>;

constexpr std::uint32_t kFirstRecord = 37;

Bytes BytesAt(const TraceBuffer& trace, std::uint32_t offset, std::uint32_t count) {
  const unsigned char* s = trace.GetStorage();
  return Bytes(s + offset, s + offset + count);
}

// A trace buffer of n = 100 on a heap of its own.
class TraceBufferTest : public ::testing::Test {
 protected:
  HeapManager heap{1 << 20, "Trace"};
};

TEST_F(TraceBufferTest, ConstructionWritesTheHeader) {
  {
    TraceBuffer trace = TraceBuffer::Construct(&heap, 3, 0x04030201, 100);
    ASSERT_NE(trace.GetStorage(), nullptr);
    EXPECT_EQ(trace.GetCapacity(), 102436u);
    EXPECT_EQ(heap.GetUsed(), 102436u);
    EXPECT_EQ(trace.GetUsedSize(), 37u);
    EXPECT_FALSE(trace.IsFull());
    EXPECT_TRUE(trace.IsEnabled());

    const Bytes expected = {'C', 'o', 'r', 'e', 'D', 'u', 'm', 'p', 'L', 'o', 'g', 'Q', 'Z',
                            '1', '4', '0', '5', '2', '0', '1', '4', 0,
                            0, 0,                    // overflow, small-buffer flags
                            0, 0, 3, 0,              // zero, kind, zero
                            0x01, 0x02, 0x03, 0x04,  // id
                            37, 0, 0, 0,             // used size
                            0x1E, 0};
    EXPECT_EQ(BytesAt(trace, 0, 38), expected);
    const unsigned char* s = trace.GetStorage();
    std::uint32_t nonZero = 0;
    for (std::uint32_t i = 38; i < trace.GetCapacity(); ++i) nonZero += s[i] != 0;
    EXPECT_EQ(nonZero, 0u);
  }
  EXPECT_EQ(heap.GetUsed(), 0u);
}

// Each record type on a fresh buffer: its bytes from offset 37 and the 0x1E
// after it.
struct RecordCase {
  const char* name;
  std::function<void(TraceBuffer&)> append;
  Bytes record;
};

TEST_F(TraceBufferTest, RecordsHaveTheirExactBytes) {
  const RecordCase cases[] = {
      {"text ab", [](TraceBuffer& t) { t.AppendText("ab"); },
       {0x1A, 0x1F, 0x0A, 0, 0, 0, 0x14, 'a', 'b', 0}},
      {"empty text", [](TraceBuffer& t) { t.AppendText(""); },
       {0x1A, 0x1F, 0x08, 0, 0, 0, 0x14, 0}},
      {"bytes", [](TraceBuffer& t) { t.AppendBytes("A\0\xFF", 3); },
       {0x1A, 0x1B, 0x0C, 0, 0, 0, 0x14, 0, 0, 'A', 0, 0xFF}},
      {"utf-8 value", [](TraceBuffer& t) { t.AppendValue("xy", 2, 4); },
       {0x1A, 0x1B, 0x0B, 0, 0, 0, 0x14, 1, 4, 'x', 'y'}},
      {"interface value 15", [](TraceBuffer& t) { t.AppendInterfaceValue("xy", 2, 15); },
       {0x1A, 0x1B, 0x0B, 0, 0, 0, 0x14, 1, 9, 'x', 'y'}},
      {"interface value 0", [](TraceBuffer& t) { t.AppendInterfaceValue("z", 1, 0); },
       {0x1A, 0x1B, 0x0A, 0, 0, 0, 0x14, 1, 16, 'z'}},
      // 2 characters: a field of 12 bytes, s = 19.
      {"unistring", [](TraceBuffer& t) { t.AppendUniString(Make(u"Z\u00FC")); },
       {0x1A, 0x1C, 0x13, 0, 0, 0, 0x14, 'Z', 0, 0xFC, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // A surrogate pair is one character: 2 characters, 3 units.
      {"unistring pair", [](TraceBuffer& t) { t.AppendUniString(Make(u"a\U0001F600")); },
       {0x1A, 0x1C, 0x13, 0, 0, 0, 0x14, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE, 0, 0, 0, 0, 0, 0}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    TraceBuffer trace = TraceBuffer::Construct(&heap, 1, 0, 100);
    c.append(trace);
    const std::uint32_t size = static_cast<std::uint32_t>(c.record.size());
    EXPECT_EQ(BytesAt(trace, kFirstRecord, size), c.record);
    EXPECT_EQ(BytesAt(trace, kFirstRecord + size, 2), (Bytes{0x1E, 0}));
    EXPECT_EQ(trace.GetUsedSize(), kFirstRecord + size);
    EXPECT_EQ(BytesAt(trace, 32, 4), (Bytes{static_cast<unsigned char>(kFirstRecord + size), 0, 0, 0}));
    EXPECT_FALSE(trace.IsFull());
  }
}

TEST_F(TraceBufferTest, RecordsFollowOneAnother) {
  TraceBuffer trace = TraceBuffer::Construct(&heap, 3, 7, 100);
  trace.AppendText("ab");
  trace.AppendValue("q", 1, 3);
  const Bytes expected = {0x1E,
                          0x1A, 0x1F, 0x0A, 0, 0, 0, 0x14, 'a', 'b', 0,
                          0x1A, 0x1B, 0x0A, 0, 0, 0, 0x14, 1, 3, 'q',
                          0x1E, 0};
  EXPECT_EQ(BytesAt(trace, 36, static_cast<std::uint32_t>(expected.size())), expected);
  EXPECT_EQ(trace.GetUsedSize(), 57u);
}

TEST_F(TraceBufferTest, EmptyPayloadsAppendNothing) {
  TraceBuffer trace = TraceBuffer::Construct(&heap, 2, 0, 100);
  const Bytes before = BytesAt(trace, 0, 64);
  trace.AppendText(nullptr);
  trace.AppendUniString(UniString());
  trace.AppendBytes("x", 0);
  trace.AppendValue("x", 0, 4);
  trace.AppendInterfaceValue("x", 0, 6);
  trace.AppendBytes(nullptr, 4);
  trace.AppendValue(nullptr, 4, 4);
  EXPECT_EQ(BytesAt(trace, 0, 64), before);
  EXPECT_EQ(trace.GetUsedSize(), 37u);
  EXPECT_FALSE(trace.IsFull());
}

TEST_F(TraceBufferTest, ResetStartsOverAtOffset37) {
  TraceBuffer trace = TraceBuffer::Construct(&heap, 1, 0, 100);
  trace.AppendText("first record");
  trace.AppendBytes("\x01\x02", 2);
  trace.Reset();
  EXPECT_EQ(trace.GetUsedSize(), 37u);
  EXPECT_EQ(trace.GetStorage()[36], 0x1E);
  trace.AppendText("ab");
  EXPECT_EQ(BytesAt(trace, kFirstRecord, 11),
            (Bytes{0x1A, 0x1F, 0x0A, 0, 0, 0, 0x14, 'a', 'b', 0, 0x1E}));
  EXPECT_EQ(trace.GetUsedSize(), 47u);
}

// With n = 1 the capacity is 1060 and a text of L characters is a record of
// L + 8 bytes after the 37 in use: L = 1014 ends at 1059 with the 0x1E in the
// last byte; L = 1015 would reach the capacity and leave no room for the 0x1E.
TEST_F(TraceBufferTest, FitTestKeepsRoomForTheSeparator) {
  struct Case {
    std::size_t length;
    bool fits;
  };
  for (const Case c : {Case{1014, true}, Case{1015, false}}) {
    SCOPED_TRACE(c.length);
    TraceBuffer trace = TraceBuffer::Construct(&heap, 1, 0, 1);
    ASSERT_EQ(trace.GetCapacity(), 1060u);
    const std::string text(c.length, 'x');
    trace.AppendText(text.c_str());
    EXPECT_EQ(trace.IsFull(), !c.fits);
    EXPECT_EQ(trace.GetStorage()[22], c.fits ? 0 : 1);
    if (c.fits) {
      EXPECT_EQ(trace.GetUsedSize(), 1059u);
      EXPECT_EQ(trace.GetStorage()[1059], 0x1E);
    } else {
      EXPECT_EQ(trace.GetUsedSize(), 37u);
      EXPECT_EQ(trace.GetStorage()[37], 0);
      EXPECT_EQ(trace.GetStorage()[36], 0x1E);
    }
  }
}

TEST_F(TraceBufferTest, FullBufferIgnoresAppendsUntilReset) {
  TraceBuffer trace = TraceBuffer::Construct(&heap, 1, 0, 1);
  trace.AppendText("ab");
  const std::string big(2000, 'x');
  trace.AppendText(big.c_str());
  ASSERT_TRUE(trace.IsFull());
  trace.AppendText("cd");
  trace.AppendBytes("e", 1);
  EXPECT_EQ(trace.GetUsedSize(), 47u);
  // The stream still ends with the 0x1E after "ab", and nothing of the
  // refused record was written behind it.
  EXPECT_EQ(BytesAt(trace, 44, 5), (Bytes{'a', 'b', 0, 0x1E, 0}));

  trace.Reset();
  EXPECT_FALSE(trace.IsFull());
  EXPECT_EQ(trace.GetStorage()[22], 0);
  trace.AppendText("cd");
  EXPECT_EQ(BytesAt(trace, 44, 4), (Bytes{'c', 'd', 0, 0x1E}));
}

// Lengths whose record size passes 2^32 would wrap a 32-bit fit test to a
// small size and let the copy run far past the storage. The data given is a
// few bytes only: a refused record must not read it.
TEST_F(TraceBufferTest, FitTestDoesNotWrapNear4GiB) {
  const char data[4] = {'d', 'a', 't', 'a'};
  const std::uint32_t lengths[] = {0xFFFFFFF7u, 0xFFFFFFF8u, 0xFFFFFFFFu, 0xFFFFFFDBu + 1};
  const std::function<void(TraceBuffer&, std::uint32_t)> appends[] = {
      [&](TraceBuffer& t, std::uint32_t n) { t.AppendBytes(data, n); },
      [&](TraceBuffer& t, std::uint32_t n) { t.AppendValue(data, n, 4); },
      [&](TraceBuffer& t, std::uint32_t n) { t.AppendInterfaceValue(data, n, 6); },
  };
  for (std::size_t a = 0; a < std::size(appends); ++a) {
    for (const std::uint32_t length : lengths) {
      SCOPED_TRACE(testing::Message() << "append " << a << " length " << length);
      TraceBuffer trace = TraceBuffer::Construct(&heap, 3, 0, 100);
      trace.AppendText("ab");
      appends[a](trace, length);
      EXPECT_TRUE(trace.IsFull());
      EXPECT_EQ(trace.GetStorage()[22], 1);
      EXPECT_EQ(trace.GetUsedSize(), 47u);
      EXPECT_EQ(BytesAt(trace, 47, 2), (Bytes{0x1E, 0}));
    }
  }
}

// A string field is (characters + 1) x 4 bytes and the string fills only its
// units and terminator. After a reset the field of a new record lies over the
// bytes of an earlier one; none of them may survive in it.
TEST_F(TraceBufferTest, RewrittenStringFieldHoldsNoStaleBytes) {
  TraceBuffer trace = TraceBuffer::Construct(&heap, 3, 0, 100);
  trace.AppendUniString(Make(u"12 HIGH STREET"));
  trace.Reset();
  trace.AppendUniString(Make(u"5 ELM"));  // 5 characters: a 24-byte field
  const Bytes expected = {0x1A, 0x1C, 0x1F, 0, 0, 0, 0x14,
                          '5', 0, ' ', 0, 'E', 0, 'L', 0, 'M', 0, 0, 0,
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          0x1E};
  EXPECT_EQ(BytesAt(trace, kFirstRecord, static_cast<std::uint32_t>(expected.size())), expected);
  EXPECT_EQ(trace.GetUsedSize(), 68u);
}

TEST_F(TraceBufferTest, DisabledBufferRecordsOnlyBytes) {
  TraceBuffer trace = TraceBuffer::Construct(&heap, 3, 0, 100);
  trace.AppendText("ab");
  trace.SetDisabled(true);
  EXPECT_FALSE(trace.IsEnabled());
  trace.AppendText("cd");
  trace.AppendUniString(Make(u"cd"));
  trace.AppendValue("cd", 2, 4);
  trace.AppendInterfaceValue("cd", 2, 4);
  trace.Reset();
  EXPECT_EQ(trace.GetUsedSize(), 47u);
  trace.AppendBytes("e", 1);
  EXPECT_EQ(BytesAt(trace, 47, 11), (Bytes{0x1A, 0x1B, 0x0A, 0, 0, 0, 0x14, 0, 0, 'e', 0x1E}));

  trace.SetEnabled(true);
  EXPECT_TRUE(trace.IsEnabled());
  trace.SetDisabled(false);
  EXPECT_TRUE(trace.IsEnabled());
  trace.AppendText("f");
  EXPECT_EQ(trace.GetUsedSize(), 66u);
}

// A region too small for n = 100 grants the 36-byte fallback: header only,
// small-buffer flag set, full from the start. No record ever overflowed, so
// the overflow flag stays 0; appends and resets change nothing.
TEST(TraceBufferFallbackTest, RefusedStorageFallsBackToTheHeader) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(256, "Small");
  {
    TraceBuffer trace = TraceBuffer::Construct(&region, 2, 5, 100);
    ASSERT_NE(trace.GetStorage(), nullptr);
    EXPECT_EQ(trace.GetCapacity(), 36u);
    EXPECT_TRUE(trace.IsFull());
    EXPECT_TRUE(trace.IsEnabled());
    EXPECT_EQ(std::memcmp(trace.GetStorage(), "CoreDumpLogQZ14052014", 22), 0);
    const Bytes tail = {0, 1, 0, 0, 2, 0, 5, 0, 0, 0, 36, 0, 0, 0};
    EXPECT_EQ(BytesAt(trace, 22, 14), tail);

    trace.AppendText("ab");
    trace.AppendBytes("e", 1);
    trace.AppendUniString(Make(u"ab"));
    trace.Reset();
    trace.AppendValue("cd", 2, 4);
    EXPECT_EQ(BytesAt(trace, 22, 14), tail);
    EXPECT_TRUE(trace.IsFull());
  }
  EXPECT_FALSE(region.IsInUse());
}

// A region too small even for the header: the buffer has no storage, and
// every operation does nothing.
TEST(TraceBufferFallbackTest, RefusedHeaderLeavesNoStorage) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(32, "Tiny");
  TraceBuffer trace = TraceBuffer::Construct(&region, 1, 0, 100);
  EXPECT_EQ(trace.GetStorage(), nullptr);
  EXPECT_TRUE(trace.IsFull());
  EXPECT_EQ(trace.GetUsedSize(), 0u);
  trace.AppendText("ab");
  trace.AppendBytes("e", 1);
  trace.AppendUniString(Make(u"ab"));
  trace.AppendInterfaceValue("cd", 2, 6);
  trace.Reset();
  trace.Release();
  EXPECT_EQ(trace.GetStorage(), nullptr);
  EXPECT_FALSE(region.IsInUse());
}

// n = 0 asks for the header alone: no separator, not small, not full; the
// first append overflows, and a reset clears the overflow again.
TEST_F(TraceBufferTest, ZeroBlocksGiveAHeaderWithoutSeparator) {
  TraceBuffer trace = TraceBuffer::Construct(&heap, 1, 0, 0);
  ASSERT_NE(trace.GetStorage(), nullptr);
  EXPECT_EQ(trace.GetCapacity(), 36u);
  EXPECT_FALSE(trace.IsFull());
  EXPECT_EQ(trace.GetUsedSize(), 36u);
  EXPECT_EQ(BytesAt(trace, 22, 2), (Bytes{0, 0}));
  trace.AppendText("");
  EXPECT_TRUE(trace.IsFull());
  EXPECT_EQ(BytesAt(trace, 22, 2), (Bytes{1, 0}));
  EXPECT_EQ(trace.GetUsedSize(), 36u);
  trace.Reset();
  EXPECT_FALSE(trace.IsFull());
  EXPECT_EQ(BytesAt(trace, 22, 2), (Bytes{0, 0}));
}

TEST(TraceBufferCharsetTest, InterfaceIdsMapToCharsetCodes) {
  const std::uint32_t cases[][2] = {
      {0, 16}, {1, 34}, {6, 4}, {11, 3}, {14, 38}, {15, 9}, {20, 15}, {27, 40},
      {29, 3}, {34, 8}, {37, 14}, {38, 8}, {39, 16}, {0xFFFFFFFFu, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(TraceBuffer::MapInterfaceCharset(c[0]), c[1]);
  }
}

}  // namespace
}  // namespace QV::ZBRL
