/*
 * Checks house number lists, whose items are separated by ";", from parsing one item to merging
 * two lists. Plain ranges have one pair of bounds; parity ranges keep an odd and an even pair,
 * where kRangeUnset marks a side that is missing. Parsing fills the bounds, merging joins those
 * that overlap or adjoin, and the writers append them as text. Items that are no range, such as
 * "12A", pass through a merge as text.
 */
#include "words/HouseNumberRanges.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"

namespace QV {
namespace {

using namespace ModelTesting;

std::u16string Text(const UniString& s) { return std::u16string(s.GetUnits(), s.GetUnitLength()); }

class HouseNumberRangesTest : public ::testing::Test {
 protected:
  UniString S(const std::u16string& t) { return Make(t, region_.get()); }
  std::u16string Plain(const std::u16string& a, const std::u16string& b) {
    UniString out(region_.get());
    UniString la = S(a);
    MergePlainRangeLists(out, la, S(b));
    return Text(out);
  }
  std::u16string Parity(const std::u16string& a, const std::u16string& b) {
    UniString out(region_.get());
    UniString la = S(a);
    MergeParityRangeLists(out, la, S(b));
    return Text(out);
  }
  TestRegion region_;
};

TEST_F(HouseNumberRangesTest, ParsePlain) {
  const struct {
    std::u16string item;
    bool valid;
    std::int32_t start, end;
  } cases[] = {
      {u"12", true, 12, 12},
      {u"3-11", true, 3, 11},
      {u"12+", true, 12, kRangeOpenEven},
      {u"12A", false, kRangeUnset, kRangeUnset},
      {u"268435453", false, kRangeUnset, kRangeUnset},  // would read as an open end
      {u"99999999999999999999", false, kRangeUnset, kRangeUnset},
      {u"268435452", true, 268435452, 268435452},
  };
  for (const auto& c : cases) {
    std::int32_t s = -1, e = -1;
    EXPECT_EQ(ParsePlainRange(S(c.item), &s, &e), c.valid);
    EXPECT_EQ(s, c.start);
    EXPECT_EQ(e, c.end);
  }
  std::int32_t s = 7, e = 8;  // an item not beginning with a digit leaves them
  // Returns true although nothing was parsed, so the result alone does not prove that the bounds
  // were set.
  EXPECT_TRUE(ParsePlainRange(S(u"-5"), &s, &e));
  EXPECT_EQ(s, 7);
  EXPECT_EQ(e, 8);
}

TEST_F(HouseNumberRangesTest, ParseParity) {
  const struct {
    std::u16string item;
    // Bounds of the odd side, then of the even side. "-" fills the odd one, "+" the even one and
    // "~" both, each moved inward to its parity: "2~10" gives odd 3 to 9 and even 2 to 10.
    std::int32_t os, oe, es, ee;
  } cases[] = {
      {u"7", 7, 7, kRangeUnset, kRangeUnset},
      {u"8", kRangeUnset, kRangeUnset, 8, 8},
      {u"1-9", 1, 9, kRangeUnset, kRangeUnset},
      {u"2+10", kRangeUnset, kRangeUnset, 2, 10},
      {u"2~10", 3, 9, 2, 10},
      {u"1~10", 1, 9, 2, 10},
      {u"1~", 1, kRangeOpenOdd, 2, kRangeOpenEven},
      {u"5-", 5, kRangeOpenOdd, kRangeUnset, kRangeUnset},
  };
  for (const auto& c : cases) {
    std::int32_t os = 0, oe = 0, es = 0, ee = 0;
    EXPECT_TRUE(ParseParityRange(S(c.item), &os, &oe, &es, &ee));
    EXPECT_EQ(os, c.os);
    EXPECT_EQ(oe, c.oe);
    EXPECT_EQ(es, c.es);
    EXPECT_EQ(ee, c.ee);
  }
}

TEST_F(HouseNumberRangesTest, Writers) {
  UniString out(region_.get());
  std::int32_t os = 1, oe = kRangeOpenOdd, es = 2, ee = kRangeOpenEven;
  // Both sides are open and start side by side, so they become one "~" item. The bounds are reset
  // afterwards and must be filled again before another write.
  WriteParityRanges(out, &os, &oe, &es, &ee);
  EXPECT_EQ(Text(out), u"1~;");
  EXPECT_EQ(os, kRangeUnset);
  EXPECT_EQ(ee, kRangeUnset);
  std::int32_t s = 4, e = 4;
  WritePlainRange(out, &s, &e);
  std::int32_t u = kRangeUnset, v = 3;
  WriteOddRange(out, &u, &v);  // an unset bound writes nothing
  EXPECT_EQ(v, 3);
  std::int32_t o1 = 3, o2 = 11, e1 = 8, e2 = 20;
  // Odd 3 to 11 and even 8 to 20 do not run side by side, so they are written as two items, odd
  // first.
  WriteParityRanges(out, &o1, &o2, &e1, &e2);
  EXPECT_EQ(Text(out), u"1~;4;3-11;8+20;");
}

TEST_F(HouseNumberRangesTest, PlainMerge) {
  EXPECT_EQ(Plain(u"1-5;9", u"6"), u"1-6;9");
  // 8 joins 9, and the joined item moves ahead of the untouched 1-5. In the rows below, empty
  // items vanish, duplicates appear once, and an open range read as "12+" is written as "12-".
  EXPECT_EQ(Plain(u"1-5;9", u"8"), u"8-9;1-5");
  EXPECT_EQ(Plain(u"3", u"3"), u"3");
  EXPECT_EQ(Plain(u"3", u"3;7;X"), u"3;7;X");
  EXPECT_EQ(Plain(u"1", u"12+"), u"12-;1");
  EXPECT_EQ(Plain(u"1;;4", u"A;;2"), u"A;1-2;4");
  EXPECT_EQ(Plain(u"", u"5"), u"5");
}

TEST_F(HouseNumberRangesTest, ParityMerge) {
  EXPECT_EQ(Parity(u"1-9", u"2~10"), u"1~10");
  EXPECT_EQ(Parity(u"1-9", u"2+10"), u"1-9;2+10");
  // Neighbours within one parity are two apart: 7 follows 5 directly, so the ranges join, while 9
  // in the next row leaves 7 uncovered and they stay apart.
  EXPECT_EQ(Parity(u"1-5", u"7-9"), u"1-9");
  EXPECT_EQ(Parity(u"1-5", u"9-11"), u"1-5;9-11");
  EXPECT_EQ(Parity(u"12A;3", u"12A"), u"3;12A");
  EXPECT_EQ(Parity(u"2+6", u"4+12;1"), u"1;2+12");
}

// An item whose odd range touches but whose even range lies apart keeps its
// even range: the two items stay apart instead of losing it.
TEST_F(HouseNumberRangesTest, MergeKeepsARangeThatDoesNotTouch) {
  RangeItem a(region_.get()), b(region_.get());
  a.text.AssignLatin1("1~10", 4);
  b.text.AssignLatin1("11~30", 5);
  // Parse turns the text into the bounds that MergeFrom compares, so it has to come first; the
  // even bounds are then replaced by hand.
  ASSERT_TRUE(a.Parse());
  ASSERT_TRUE(b.Parse());
  b.evenStart = 40;  // even side 40-30: far from 2-10
  b.evenEnd = 50;
  // Odd 1 to 9 and 11 to 29 adjoin, but even 2 to 10 and 40 to 50 do not. A refused merge must
  // leave the item as it was, so oddEnd is still 9.
  EXPECT_FALSE(a.MergeFrom(b));
  EXPECT_EQ(a.oddEnd, 9);
  // Now 12 follows 10 directly, both sides adjoin, and the item grows to odd 1 to 29 and even 2 to
  // 30.
  b.evenStart = 12;
  b.evenEnd = 30;
  EXPECT_TRUE(a.MergeFrom(b));
  EXPECT_EQ(a.oddEnd, 29);
  EXPECT_EQ(a.evenEnd, 30);
  RangeItem odd(region_.get());
  odd.text.AssignLatin1("1-3", 3);
  odd.Parse();
  RangeItem even(region_.get());
  even.text.AssignLatin1("4+6", 3);
  even.Parse();
  EXPECT_FALSE(odd.MergeFrom(even));  // nothing in common
}

}  // namespace
}  // namespace QV
