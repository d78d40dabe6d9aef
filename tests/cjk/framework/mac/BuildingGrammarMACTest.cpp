// Tests of the Macanese building grammar (country 130, element id 25),
// through its GrammarSet.

#include <gtest/gtest.h>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/mac/MacauProbe.h"

namespace QV {
namespace {

using MacauTesting::MacauCase;
using BuildingGrammarMACTest = MacauTesting::MacauGrammarTest;

constexpr std::int32_t BLDG = TOKEN_CLASS_BLDG;
constexpr std::int32_t BLDG2 = TOKEN_CLASS_BLDG2;

TEST_F(BuildingGrammarMACTest, NamesWithSuffixesAndTheirSecondPart) {
  CheckAll({
      // A shop after the building is a second token of its own.
      {25,
       u"\u91D1\u9F8D\u5927\u5EC8\u5730\u4E0BA\u8216",
       {{BLDG, u"\u91D1\u9F8D\u5927\u5EC8", 2, "R"}, {BLDG2, u"\u5730\u4E0BA\u8216", 1, "R"}},
       8},
      // Three letters are no shop designation: the building stands alone.
      {25,
       u"\u91D1\u9F8D\u5927\u5EC8\u5730\u4E0BABC\u8216",
       {{BLDG, u"\u91D1\u9F8D\u5927\u5EC8", 2, "R"}},
       4},
      // A numbered block and an area join the building token.
      {25,
       u"\u91D1\u9F8D\u5927\u5EC82\u68DF",
       {{BLDG, u"\u91D1\u9F8D\u5927\u5EC82\u68DF", 2, "R"}},
       6},
      {25,
       u"\u91D1\u9F8D\u5927\u5EC8\u6771\u533A",
       {{BLDG, u"\u91D1\u9F8D\u5927\u5EC8\u6771\u533A", 2, "R"}},
       6},
      {25,
       u"\u6D77\u666F\u82B1\u57122\u671F",
       {{BLDG, u"\u6D77\u666F\u82B1\u57122\u671F", 2, "R"}},
       6},
      {25, u"\u6D77\u666F\u8C6A\u5EAD", {{BLDG, u"\u6D77\u666F\u8C6A\u5EAD", 2, "R"}}, 4},
      // A building word of the list after the name is only a guess.
      {25, u"\u91D1\u9F8D\u5927\u5B78", {{BLDG, u"\u91D1\u9F8D\u5927\u5B78", 1, "R"}}, 4},
      // Every form of "\u6A13", each only as its own code point.
      {25, u"\u91D1\u9F8D\u697C", {{BLDG, u"\u91D1\u9F8D\u697C", 2, "R"}}, 3},
      {25, u"\u91D1\u9F8D\u6A13", {{BLDG, u"\u91D1\u9F8D\u6A13", 2, "R"}}, 3},
      {25, u"\u91D1\u9F8D\uF94C", {{BLDG, u"\u91D1\u9F8D\uF94C", 2, "R"}}, 3},
  });
}

TEST_F(BuildingGrammarMACTest, Blocks) {
  CheckAll({
      {25,
       u"\u91D1\u9F8D\u5927\u5EC82\u5EA7",
       {{BLDG, u"\u91D1\u9F8D\u5927\u5EC82\u5EA7", 2, "MR"}},
       6},
      {25,
       u"\u91D1\u9F8D\u5927\u5EC8(2\u5EA7)",
       {{BLDG, u"\u91D1\u9F8D\u5927\u5EC8(2\u5EA7)", 2, "MR"}},
       8},
      {25, u"\u7B2C3\u5EA7", {{BLDG, u"\u7B2C3\u5EA7", 3, "LMR"}}, 3},
      {25, u"3\u5EA7", {{BLDG, u"3\u5EA7", 3, "LMR"}}, 2},
      {25, u"3A\u5EA7", {{BLDG, u"3A\u5EA7", 3, "LMR"}}, 3},
      {25, u"A\u5EA7", {{BLDG, u"A\u5EA7", 3, "LMR"}}, 2},
      // "地庫" is a name in front of the block for the earlier block rule.
      {25, u"\u5730\u5EAB1\u5EA7", {{BLDG, u"\u5730\u5EAB1\u5EA7", 2, "MR"}}, 4},
      {25, u"12\u68DF", {{BLDG, u"12\u68DF", 2, "LR"}}, 3},
      // A line break, a comma and spaces in front belong to no token.
      {25, u"\r\n, 3\u5EA7", {{BLDG, u"3\u5EA7", 3, "LMR"}}, 6},
      {25, u"\n;12\u68DF", {{BLDG, u"12\u68DF", 2, "LR"}}, 5},
  });
}

TEST_F(BuildingGrammarMACTest, FixedNamesAndBuildingWords) {
  CheckAll({
      {25, u"1\u865F", {{BLDG, u"1\u865F", 2, "LMR"}}, 2},
      {25, u"2\u865F", {{BLDG, u"2\u865F", 2, "LMR"}}, 2},
      {25, u"3\u865F", {}, 0},
      // The name ending in "院" is taken before the fixed name is tried.
      {25,
       u"\u767E\uF934\u6ED9\u6232\u96625\u865F",
       {{BLDG, u"\u767E\uF934\u6ED9\u6232\u9662", 2, "R"}},
       5},
      // The one space before a building word is part of the token.
      {25, u"\u91D1\u9F8DTOWER", {{BLDG, u"\u91D1\u9F8DTOWER", 2, "R"}}, 7},
      {25, u"\u91D1\u9F8D TOWER", {{BLDG, u"\u91D1\u9F8D TOWER", 2, "R"}}, 8},
      // "\u5EEC" only as its compatibility code point.
      {25, u"\u91D1\u9F8D\uF982", {{BLDG, u"\u91D1\u9F8D\uF982", 2, "R"}}, 3},
  });
}

}  // namespace
}  // namespace QV
