#include "text/CaseMap.h"

#include <gtest/gtest.h>

#include "text/CharClass.h"

namespace QV {
namespace {

struct CasePair {
  char16_t from;
  char16_t to;
};

TEST(CaseMapTest, UpperCaseRows) {
  const CasePair rows[] = {
      {u'a', u'A'},       {u'z', u'Z'},       {u'A', u'A'},       {u'5', u'5'},
      {0x00DF, 0x1E9E},   {0x00B5, 0x039C},   {0x00FF, 0x0178},   {0x0131, 0x0049},
      {0x017F, 0x0053},   {0x0345, 0x0399},   {0x1E9B, 0x1E60},   {0x1F80, 0x1F88},
      {0xFF41, 0xFF21},   {0xFF5A, 0xFF3A},   {0x01C5, 0x01C4},   {0x0430, 0x0410},
      {0x03B1, 0x0391},   {0x03C2, 0x03A3},   {0x0561, 0x0531},   {0x24D0, 0x24B6},
      {0x2170, 0x2160},   {0x1FB3, 0x1FBC},
      // Characters whose upper case takes several characters keep their form.
      {0x03B0, 0x03B0},   {0x1E97, 0x1E97},   {0x1E99, 0x1E99},
      // Thai letters carry the lower-case class bit but have no case.
      {0x0E02, 0x0E02},   {0x0E3A, 0x0E3A},   {0x0E3F, 0x0E3F},   {0x0E4F, 0x0E4F},
      {0x0000, 0x0000},   {0xD800, 0xD800},   {0xDC00, 0xDC00},   {0xFFFF, 0xFFFF},
  };
  for (const CasePair& r : rows) {
    EXPECT_EQ(UpperCaseOf(r.from), r.to) << std::hex << unsigned(r.from);
  }
}

TEST(CaseMapTest, LowerCaseRows) {
  const CasePair rows[] = {
      {u'A', u'a'},       {u'Z', u'z'},       {u'a', u'a'},       {0x1E9E, 0x00DF},
      {0x0130, 0x0069},   {0x1FBE, 0x1FBE},   {0x00C0, 0x00E0},   {0x00DE, 0x00FE},
      {0x00D7, 0x00D7},   {0x0178, 0x00FF},   {0x01C5, 0x01C6},   {0x2126, 0x03C9},
      {0x212A, 0x006B},   {0x212B, 0x00E5},   {0x0401, 0x0451},   {0x042F, 0x044F},
      {0x1F88, 0x1F80},   {0x1FBC, 0x1FB3},   {0xFF21, 0xFF41},   {0x24CF, 0x24E9},
      {0x216F, 0x217F},   {0x0556, 0x0586},   {0xD800, 0xD800},   {0xFFFF, 0xFFFF},
  };
  for (const CasePair& r : rows) {
    EXPECT_EQ(LowerCaseOf(r.from), r.to) << std::hex << unsigned(r.from);
  }
}

// The Latin-1 fast path of upper-casing relies on exactly this map.
TEST(CaseMapTest, Latin1UpperMapIsExact) {
  for (unsigned u = 0; u < 0x100; ++u) {
    char16_t want = static_cast<char16_t>(u);
    if ((u >= 0x61 && u <= 0x7A) || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) {
      want = static_cast<char16_t>(u - 0x20);
    } else if (u == 0xB5) {
      want = 0x039C;
    } else if (u == 0xDF) {
      want = 0x1E9E;
    } else if (u == 0xFF) {
      want = 0x0178;
    }
    EXPECT_EQ(UpperCaseOf(static_cast<char16_t>(u)), want) << std::hex << u;
  }
}

// "straße" and "STRAẞE" convert into each other unit by unit.
TEST(CaseMapTest, SharpSRoundTrips) {
  const char16_t lower[] = u"straße";
  const char16_t upper[] = u"STRAẞE";
  for (int i = 0; lower[i] != 0; ++i) {
    EXPECT_EQ(UpperCaseOf(lower[i]), upper[i]);
    EXPECT_EQ(LowerCaseOf(upper[i]), lower[i]);
  }
}

// The string code converts exactly the units whose class word carries
// CC_LOWER (upper-casing) or CC_UPPER (lower-casing). Every such unit has a
// mapping except the few that are meant to keep their form.
TEST(CaseMapTest, ClassBitsAndMapsAgree) {
  for (unsigned u = 0; u < 0x10000; ++u) {
    const char16_t unit = static_cast<char16_t>(u);
    const std::uint32_t word = CharClassTable[u];
    if ((word & CC_LOWER) != 0) {
      const bool keeps = (u >= 0x0E02 && u <= 0x0E3A) || (u >= 0x0E3F && u <= 0x0E4F) ||
                         u == 0x03B0 || u == 0x1E97 || u == 0x1E99;
      EXPECT_EQ(UpperCaseOf(unit) == unit, keeps) << std::hex << u;
    }
    if ((word & CC_UPPER) != 0) {
      EXPECT_EQ(LowerCaseOf(unit) == unit, u == 0x1FBE) << std::hex << u;
    }
  }
}

}  // namespace
}  // namespace QV
