#include "parse/HintSlot.h"

#include <gtest/gtest.h>

#include <array>

namespace QV {
namespace {

TEST(HintSlotTest, FindsOrAddsUpToElevenDistinctMasks) {
  std::array<std::uint32_t, kHintSlotWords> row{};
  EXPECT_EQ(HintSlotTable::FindOrAdd(row.data(), 0x8000, 0, false), 1);
  EXPECT_EQ(HintSlotTable::FindOrAdd(row.data(), 0x8000, 0, false), 1);
  for (std::uint32_t k = 1; k < 11; ++k)
    EXPECT_EQ(HintSlotTable::FindOrAdd(row.data(), 1u << k, 0, false), static_cast<int>(k + 1));
  EXPECT_EQ(HintSlotTable::FindOrAdd(row.data(), 0x20000, 0, false), -1);
  EXPECT_EQ(HintSlotTable::FindOrAdd(row.data(), 0x400, 0, false), 11);  // still found
  EXPECT_EQ(row[0], 0u);
}

TEST(HintSlotTest, ExtraBitsMergeOnlyWhenTheyShareABitWithWordZero) {
  const struct {
    std::uint32_t word0, hints, extra;
    bool toggle;
    std::uint32_t stored, word0After;
  } cases[] = {
      {0, 0x8000, 0x10000, false, 0x8000, 0},              // no common bit: extra ignored
      {0x10000, 0x8000, 0x10000, false, 0x18000, 0x10000},  // merged, no toggle
      {0x10000, 0x8000, 0x10000, true, 0x18000, 0x8000},    // XOR with hints and extra
      {0x10000, 0x8000, 0x30000, true, 0x38000, 0x28000},   // extra shares one bit
      {0x1, 0x8000, 0, true, 0x8000, 0x8001},               // toggle with hints alone
  };
  for (const auto& c : cases) {
    std::array<std::int32_t, kHintSlotWords> row{};
    row[0] = static_cast<std::int32_t>(c.word0);
    EXPECT_EQ(AddHintAlternative(row.data(), c.hints, c.extra, c.toggle), 1);
    EXPECT_EQ(static_cast<std::uint32_t>(row[1]), c.stored);
    EXPECT_EQ(static_cast<std::uint32_t>(row[0]), c.word0After);
  }
}

TEST(HintSlotTest, AFoundMaskChangesNothing) {
  std::array<std::uint32_t, kHintSlotWords> row{};
  row[1] = 0x100000;
  EXPECT_EQ(FindOrAddEntry(row.data(), 0x100000, 0, true), 1);
  EXPECT_EQ(row[0], 0u);
  EXPECT_EQ(FindOrAddEntry(row.data(), 0x800, 0, true), 2);
  EXPECT_EQ(row[0], 0x800u);
}

}  // namespace
}  // namespace QV
