/*
 * Pins how a country, a house number order and a street format lead to one block of hint patterns.
 * A country with its own table entry gets that entry whatever the two numbers are; otherwise they
 * choose a generic block, or the empty one if either number has no meaning there. Blocks are
 * compared by address, so an equal copy would fail.
 */
#include "hints/patterns/HintPatternSelection.h"

#include <gtest/gtest.h>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

TEST(HintPatternSelectionTest, OwnBlockWhateverTheReferenceDataSays) {
  const HintPatternBlock& fra = GetHintPatternTableEntry(Country::kFRA);
  EXPECT_EQ(&SelectHintPatternBlock(Country::kFRA, 0, 8), &fra);
  EXPECT_EQ(&SelectHintPatternBlock(Country::kFRA, 1, 4), &fra);
  EXPECT_EQ(&SelectHintPatternBlock(Country::kFRA, -1, -1), &fra);
}

TEST(HintPatternSelectionTest, GenericBlockByHouseNumberOrderAndStreetFormat) {
  struct Case {
    std::int32_t order, format;
    std::int32_t streetType, houseNumber;  // 0, 0: the empty block
    ElementHintMask firstOfFourth;          // list A: D_ST, C_LO1; list B: D_ST, D_NR
    ElementHintMask secondOfFourth;
  } cases[] = {
      {1, 4, 1, 1, D_ST, C_LO1}, {1, 1, 1, 1, D_ST, C_LO1}, {1, 0, 2, 1, D_ST, C_LO1},
      {1, 2, 2, 1, D_ST, C_LO1}, {1, 8, 2, 1, D_ST, C_LO1}, {0, 8, 2, 2, D_ST, D_NR},
      {0, 0, 2, 2, D_ST, D_NR},  {0, 1, 1, 2, D_ST, D_NR},  {0, 4, 1, 2, D_ST, D_NR},
      {2, 4, 0, 0, 0, 0},        {1, 3, 0, 0, 0, 0},        {0, 9, 0, 0, 0, 0},
      {-1, -1, 0, 0, 0, 0},
  };
  // Order sets the house number position (1 gives 1, 0 gives 2) and format the street type
  // position (1 or 4 gives 1; 0, 2 or 8 gives 2). Order 0 with format 8 thus gives 2, 2, while
  // order 1 with format 3 ends at the empty block.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "order " << c.order << " format " << c.format);
    const HintPatternBlock& b = SelectHintPatternBlock(Country::kPOL, c.order, c.format);
    EXPECT_EQ(b.m_i32StreetTypePosition, c.streetType);
    EXPECT_EQ(b.m_i32HouseNumberPosition, c.houseNumber);
    EXPECT_EQ(b.m_aPatterns[3].m_aMasks[0], c.firstOfFourth);
    // Both lists open their fourth pattern with D_ST, so this second mask is what tells them
    // apart.
    EXPECT_EQ(b.m_aPatterns[3].m_aMasks[1], c.secondOfFourth);
    if (c.streetType == 0) {
      EXPECT_EQ(&b, &GetEmptyHintPatternBlock());
    }
  }
}

TEST(HintPatternSelectionTest, LastCountryIndexGetsTheEmptyBlock) {
  EXPECT_EQ(&SelectHintPatternBlock(Country::kYUG, 2, 3), &GetEmptyHintPatternBlock());
  EXPECT_EQ(&SelectHintPatternBlock(Country::kYUG, 1, 4), &GetGenericHintPatternBlock(1, 1));
  EXPECT_EQ(&SelectHintPatternBlock(Country::kNone, 0, 0), &GetGenericHintPatternBlock(2, 2));
}

TEST(HintPatternSelectionTest, CountryStatus) {
  EXPECT_EQ(GetHintCountryStatus(Country::kDEU), 0);
  EXPECT_EQ(GetHintCountryStatus(Country::kUSA), 0);
  EXPECT_EQ(GetHintCountryStatus(Country::kPOL), 1701);
  EXPECT_EQ(GetHintCountryStatus(0), 1701);
  EXPECT_EQ(GetHintCountryStatus(250), 1701);
  EXPECT_EQ(GetHintCountryStatus(251), 1701);
  EXPECT_EQ(GetHintCountryStatus(-3), 1701);
}

TEST(HintPatternSelectionTest, PatternLength) {
  HintPattern p{};
  EXPECT_EQ(GetHintPatternLength(p), 0u);
  p.m_aMasks[0] = D_ST;
  p.m_aMasks[1] = C_LO1;
  EXPECT_EQ(GetHintPatternLength(p), 2u);
  // A pattern filled to the end gives 0 as well, so a caller cannot tell it from an empty one by
  // length.
  for (ElementHintMask& m : p.m_aMasks) m = C_PC;
  EXPECT_EQ(GetHintPatternLength(p), 0u);  // no end mark: length 0
  p.m_aMasks[39] = 0;
  EXPECT_EQ(GetHintPatternLength(p), 39u);
}

}  // namespace
}  // namespace QV
