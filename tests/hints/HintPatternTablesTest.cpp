/*
 * Checks the contents of the pattern blocks that the selection hands out. The table maps a country
 * index to the country's own block or to one shared empty block, and the generic blocks are looked
 * up by a pair of positions. Patterns are read up to their first zero mask, so the tests depend on
 * the zero filling after each pattern and after each list.
 */
#include "hints/patterns/HintPatternTables.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "hints/patterns/HintPatternSelection.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Cuts the pattern at its end mark. One without an end mark has length 0 and comes out empty, so
// it cannot match an expected list by accident.
std::vector<ElementHintMask> Values(const HintPattern& p) {
  return std::vector<ElementHintMask>(p.m_aMasks, p.m_aMasks + GetHintPatternLength(p));
}

struct BlockCase {
  std::int32_t country;
  bool suffix;
  std::int32_t streetType;
  std::int32_t houseNumber;
  std::size_t patterns;
};

TEST(HintPatternTablesTest, CountryBlocksHoldTheirSettingsAndListSizes) {
  const BlockCase cases[] = {
      {Country::kARG, false, 1, 2, 13}, {Country::kAUS, false, 2, 1, 22},
      {Country::kAUT, true, 2, 2, 18},  {Country::kBEL, false, 1, 2, 13},
      {Country::kBRA, false, 1, 2, 44}, {Country::kCAN, false, 3, 1, 31},
      {Country::kCHE, true, 3, 2, 13},  {Country::kDEU, true, 2, 2, 13},
      {Country::kDNK, false, 2, 2, 13}, {Country::kESP, false, 1, 2, 13},
      {Country::kFIN, false, 2, 2, 13}, {Country::kFRA, false, 1, 1, 13},
      {Country::kGBR, false, 2, 1, 18}, {Country::kIRL, false, 2, 1, 38},
      {Country::kITA, false, 1, 1, 13}, {Country::kLUX, true, 1, 1, 13},
      {Country::kMEX, false, 1, 2, 14}, {Country::kNLD, true, 3, 1, 13},
      {Country::kNOR, true, 2, 2, 13},  {Country::kNZL, false, 2, 1, 22},
      {Country::kSWE, true, 2, 2, 13},  {Country::kUSA, false, 3, 1, 26},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(CountryAlpha3Code(c.country));
    const HintPatternBlock& b = GetHintPatternTableEntry(c.country);
    EXPECT_EQ(b.m_bStreetTypeSuffix, c.suffix);
    EXPECT_EQ(b.m_i32StreetTypePosition, c.streetType);
    EXPECT_EQ(b.m_i32HouseNumberPosition, c.houseNumber);
    EXPECT_EQ(CountHintPatterns(b), c.patterns);
    EXPECT_EQ(GetHintCountryStatus(c.country), 0);
    // Every pattern holds one to seven single-bit values, and everything after
    // the list is zero.
    for (std::size_t i = 0; i < kHintPatternSlots; ++i) {
      const std::uint32_t n = GetHintPatternLength(b.m_aPatterns[i]);
      // Only slots inside the list must hold a pattern. A used slot without an end mark fails here
      // too, since its length is 0.
      if (i < c.patterns) {
        EXPECT_GE(n, 1u);
        EXPECT_LE(n, 7u);
        for (std::uint32_t k = 0; k < n; ++k) {
          EXPECT_EQ(std::popcount(b.m_aPatterns[i].m_aMasks[k]), 1);
        }
      }
      // A used slot is checked from its end mark on, an unused one from its first mask. Starting
      // an unused slot at n would hide a stray value: with one nonzero mask n is 1, and the scan
      // would begin just past it.
      for (std::size_t k = i < c.patterns ? n : 0; k < kHintPatternMasks; ++k) {
        // ASSERT leaves the whole test at the first stray value, where EXPECT could report
        // thousands of masks.
        ASSERT_EQ(b.m_aPatterns[i].m_aMasks[k], 0u) << "slot " << i << " value " << k;
      }
    }
  }
}

TEST(HintPatternTablesTest, GivenPatternsOfTheLists) {
  const HintPatternBlock& deu = GetHintPatternTableEntry(Country::kDEU);
  // List C repeats D_ST, C_LO1 as patterns 6 and 12.
  EXPECT_EQ(Values(deu.m_aPatterns[5]), (std::vector<ElementHintMask>{D_ST, C_LO1}));
  // The repeated pattern has to stay: dropping it would move the later ones down a slot and leave
  // fewer than the 13 counted for this country.
  EXPECT_EQ(Values(deu.m_aPatterns[11]), (std::vector<ElementHintMask>{D_ST, C_LO1}));
  EXPECT_EQ(Values(deu.m_aPatterns[7]), (std::vector<ElementHintMask>{D_ST, D_NR, C_PC, C_LO1}));

  const HintPatternBlock& usa = GetHintPatternTableEntry(Country::kUSA);
  EXPECT_EQ(Values(usa.m_aPatterns[13]),
            (std::vector<ElementHintMask>{D_NR, D_ST, C_LO1, C_PV1, C_PC}));
  // Index 25 is the last of the 26 patterns, so this also ties the end of the list to its count.
  EXPECT_EQ(Values(usa.m_aPatterns[25]), (std::vector<ElementHintMask>{C_LO1}));

  // The longest patterns have seven values.
  const std::vector<ElementHintMask> bra25{D_SBLDG, D_ST, D_NR, C_LO2, C_LO1, C_PV1, C_PC};
  EXPECT_EQ(Values(GetHintPatternTableEntry(Country::kBRA).m_aPatterns[24]), bra25);
  const std::vector<ElementHintMask> irl21{D_NR, D_ST, C_LO3, C_LO2, C_LO1, C_PV1, C_PC};
  EXPECT_EQ(Values(GetHintPatternTableEntry(Country::kIRL).m_aPatterns[20]), irl21);
  EXPECT_EQ(Values(GetHintPatternTableEntry(Country::kCAN).m_aPatterns[26]).size(), 7u);
}

TEST(HintPatternTablesTest, BlocksHoldTheirOwnCopies) {
  // Eleven countries share list C, each in its own block.
  const HintPatternBlock& deu = GetHintPatternTableEntry(Country::kDEU);
  const HintPatternBlock& arg = GetHintPatternTableEntry(Country::kARG);
  EXPECT_NE(&deu, &arg);
  // Separate blocks could still point to one common list. Different addresses for the first
  // pattern rule that out, while the last pattern, index 12 of 13, must hold equal values.
  EXPECT_NE(&deu.m_aPatterns[0], &arg.m_aPatterns[0]);
  EXPECT_EQ(Values(deu.m_aPatterns[12]), Values(arg.m_aPatterns[12]));
}

TEST(HintPatternTablesTest, EveryOtherEntryIsTheEmptyBlock) {
  const HintPatternBlock& empty = GetEmptyHintPatternBlock();
  EXPECT_FALSE(empty.m_bStreetTypeSuffix);
  EXPECT_EQ(empty.m_i32StreetTypePosition, 0);
  EXPECT_EQ(empty.m_i32HouseNumberPosition, 0);
  EXPECT_EQ(CountHintPatterns(empty), 0u);
  int own = 0;
  for (std::int32_t c = 0; c < static_cast<std::int32_t>(kHintPatternTableSize); ++c) {
    if (&GetHintPatternTableEntry(c) != &empty) ++own;
  }
  // The same number as the rows of the settings test above, each of which has a nonempty list.
  // Giving another country its own block means changing both places.
  EXPECT_EQ(own, 22);
  EXPECT_EQ(&GetHintPatternTableEntry(Country::kNone), &empty);
  EXPECT_EQ(&GetHintPatternTableEntry(Country::kHKG), &empty);
  // 250 has no entry of its own; values outside the table read nothing.
  EXPECT_EQ(&GetHintPatternTableEntry(Country::kYUG), &empty);
  EXPECT_EQ(&GetHintPatternTableEntry(251), &empty);
  EXPECT_EQ(&GetHintPatternTableEntry(-1), &empty);
}

TEST(HintPatternTablesTest, GenericBlocks) {
  struct Case {
    std::int32_t streetType, houseNumber;
    std::vector<ElementHintMask> fourth;
  } cases[] = {
      {1, 1, {D_ST, C_LO1}}, {2, 1, {D_ST, C_LO1}},   // list A
      {1, 2, {D_ST, D_NR}},  {2, 2, {D_ST, D_NR}},    // list B
  };
  for (const Case& c : cases) {
    const HintPatternBlock& b = GetGenericHintPatternBlock(c.streetType, c.houseNumber);
    EXPECT_FALSE(b.m_bStreetTypeSuffix);
    EXPECT_EQ(b.m_i32StreetTypePosition, c.streetType);
    EXPECT_EQ(b.m_i32HouseNumberPosition, c.houseNumber);
    EXPECT_EQ(CountHintPatterns(b), 24u);
    // Compares the pattern as a whole, so a third mask after the expected two would fail.
    EXPECT_EQ(Values(b.m_aPatterns[3]), c.fourth);
  }
  // Position 3 for the street type occurs in countries' own blocks, such as CAN with 3 and 1, but
  // there is no generic block for it.
  EXPECT_EQ(&GetGenericHintPatternBlock(3, 1), &GetEmptyHintPatternBlock());
}

}  // namespace
}  // namespace QV
