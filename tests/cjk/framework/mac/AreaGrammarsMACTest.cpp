// Tests of the Macanese area grammars (country 130): locality (element
// id 20), through their GrammarSets.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/mac/MacauProbe.h"

namespace QV {
namespace {

using MacauTesting::MacauCase;
using AreaGrammarsMACTest = MacauTesting::MacauGrammarTest;

constexpr std::int32_t LO = TOKEN_CLASS_LO;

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

}  // namespace
}  // namespace QV
