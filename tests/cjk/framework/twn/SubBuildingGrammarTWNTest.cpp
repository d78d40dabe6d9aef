// Tests of the Taiwanese sub-building grammar (country 218, element id 26)
// and its keyword unit, through the GrammarSet.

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
using SubBuildingGrammarTWNTest = TaiwanTesting::TaiwanGrammarTest;

constexpr std::int32_t SB = TOKEN_CLASS_SBLDG;

TEST_F(SubBuildingGrammarTWNTest, NumbersAndDesignators) {
  const TaiwanCase cases[] = {
      {26, u"3樓", {{SB, u"3樓", 3, "LR"}}, 2},
      {26, u"12号樓3室", {{SB, u"12号樓3室", 3, "LR"}}, 6},
      {26, u"B座12", {{SB, u"B座12", 3, "LR"}}, 4},
      // A level word opens the first form.
      {26, u"中3层", {{SB, u"中3层", 3, "LR"}}, 3},
      // A leading hyphen is passed over by the second form only.
      {26, u"-3樓", {{SB, u"3樓", 3, "LR"}}, 3},
      // "层" needs "樓" or a number after it in the second form; the third
      // takes it as the designator of a single number.
      {26, u"3层樓", {{SB, u"3层樓", 3, "LR"}}, 3},
      {26, u"3层5", {{SB, u"3层5", 3, "LR"}}, 3},
      {26, u"3层A", {{SB, u"3层", 3, "LR"}}, 2},
      // "之" joins only with a number after it.
      {26, u"5之3", {{SB, u"5之3", 3, "LR"}}, 3},
      {26, u"5之", {{SB, u"5", 3, "LR"}}, 1},
      // The Simplified "楼" is no designator.
      {26, u"3楼", {{SB, u"3", 3, "LR"}}, 1},
      {26, u"123456樓", {}, 0},
      {26, u"之1", {}, 0},
  };
  for (const TaiwanCase& c : cases) Check(c, SB);
}

TEST_F(SubBuildingGrammarTWNTest, RegistersItsWordsThenTheUnit) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, 218, 26, SB);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  ASSERT_EQ(entries.Count(), 54u);
  EXPECT_EQ(S(entries[0].name), u"m_usDANYUAN");
  EXPECT_EQ(S(entries[11].description), u"\"ZENG\" Hanzi, Level");
  EXPECT_EQ(S(entries[25].name), u"m_usLI");
  EXPECT_EQ(S(entries[26].name), u"g_kusHAOLOUTrad");
  EXPECT_EQ(S(entries[26].value), u"号樓");
  EXPECT_EQ(S(entries[38].description), u"\"CENG\" Hanzi, Level");
  EXPECT_EQ(S(entries[53].name), u"g_kusZHITrad");
  EXPECT_EQ(S(entries[53].value), u"之");
}

}  // namespace
}  // namespace QV
