// Typed reads of a US table view and the sorted-id-list helpers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "text/UniStringTestSupport.h"
#include "usa/matcher/UsTableAccess.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Checks the word, byte and text reads of UsTableView on a small in-memory table, then the helpers
// that intersect, search and compare id lists. Ids are stored big-endian: Ids turns plain numbers
// into that form and Values turns a list that was read back into numbers. The table's first byte
// has index 100, so the tests pass indexes from there, not offsets from zero. A range check that
// fails throws, and AssertText turns this into a text the tests can compare.
std::vector<StoredId> Ids(std::initializer_list<std::uint32_t> values) {
  std::vector<StoredId> out;
  for (std::uint32_t v : values) out.push_back(StoredIdOf(v));
  return out;
}

std::vector<std::uint32_t> Values(const UsWordList& list) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(list.Value(i));
  return out;
}

// An empty result means that no assertion failed. Other exceptions are not caught and fail the
// test.
std::string AssertText(const std::function<void()>& f) {
  try {
    f();
  } catch (const ZBRL::Exception::AssertException& e) {
    return e.GetFailedExpression();
  }
  return "";
}

struct TableFixture : ::testing::Test {
  // An in-memory, 4-byte aligned byte table of the words 1 to 8, addressed
  // from index 100.
  std::vector<StoredId> words = Ids({1, 2, 3, 4, 5, 6, 7, 8});
  // Must be declared after words, whose data it points to, as members are initialised in order.
  // Valid indexes are 100 to 131, and word n starts at 100 + 4 * (n - 1).
  ByteView view{nullptr, 0, reinterpret_cast<const std::uint8_t*>(words.data()), 100, 32};
  TestAllocator allocator;
};

TEST_F(TableFixture, WordReadsCheckTheirRangeAndLandInline) {
  UsWordList list(&allocator);
  EXPECT_EQ(AssertText([&] { UsTableView::ReadWordRange(nullptr, view, 100, 6, list); }),
            "(kstNumElements & 3) == 0");
  UsTableView::ReadWordRange(nullptr, view, 5000, 0, list);  // nothing read, nothing checked
  EXPECT_EQ(list.Count(), 0u);
  // One word fits the list's inline room; the two words of the next read go to the Words buffer
  // instead, so First has to be used after each read.
  UsTableView::ReadWordRange(nullptr, view, 104, 4, list);
  EXPECT_EQ(list.First, list.InlineRoom);
  EXPECT_EQ(Values(list), (std::vector<std::uint32_t>{2}));
  UsTableView::ReadWordRange(nullptr, view, 104, 8, list);
  EXPECT_EQ(list.First, list.Words.Items());
  EXPECT_EQ(Values(list), (std::vector<std::uint32_t>{2, 3}));
  EXPECT_EQ(AssertText([&] { UsTableView::ReadWordRange(nullptr, view, 99, 4, list); }),
            "kstStartIndex >= m_kstStartIndex");
  // Starts inside at word 8, but 128 + 8 ends past 132.
  EXPECT_NE(AssertText([&] { UsTableView::ReadWordRange(nullptr, view, 128, 8, list); }), "");
}

TEST_F(TableFixture, InPlaceReadsPointIntoTheTable) {
  UsWordList list(&allocator);
  UsTableView::ReadWordRangeInPlace(nullptr, view, 108, 12, list);
  EXPECT_EQ(list.First, &words[2]);
  EXPECT_EQ(Values(list), (std::vector<std::uint32_t>{3, 4, 5}));
  EXPECT_EQ(allocator.Allocations(), 0);
  UsByteList bytes(&allocator);
  // Index 103 is the last byte of the first word, which holds the 1 in big-endian order.
  UsTableView::ReadByteRange(nullptr, view, 103, 1, bytes);
  EXPECT_EQ(bytes.First, reinterpret_cast<const std::uint8_t*>(words.data()) + 3);
  EXPECT_EQ(bytes.First[0], 1);
}

TEST_F(TableFixture, ReadBytesChecksTheWholeRange) {
  std::uint8_t buffer[8];
  // The first byte lies inside, the last ones outside.
  EXPECT_NE(AssertText([&] { UsTableView::ReadBytes(nullptr, view, 130, 8, buffer, false); }), "");
  const std::uint8_t* p = UsTableView::ReadBytes(nullptr, view, 101, 4, buffer, true);
  // Bytes 101 to 104 are 0, 0, 1, 0. Without the copy request the pointer leads into the table,
  // unaligned.
  EXPECT_EQ(p, buffer);  // unaligned bytes copied on request
  EXPECT_EQ(p[2], 1);
  EXPECT_EQ(UsTableView::ReadBytes(nullptr, view, 101, 4, buffer, false),
            reinterpret_cast<const std::uint8_t*>(words.data()) + 1);
}

TEST_F(TableFixture, TextReadsTerminate) {
  const std::string text = "MAIN ST";
  ByteView chars{nullptr, 0, reinterpret_cast<const std::uint8_t*>(text.data()), 0,
                 text.size()};
  UsByteList out(&allocator);
  UsTableView::ReadTextRange(nullptr, chars, 0, 4, out, true);
  // The count leaves out the terminator. In the table a blank follows MAIN, so the end mark cannot
  // come from there.
  EXPECT_EQ(out.ByteCount, 4u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.First)), "MAIN");
}

TEST(IdListTest, IntersectAndFind) {
  const auto a = Ids({1, 3, 5, 7});
  const auto b = Ids({3, 3, 7, 9, 11});
  TestAllocator allocator;
  ZBRL::GrowableBuffer<std::uint32_t> target(&allocator, 1);
  // 3 stands twice in the second list but is stored once.
  IntersectIdLists(target, a.data(), a.size(), b.data(), b.size());
  ASSERT_EQ(target.Count(), 2u);
  EXPECT_EQ(target[0], 3u);
  EXPECT_EQ(target[1], 7u);
  EXPECT_GE(target.Capacity(), 50u);
  // An empty list must also clear the two ids of the previous call.
  IntersectIdLists(target, a.data(), 0, b.data(), b.size());
  EXPECT_EQ(target.Count(), 0u);
  // 9 is at index 3; the result 2 counts from the start index 1.
  EXPECT_EQ(FindBigEndianId(9, b.data(), 1, 5), 2);
  EXPECT_EQ(FindBigEndianId(3, b.data(), 3, 5), -1);
  EXPECT_EQ(FindBigEndianId(3, b.data(), 3, 2), -1);
  // The first byte decides, 01 before 02; read in little-endian order the two would compare the
  // other way round.
  const StoredId x = StoredIdOf(0x01000002), y = StoredIdOf(0x02000001);
  EXPECT_EQ(CompareBigEndianU32(&x, &y), -1);
  EXPECT_EQ(CompareBigEndianU32(&y, &x), 1);
}

}  // namespace
}  // namespace QV
