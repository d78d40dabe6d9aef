// Tests of LineGrammarCJK and LineGrammarHKG over whole texts: which lines
// each grammar cuts, what it drops, and the shared rule stack of a class.

#include "cjk/framework/LineGrammars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::S;
using Testing::U;
using Lines = std::vector<std::u16string>;

constexpr std::int32_t kJapan = 110;
constexpr std::int32_t kHongKong = 93;

class LineGrammarsTest : public ::testing::Test {
 protected:
  template <class Grammar>
  Lines Cut(const std::u16string& text, std::int32_t country, std::int32_t* end = nullptr) {
    Grammar grammar(&rules, &contexts, country);
    ScanState state(&rules, &contexts);
    state.BeginText();
    const UniString input = U(text);
    EXPECT_TRUE(grammar.Run(state, input));
    Lines out;
    for (std::uint64_t i = 0; i < state.LineCount(); ++i) out.push_back(S(state.Line(i).text));
    if (end != nullptr) *end = state.position;
    return out;
  }
  void TearDown() override { EXPECT_EQ(contexts.GetUsed(), 0u) << "context blocks leaked"; }

  ZBRL::HeapManager rules{1u << 22, "Line rules"};
  ZBRL::HeapManager contexts{1u << 22, "Line contexts"};
};

TEST_F(LineGrammarsTest, GeneralGrammarCuts) {
  struct Case {
    std::u16string text;
    Lines expected;
  };
  const Case cases[] = {
      // Not Latin-only: one token per line.
      {u"東京都\r\n千代田区\r\n丸の内", {u"東京都", u"千代田区", u"丸の内"}},
      // A romanised text of two pieces joined by a comma and a space.
      {u"1-1 MARUNOUCHI, CHIYODA", {u"1-1 MARUNOUCHI", u"CHIYODA"}},
      {u"AA,BB\r\nCC", {u"AA", u"BB", u"CC"}},
      // Three or more romanised lines are cut only at line breaks.
      {u"AA,BB\r\nCC\r\nDD", {u"AA,BB", u"CC", u"DD"}},
      // A single romanised line without separators.
      {u"MARUNOUCHI", {u"MARUNOUCHI"}},
      // A first line without comma: the second is not cut at its comma.
      {u"AA\r\nBB,CC", {u"AA", u"BB,CC"}},
      // A text ending with a break is one token, breaks included.
      {u"東京\r\n大阪\r\n", {u"東京\r\n大阪\r\n"}},
      // "\r\n" is sought first, anywhere in the rest.
      {u"東京\n大阪\r\n京都", {u"東京\n大阪", u"京都"}},
      // Empty lines between two lines are passed over.
      {u"東京\r\n\r\n\r\n大阪", {u"東京", u"大阪"}},
      // Leading white space dropped, trailing kept.
      {u"  東京 \r\n 大阪", {u"東京 ", u"大阪"}},
      // A question-mark line after a line is passed over.
      {u"東京\r\n???\r\n大阪", {u"東京", u"大阪"}},
      {u"", {}},
      {u"   ", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cut<LineGrammarCJK>(c.text, kJapan), c.expected) << Narrow(c.text);
  }
}

TEST_F(LineGrammarsTest, HongKongGrammarNeverCuts) {
  struct Case {
    std::u16string text;
    Lines expected;
  };
  const Case cases[] = {
      {u"香港\r\n九龍, 彌敦道", {u"香港\r\n九龍, 彌敦道"}},
      {u"???\r\n香港", {u"香港"}},
      {u"???\r\n", {}},
      {u"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cut<LineGrammarHKG>(c.text, kHongKong), c.expected) << Narrow(c.text);
  }
}

TEST_F(LineGrammarsTest, NoLineLeavesTheScanStateAlone) {
  std::int32_t end = -7;
  EXPECT_TRUE(Cut<LineGrammarCJK>(u"  ", kJapan, &end).empty());
  EXPECT_EQ(end, 0);
  EXPECT_TRUE(Cut<LineGrammarCJK>(u"東京\r\n大阪", kJapan, &end).size() == 2);
  EXPECT_EQ(end, 6);  // past the last line
}

TEST_F(LineGrammarsTest, RomanisedLinesAreUpperCasedWithTheirCaseTransitions) {
  LineGrammarCJK grammar(&rules, &contexts, kJapan);
  ScanState state(&rules, &contexts);
  const UniString input = U(u"MainStreet");
  grammar.Run(state, input);
  ASSERT_EQ(state.LineCount(), 1u);
  EXPECT_EQ(S(state.Line(0).text), u"MAINSTREET");
  SharedWordArrayHandle bits = state.GetLineArray(0);
  ASSERT_NE(bits.array, nullptr);
  EXPECT_EQ((*bits.array)[0], 1 << 4);  // the S after "Main"
  bits.Release();
  SharedWordArrayHandle none = state.GetLineArray(1);
  EXPECT_EQ(none.array, nullptr);
}

TEST_F(LineGrammarsTest, OneStackPerClassBuiltByTheFirstObject) {
  EXPECT_EQ(LineGrammarCJK::Statics().instanceCount, 0);
  {
    LineGrammarCJK first(&rules, &contexts, kJapan);
    RuleStack* stack = first.GetRuleStack();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->GetCount(), 3u);
    const std::uint32_t firstId = stack->At(0).node->GetId();
    {
      LineGrammarCJK second(&rules, &contexts, 42);
      EXPECT_EQ(second.GetRuleStack(), stack);
      EXPECT_EQ(second.GetCountry(), 42);
      EXPECT_EQ(stack->At(0).node->GetId(), firstId);  // not built again
    }
    EXPECT_EQ(LineGrammarCJK::Statics().instanceCount, 1);
    EXPECT_EQ(first.GetRuleStack(), stack);
    LineGrammarHKG hkg(&rules, &contexts, kHongKong);
    EXPECT_EQ(hkg.GetRuleStack()->GetCount(), 1u);
  }
  EXPECT_EQ(LineGrammarCJK::Statics().stack, nullptr);
  EXPECT_EQ(LineGrammarCJK::Statics().instanceCount, 0);
  EXPECT_EQ(rules.GetUsed(), 0u);
  LineGrammarCJK again(&rules, &contexts, kJapan);  // built anew
  EXPECT_EQ(again.GetRuleStack()->GetCount(), 3u);
}

TEST_F(LineGrammarsTest, SetRuleStackCopiesSharingTheNodes) {
  LineGrammarCJK cjk(&rules, &contexts, kJapan);
  LineGrammarHKG hkg(&rules, &contexts, kHongKong);
  RuleStack* general = cjk.GetRuleStack();
  const RuleHandle kept = general->At(0);
  hkg.SetRuleStack(*general);
  ASSERT_EQ(hkg.GetRuleStack()->GetCount(), 3u);
  EXPECT_EQ(hkg.GetRuleStack()->At(0).node, kept.node);
  EXPECT_EQ(kept.GetCount(), 2);
  hkg.SetRuleStack(*hkg.GetRuleStack());  // itself: nothing
  EXPECT_EQ(kept.GetCount(), 2);
  // HKG now cuts as the general grammar does.
  ScanState state(&rules, &contexts);
  const UniString input = U(u"東京\r\n大阪");
  hkg.Run(state, input);
  EXPECT_EQ(state.LineCount(), 2u);
}

}  // namespace
}  // namespace QV
