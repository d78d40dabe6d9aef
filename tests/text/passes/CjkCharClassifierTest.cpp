// The CJK character classifier's block classes, sub-classes and outputs, and
// the spacing table of the Hanzi romanisation.

#include "text/passes/CjkCharClassifier.h"

#include <gtest/gtest.h>

#include "text/passes/HanziSpacingTable.h"

namespace QV {
namespace {

// Checks how characters are sorted into numbered classes and how pairs of such classes decide
// whether a space survives. A coarse class comes from the character's block; the mapping functions
// refine it and also return a replacement character. The spacing check then takes the class before
// and the class after a space.
TEST(CjkCharClassifierTest, BlockClasses) {
  // Classes are not unique to one range: 0x2E80, 0x4E00 and 0xF900 all give 5. Neighbours such as
  // 0xDB7F and 0xDB80 pin the exact edge between 133 and 134.
  const struct {
    std::uint32_t unit;
    std::uint32_t block;
  } rows[] = {{0x0041, 50},  {0x00E9, 51},  {0x0100, 52},  {0x0750, 61},  {0x0800, 28},
              {0x1DC0, 56},  {0x2000, 101}, {0x2E80, 5},   {0x3000, 118}, {0x30A2, 120},
              {0x3300, 5},   {0x4DC0, 103}, {0x4E00, 5},   {0x9FFF, 5},   {0xAC00, 132},
              {0xD800, 133}, {0xDB7F, 133}, {0xDB80, 134}, {0xDC00, 135}, {0xE000, 136},
              {0xF900, 5},   {0xFE70, 61},  {0xFF01, 137}, {0xFFEF, 137}, {0xFFFF, 103}};
  for (const auto& r : rows) {
    EXPECT_EQ(CjkCharClassifier::BlockOfUnit(static_cast<char16_t>(r.unit)), r.block) << r.unit;
    EXPECT_EQ(CjkCharClassifier::BlockOfCodePoint(r.unit), r.block) << r.unit;
  }
  // This value does not fit in a char16_t, so only the code point variant can be asked; it answers
  // 0.
  EXPECT_EQ(CjkCharClassifier::BlockOfCodePoint(0x20000), 0u);
}

TEST(CjkCharClassifierTest, SubClassesAndOutputs) {
  // Class and output are independent: 0xFF11 is written as the plain digit 1 but keeps class 11,
  // while an ASCII 7 has class 8. Both colons share class 17, yet the full-width one is not
  // narrowed.
  const struct {
    char16_t unit;
    std::uint32_t cls;
    char16_t out;
  } rows[] = {
      {u'a', 1, u'a'},         {0x7F, 1, 0x7F},         {0xE9, 1, 0xE9},
      {0x0180, 1, 0x0180},     {u' ', 3, u' '},         {0x3000, 3, u' '},
      {0x3003, 3, u' '},       {0x3012, 3, u' '},       {0x206F, 3, u' '},
      {0xFF65, 7, 0xFF65},     {0xFF9F, 7, 0xFF9F},     {u'7', 8, u'7'},
      {0xFF11, 11, u'1'},      {0x3007, 12, u'0'},      {0x3002, 14, u'.'},
      {0xFF61, 14, u'.'},      {0x3001, 15, u','},      {0xFF64, 15, u','},
      {0xFF1B, 16, u';'},      {0xFF1A, 17, 0xFF1A},    {u':', 17, u':'},
      {0xFF21, 19, u'A'},      {0xFF0F, 19, u'/'},      {u'[', 20, u'('},
      {0xFF5B, 20, u'('},      {0x300C, 20, u'('},      {0x301A, 20, u'('},
      {u'}', 21, u')'},        {0x3011, 21, u')'},      {0xFF63, 21, u')'},
      {0x201C, 22, u'"'},      {0x2039, 22, u'"'},      {0x301E, 22, u'"'},
      {0x2015, 23, u'-'},      {0x30FC, 23, u'-'},      {0xFF70, 23, u'-'},
      {0xFF5E, 24, u'~'},      {u'\n', 25, u'\n'},      {0x2020, 0, 0x2020},
      {0x3013, 0, 0x3013},     {0xFFA0, 0, 0xFFA0},     {0x30A2, 120, 0x30A2},
      {0x0410, 58, 0x0410},
  };
  for (const auto& r : rows) {
    // No row expects 99, so a call that failed to set the class would show.
    std::uint32_t cls = 99;
    EXPECT_EQ(CjkCharClassifier::MapUnit(r.unit, cls), r.out) << static_cast<int>(r.unit);
    EXPECT_EQ(cls, r.cls) << static_cast<int>(r.unit);
  }
  std::uint32_t cls = 99;
  // The output is 0 here, not the character itself, unlike class 0 units such as 0x2020, which are
  // returned unchanged.
  EXPECT_EQ(CjkCharClassifier::MapCodePoint(0x20000, cls), 0u);
  EXPECT_EQ(cls, 0u);
  EXPECT_EQ(CjkCharClassifier::MapCodePoint(0xFF08, cls), static_cast<std::uint32_t>(u'('));
  EXPECT_EQ(cls, 20u);
}

TEST(HanziSpacingTableTest, Rows) {
  const struct {
    // Order matters: 4 then 15 drops the space but 15 then 4 keeps it. Going by the MapUnit rows,
    // 15 is the comma class, so a space may follow a comma but not precede it.
    std::uint32_t previous, next;
    bool kept;
  } rows[] = {
      {4, 4, true},   {4, 5, true},   {5, 5, false},  {5, 4, true},   {4, 15, false},
      {15, 4, true},  {20, 4, false}, {4, 21, false}, {4, 20, true},  {8, 8, false},
      {8, 4, true},   {19, 19, false}, {19, 11, true}, {3, 4, false}, {0, 20, true},
      {0, 4, false},  {21, 20, true}, {21, 21, false}, {13, 21, true}, {1, 1, false},
      {2, 1, true},   {11, 11, false}, {12, 12, false}, {26, 20, true},
      // Classes above 26 count as 0.
      {120, 20, true}, {4, 120, true}, {120, 4, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(HanziSpacingKeepsSpace(r.previous, r.next), r.kept) << r.previous << " " << r.next;
  }
}

}  // namespace
}  // namespace QV
