// Tests of the Taiwanese house-number grammar (country 218, element id 24)
// and its keyword unit, through the GrammarSet.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/twn/TaiwanProbe.h"

namespace QV {
namespace {

using Testing::S;
using TaiwanTesting::TaiwanCase;
using HouseNumberGrammarTWNTest = TaiwanTesting::TaiwanGrammarTest;

constexpr std::int32_t HNO = TOKEN_CLASS_HNO;

TEST_F(HouseNumberGrammarTWNTest, PiecesNumbersAndLaneWords) {
  const TaiwanCase cases[] = {
      {24, u"12號", {{HNO, u"12號", 3, "R"}}, 3},
      {24, u"5號之1", {{HNO, u"5號之1", 3, "R"}}, 4},
      {24, u"12號附3", {{HNO, u"12號附3", 3, "R"}}, 5},
      {24, u"1至5號", {{HNO, u"1至5號", 3, "R"}}, 4},
      // A floor is no further piece.
      {24, u"5號3樓", {{HNO, u"5號", 3, "R"}}, 2},
      // Six digits pass as the free stretch of a piece.
      {24, u"123456號", {{HNO, u"123456號", 3, "R"}}, 7},
      {24, u"12" + std::u16string(21, u'A') + u"號", {{HNO, u"12", 3, "R"}}, 2},
      // The Simplified number sign, optionally with "附".
      {24, u"12号", {{HNO, u"12号", 3, "LR"}}, 3},
      {24, u"12号附", {{HNO, u"12号附", 3, "LR"}}, 4},
      {24, u"\n12号", {{HNO, u"12号", 3, "LR"}}, 4},
      {24, u"12号楼", {{HNO, u"12", 3, "R"}}, 2},
      {24, u"12号院", {{HNO, u"12", 3, "R"}}, 2},
      {24, u"12巷", {{HNO, u"12巷", 3, "LR"}}, 3},
      {24, u"7街坊", {{HNO, u"7街坊", 3, "LR"}}, 3},
      // Hanzi numerals before a space or the line end.
      {24, u"二十", {{HNO, u"二十", 3, "R"}}, 2},
      {24, u"二十 巷", {{HNO, u"二十", 3, "R"}}, 2},
      {24, u"二十\u3000巷", {{HNO, u"二十", 3, "R"}}, 2},
      {24, u"二十號", {{HNO, u"二十號", 3, "R"}}, 3},
      // A direction word and two numbers.
      {24, u"北12 3", {{HNO, u"北123", 3, "LR"}}, 5},
      {24, u"北12", {}, 0},
      {24, u"12", {{HNO, u"12", 3, "R"}}, 2},
  };
  for (const TaiwanCase& c : cases) Check(c, HNO);
}

TEST_F(HouseNumberGrammarTWNTest, TheHouseNumberAfterAStreet) {
  GrammarSet set(&rules, &contexts, 218, 24, HNO);
  ScanState state(&rules, &contexts);
  state.BeginText();
  state.position = 11;
  set.Run(state, Testing::U(u"民生東路三段5巷10弄3號"));
  ASSERT_EQ(state.ItemCount(), 1u);
  EXPECT_EQ(S(state.Item(0).text), u"3號");
  EXPECT_EQ(state.Item(0).info.MatchingWeight, 3);
  EXPECT_TRUE(state.Item(0).info.RightMatch);
  EXPECT_EQ(state.position, 13);
}

TEST_F(HouseNumberGrammarTWNTest, RegistersItsOwnWordsThenTheUnit) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, 218, 24, HNO);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  ASSERT_EQ(entries.Count(), 28u);
  EXPECT_EQ(S(entries[0].name), u"m_usHAO");
  EXPECT_EQ(S(entries[10].name), u"m_usDONG");
  EXPECT_EQ(S(entries[11].name), u"g_kusHAO");
  EXPECT_EQ(S(entries[24].name), u"g_kusZHITrad");
  EXPECT_EQ(S(entries[24].value), u"至");
  EXPECT_EQ(S(entries[27].value), u"\u3000");
  EXPECT_EQ(S(entries[27].description), u"\"KANA_SPACE\" KANA_SPACE");
}

}  // namespace
}  // namespace QV
