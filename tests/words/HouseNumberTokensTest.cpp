/*
 * Checks, with tables of inputs and expected results, how house numbers are recognised, cut out of
 * a street text, compacted as range lists and merged from two texts. The split functions edit the
 * text in place and hand the number back through output arguments, so every row builds fresh
 * strings. Outputs are filled with stale text such as OLD beforehand, which proves that a failed
 * call empties them.
 */
#include "words/HouseNumberTokens.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"

namespace QV {
namespace {

using namespace ModelTesting;

TEST(HouseNumberTokensTest, Tokens) {
  // Letters may follow the digits, as in 12BIS, but 1STFL is refused, and so is a word with a
  // blank or a full stop in it.
  const struct {
    std::u16string word;
    bool token;
  } cases[] = {
      {u"12", true},     {u"12A", true},  {u"12-14", true}, {u"3/5", true},  {u"12BIS", true},
      {u"1STFL", false}, {u"A12", false}, {u"", false},     {u"12 A", false}, {u"12.5", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsHouseNumberToken(Make(c.word)), c.token) << std::string(c.word.begin(), c.word.end());
  }
}

TEST(HouseNumberTokensTest, TrailingAndSuiteNumbers) {
  const struct {
    std::u16string text, rest, number;
    bool split;
  } trailing[] = {
      {u"MAIN ST 12B", u"MAIN ST", u"12B", true},
      {u"MAIN  ST   12 ", u"MAIN ST", u"12", true},
      {u"12", u"12", u"", false},  // a number alone is not cut off
      {u"MAIN ST", u"MAIN ST", u"", false},
  };
  for (const auto& c : trailing) {
    UniString text = Make(c.text), number = Make(u"OLD");
    EXPECT_EQ(SplitTrailingNumber(text, number), c.split);
    EXPECT_EQ(Text(text), c.rest);
    EXPECT_EQ(Text(number), c.number);
  }
  // The suite word matches in either case and comes back as written. A number must follow it
  // directly: 2ND gives 2, while ONE leaves the text whole. What stood on both sides is joined
  // again, so MAIN suite 12B EAST becomes MAIN EAST.
  const struct {
    std::u16string text, rest, suite, number;
    bool split;
  } suites[] = {
      {u"100 MAIN ST SUITE 200", u"100 MAIN ST", u"SUITE", u"200", true},
      {u"Suite 2ND MAIN ST", u"MAIN ST", u"Suite", u"2", true},
      {u"MAIN suite 12B EAST", u"MAIN EAST", u"suite", u"12B", true},
      {u"MAIN SUITE", u"MAIN SUITE", u"", u"", false},
      {u"MAIN SUITE ONE", u"MAIN SUITE ONE", u"", u"", false},
      {u"MAIN SUITES 2", u"MAIN SUITES 2", u"", u"", false},
  };
  for (const auto& c : suites) {
    UniString text = Make(c.text), suite = Make(u"X"), number = Make(u"Y");
    EXPECT_EQ(SplitSuiteNumber(text, suite, number), c.split);
    EXPECT_EQ(Text(text), c.rest);
    EXPECT_EQ(Text(suite), c.suite);
    EXPECT_EQ(Text(number), c.number);
  }
}

TEST(HouseNumberTokensTest, CompactLists) {
  // In the plain list 3 and 4 touch, so 1-3 and 4-6 become 1-6. With parity a range steps by 2 and
  // even ranges are written with a plus sign, hence 1-3;4+6. An entry that is no number, such as
  // A, stays in place and keeps its neighbours apart.
  const struct {
    std::u16string list, plain, parity;
  } cases[] = {
      {u"1-3;;4-6;9", u"1-6;9", u"1-3;4+6;9"},  // 4-6 starts even: the even side
      {u"1-5;3-9;12", u"1-9;12", u"1-9;12"},
      {u"1-5;7-9", u"1-5;7-9", u"1-9"},       // odd ranges 2 apart touch
      {u"2+6;8+10", u"2-6;8-10", u"2+10"},
      {u"1-3;A;4-6", u"1-3;A;4-6", u"1-3;A;4+6"},
      {u"", u"", u""},
  };
  for (const auto& c : cases) {
    UniString plain = Make(c.list), parity = Make(c.list);
    CompactPlainRangeList(plain);
    CompactParityRangeList(parity);
    EXPECT_EQ(Text(plain), c.plain) << std::string(c.list.begin(), c.list.end());
    EXPECT_EQ(Text(parity), c.parity) << std::string(c.list.begin(), c.list.end());
  }
}

TEST(HouseNumberTokensTest, MergeStreetNumberTexts) {
  // The flag leading tells at which end both texts carry the number; what remains must agree, so
  // MAIN ST and HIGH ST do not merge.
  const struct {
    std::u16string a, b;
    bool leading;
    bool merged;
    std::u16string out;
  } cases[] = {
      {u"MAIN ST 12", u"MAIN ST 14", false, true, u"14;12"},  // in the merge's order
      {u"MAIN ST 12", u"MAIN ST 13", false, true, u"12-13"},
      {u"12 MAIN ST", u"14 MAIN ST", true, true, u"14;12"},
      {u"MAIN ST", u"MAIN ST 5", false, true, u"5"},
      {u"MAIN ST 12", u"HIGH ST 14", false, false, u""},
      {u"12 MAIN ST", u"14 MAIN ST", false, false, u""},  // the wrong end
      {u"MAIN ST", u"MAIN ST", false, false, u""},
  };
  for (const auto& c : cases) {
    UniString out = Make(u"OLD");
    EXPECT_EQ(MergeStreetNumberTexts(Make(c.a), Make(c.b), out, c.leading), c.merged);
    EXPECT_EQ(Text(out), c.out) << std::string(c.a.begin(), c.a.end());
  }
}

}  // namespace
}  // namespace QV
