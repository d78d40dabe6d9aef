// Tests of the Korean building, sub-building and house-number grammars
// (element ids 25, 26, 24), through their GrammarSets.

#include <string>
#include <vector>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/kor/KoreanFixture.h"

namespace QV {
namespace {

using KoreanTesting::ExpectCases;
using KoreanTesting::KoreanGrammarTest;
using BuildingGrammarTest = KoreanGrammarTest;
using SubBuildingGrammarTest = KoreanGrammarTest;
using HouseNumberGrammarTest = KoreanGrammarTest;

constexpr std::int32_t BLDG = TOKEN_CLASS_BLDG;
constexpr std::int32_t BLDG2 = TOKEN_CLASS_BLDG2;
constexpr std::int32_t BLDG3 = TOKEN_CLASS_BLDG3;
constexpr std::int32_t SBLDG = TOKEN_CLASS_SBLDG;
constexpr std::int32_t HNO = TOKEN_CLASS_HNO;

TEST_F(BuildingGrammarTest, ComplexBlockUnitAndNames) {
  ExpectCases(probe, {
      // Block, unit, then district and building name in parentheses.
      {25, u"101동 1502호 (잠실동, 리센츠아파트)",
       {{BLDG2, u"101동", 2, "R"},
        {SBLDG, u"1502호", 2, "LR"},
        {BLDG3, u"잠실동", 2, "R"},
        {BLDG, u"리센츠아파트", 2, "R"}},
       24},
      // Block and unit alone: the block only, the unit left.
      {25, u"101동 1502호", {{BLDG, u"101동", 2, "R"}}, 4},
      // A building name, block and unit.
      {25, u"리센츠아파트 101동 1502호",
       {{BLDG, u"리센츠아파트", 2, "R"}, {BLDG2, u"101동", 2, "R"}, {SBLDG, u"1502호", 2, "LR"}},
       17},
      // A block without a unit after a name: its digits are read as the
      // unit and the "동" is left.
      {25, u"리센츠아파트 101동", {{BLDG, u"리센츠아파트", 2, "R"}, {SBLDG, u"101", 2, "LR"}}, 10},
      // A name without a building word before a numbered block.
      {25, u"한빛 12동", {{BLDG, u"한빛", 2, "R"}, {BLDG2, u"12동", 2, "R"}}, 6},
      // A number and a hyphen-joined number: the first number only.
      {25, u"12-34", {{BLDG, u"12", 2, "R"}}, 2},
      // A building name in parentheses alone keeps its "(".
      {25, u"(삼성빌딩)", {{BLDG, u"(삼성빌딩", 2, "R"}}, 5},
      // A building word with nothing before it is no building name.
      {25, u"아파트", {}, -1},
  });
}

TEST_F(SubBuildingGrammarTest, FloorsAndUnits) {
  ExpectCases(probe, {
      {26, u"101-302", {{SBLDG, u"101-302", 2, "LR"}}, 7},
      {26, u"15층", {{SBLDG, u"15층", 3, "LR"}}, 3},
      {26, u"1502호", {{SBLDG, u"1502호", 3, "LR"}}, 5},
      // Six digits, blanks between them dropped; seven give the first six.
      {26, u"123 456", {{SBLDG, u"123456", 2, "LR"}}, 7},
      {26, u"1234567", {{SBLDG, u"123456", 2, "LR"}}, 6},
      // A short second number after the hyphen is left.
      {26, u"101-30", {{SBLDG, u"101-", 3, "LR"}}, 4},
      // A building name in parentheses before the unit.
      {26, u"(리센츠)1502호", {{BLDG, u"(리센츠)", 2, ""}, {SBLDG, u"1502호", 3, "LR"}}, 10},
      // After one space: a floor or unit number, no flags.
      {26, u" 12층", {{SBLDG, u"12층", 3, ""}}, 4},
      {26, u" 12345호", {}, -1},
      // A hyphen and a number at the end of the line.
      {26, u"-12호", {{SBLDG, u"-12호", 3, ""}}, 4},
      {26, u"-12호 서울", {}, -1},
      {26, u",12호", {}, -1},
  });
}

TEST_F(HouseNumberGrammarTest, NumbersAndJoiners) {
  ExpectCases(probe, {
      {24, u"12-3", {{HNO, u"12-3", 3, "R"}}, 4},
      {24, u"5번지 1호", {{HNO, u"5번지 1호", 3, "R"}}, 6},
      {24, u"12 34,", {{HNO, u"12 34", 3, "R"}}, 5},
      {24, u"12  34", {{HNO, u"12", 3, "R"}}, 2},
      {24, u"12 번지", {{HNO, u"12번지", 3, "R"}}, 5},
      {24, u"12 - 3", {{HNO, u"12", 3, "R"}}, 2},
      {24, u"12 -3", {{HNO, u"12-3", 3, "R"}}, 5},
      {24, u"\uFF11\uFF12\uFF0D\uFF13", {{HNO, u"\uFF11\uFF12\uFF0D\uFF13", 3, "R"}}, 4},
      // A short number before other Hangul text; five digits there: none.
      {24, u"152길", {{HNO, u"152", 3, "R"}}, 3},
      {24, u"12345길", {}, -1},
      {24, u"12-", {}, -1},
      {24, u"123456", {}, -1},
  });
}

}  // namespace
}  // namespace QV
