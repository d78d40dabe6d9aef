// Tests of the Korean street grammar (element id 23), through its
// GrammarSet. The STREET token keeps the fresh attributes of its class
// assignment: weight 0, no flags.

#include <string>
#include <vector>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/kor/KoreanFixture.h"

namespace QV {
namespace {

using KoreanTesting::ExpectCases;
using KoreanTesting::KoreanGrammarTest;
using StreetGrammarTest = KoreanGrammarTest;

constexpr std::int32_t ST = TOKEN_CLASS_STREET;

TEST_F(StreetGrammarTest, RoadNameStreets) {
  ExpectCases(probe, {
      // A road and a numbered branch: one token without the space, the
      // building number left.
      {23, u"중앙로 12번길 5", {{ST, u"중앙로12번길", 0, ""}}, 8},
      {23, u"테헤란로 152", {{ST, u"테헤란로", 0, ""}}, 4},
      // A -ro road followed by a -gil road.
      {23, u"세종로 새문안길 3", {{ST, u"세종로새문안길", 0, ""}}, 8},
      // A -ro road and a numbered section.
      {23, u"을지로 2가 5", {{ST, u"을지로2가", 0, ""}}, 6},
      // Nine characters before "로" are too many for the -ro part, not for
      // the numbered-road part.
      {23, u"가나다라마바사아자로", {{ST, u"가나다라마바사아자로", 0, ""}}, 10},
      {23, u"가나다라마바사아자차카로", {}, -1},
      {23, u"서울 중구", {}, -1},
  });
}

TEST_F(StreetGrammarTest, LotNumberStreets) {
  ExpectCases(probe, {
      // A dong before a lot number: the dong alone.
      {23, u"역삼동 123-4", {{ST, u"역삼동", 0, ""}}, 3},
      // A name ending in "동" directly before "로" is a road.
      {23, u"사동로 5", {{ST, u"사동로", 0, ""}}, 3},
      // A village with the road named after it.
      {23, u"송정리로 12", {{ST, u"송정리로", 0, ""}}, 4},
      {23, u"송정리 12", {{ST, u"송정리", 0, ""}}, 3},
      // A named section.
      {23, u"서소문가", {{ST, u"서소문가", 0, ""}}, 4},
      {23, u"종로3가 12", {{ST, u"종로3가", 0, ""}}, 4},
      // Six characters before "리" are not a village.
      {23, u"가나다라마바리", {}, -1},
      // A line break between road and branch is passed over.
      {23, u"중앙로\n12번길", {{ST, u"중앙로12번길", 0, ""}}, 8},
  });
}

}  // namespace
}  // namespace QV
