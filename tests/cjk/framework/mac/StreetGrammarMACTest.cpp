// Tests of the Macanese street grammar (country 130, element id 23) through
// its GrammarSet: the start rules in the order they are tried, the house
// number before a street, slashes between parts, S/N after a name, the
// limits of the names and the fixed name shapes.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/mac/MacauProbe.h"

namespace QV {
namespace {

using MacauTesting::MacauCase;
using StreetGrammarMACTest = MacauTesting::MacauGrammarTest;

constexpr std::int32_t STREET = TOKEN_CLASS_STREET;
constexpr std::int32_t HNO = TOKEN_CLASS_HNO;

TEST_F(StreetGrammarMACTest, NamesEndingInAStreetWord) {
  CheckAll({
      // A house number before the street is a token of its own.
      {23, u"12 新馬路", {{HNO, u"12", 2, "M"}, {STREET, u"新馬路", 3, "MR"}}, 6},
      {23, u"新馬路", {{STREET, u"新馬路", 3, "MR"}}, 3},
      // The line break before the street is passed over.
      {23, u"\n新馬路", {{STREET, u"新馬路", 3, "MR"}}, 4},
      // S/N ends the name and stays out of the token.
      {23, u"大堂街S/N", {{STREET, u"大堂街", 3, "MR"}}, 3},
      {23, u"新馬路 S-N", {{STREET, u"新馬路", 3, "MR"}}, 3},
      // No 路 or 道: the other street words, up to three parts with slashes.
      {23, u"大堂巷", {{STREET, u"大堂巷", 3, "R"}}, 3},
      {23, u"大堂巷/新街", {{STREET, u"大堂巷/新街", 3, "R"}}, 6},
      // 路 before another character is part of the name.
      {23, u"路環街", {{STREET, u"路環街", 3, "R"}}, 3},
      // A number before 村 is no house number.
      {23, u"12村", {{STREET, u"12村", 3, "R"}}, 3},
      // 金龍巷 is taken by the street-word rule before its own.
      {23, u"金龍巷", {{STREET, u"金龍巷", 3, "R"}}, 3},
  });
}

TEST_F(StreetGrammarMACTest, NamesOfTwentyCharactersAtMost) {
  const std::u16string twenty(20, u'花');
  CheckAll({
      {23, twenty + u"街", {{STREET, twenty + u"街", 3, "R"}}, 21},
      {23, twenty + u"花街", {}, 0},
      {23, twenty + u"路", {{STREET, twenty + u"路", 3, "MR"}}, 21},
      {23, twenty + u"花路", {}, 0},
      {23, twenty + u"3条", {{STREET, twenty + u"3条", 3, "MR"}}, 22},
      {23, twenty + u"花3条", {}, 0},
  });
  // After 张郭 at most fifteen characters, else 张郭 alone.
  const std::u16string fifteen(15, u'花');
  CheckAll({
      {23, u"张郭" + fifteen, {{STREET, u"张郭" + fifteen, 2, "L"}}, 17},
      {23, u"张郭" + fifteen + u"花", {{STREET, u"张郭", 2, "L"}}, 2},
  });
}

TEST_F(StreetGrammarMACTest, FixedShapes) {
  CheckAll({
      {23, u"新街3条", {{STREET, u"新街3条", 3, "MR"}}, 4},
      {23, u"花峪3组", {{STREET, u"花峪3组", 3, "MR"}}, 4},
      {23, u"第12技校", {{STREET, u"第12技校", 2, "LR"}}, 5},
      {23, u"紅窗門", {{STREET, u"紅窗門", 3, "LR"}}, 3},
      {23, u"金雞花圍仔", {{STREET, u"金雞花圍", 3, "LR"}}, 4},
      // 沙 ... 仔 before a number; 廈 does not begin it.
      {23, u"沙梨仔5", {{STREET, u"沙梨仔", 2, "R"}}, 3},
      {23, u"廈梨仔5", {}, 0},
      // The Latin shape: the blank before XI is kept, the one before DAJIE
      // is not.
      {23, u"RUA XI DAJIE", {{STREET, u"RUA XIDAJIE", 2, "LR"}}, 12},
      {23, u"", {}, 0},
  });
}

}  // namespace
}  // namespace QV
