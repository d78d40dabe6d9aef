// Tests of the Macanese area grammars (country 130): province, locality and
// dependent locality (element ids 19, 20 and 21), through their GrammarSets.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/mac/MacauProbe.h"

namespace QV {
namespace {

using MacauTesting::MacauCase;
using AreaGrammarsMACTest = MacauTesting::MacauGrammarTest;

constexpr std::int32_t PV = TOKEN_CLASS_PV;
constexpr std::int32_t LO = TOKEN_CLASS_LO;
constexpr std::int32_t DLO = TOKEN_CLASS_DLO;

TEST_F(AreaGrammarsMACTest, Provinces) {
  CheckAll({
      {19, u"\u9999\u6E2F\u5CF6", {{PV, u"\u9999\u6E2F\u5CF6", 3, "R"}}, 3},
      {19, u"\u65B0\u754C", {{PV, u"\u65B0\u754C", 3, "R"}}, 2},
      // The district word, either form, stays in the token; "城" does not.
      {19, u"\u4E5D\u9F8D\u5340", {{PV, u"\u4E5D\u9F8D\u5340", 3, "R"}}, 3},
      {19, u"\u65B0\u754C \u533A", {{PV, u"\u65B0\u754C\u533A", 3, "R"}}, 4},
      {19, u"\u4E5D\u9F8D\u57CE", {{PV, u"\u4E5D\u9F8D", 3, "R"}}, 2},
      // A line break, spaces and one hyphen are passed over.
      {19, u"\r\n -\u4E5D\u9F8D", {{PV, u"\u4E5D\u9F8D", 3, "R"}}, 6},
      {19, u"\n\u65B0\u754C", {{PV, u"\u65B0\u754C", 3, "R"}}, 3},
      // A second hyphen or a number before the region is not passed over.
      {19, u"--\u4E5D\u9F8D", {}, 0},
      {19, u"-12\u4E5D\u9F8D", {}, 0},
      {19, u"12 \u4E5D\u9F8D", {}, 0},
      // Text wholly in Latin script, and Macau's own places, give nothing.
      {19, u"KOWLOON", {}, 0},
      {19, u"\u6FB3\u9580", {}, 0},
      {19, u"\u6C39\u4ED4", {}, 0},
      {19, u"\u8DEF\u74B0", {}, 0},
      // A Hong Kong district after the region is never a second token.
      {19, u"\u9999\u6E2F\u5CF6\u7063\u4ED4", {{PV, u"\u9999\u6E2F\u5CF6", 3, "R"}}, 3},
      {19, u"\u7063\u4ED4", {}, 0},
  });
}

TEST_F(AreaGrammarsMACTest, Localities) {
  const std::u16string forty(40, u'\u6771');
  CheckAll({
      {20, u"\u6FB3\u9580", {{LO, u"\u6FB3\u9580", 3, "R"}}, 2},
      // "市" after a Chinese name stays in the token.
      {20, u"\u6FB3\u9580\u5E02", {{LO, u"\u6FB3\u9580\u5E02", 3, "R"}}, 3},
      {20, u"\u8DEF\u6C39\u57CE", {{LO, u"\u8DEF\u6C39\u57CE", 3, "R"}}, 3},
      {20, u"\u6FB3\u95E8 \u65B0\u99AC\u8DEF", {{LO, u"\u6FB3\u95E8", 3, "R"}}, 2},
      // A Latin name never takes "市".
      {20, u"MACAU\u5E02", {{LO, u"MACAU", 3, "R"}}, 5},
      {20, u"COLOANE", {{LO, u"COLOANE", 3, "R"}}, 7},
      {20, u"COTAI", {}, 0},
      // The Simplified form of Coloane is not a name of the grammar.
      {20, u"\u8DEF\u73AF", {}, 0},
      // The line break and the hyphen before the name are passed over.
      {20, u"\r\n-\u6C39\u4ED4", {{LO, u"\u6C39\u4ED4", 3, "R"}}, 5},
      // A Chinese name at the end of the line after other characters.
      {20, u"\u65B0\u99AC\u8DEF 12 \u6FB3\u9580 \n", {{LO, u"\u6FB3\u9580", 3, "R"}}, 9},
      {20, forty + u"\u6FB3\u9580", {{LO, u"\u6FB3\u9580", 3, "R"}}, 42},
      {20, forty + u"\u6771\u6FB3\u9580", {}, 0},
      // The name must end the line.
      {20, u"\u65B0\u99AC\u8DEF\u6FB3\u9580\u5E02", {}, 0},
      {20, u"\u65B0\u99AC\u8DEF MACAU", {}, 0},
  });
}

TEST_F(AreaGrammarsMACTest, DependentLocalities) {
  CheckAll({
      {21, u"\u8DEF\u74B0\u5E02", {{DLO, u"\u8DEF\u74B0\u5E02", 3, "R"}}, 3},
      {21, u"\n\u8DEF\u74B0", {{DLO, u"\u8DEF\u74B0", 3, "R"}}, 3},
      // Taipa before "東北" is not the area, and no suffix follows.
      {21, u"\u6C39\u4ED4\u6771\u5317", {}, 0},
      {21, u"\u6C39\u4ED4 \u6771\u5317", {}, 0},
      // The named area is tried first; "區" is left.
      {21, u"\u6C39\u4ED4\u5340", {{DLO, u"\u6C39\u4ED4", 3, "R"}}, 2},
      {21, u"\u671B\u5FB7\u5802\u5340", {{DLO, u"\u671B\u5FB7\u5802\u5340", 3, "R"}}, 4},
      {21, u"\u671B\u5FB7\u5802 \u5340", {{DLO, u"\u671B\u5FB7\u5802\u5340", 3, "R"}}, 5},
      // Three characters are too short for a district.
      {21, u"\u5927\u5802\u5340", {}, 0},
      {21, std::u16string(15, u'\u671B') + u"\u533A",
       {{DLO, std::u16string(15, u'\u671B') + u"\u533A", 3, "R"}}, 16},
      {21, std::u16string(16, u'\u671B') + u"\u533A", {}, 0},
      {21, u"\u533A\u671B\u5FB7\u5802\u5340", {}, 0},
      {21, u"\u671B\u5FB7\u5802 12\u5340", {}, 0},
      {21, u"\u9ED1\u6C99\u74B0", {{DLO, u"\u9ED1\u6C99\u74B0", 3, "LMR"}}, 3},
      {21, u"\u9ED1\u6C99\u73AF", {{DLO, u"\u9ED1\u6C99\u73AF", 3, "LMR"}}, 3},
      {21, u"\u9ED1\u6C99\u74B0\u65B0\u6751", {{DLO, u"\u9ED1\u6C99\u74B0", 3, "LMR"}}, 3},
      // Street names and a following number are not the quarter.
      {21, u"\u9ED1\u6C99\u74B0\u99AC\u8DEF", {}, 0},
      {21, u"\u9ED1\u6C99\u73AF\u9A6C\u8DEF", {}, 0},
      {21, u"\u9ED1\u6C99\u74B0\u8DEF", {}, 0},
      {21, u"\u9ED1\u6C99\u74B0 12", {}, 0},
  });
}

}  // namespace
}  // namespace QV
