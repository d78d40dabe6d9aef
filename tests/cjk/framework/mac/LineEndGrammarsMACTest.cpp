// Tests of the Macanese country, company, contact and rest grammars
// (country 130, element ids 17, 28, 29, 30), through their GrammarSets.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/mac/MacauProbe.h"

namespace QV {
namespace {

using MacauTesting::MacauCase;
using LineEndGrammarsMACTest = MacauTesting::MacauGrammarTest;

constexpr std::int32_t CNTR = TOKEN_CLASS_CNTR;
constexpr std::int32_t CMP = TOKEN_CLASS_CMP;
constexpr std::int32_t CONTACT = TOKEN_CLASS_CONTACT;
constexpr std::int32_t REST = TOKEN_CLASS_REST;

TEST_F(LineEndGrammarsMACTest, Countries) {
  CheckAll({
      // Followed by "MACAU", which stays in the text: a perfect match.
      {17, u"MACAO MACAU", {{CNTR, u"MACAO", 3, "LR"}}, 5},
      {17, u"MACAU", {{CNTR, u"MACAU", 2, "LR"}}, 5},
      {17, u"MO", {{CNTR, u"MO", 2, "LR"}}, 2},
      {17, u"\u30DE\u30AB\u30AA", {{CNTR, u"\u30DE\u30AB\u30AA", 2, "LR"}}, 3},
      {17, u"\u041C\u0410\u041A\u0410\u0423", {{CNTR, u"\u041C\u0410\u041A\u0410\u0423", 2, "LR"}},
       5},
      // The fourteen-character names exceed the span of twelve.
      {17, u"MAKAO (K.K.T.)", {{CNTR, u"MAKAO", 2, "LR"}}, 5},
      {17, u"MAKA\u00D3 (K.K.T.)", {{CNTR, u"MAKA\u00D3", 2, "LR"}}, 5},
      // Characters before the name are part of the span.
      {17, u"XMACAU", {{CNTR, u"XMACAU", 2, "LR"}}, 6},
      // "MACAU" would end past twelve characters, "MAC" does not.
      {17, u"ABCDEFGHMACAU", {{CNTR, u"ABCDEFGHMAC", 2, "LR"}}, 11},
      {17, u"ABCDEFGHIJMACAU", {}, 0},
      {17, u"Macau", {}, 0},
      {17, u"  MAC", {{CNTR, u"MAC", 2, "LR"}}, 5},
  });
}

TEST_F(LineEndGrammarsMACTest, Companies) {
  const std::u16string thirty(30, u'\u6FB3');
  CheckAll({
      {28, u"\u6FB3\u9580\u79D1\u6280\u6709\u9650\u516C\u53F8",
       {{CMP, u"\u6FB3\u9580\u79D1\u6280\u6709\u9650\u516C\u53F8", 3, "R"}}, 8},
      {28, u"\u6FB3\u9580\u516C\u53F8", {{CMP, u"\u6FB3\u9580\u516C\u53F8", 3, "R"}}, 4},
      // Blanks before the company word end the name and are not taken.
      {28, u"\u6FB3\u9580 \u516C\u53F8", {{CMP, u"\u6FB3\u9580\u516C\u53F8", 3, "R"}}, 5},
      // "有限" not followed by "公司" belongs to the name.
      {28, u"\u6FB3\u9580\u6709\u9650\u8CAC\u4EFB\u516C\u53F8",
       {{CMP, u"\u6FB3\u9580\u6709\u9650\u8CAC\u4EFB\u516C\u53F8", 3, "R"}}, 8},
      {28, thirty + u"\u516C\u53F8", {{CMP, thirty + u"\u516C\u53F8", 3, "R"}}, 32},
      {28, thirty + u"\u6FB3\u516C\u53F8", {}, 0},
      // "中國投资有限公司": the name stops at "投资".
      {28, u"\u4E2D\u570B\u6295\u8D44\u6709\u9650\u516C\u53F8", {}, 0},
      {28, u"\u6709\u9650\u516C\u53F8", {}, 0},
  });
}

TEST_F(LineEndGrammarsMACTest, Contacts) {
  CheckAll({
      {29, u"\u674E\u660C", {{CONTACT, u"\u674E\u660C", 3, "R"}}, 2},
      {29, u"\u738B\u5C0F\u660C", {{CONTACT, u"\u738B\u5C0F\u660C", 3, "R"}}, 3},
      // "王" is taken and not given back: nothing is left before "昌".
      {29, u"\u738B\u660C", {}, 0},
      {29, u"\u660C", {}, 0},
      // The title forms come first: "李昌先生" is a name and a title.
      {29, u"\u674E\u660C\u5148\u751F", {{CONTACT, u"\u674E\u660C\u5148\u751F", 3, "R"}}, 4},
      {29, u"\u9673\u5973\u58EB", {{CONTACT, u"\u9673\u5973\u58EB", 3, "R"}}, 3},
      {29, u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u592B\u4EBA",
       {{CONTACT, u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u592B\u4EBA", 3, "R"}}, 7},
      {29, u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u592B\u4EBA", {}, 0},
      {29, u"\u6FB3\u9580\u4F1A\u5458 12", {{CONTACT, u"\u6FB3\u9580\u4F1A\u545812", 3, "R"}}, 7},
      // Eleven digits are not a member number: the token ends at "会员".
      {29, u"\u6FB3\u9580\u4F1A\u545812345678901", {{CONTACT, u"\u6FB3\u9580\u4F1A\u5458", 3, "R"}},
       4},
  });
}

TEST_F(LineEndGrammarsMACTest, TheRestOfTheLine) {
  CheckAll({
      {30, u", TAIL TEXT\r\n", {{REST, u"TAIL TEXT", 2, ""}}, 11},
      // Only one separator is passed over.
      {30, u";;X", {{REST, u";X", 2, ""}}, 3},
      {30, u"ABC  \n", {{REST, u"ABC", 2, ""}}, 3},
      {30, u"\r\nNEXT LINE", {{REST, u"NEXT LINE", 2, ""}}, 11},
      {30, u"\rNEXT", {{REST, u"NEXT", 2, ""}}, 5},
      {30, u"\r\n\r\nX", {}, 0},
      {30, u"", {}, 0},
      {30, std::u16string(150, u'\u6FB3'), {{REST, std::u16string(150, u'\u6FB3'), 2, ""}}, 150},
      {30, std::u16string(151, u'\u6FB3'), {}, 0},
  });
}

}  // namespace
}  // namespace QV
