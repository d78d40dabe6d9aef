// Tests of the Korean postal-code, delivery-service, country, company, rest,
// contact and double-dependent-locality grammars (element ids 18, 27, 17,
// 28, 30, 29, 22), through their GrammarSets.

#include <string>
#include <vector>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/kor/KoreanFixture.h"

namespace QV {
namespace {

using KoreanTesting::ExpectCases;
using KoreanTesting::KoreanGrammarTest;
using PostalCodeGrammarTest = KoreanGrammarTest;
using DeliveryServiceGrammarTest = KoreanGrammarTest;
using CountryGrammarTest = KoreanGrammarTest;
using CompanyGrammarTest = KoreanGrammarTest;
using RestGrammarTest = KoreanGrammarTest;
using EmptyGrammarsTest = KoreanGrammarTest;

constexpr std::int32_t PC = TOKEN_CLASS_PC;
constexpr std::int32_t CNTR = TOKEN_CLASS_CNTR;
constexpr std::int32_t CMP = TOKEN_CLASS_CMP;
constexpr std::int32_t REST = TOKEN_CLASS_REST;

TEST_F(PostalCodeGrammarTest, CodesAtThePositionAndAtLineEnds) {
  ExpectCases(probe, {
      {18, u"135-080", {{PC, u"135-080", 3, "LR"}}, 7},
      {18, u"135 - 080", {{PC, u"135-080", 3, "LR"}}, 9},
      // Three digits after the hyphen at most; any digit run at the position.
      {18, u"123-4567", {{PC, u"123-456", 3, "LR"}}, 7},
      {18, u"12", {{PC, u"12", 3, "LR"}}, 2},
      {18, u"123 456", {{PC, u"123", 3, "LR"}}, 3},
      // A code ending the text after other text.
      {18, u"서울 강남구 06236", {{PC, u"06236", 3, "LR"}}, 12},
      {18, u"서울 123 456", {{PC, u"123456", 3, "LR"}}, 10},
      // Seven digits at the end: the last six.
      {18, u"서울 1234567", {{PC, u"234567", 3, "LR"}}, 10},
      // A code at a line end whose next line begins with letters.
      {18, u"서울 06236\n강남구", {{PC, u"06236", 3, "LR"}}, 8},
      // Not inside a line, nor before a line that begins with a short number:
      // the search goes on into the next line.
      {18, u"서울 06236 강남구", {}, -1},
      {18, u"서울 06236\n152호 12345", {{PC, u"12345", 3, "LR"}}, 19},
      // Digits apart by blanks join into one code at the end.
      {18, u"서울 06236\n152 12345", {{PC, u"212345", 3, "LR"}}, 18},
  });
}

TEST_F(PostalCodeGrammarTest, TheLookAheadEndsAfterTwoHundredCharacters) {
  const std::u16string near = std::u16string(199, u'가') + u" 06236";
  const std::u16string far = std::u16string(201, u'가') + u" 06236";
  ExpectCases(probe, {
      {18, near, {{PC, u"06236", 3, "LR"}}, 205},
      {18, far, {}, -1},
  });
}

TEST_F(DeliveryServiceGrammarTest, LatinPostOfficeBoxes) {
  ExpectCases(probe, {
      {27, u"P.O. BOX 1234",
       {{TOKEN_CLASS_DEL_SERVICE, u"P.O.", 3, "LR"},
        {TOKEN_CLASS_POBOX_DESC, u"BOX", 3, "LR"},
        {TOKEN_CLASS_POBOX_NO, u"1234", 3, "LR"}},
       13},
      {27, u"PO 12 BOX. 5-678",
       {{TOKEN_CLASS_DEL_SERVICE, u"PO12", 3, "LR"},
        {TOKEN_CLASS_POBOX_DESC, u"BOX.", 3, "LR"},
        {TOKEN_CLASS_POBOX_NO, u"5-678", 3, "LR"}},
       16},
      {27, u"p.o. box 1", {}, -1},
      {27, u"P.O BOX 1", {}, -1},
      {27, u"PO BOX 1234567", {}, -1},
  });
}

TEST_F(CountryGrammarTest, NamesOfKorea) {
  ExpectCases(probe, {
      {17, u"REPUBLIC OF KOREA", {{CNTR, u"REPUBLIC OF KOREA", 3, "LR"}}, 17},
      {17, u"KOREANS", {{CNTR, u"KOREA", 3, "LR"}}, 5},
      {17, u"서울 KOREA", {{CNTR, u"KOREA", 2, "LR"}}, 8},
      {17, u"서울 남한\n강남구", {{CNTR, u"남한", 2, "LR"}}, 5},
      {17, u"ABCKOR", {{CNTR, u"KOR", 2, "LR"}}, 6},
      {17, u"ETEL\u00C4\u00ADKOREA", {{CNTR, u"ETEL\u00C4\u00ADKOREA", 3, "LR"}}, 11},
      {17, u"korea", {}, -1},
      {17, u"서울 KOREA 강남구", {}, -1},
  });
}

TEST_F(CompanyGrammarTest, NamesBeforeTheHanziSuffix) {
  ExpectCases(probe, {
      {28, u"삼성전자有限公司", {{CMP, u"삼성전자有限公司", 3, "R"}}, 8},
      {28, u"삼성전자 公司", {{CMP, u"삼성전자公司", 3, "R"}}, 7},
      {28, u"삼성投资公司", {}, -1},
      {28, u"公司", {}, -1},
      {28, std::u16string(31, u'가') + u"公司", {}, -1},
  });
}

TEST_F(RestGrammarTest, TheLineAndTheLinesAfterIt) {
  const std::u16string longLine(151, u'가');
  ExpectCases(probe, {
      {30, u"  ;기타 메모\n둘째 줄", {{REST, u"기타 메모둘째 줄", 2, ""}}, 13},
      {30, u"기타 메모  ", {{REST, u"기타 메모", 2, ""}}, 7},
      {30, longLine, {}, -1},
      // Following lines over 150 characters: nothing, unless the next line
      // is blank, which ends the token after the first line.
      {30, u"A\n" + longLine, {}, -1},
      {30, u"A\n\n" + longLine, {{REST, u"A", 2, ""}}, 2},
  });
}

TEST_F(EmptyGrammarsTest, ContactAndDoubleDependentLocalityFindNothing) {
  ExpectCases(probe, {
      {22, u"홍길동", {}, -1},
      {22, u"\n", {}, -1},
      {29, u"홍길동", {}, -1},
      {29, u"\n", {}, -1},
  });
}

}  // namespace
}  // namespace QV
