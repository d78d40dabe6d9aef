// Tests of the Macanese house-number grammar (country 130, element id 24),
// through its GrammarSet.

#include <gtest/gtest.h>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/mac/MacauProbe.h"

namespace QV {
namespace {

using MacauTesting::MacauCase;
using HouseNumberGrammarMACTest = MacauTesting::MacauGrammarTest;

constexpr std::int32_t HNO = TOKEN_CLASS_HNO;

TEST_F(HouseNumberGrammarMACTest, NumbersWithSignsAndLaneWords) {
  CheckAll({
      {24, u"12\u53F7", {{HNO, u"12\u53F7", 3, "LR"}}, 3},
      {24, u"12\u865F\u9644", {{HNO, u"12\u865F\u9644", 3, "LR"}}, 4},
      {24, u"12\u5DF7", {{HNO, u"12\u5DF7", 3, "LR"}}, 3},
      // "街坊" is tried before "街" and taken whole.
      {24, u"12\u8857\u574A", {{HNO, u"12\u8857\u574A", 3, "LR"}}, 4},
      {24, u"\u5341\u4E8C\u5F04", {{HNO, u"\u5341\u4E8C\u5F04", 3, "LR"}}, 3},
      {24, u"12\u65B0 ", {{HNO, u"12\u65B0", 3, "LR"}}, 3},
      {24, u"12\u65B0", {{HNO, u"12\u65B0", 3, "LR"}}, 3},
      {24, u"\u6771 12\u865F", {{HNO, u"\u677112\u865F", 3, "LR"}}, 5},
      {24, u"\n12\u53F7", {{HNO, u"12\u53F7", 3, "LR"}}, 4},
  });
}

TEST_F(HouseNumberGrammarMACTest, NumbersBeforeBuildingWordsAreRefused) {
  CheckAll({
      {24, u"12\u53F7\u697C", {}, 0},
      {24, u"12\u53F7\u6A13", {}, 0},
      {24, u"3\u53F7\u9662", {}, 0},
      {24, u"5\u5EA7", {}, 0},
      {24, u"5A\u5EA7", {}, 0},
      {24, u"12\u53F7\u5730\u4E0B", {}, 0},
      {24, u"12\u5E62", {}, 0},
  });
}

TEST_F(HouseNumberGrammarMACTest, LatinForms) {
  CheckAll({
      {24, u"12A", {{HNO, u"12A", 3, "LR"}}, 3},
      // A third letter is refused and the letters stay in the text.
      {24, u"12ABC", {{HNO, u"12", 3, "LR"}}, 2},
      {24, u"12BIS", {{HNO, u"12BIS", 3, "LR"}}, 5},
      {24, u"12BISX", {{HNO, u"12", 3, "LR"}}, 2},
      {24, u"12-14", {{HNO, u"12-14", 3, "LR"}}, 5},
      {24, u"12-A", {{HNO, u"12-A", 3, "LR"}}, 4},
      // Six digits are not cut to five.
      {24, u"123456", {}, 0},
      {24, u"123456\u53F7", {}, 0},
      {24, u"S/N", {{HNO, u"S/N", 3, "LR"}}, 3},
      {24, u"S-N", {{HNO, u"S-N", 3, "LR"}}, 3},
      {24, u"S / N", {{HNO, u"S/N", 3, "LR"}}, 5},
      {24, u"1-A\u81F33-B\u865F", {{HNO, u"1-A\u81F33-B\u865F", 3, "LMR"}}, 8},
      {24, u"1-A\u81F33-B", {{HNO, u"1-A\u81F33-B", 3, "LMR"}}, 7},
  });
}

}  // namespace
}  // namespace QV
