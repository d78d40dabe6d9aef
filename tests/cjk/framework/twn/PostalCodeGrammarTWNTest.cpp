// Tests of the Taiwanese postal-code grammar (country 218, element id 18),
// through its GrammarSet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

// Checks which digit runs element 18 accepts as a code and what stops it. Run scans a text from
// position 0 and flattens the outcome into this struct, which the table test compares field by
// field. The struct holds plain copies, so it stays valid after the grammar set and scan state
// that produced it are gone. The second test looks only at the single word the grammar registers.
struct Scan {
  std::vector<std::u16string> texts;
  std::int32_t weight;  // of the first token, -1 without one
  bool left;
  bool right;
  std::int32_t end;
};

class PostalCodeGrammarTWNTest : public ::testing::Test {
 protected:
  // By now the sets, states and registries local to a test body are destroyed, so bytes still in
  // use on either heap mean that something was not released.
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u);
    EXPECT_EQ(contexts.GetUsed(), 0u);
  }
  Scan Run(const std::u16string& text) {
    GrammarSet set(&rules, &contexts, 218, 18, TOKEN_CLASS_PC);
    ScanState state(&rules, &contexts);
    state.BeginText();
    set.Run(state, U(text));
    // The weight of -1 and the false flags survive only when no token is found; the end position
    // is read after the scan either way.
    Scan scan{{}, -1, false, false, state.position};
    for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
      EXPECT_EQ(state.Item(i).tokenClass, TOKEN_CLASS_PC);
      scan.texts.push_back(S(state.Item(i).text));
    }
    if (state.ItemCount() > 0) {
      // Only the first token's weight and flags are kept, so those of a later token would go
      // unchecked; its class and text are still compared.
      scan.weight = state.Item(0).info.MatchingWeight;
      scan.left = state.Item(0).info.LeftMatch;
      scan.right = state.Item(0).info.RightMatch;
    }
    return scan;
  }
  ZBRL::HeapManager rules{1u << 22, "TWN rules"};
  ZBRL::HeapManager contexts{1u << 22, "TWN contexts"};
};

TEST_F(PostalCodeGrammarTWNTest, SixFiveOrThreeDigits) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> texts;
    std::int32_t weight;
    std::int32_t end;
  };
  // Full-width digits are accepted and kept as written: the line break and three digits end at 1 +
  // 3 = 4. In "123 456" the space ends the run, so the code is "123" and the rest stays unread.
  const Case cases[] = {
      {u"12345", {u"12345"}, 3, 5},
      {u"123456", {u"123456"}, 3, 6},
      {u"100", {u"100"}, 3, 3},
      // Neither six nor five digits: the first three, the fourth not looked at.
      {u"1234", {u"123"}, 3, 3},
      {u"123 456", {u"123"}, 3, 3},
      {u"\n\uFF11\uFF10\uFF10", {u"\uFF11\uFF10\uFF10"}, 3, 4},
      // Before the number sign: no code, the six digits not given back.
      {u"123号", {}, -1, 0},
      {u"123 号", {}, -1, 0},
      {u"123456号", {}, -1, 0},
      {u"12", {}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Testing::Narrow(c.text));
    const Scan scan = Run(c.text);
    EXPECT_EQ(scan.texts, c.texts);
    EXPECT_EQ(scan.weight, c.weight);
    EXPECT_EQ(scan.end, c.end);
    // Without a token there are no flags to check; the empty list and the weight of -1 already
    // cover that case.
    if (!c.texts.empty()) {
      EXPECT_TRUE(scan.left);
      EXPECT_TRUE(scan.right);
    }
  }
}

TEST_F(PostalCodeGrammarTWNTest, RegistersTheNumberSign) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, 218, 18, TOKEN_CLASS_PC);
    set.RegisterHints(registry);
  }
  ASSERT_EQ(registry.GetEntries().Count(), 1u);
  // This is "号", the same sign that suppresses the code in "123号" above.
  EXPECT_EQ(S(registry.GetEntries()[0].value), u"\u53F7");
  EXPECT_EQ(S(registry.GetEntries()[0].name), u"QV_ConstRefUniStrings.usGO_KANJI");
  EXPECT_EQ(S(registry.GetEntries()[0].description), u"\"GOU\" Kanji, number");
}

}  // namespace
}  // namespace QV
