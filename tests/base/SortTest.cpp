// Quicksort, binary searches and the small numeric helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "base/Search.h"
#include "base/Sort.h"
#include "base/SortSearchHelpers.h"

namespace QV::ZBRL {
namespace {

// ---- QuickSort ------------------------------------------------------------

// Comparison calls are counted, and a call with the same pointer twice is
// recorded as a fault.
int g_comparisons = 0;
bool g_selfCompared = false;

template <typename Record>
int32_t ByKey(void* a, void* b) {
  ++g_comparisons;
  if (a == b) g_selfCompared = true;
  Record x;
  Record y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x.key < y.key ? -1 : (x.key > y.key ? 1 : 0);
}

struct Rec1 { uint8_t key; };
struct Rec4 { uint32_t key; };
struct Rec8 { uint32_t key; uint32_t tag; };
struct Rec12 { uint32_t key; uint32_t tag; uint32_t pad; };
struct Rec16 { uint64_t key; uint64_t tag; };
struct Rec3 { uint8_t key; uint8_t tag; uint8_t pad; };

std::vector<uint32_t> Keys(const std::string& shape, size_t n) {
  std::vector<uint32_t> keys(n);
  std::mt19937 random(static_cast<unsigned>(n * 7919 + shape.size()));
  for (size_t i = 0; i < n; ++i) {
    if (shape == "random") keys[i] = random() % 1000;
    if (shape == "fewValues") keys[i] = random() % 3;
    if (shape == "ascending") keys[i] = static_cast<uint32_t>(i);
    if (shape == "descending") keys[i] = static_cast<uint32_t>(n - i);
    if (shape == "equal") keys[i] = 42;
    if (shape == "organPipe") keys[i] = static_cast<uint32_t>(i < n / 2 ? i : n - i);
  }
  return keys;
}

// Sorts records built from the keys at `offset` bytes into a buffer (so that
// the base may be misaligned) and checks the keys come out in order with
// every record intact.
template <typename Record>
void CheckSorted(const std::vector<uint32_t>& keys, size_t offset) {
  std::vector<unsigned char> buffer(keys.size() * sizeof(Record) + 16);
  unsigned char* base = buffer.data() + offset;
  std::vector<uint64_t> expected;
  for (size_t i = 0; i < keys.size(); ++i) {
    Record r{};
    r.key = static_cast<decltype(r.key)>(keys[i]);
    if constexpr (sizeof(Record) > sizeof(r.key)) {
      // Tag each record with its key so that a torn exchange shows.
      unsigned char* bytes = reinterpret_cast<unsigned char*>(&r);
      for (size_t b = sizeof(r.key); b < sizeof r; ++b) bytes[b] = static_cast<unsigned char>(r.key);
    }
    std::memcpy(base + i * sizeof(Record), &r, sizeof r);
    expected.push_back(r.key);
  }
  std::sort(expected.begin(), expected.end());

  g_selfCompared = false;
  QuickSort(base, keys.size(), sizeof(Record), &ByKey<Record>);
  EXPECT_FALSE(g_selfCompared);
  for (size_t i = 0; i < keys.size(); ++i) {
    Record r;
    std::memcpy(&r, base + i * sizeof(Record), sizeof r);
    ASSERT_EQ(r.key, expected[i]) << "position " << i;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&r);
    for (size_t b = sizeof(r.key); b < sizeof r; ++b) {
      ASSERT_EQ(bytes[b], static_cast<unsigned char>(r.key)) << "record torn at " << i;
    }
  }
}

TEST(QuickSortTest, SortsEveryShapeSizeAndElementWidth) {
  const char* shapes[] = {"random", "fewValues", "ascending", "descending", "equal", "organPipe"};
  const size_t sizes[] = {2, 3, 8, 9, 10, 17, 100, 1000, 20000};
  for (const char* shape : shapes) {
    for (size_t n : sizes) {
      SCOPED_TRACE(testing::Message() << shape << " n=" << n);
      std::vector<uint32_t> keys = Keys(shape, n);
      std::vector<uint32_t> small = keys;
      for (uint32_t& k : small) k &= 0xFF;
      CheckSorted<Rec1>(small, 0);
      CheckSorted<Rec3>(small, 1);
      CheckSorted<Rec4>(keys, 0);   // 4-byte words
      CheckSorted<Rec4>(keys, 2);   // bytes (misaligned)
      CheckSorted<Rec8>(keys, 0);   // the pointer sort
      CheckSorted<Rec8>(keys, 4);   // bytes (misaligned)
      CheckSorted<Rec12>(keys, 0);  // bytes (width not a multiple of 8)
      CheckSorted<Rec16>(keys, 0);  // 8-byte words
    }
  }
}

TEST(QuickSortTest, FewerThanTwoElementsMakeNoComparison) {
  Rec4 one{5};
  g_comparisons = 0;
  QuickSort(nullptr, 0, sizeof(Rec4), &ByKey<Rec4>);
  QuickSort(&one, 1, sizeof(Rec4), &ByKey<Rec4>);
  QuickSortPointers(&one, 1, &ByKey<Rec8>);
  EXPECT_EQ(g_comparisons, 0);
  EXPECT_EQ(one.key, 5u);
}

TEST(QuickSortTest, ZeroWidthOrOversizedArraysAreLeftAlone) {
  Rec4 data[2] = {{2}, {1}};
  g_comparisons = 0;
  QuickSort(data, 2, 0, &ByKey<Rec4>);
  QuickSort(data, UINT64_MAX / 2, 4, &ByKey<Rec4>);  // byte size would wrap
  EXPECT_EQ(g_comparisons, 0);
  EXPECT_EQ(data[0].key, 2u);
}

// The selection sort of short ranges moves the first of several equal
// greatest elements to the top: keys 5a 1b 5c become 1b 5c 5a.
TEST(QuickSortTest, ShortRangeMovesFirstEqualGreatestToTop) {
  Rec8 data[3] = {{5, 'a'}, {1, 'b'}, {5, 'c'}};
  QuickSort(data, 3, sizeof(Rec8), &ByKey<Rec8>);
  EXPECT_EQ(data[0].tag, uint32_t{'b'});
  EXPECT_EQ(data[1].tag, uint32_t{'c'});
  EXPECT_EQ(data[2].tag, uint32_t{'a'});
}

// The order of equal elements does not depend on the unit of exchange: the
// pointer sort of an aligned array and the byte sort of a misaligned copy
// leave the tags in the same order.
TEST(QuickSortTest, SameOrderWhateverTheExchangeUnit) {
  std::mt19937 random(12345);
  std::vector<Rec8> records(500);
  for (uint32_t i = 0; i < records.size(); ++i) records[i] = {static_cast<uint32_t>(random() % 7), i};
  std::vector<Rec8> aligned = records;
  std::vector<unsigned char> bytes(records.size() * sizeof(Rec8) + 1);
  std::memcpy(bytes.data() + 1, records.data(), records.size() * sizeof(Rec8));

  QuickSort(aligned.data(), aligned.size(), sizeof(Rec8), &ByKey<Rec8>);
  QuickSort(bytes.data() + 1, records.size(), sizeof(Rec8), &ByKey<Rec8>);
  for (size_t i = 0; i < records.size(); ++i) {
    Rec8 r;
    std::memcpy(&r, bytes.data() + 1 + i * sizeof(Rec8), sizeof r);
    ASSERT_EQ(r.tag, aligned[i].tag) << i;
  }
}

int32_t ByPointedString(void* a, void* b) {
  const char* x;
  const char* y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return std::strcmp(x, y);
}

TEST(QuickSortTest, PointerSortOrdersByPointee) {
  const char* words[] = {"pear", "apple", "fig", "kiwi", "date", "lime", "plum", "cherry",
                         "banana", "grape", "melon", "apple"};
  QuickSortPointers(words, 12, &ByPointedString);
  const char* expected[] = {"apple", "apple", "banana", "cherry", "date", "fig", "grape", "kiwi",
                            "lime", "melon", "pear", "plum"};
  for (int i = 0; i < 12; ++i) EXPECT_STREQ(words[i], expected[i]) << i;
}

// ---- Binary searches --------------------------------------------------------

TEST(BinarySearchTest, U16OverSmallArray) {
  const uint16_t values[] = {1, 3, 5};
  struct Case { uint16_t value; int32_t expected; };
  const Case cases[] = {{5, 2}, {4, -1}, {6, -1}, {1, 0}, {3, 1}, {0, -1}};
  for (const Case& c : cases) EXPECT_EQ(BinarySearchU16(c.value, values, 3), c.expected) << c.value;
  EXPECT_EQ(BinarySearchU16(1, nullptr, 0), -1);
}

// Every value of 0..2n+1 in arrays of the odd numbers 1..2n-1: the odd ones
// are found at their place, the even ones are absent.
TEST(BinarySearchTest, FindsEveryElementOfEveryLength) {
  for (uint32_t n = 0; n <= 40; ++n) {
    std::vector<uint16_t> u16;
    std::vector<uint32_t> u32;
    std::vector<uint8_t> u8;
    for (uint32_t i = 0; i < n; ++i) {
      u16.push_back(static_cast<uint16_t>(2 * i + 1));
      u32.push_back(0x80000000u + 2 * i + 1);  // above 2^31: unsigned order
      u8.push_back(static_cast<uint8_t>(2 * i + 1));
    }
    for (uint32_t v = 0; v <= 2 * n + 1; ++v) {
      const int32_t expected = v % 2 == 1 && v < 2 * n ? static_cast<int32_t>(v / 2) : -1;
      EXPECT_EQ(BinarySearchU16(static_cast<uint16_t>(v), u16.data(), n), expected);
      EXPECT_EQ(BinarySearchU32(0x80000000u + v, u32.data(), n), expected);
      EXPECT_EQ(BinarySearchRange(static_cast<uint16_t>(v), u16.data(), 0, static_cast<int32_t>(n)),
                expected);
      EXPECT_EQ(BinarySearchBytesRange(static_cast<uint8_t>(v), u8.data(), 0, static_cast<int32_t>(n)),
                expected);
    }
  }
}

// Among equal elements the first probe that hits decides: count / 2.
TEST(BinarySearchTest, FirstHittingProbeDecidesAmongEquals) {
  const uint16_t same[] = {7, 7, 7, 7};
  EXPECT_EQ(BinarySearchU16(7, same, 4), 2);
  const uint32_t some[] = {1, 3, 7, 7, 7, 7, 9, 9};
  EXPECT_EQ(BinarySearchU32(7, some, 8), 4);  // the first probe, not the first 7
  EXPECT_EQ(BinarySearchU32(9, some, 8), 6);  // probes 4, then (5 + 8) / 2
}

TEST(BinarySearchTest, RangesAnswerRelativeToStart) {
  const uint16_t values[] = {0, 2, 4, 6, 8};
  const uint8_t bytes[] = {0, 2, 4, 6, 8};
  struct Case { uint16_t value; int32_t start; int32_t end; int32_t expected; };
  const Case cases[] = {
      {6, 1, 4, 2},   {2, 1, 4, 0},   {8, 1, 4, -1}, {0, 1, 4, -1},
      {8, 0, 5, 4},   {4, 2, 3, 0},   {4, 3, 3, -1}, {4, 4, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in [" << c.start << "," << c.end << ")");
    EXPECT_EQ(BinarySearchRange(c.value, values, c.start, c.end), c.expected);
    EXPECT_EQ(BinarySearchBytesRange(static_cast<uint8_t>(c.value), bytes, c.start, c.end),
              c.expected);
  }
}

// An empty or negative range reads nothing: a null array is never touched.
TEST(BinarySearchTest, EmptyOrNegativeRangeReadsNothing) {
  EXPECT_EQ(BinarySearchRange(1, nullptr, 3, 3), -1);
  EXPECT_EQ(BinarySearchRange(1, nullptr, 5, 2), -1);
  EXPECT_EQ(BinarySearchBytesRange(1, nullptr, 0, 0), -1);
  EXPECT_EQ(BinarySearchBytesRange(1, nullptr, -3, -1), -1);
}

// ---- IntegerSqrt -----------------------------------------------------------

TEST(IntegerSqrtTest, ExactRoots) {
  struct Case { uint64_t a; uint32_t root; };
  const Case cases[] = {
      {0, 0}, {1, 1}, {4, 2}, {16, 4}, {1000000, 1000}, {1048576, 1024},
      {uint64_t{1} << 62, uint32_t{1} << 31},
      {uint64_t{1000000000} * 1000000000, 1000000000},
      {uint64_t{0xFFFFFFFF} * 0xFFFFFFFF, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) EXPECT_EQ(IntegerSqrt(c.a), c.root) << c.a;
}

// Other values end on one of the two integers around the root, also near
// 2^64, where 64-bit steps would wrap; the largest input gives the largest
// 32-bit root instead of wrapping to 0.
TEST(IntegerSqrtTest, NonSquaresEndBesideTheRoot) {
  const uint64_t values[] = {2, 3, 5, 99, 1000001, 123456789012345ull, (uint64_t{1} << 50) + 3,
                             UINT64_MAX - 1000, UINT64_MAX};
  for (uint64_t a : values) {
    const uint64_t r = IntegerSqrt(a);
    const auto floorRoot = static_cast<uint64_t>(std::sqrt(static_cast<long double>(a)));
    EXPECT_TRUE(r == floorRoot || r == floorRoot + 1) << a << " gave " << r;
  }
  EXPECT_EQ(IntegerSqrt(UINT64_MAX), 0xFFFFFFFFu);
}

// ---- Byte-order stores -------------------------------------------------------

TEST(StoreTest, BigEndianPutsMostSignificantByteFirst) {
  unsigned char out[9] = {};
  StoreBigEndian16(out + 1, 0x1234);
  EXPECT_EQ(0, std::memcmp(out + 1, "\x12\x34", 2));
  StoreBigEndian32(out + 1, 0x12345678u);
  EXPECT_EQ(0, std::memcmp(out + 1, "\x12\x34\x56\x78", 4));
  StoreBigEndian64(out + 1, 0x0123456789ABCDEFull);
  EXPECT_EQ(0, std::memcmp(out + 1, "\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8));
  EXPECT_EQ(out[0], 0);  // nothing written before the destination
}

TEST(StoreTest, HostOrderStoresAtAnyAlignment) {
  unsigned char out[9] = {};
  Store16(out + 1, 0xBEEF);
  uint16_t v16;
  std::memcpy(&v16, out + 1, 2);
  EXPECT_EQ(v16, 0xBEEF);
  Store32(out + 1, 0xDEADBEEFu);
  uint32_t v32;
  std::memcpy(&v32, out + 1, 4);
  EXPECT_EQ(v32, 0xDEADBEEFu);
  int target = 0;
  StorePointer(out + 1, &target);
  void* p;
  std::memcpy(&p, out + 1, sizeof p);
  EXPECT_EQ(p, &target);
}

}  // namespace
}  // namespace QV::ZBRL
