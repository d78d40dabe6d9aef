// Tests of the class table, CharClassOf, ComputeCharClassFlags and the
// white-space set.

#include "text/CharClass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace QV {
namespace {

std::uint32_t CountUnitsWith(std::uint32_t bit) {
  std::uint32_t n = 0;
  for (std::uint32_t u = 0; u < 0x10000; ++u) n += (CharClassTable[u] & bit) ? 1 : 0;
  return n;
}

TEST(CharClassTest, WorkedClassWords) {
  const struct {
    char16_t unit;
    std::uint32_t word;
  } cases[] = {
      {u'A', 0x10000},        {u'a', 0x20000},         {u'5', 0x80000},
      {u' ', 0x40000},        {u'-', 0x10100000},      {u'_', 0x11000000},
      {0x00E9, 0x10020003},   {0x00FF, 0x10020007},    {0x00A0, 0x30040000},
      {0x3000, 0x30240440},   {0xAC00, 0x10200800},    {0xD7A3, 0x10200800},
      {0xD800, 0x50200000},   {0xDFFF, 0x50200000},    {0x0000, 0},
      {0x3400, 0x10200000},   {0x4DBF, 0x10200000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharClassTable[c.unit], c.word) << std::hex << int(c.unit);
    EXPECT_EQ(CharClassOf(c.unit), c.word) << std::hex << int(c.unit);
  }
}

TEST(CharClassTest, SupplementaryCodePoints) {
  EXPECT_EQ(CharClassOf(0x20000), 0x50200240u);
  EXPECT_EQ(CharClassOf(0x2A6DF), 0x50200240u);
  EXPECT_EQ(CharClassOf(0x2A6E0), 0x50200000u);
  EXPECT_EQ(CharClassOf(0x1FFFF), 0x50200000u);
  EXPECT_EQ(CharClassOf(0x10000), 0x50200000u);
  EXPECT_EQ(CharClassOf(0x1F600), 0x50200000u);
}

TEST(CharClassTest, MemberCountsOfTheFixedBits) {
  EXPECT_EQ(CountUnitsWith(CC_LATIN_EXTENDED), 726u);
  EXPECT_EQ(CountUnitsWith(CC_LATIN_DIACRITIC), 604u);
  EXPECT_EQ(CountUnitsWith(CC_LATIN_BEYOND_LATIN1), 542u);
  EXPECT_EQ(CountUnitsWith(CC_UPPER), 688u);
  EXPECT_EQ(CountUnitsWith(CC_LOWER), 780u);
  EXPECT_EQ(CountUnitsWith(CC_SPACE), 18u);
  EXPECT_EQ(CountUnitsWith(CC_WIDE_SPACE), 17u);
  EXPECT_EQ(CountUnitsWith(CC_DIGIT), 28u);
  EXPECT_EQ(CountUnitsWith(CC_DASH), 8u);
  EXPECT_EQ(CountUnitsWith(CC_NON_LATIN1), 0x10000u - 0x100u);
  EXPECT_EQ(CountUnitsWith(CC_SURROGATE), 0x800u);
  // All but U+0000, space, 0-9, A-Z and a-z.
  EXPECT_EQ(CountUnitsWith(CC_NON_ALNUM), 0x10000u - 64u);
  EXPECT_EQ(CountUnitsWith(CC_INDIC), 0u);
  EXPECT_EQ(CountUnitsWith(CC_ARABIC), 0u);
  EXPECT_EQ(CountUnitsWith(0x80C00000u), 0u);  // bits 22, 23, 31
  for (char16_t u : {u'_', u'\'', u';', u'/'}) {
    const std::uint32_t bit = CharClassTable[u] & 0x0F000000u;
    EXPECT_EQ(CountUnitsWith(bit), 1u) << char(u);
  }
}

TEST(CharClassTest, BoundaryUnitsOfTheRanges) {
  // The first unit of bit 2 is U+00FF; U+0178 lacks it.
  EXPECT_EQ(CharClassTable[0x00FE] & CC_LATIN_BEYOND_LATIN1, 0u);
  EXPECT_NE(CharClassTable[0x00FF] & CC_LATIN_BEYOND_LATIN1, 0u);
  EXPECT_EQ(CharClassTable[0x0178] & CC_LATIN_BEYOND_LATIN1, 0u);
  // Ligatures and U+2000-U+206F carry bit 0 but not bit 1.
  for (char16_t u : {char16_t{0x0132}, char16_t{0x01C4}, char16_t{0x1E9E}, char16_t{0x2000}}) {
    EXPECT_NE(CharClassTable[u] & CC_LATIN_EXTENDED, 0u) << std::hex << int(u);
    EXPECT_EQ(CharClassTable[u] & CC_LATIN_DIACRITIC, 0u) << std::hex << int(u);
  }
  // Thai: U+0E01 has no Thai bit; U+0E51 and U+0E52 are no digits.
  EXPECT_EQ(CharClassTable[0x0E01] & CC_THAI, 0u);
  EXPECT_EQ(CharClassTable[0x0E02] & (CC_THAI | CC_LOWER), CC_THAI | CC_LOWER);
  EXPECT_EQ(CharClassTable[0x0E51] & CC_DIGIT, 0u);
  EXPECT_NE(CharClassTable[0x0E53] & CC_DIGIT, 0u);
  // Parity lists of the case bits.
  EXPECT_NE(CharClassTable[0x0100] & CC_UPPER, 0u);
  EXPECT_NE(CharClassTable[0x0101] & CC_LOWER, 0u);
  EXPECT_NE(CharClassTable[0x0139] & CC_UPPER, 0u);
  EXPECT_EQ(CharClassTable[0x0138] & (CC_UPPER | CC_LOWER), 0u);
  // Kana and Japanese marks.
  EXPECT_EQ(CharClassTable[0x30FB] & (CC_KANA | CC_JAPANESE_SPECIFIC),
            CC_KANA | CC_JAPANESE_SPECIFIC);
  EXPECT_EQ(CharClassTable[0xFF1A] & CC_KANA, 0u);
}

TEST(CharClassTest, IdeographGroupsAreDisjointWithTheirSizes) {
  std::vector<std::uint32_t> domain;
  for (std::uint32_t u = 0x4E00; u <= 0x9FC3; ++u) domain.push_back(u);
  for (std::uint32_t u = 0xF900; u <= 0xFA2D; ++u) domain.push_back(u);
  const std::uint32_t groups[] = {CC_HAN, CC_HAN_GROUP_A, CC_HAN_GROUP_B, CC_JAPANESE_SPECIFIC,
                                  CC_HAN_GROUP_C};
  const std::uint32_t sizes[] = {17082, 3231, 31, 237, 58};
  std::uint32_t counts[5] = {};
  std::uint32_t withoutInOriginalBlock = 0;
  for (std::uint32_t u : domain) {
    int carried = 0;
    for (int g = 0; g < 5; ++g) {
      if (CharClassTable[u] & groups[g]) {
        ++counts[g];
        ++carried;
      }
    }
    EXPECT_LE(carried, 1) << std::hex << u;
    if (carried == 0) {
      EXPECT_EQ(CharClassTable[u], 0x10200000u) << std::hex << u;
      if (u <= 0x9FA5) ++withoutInOriginalBlock;
    }
  }
  for (int g = 0; g < 5; ++g) EXPECT_EQ(counts[g], sizes[g]) << g;
  EXPECT_EQ(withoutInOriginalBlock, 289u);
  for (std::uint32_t u = 0x3400; u <= 0x4DBF; ++u) {
    ASSERT_EQ(CharClassTable[u], 0x10200000u) << std::hex << u;
  }
}

TEST(CharClassTest, ComputeCharClassFlags) {
  const struct {
    std::vector<char16_t> units;
    std::uint32_t flags;
  } cases[] = {
      {{}, 0},
      {{u'A', u'b'}, 0x30000},
      {{u'A', u' ', u'5'}, 0xD0000},
      {{0xD840, 0xDC00}, 0x50200240},            // U+20000
      {{0xD800, 0xDC00}, 0x50200000},            // U+10000
      {{u'x', 0xD869, 0xDEDF}, 0x50220240},      // U+2A6DF
      {{0xD869, 0xDEE0}, 0x50200000},            // U+2A6E0, past Extension B
      {{0xD840}, 0x50200000},                    // lone high surrogate at the end
      {{0xD840, u'A', 0xDC00}, 0x50210000},      // no pair
      // A private-use unit of U+F800-U+F8FF before a pair hides nothing.
      {{0xF800, 0xD840, 0xDC00}, 0x50200240},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeCharClassFlags(c.units.data(), static_cast<std::uint32_t>(c.units.size())),
              c.flags)
        << testing::PrintToString(c.units);
  }
}

TEST(CharClassTest, WhiteSpaceSetIsTheUnitsWithTheSpaceBit) {
  for (std::uint32_t u = 0; u < 0x10000; ++u) {
    ASSERT_EQ(IsWhiteSpaceCodePoint(u), (CharClassTable[u] & CC_SPACE) != 0) << std::hex << u;
  }
  for (std::uint32_t cp : {0x20u, 0xA0u, 0x2000u, 0x200Bu, 0x202Fu, 0x205Fu, 0x3000u, 0xFEFFu}) {
    EXPECT_TRUE(IsWhiteSpaceCodePoint(cp)) << std::hex << cp;
  }
  for (std::uint32_t cp : {0x09u, 0x200Cu, 0x10020u, 0x23000u}) {
    EXPECT_FALSE(IsWhiteSpaceCodePoint(cp)) << std::hex << cp;
  }
}

}  // namespace
}  // namespace QV
