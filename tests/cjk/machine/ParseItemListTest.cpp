// Tests of the token list's class walks: the next position of a class, the
// next token taken after the ones taken before (item 0 never first), the
// removal of the last token of a class with the index lists renumbered, and
// handles of items and of the empty token.

#include "cjk/machine/ParseItemList.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddTokens;

class ParseItemListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    tokens.Clear();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  // The tags (MatchInfo group) of the tokens in order.
  std::vector<std::int32_t> Tags() const {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < tokens.Count(); ++i) out.push_back(tokens.TokenAt(i).GetMatchInfo().group);
    return out;
  }
  std::vector<std::int32_t> Index(std::int32_t c) const {
    std::vector<std::int32_t> out;
    for (std::int32_t k = 0; k < tokens.IndexCount(c); ++k) out.push_back(tokens.IndexAt(c, k));
    return out;
  }
  static std::vector<std::int32_t> Values(const ZBRL::IntArray& a) {
    return std::vector<std::int32_t>(a.Items(), a.Items() + a.Count());
  }

  ZBRL::HeapManager heap{1u << 20, "Items"};
  ParseItemList tokens{&heap, &heap};
};

TEST_F(ParseItemListTest, TakeNextOfClassGoesPastTheLastTaken) {
  // PC at 2, 4, 7 and 9 among REST tokens.
  for (std::int32_t i = 0; i < 10; ++i) {
    const bool pc = i == 2 || i == 4 || i == 7 || i == 9;
    AddTokens(tokens, {{pc ? TOKEN_CLASS_PC : TOKEN_CLASS_REST, i}});
  }
  ZBRL::IntArray taken(&heap, 1);
  const std::int32_t five = 5;
  taken.Append(&five);
  const CjkToken& next = tokens.TakeNextOfClass(TOKEN_CLASS_PC, taken);
  EXPECT_EQ(next.GetMatchInfo().group, 7);
  EXPECT_EQ(Values(taken), (std::vector<std::int32_t>{5, 7}));
  EXPECT_EQ(tokens.TakeNextOfClass(TOKEN_CLASS_PC, taken).GetMatchInfo().group, 9);
  EXPECT_FALSE(tokens.TakeNextOfClass(TOKEN_CLASS_PC, taken).HasClass());
  EXPECT_EQ(Values(taken), (std::vector<std::int32_t>{5, 7, 9}));
  EXPECT_FALSE(tokens.TakeNextOfClass(TOKEN_CLASS_HNO, taken).HasClass());  // no such class

  EXPECT_EQ(tokens.NextIndexOfClass(TOKEN_CLASS_REST, -1), 0);
  EXPECT_EQ(tokens.NextIndexOfClass(TOKEN_CLASS_PC, 4), 7);
  EXPECT_EQ(tokens.NextIndexOfClass(TOKEN_CLASS_PC, 9), -1);
  EXPECT_EQ(tokens.NextIndexOfClass(TOKEN_CLASS_HNO, -1), -1);
}

TEST_F(ParseItemListTest, ItemZeroIsNeverTakenFirst) {
  AddTokens(tokens, {{TOKEN_CLASS_LO, 0}});
  ZBRL::IntArray taken(&heap, 1);
  EXPECT_FALSE(tokens.TakeNextOfClass(TOKEN_CLASS_LO, taken).HasClass());
  EXPECT_EQ(taken.Count(), 0u);
  const std::int32_t before = -1;
  taken.Append(&before);
  EXPECT_TRUE(tokens.TakeNextOfClass(TOKEN_CLASS_LO, taken).HasClass());
  EXPECT_EQ(Values(taken), (std::vector<std::int32_t>{-1, 0}));
}

TEST_F(ParseItemListTest, RemoveLastOfClassRenumbersTheIndexLists) {
  // A LO, B STREET, C LO, D HNO (tags 1 to 4).
  AddTokens(tokens, {{TOKEN_CLASS_LO, 1}, {TOKEN_CLASS_STREET, 2}, {TOKEN_CLASS_LO, 3},
                     {TOKEN_CLASS_HNO, 4}});
  tokens.RemoveLastOfClass(TOKEN_CLASS_LO);
  EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 2, 4}));
  EXPECT_EQ(Index(TOKEN_CLASS_LO), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(Index(TOKEN_CLASS_HNO), (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(tokens.HasClass(TOKEN_CLASS_LO));
  tokens.RemoveLastOfClass(TOKEN_CLASS_LO);
  EXPECT_EQ(Tags(), (std::vector<std::int32_t>{2, 4}));
  EXPECT_FALSE(tokens.HasClass(TOKEN_CLASS_LO));
  EXPECT_EQ(Index(TOKEN_CLASS_STREET), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(Index(TOKEN_CLASS_HNO), (std::vector<std::int32_t>{1}));
  tokens.RemoveLastOfClass(TOKEN_CLASS_LO);  // none left: nothing
  EXPECT_EQ(tokens.Count(), 2);
}

TEST_F(ParseItemListTest, ItemHandles) {
  AddTokens(tokens, {{TOKEN_CLASS_PC, 0}});
  CjkTokenHandle shared = tokens.GetItemHandle(0);
  EXPECT_EQ(shared.GetCount(), 2);
  shared.Release();
  EXPECT_EQ(tokens.HandleAt(0).GetCount(), 1);  // the item's token lives on
  for (std::int32_t outside : {-1, 1}) {
    CjkTokenHandle empty = tokens.GetItemHandle(outside);
    ASSERT_NE(empty.token, nullptr);
    EXPECT_EQ(empty.GetCount(), 1);
    EXPECT_FALSE(empty.token->HasClass());
    empty.Release();
  }
}

}  // namespace
}  // namespace QV
