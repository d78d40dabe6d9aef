// Tests of the Taiwanese grammar set as a whole: the start rules and the
// registry entries of each element, and any text through the grammars at
// every position.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/twn/TaiwanProbe.h"

namespace QV {
namespace {

using TaiwanSetTWNTest = TaiwanTesting::TaiwanGrammarTest;

// Looks at the grammars of elements 17 to 30 together. This first test pins how many start rules
// each one builds and how many entries it registers, in two tables indexed by id - 17; element 27,
// at index 10, has none of either but must still have a rule stack. The second test sends fixed
// and random texts through all fourteen sets from many start positions. It expects no particular
// tokens, only that the scan stays within the text, tokens are not empty and both heaps return to
// their earlier level.
TEST_F(TaiwanSetTWNTest, StartRulesAndRegistryEntriesPerElement) {
  const std::uint64_t handles[] = {1, 2, 2, 2, 3, 6, 11, 6, 5, 3, 0, 1, 2, 1};
  const std::uint64_t entries[] = {1, 1, 2, 15, 14, 24, 90, 28, 32, 54, 0, 3, 3, 0};
  for (std::int32_t id = 17; id <= 30; ++id) {
    GrammarSet set(&rules, &contexts, 218, id, TOKEN_CLASS_REST);
    ASSERT_NE(set.GetRuleStack(), nullptr) << id;
    EXPECT_EQ(set.GetRuleStack()->GetCount(), handles[id - 17]) << id;
    KeywordRegistry registry(&rules);
    set.RegisterHints(registry);
    EXPECT_EQ(registry.GetEntries().Count(), entries[id - 17]) << id;
  }
}

TEST_F(TaiwanSetTWNTest, AnyTextAtEveryPositionEndsWithinTheText) {
  // The sets are built once and reused for every text, so state left behind by one scan could show
  // up in a later one.
  std::vector<std::unique_ptr<GrammarSet>> sets;
  for (std::int32_t id = 17; id <= 30; ++id) {
    sets.push_back(std::make_unique<GrammarSet>(&rules, &contexts, 218, id, TOKEN_CLASS_REST));
  }
  // The last two are surrogate halves drawn independently, so a text can contain one without its
  // partner.
  const std::u16string alphabet =
      u"0123456789 \n\r-,;()號之附段至樓号巷弄里村鄰區市鎮鄉縣島公司有限会员王昌楼园小区期城"
      u"TAIWNCY二十北\u3000\xD800\xDC00";
  // The fixed seed makes std::mt19937 yield the same texts on every run, so a failure can be
  // repeated.
  std::mt19937 random(74);
  std::vector<std::u16string> texts = {u"", u"\n", std::u16string(600, u'號'),
                                       std::u16string(600, u'1')};
  for (int n = 0; n < 30; ++n) {
    std::u16string text;
    const int length = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    texts.push_back(text);
  }
  // Taken after all sets are built: their rules stay allocated throughout, so later checks compare
  // with this level and not with zero.
  const std::uint64_t rulesBuilt = rules.GetUsed();
  for (const std::u16string& text : texts) {
    const UniString input = Testing::U(text);
    const auto length = static_cast<std::int32_t>(input.GetCharLength());
    // The random texts have at most 60 units and are tried at each position. The texts of 600 use
    // a step of 120, giving the starts 0, 120 and so on up to 600. The loop includes the length
    // itself, so scanning from the very end is covered, and the empty text gets its single start
    // at 0.
    const std::int32_t step = length > 64 ? length / 5 : 1;
    for (std::int32_t start = 0; start <= length; start += step) {
      for (const auto& set : sets) {
        ScanState state(&rules, &contexts);
        state.BeginText();
        state.position = start;
        set->Run(state, input);
        SCOPED_TRACE(::testing::Message() << "element " << set->GetElementId() << " from "
                                          << start << " of " << length);
        EXPECT_GE(state.position, start);
        EXPECT_LE(state.position, length);
        for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
          EXPECT_FALSE(state.Item(i).text.IsEmpty());
        }
      }
      // The scan states went out of scope in the loop above, so whatever they held on the context
      // heap must be released by now.
      EXPECT_EQ(contexts.GetUsed(), 0u);
      EXPECT_EQ(rules.GetUsed(), rulesBuilt);
    }
  }
}

}  // namespace
}  // namespace QV
