// Tests of the Taiwanese building grammar (country 218, element id 25),
// through its GrammarSet.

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
using BuildingGrammarTWNTest = TaiwanTesting::TaiwanGrammarTest;

// Sends estate and building names through the grammar, then checks the words it registers. The
// scanning cases pin the length limit of a name, what may follow it and the weight it earns; the
// registration test uses the fixture's rule heap for its registry and looks at selected entries.
constexpr std::int32_t BLDG = TOKEN_CLASS_BLDG;

// Thirty-five characters before the estate word are accepted, giving an end of 37, while
// thirty-six are refused, and so is the estate word alone. In the case with a number in front, the
// end is 6: two characters for the number part and four for the name, with the trailing 12 left in
// the text.
TEST_F(BuildingGrammarTWNTest, EstatesPlacesAndBuildingWords) {
  const TaiwanCase cases[] = {
      {25, u"阳光小区", {{BLDG, u"阳光小区", 2, "R"}}, 4},
      {25, std::u16string(35, u'阳') + u"小区", {{BLDG, std::u16string(35, u'阳') + u"小区", 2, "R"}},
       37},
      {25, std::u16string(36, u'阳') + u"小区", {}, 0},
      {25, u"小区", {}, 0},
      // The phase is part of the estate name; in Hanzi numerals it is not.
      {25, u"阳光花园3期", {{BLDG, u"阳光花园3期", 2, "R"}}, 6},
      {25, u"阳光花园三期", {{BLDG, u"阳光花园", 2, "R"}}, 4},
      {25, u"城市花园", {{BLDG, u"城市花园", 2, "R"}}, 4},
      {25, u"阳光小区办公楼", {{BLDG, u"阳光小区办公楼", 2, "R"}}, 7},
      {25, u"阳光园小区", {{BLDG, u"阳光园小区", 2, "R"}}, 5},
      {25, u"阳光大楼12", {{BLDG, u"阳光大楼", 2, "R"}}, 4},
      // A name before a number, a guess.
      {25, u"阳光大厦12", {{BLDG, u"阳光大厦", 1, "R"}}, 4},
      {25, u"3号阳光大楼12",
       {{TOKEN_CLASS_SBLDG, u"3号", 2, "LR"}, {BLDG, u"阳光大楼", 1, "R"}}, 6},
      {25, u"阳光公司12", {}, 0},
      {25, u"阳光大厦", {}, 0},
  };
  for (const TaiwanCase& c : cases) Check(c, BLDG);
}

TEST_F(BuildingGrammarTWNTest, RegistersAllItsWords) {
  KeywordRegistry registry(&rules);
  {
    // The set lives only in this block, so the entries are read after it is gone and must not
    // depend on it.
    GrammarSet set(&rules, &contexts, 218, 25, BLDG);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  // Stops the test on a wrong count, since index 31 below is the last of the 32 entries.
  ASSERT_EQ(entries.Count(), 32u);
  // The blank before the closing quote is part of the registered description.
  EXPECT_EQ(S(entries[0].description), u"\"YUAN\" Hanzi, Park or Garden ");
  EXPECT_EQ(S(entries[14].name), u"m_usDIANLU");
  EXPECT_EQ(S(entries[31].value), u"左邻右里");
}

}  // namespace
}  // namespace QV
