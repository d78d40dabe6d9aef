// Tests of the Taiwanese street grammar (country 218, element id 23): the
// Traditional street part and the Chinese street forms, through the
// GrammarSet, and its keyword units.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/twn/TaiwanProbe.h"

namespace QV {
namespace {

using Testing::S;
using TaiwanTesting::TaiwanCase;
using StreetGrammarTWNTest = TaiwanTesting::TaiwanGrammarTest;

constexpr std::int32_t ST = TOKEN_CLASS_STREET;

TEST_F(StreetGrammarTWNTest, TheTraditionalStreetPart) {
  const TaiwanCase cases[] = {
      // The tokens keep the attributes their class assignment reset.
      {23, u"民生東路三段5巷10弄3號",
       {{ST, u"民生東路", 0, ""},
        {TOKEN_CLASS_NR2, u"三段", 0, ""},
        {TOKEN_CLASS_DEPST, u"5巷", 0, ""},
        {TOKEN_CLASS_DEPST2, u"10弄", 0, ""}},
       11},
      {23, u"民生東路3號", {{ST, u"民生東路", 0, ""}}, 4},
      {23, u"中山路臨", {{ST, u"中山路臨", 0, ""}}, 4},
      // A type word as the first character belongs to the name.
      {23, u"路竹路", {{ST, u"路竹路", 0, ""}}, 3},
      {23, u"月眉", {{ST, u"月眉", 0, ""}}, 2},
      {23, u"5號碼頭", {{TOKEN_CLASS_NR1, u"5號碼頭", 0, ""}}, 4},
      {23, u"中山路5巷旁12號",
       {{ST, u"中山路", 0, ""}, {TOKEN_CLASS_DEPST, u"5巷", 0, ""}, {TOKEN_CLASS_NR1, u"旁", 0, ""}},
       6},
      // Only a leading postal code carries the rule's attributes.
      {23, u"12345中山路", {{TOKEN_CLASS_PC, u"12345", 3, "R"}, {ST, u"中山路", 0, ""}}, 8},
      {23, std::u16string(20, u'中') + u"路", {{ST, std::u16string(20, u'中') + u"路", 0, ""}}, 21},
  };
  for (const TaiwanCase& c : cases) Check(c, ST);
}

TEST_F(StreetGrammarTWNTest, ChineseStreetForms) {
  const TaiwanCase cases[] = {
      {23, u"东四十条", {{ST, u"东四十条", 3, "MR"}}, 4},
      {23, u"河西村", {{ST, u"河西村", 3, "R"}}, 3},
      {23, u"长江大桥", {{ST, u"长江大桥", 2, "M"}}, 4},
      {23, u"第3技校", {{ST, u"第3技校", 2, "LR"}}, 4},
      {23, u"第123456技校", {}, 0},
      {23, u"百三", {{ST, u"百三", 2, "LR"}}, 2},
      {23, u"人民电路", {{ST, u"人民电路", 0, ""}}, 4},
  };
  for (const TaiwanCase& c : cases) Check(c, ST);
}

TEST_F(StreetGrammarTWNTest, RegistersBothStreetUnits) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, 218, 23, ST);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  ASSERT_EQ(entries.Count(), 90u);
  EXPECT_EQ(S(entries[19].description), u"\"YUAN\" Hanzi, Park or Garden ");
  EXPECT_EQ(S(entries[38 + 19].description), u"\"YUAN\" Hanzi, Park or Garden");
  EXPECT_EQ(S(entries[53].name), u"g_kusXI ");
  EXPECT_EQ(S(entries[89].value), u"百三");
}

}  // namespace
}  // namespace QV
