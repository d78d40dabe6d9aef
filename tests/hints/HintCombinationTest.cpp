/*
 * Exercises a combination of token groups over one fixed text of seven tokens. Each test cuts
 * spans out of the whole range by token index, gives them a hint mask and adds them to
 * combinations that live on the fixture's heap, then reads the groups back. The fixture is built
 * anew for each test, so no group carries over from one to the next.
 */
#include "hints/HintCombination.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "parse/ParseTestText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using testtext::Add;

class HintCombinationTest : public ::testing::Test {
 protected:
  // Tokens: 12 A MAIN STREET 10115 BERLIN MITTE ("12A" is written together).
  HintCombinationTest() : heap(1 << 24, "hints"), tokenizer(nullptr, Country::kDEU) {
    Add(tokenizer, u"12A Main Street, 10115 Berlin-Mitte");
    whole = TokenRange::ConstructWhole(tokenizer);
  }
  // Indices count tokens from 0, not characters: Span(4, 1, C_PC) is 10115 and Span(5, 2, C_LO1)
  // is BERLIN MITTE. The rule id 7 is what the copy test expects to read back.
  TokenRange Span(std::uint64_t first, std::uint64_t count, ElementHintMask hint) {
    TokenRange r = TokenRange::ConstructSub(whole, first, count);
    r.SetHintMask(hint);
    r.SetRuleId(7);
    r.AddHint(0, 5);  // a weight, which the group does not take over
    return r;
  }

  ZBRL::HeapManager heap;
  Tokenizer tokenizer;
  TokenRange whole;
};

TEST_F(HintCombinationTest, GroupsAreCopiesWithHintAndRuleId) {
  HintCombination c(&heap, whole);
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_EQ(c.AddGroup(Span(0, 2, D_NR)), 0u);
  EXPECT_EQ(c.AddGroup(Span(2, 2, D_ST)), 1u);
  const TokenRange& g = c.GetGroup(1);
  EXPECT_EQ(g.GetStart(), 2u);
  EXPECT_EQ(g.GetCount(), 2u);
  EXPECT_EQ(g.GetHintMask(), D_ST);
  EXPECT_EQ(g.GetRuleId(), 7);
  EXPECT_EQ(g.GetWeight(), 0);
  EXPECT_EQ(g.GetScore(), 100);
  EXPECT_EQ(c.GetHintUnion(), D_NR | D_ST);
  // Two groups were added, so 2 is the first index out of range; it throws.
  EXPECT_THROW(c.GetGroup(2), ZBRL::Exception::AssertException);
}

TEST_F(HintCombinationTest, RemoveGroupMovesTheLaterOnesUp) {
  HintCombination c(&heap, whole);
  c.AddGroup(Span(0, 2, D_NR));
  c.AddGroup(Span(2, 2, D_ST));
  c.AddGroup(Span(4, 1, C_PC));
  c.AddGroup(Span(5, 2, C_LO1));
  c.RemoveGroup(3);  // the last: nothing moves
  EXPECT_EQ(c.GetGroup(2).GetHintMask(), C_PC);
  c.RemoveGroup(0);  // the first: every other one moves up
  ASSERT_EQ(c.GetGroupCount(), 2u);
  EXPECT_EQ(c.GetGroup(0).GetHintMask(), D_ST);
  EXPECT_EQ(c.GetGroup(1).GetHintMask(), C_PC);
  // All four bits remain although the D_NR and C_LO1 groups are gone, so the union cannot tell
  // which groups a combination still holds.
  EXPECT_EQ(c.GetHintUnion(), D_NR | D_ST | C_PC | C_LO1);  // not recomputed
  EXPECT_THROW(c.RemoveGroup(2), ZBRL::Exception::AssertException);
}

TEST_F(HintCombinationTest, ExtendGroupGrowsAtTheEnd) {
  HintCombination c(&heap, whole);
  c.AddGroup(Span(2, 1, D_ST));
  EXPECT_TRUE(c.ExtendGroup(0, 1));
  EXPECT_EQ(c.GetGroup(0).GetStart(), 2u);
  EXPECT_EQ(c.GetGroup(0).GetCount(), 2u);
  // Start 2 and count 2 grown by 10 would end at token 14 of 7; the refused call must leave the
  // count as it was.
  EXPECT_FALSE(c.ExtendGroup(0, 10));  // past the text
  EXPECT_EQ(c.GetGroup(0).GetCount(), 2u);
  // Growing onto the last token (MITTE, token 6) is growing too.
  c.AddGroup(Span(5, 1, C_LO1));
  // Start 5 and count 2 end exactly at 7, the token count, so the upper bound is inclusive.
  EXPECT_TRUE(c.ExtendGroup(1, 1));
  EXPECT_EQ(c.GetGroup(1).GetCount(), 2u);
}

TEST_F(HintCombinationTest, EqualsComparesSizesAndMasksNotPositions) {
  HintCombination a(&heap, whole);
  HintCombination b(&heap, whole);
  EXPECT_TRUE(a.Equals(b));  // both empty
  a.AddGroup(Span(0, 2, D_ST));
  b.AddGroup(Span(3, 2, D_ST));
  EXPECT_TRUE(a.Equals(b));
  a.AddGroup(Span(2, 1, C_PC));
  b.AddGroup(Span(5, 1, C_LO1));
  EXPECT_FALSE(a.Equals(b));
  HintCombination c(&heap, whole);
  c.AddGroup(Span(0, 3, D_ST));
  c.AddGroup(Span(3, 1, C_PC));
  // The masks agree in order, D_ST then C_PC; only the first group's size differs, 3 against 2.
  EXPECT_FALSE(a.Equals(c));
}

TEST_F(HintCombinationTest, NoInnerBreakOnlyForTokensWrittenTogether) {
  struct Case {
    std::uint64_t first, count;
    bool expected;
  } cases[] = {
      {0, 2, true},    // "12A"
      {0, 3, false},   // a blank after A
      {2, 1, true},    // one token, whatever follows it
      {3, 1, true},    // STREET, followed by ", "
      {5, 2, false},   // Berlin-Mitte
      {6, 1, true},
      {7, 0, false},   // empty
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TokenRangeHasNoInnerBreak(TokenRange::ConstructSub(whole, c.first, c.count)),
              c.expected)
        << c.first << "+" << c.count;
  }
}

}  // namespace
}  // namespace QV
