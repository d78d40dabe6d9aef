// The fixture of the Taiwanese grammar tests: runs one element grammar of
// Taiwan (country 218) through its GrammarSet from position 0 and compares
// the tokens (class, text, weight, L/M/R flags) and the end of the scan;
// the rule and context heaps must be empty again after every test.

#ifndef QV_TESTS_CJK_FRAMEWORK_TWN_TAIWANPROBE_H
#define QV_TESTS_CJK_FRAMEWORK_TWN_TAIWANPROBE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"

namespace QV::TaiwanTesting {

struct TaiwanToken {
  std::int32_t tokenClass;
  std::u16string text;
  std::int32_t weight;
  std::string flags;
  bool operator==(const TaiwanToken& o) const {
    return tokenClass == o.tokenClass && text == o.text && weight == o.weight && flags == o.flags;
  }
};

inline std::ostream& operator<<(std::ostream& out, const TaiwanToken& t) {
  return out << "{class " << t.tokenClass << ", \"" << Testing::Narrow(t.text) << "\" ("
             << t.text.size() << " units), w" << t.weight << ", " << t.flags << "}";
}

struct TaiwanCase {
  std::int32_t elementId;
  std::u16string text;
  std::vector<TaiwanToken> tokens;
  std::int32_t end;  // 0, the start, when nothing is found
};

class TaiwanGrammarTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u);
    EXPECT_EQ(contexts.GetUsed(), 0u);
  }
  void Check(const TaiwanCase& c, std::int32_t tokenClass) {
    SCOPED_TRACE(::testing::Message() << c.elementId << " " << Testing::Narrow(c.text));
    GrammarSet set(&rules, &contexts, 218, c.elementId, tokenClass);
    ScanState state(&rules, &contexts);
    state.BeginText();
    set.Run(state, Testing::U(c.text));
    std::vector<TaiwanToken> tokens;
    for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
      const ParseItem& item = state.Item(i);
      std::string flags;
      if (item.info.LeftMatch) flags += 'L';
      if (item.info.MiddleMatch) flags += 'M';
      if (item.info.RightMatch) flags += 'R';
      tokens.push_back({item.tokenClass, Testing::S(item.text), item.info.MatchingWeight, flags});
    }
    EXPECT_EQ(tokens, c.tokens);
    EXPECT_EQ(state.position, c.end);
  }
  ZBRL::HeapManager rules{1u << 22, "TWN rules"};
  ZBRL::HeapManager contexts{1u << 22, "TWN contexts"};
};

}  // namespace QV::TaiwanTesting

#endif  // QV_TESTS_CJK_FRAMEWORK_TWN_TAIWANPROBE_H
