// Tests of the Korean province, locality and dependent-locality grammars
// (element ids 19, 20, 21), through their GrammarSets.

#include <string>
#include <vector>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/kor/KoreanFixture.h"

namespace QV {
namespace {

using KoreanTesting::ExpectCases;
using KoreanTesting::KoreanCase;
using KoreanTesting::KoreanGrammarTest;
using ProvinceGrammarTest = KoreanGrammarTest;
using LocalityGrammarTest = KoreanGrammarTest;
using DependentLocalityGrammarTest = KoreanGrammarTest;

constexpr std::int32_t PV = TOKEN_CLASS_PV;
constexpr std::int32_t LO = TOKEN_CLASS_LO;
constexpr std::int32_t DLO = TOKEN_CLASS_DLO;
constexpr std::int32_t DDLO = TOKEN_CLASS_DDLO;

TEST_F(ProvinceGrammarTest, ListedAndSuffixedProvinces) {
  ExpectCases(probe, {
      {19, u"경기도", {{PV, u"경기도", 3, "R"}}, 3},
      // The space before "도" is passed over, not kept.
      {19, u"경기 도", {{PV, u"경기도", 3, "R"}}, 4},
      {19, u"경기", {{PV, u"경기", 3, "R"}}, 2},
      {19, u"제주특별자치도", {{PV, u"제주특별자치도", 3, "R"}}, 7},
      // Metropolitan cities: the level word and "시" join the listed name.
      {19, u"서울특별시", {{PV, u"서울특별시", 3, "R"}}, 5},
      {19, u"세종특별자치시", {{PV, u"세종특별자치시", 3, "R"}}, 7},
      {19, u"부산광역시 해운대구", {{PV, u"부산광역시", 3, "R"}}, 5},
      {19, u"인천시", {{PV, u"인천시", 3, "R"}}, 3},
      // A city name, one space, then a province: only the province, MAYBE.
      {19, u"청주시 충북도", {{PV, u"충북도", 2, "R"}}, 7},
      // Any name of up to ten characters before "도".
      {19, u"평안남도", {{PV, u"평안남도", 3, "R"}}, 4},
      // One hyphen in front of a listed name is passed over.
      {19, u"-강원도", {{PV, u"강원도", 3, "R"}}, 4},
      // Latin text never holds a province.
      {19, u"GYEONGGI", {}, -1},
      {19, u"중구", {}, -1},
      {19, u"서울 중구", {{PV, u"서울", 3, "R"}}, 2},
  });
}

TEST_F(ProvinceGrammarTest, NumbersAndLongNamesAreRefused) {
  ExpectCases(probe, {
      // Eleven characters before "도" are more than the suffix rule scans.
      {19, u"가나다라마바사아자차카도", {}, -1},
      // A short number in front fails the listed forms; the suffix rule
      // then takes the whole span up to "도".
      {19, u"123 경기도", {{PV, u"123 경기도", 3, "R"}}, 7},
  });
}

TEST_F(LocalityGrammarTest, ListedNamesStemsAndLevelWords) {
  ExpectCases(probe, {
      {20, u"해운대구", {{LO, u"해운대구", 3, "R"}}, 4},
      {20, u"수원시 팔달구", {{LO, u"수원시", 3, "R"}}, 3},
      {20, u"구로구", {{LO, u"구로구", 3, "R"}}, 3},
      // A listed stem without its level word is a guess.
      {20, u"가평", {{LO, u"가평", 1, "R"}}, 2},
      {20, u"강남 구", {{LO, u"강남", 1, "R"}}, 2},
      // Unlisted names by their level word.
      {20, u"무명군", {{LO, u"무명군", 3, "R"}}, 3},
      {20, u"새빛시", {{LO, u"새빛시", 3, "R"}}, 3},
      {20, u"무명 구", {{LO, u"무명구", 3, "R"}}, 4},
      // A level word alone, one-character stems, six characters before the
      // level word: nothing.
      {20, u"남", {}, -1},
      {20, u"구", {}, -1},
      {20, u"가나다라마바구", {}, -1},
  });
}

TEST_F(DependentLocalityGrammarTest, DistrictsTownsAndTownships) {
  ExpectCases(probe, {
      // A listed district and a township: two tokens from one match.
      {21, u"권선구 매송면", {{DLO, u"권선구", 3, "R"}, {DDLO, u"매송면", 3, "R"}}, 7},
      {21, u"권선구 봉담읍", {{DLO, u"권선구", 3, "R"}, {DDLO, u"봉담읍", 3, "R"}}, 7},
      {21, u"마산합포구", {{DLO, u"마산합포구", 3, "R"}}, 5},
      // A listed stem is a guess, unless a township, town or road follows.
      {21, u"권선 동", {{DLO, u"권선", 1, "R"}}, 2},
      {21, u"팔달로", {}, -1},
      {21, u"권선면", {{DDLO, u"권선면", 3, "R"}}, 3},
      // Unlisted names by their level word.
      {21, u"가평읍", {{DDLO, u"가평읍", 3, "R"}}, 3},
      {21, u"면목면", {{DDLO, u"면목면", 3, "R"}}, 3},
      {21, u"새빛구", {{DLO, u"새빛구", 3, "R"}}, 3},
      {21, u"남", {}, -1},
      {21, u"신촌동", {}, -1},
      {21, u"가나다라마바읍", {}, -1},
  });
}

}  // namespace
}  // namespace QV
