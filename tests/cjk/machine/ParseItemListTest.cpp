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

// Changes a ParseItemList and checks that its two views still agree: the tokens in order, and for
// each class the list of positions where it occurs. Each added token carries a tag in its match
// info, so Tags tells which tokens are left while Index tells where a class now stands. The
// remaining tests follow a token's use count through its handles and the link from a main list to
// its referenced list.
class ParseItemListTest : public ::testing::Test {
 protected:
  // The list is a fixture member and still alive here, so it must give its tokens back before the
  // heap can be expected to be empty.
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
  // These are positions in the list, not tags, so they change whenever an earlier item is inserted
  // or removed.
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
    // The tag equals the position, so the group numbers expected below can be read as positions.
    const bool pc = i == 2 || i == 4 || i == 7 || i == 9;
    AddTokens(tokens, {{pc ? TOKEN_CLASS_PC : TOKEN_CLASS_REST, i}});
  }
  ZBRL::IntArray taken(&heap, 1);
  // The last value in `taken` is the cursor and need not be a position of the class: from 5, a
  // REST token, the next PC is at 7, and 7 is appended.
  const std::int32_t five = 5;
  taken.Append(&five);
  const CjkToken& next = tokens.TakeNextOfClass(TOKEN_CLASS_PC, taken);
  EXPECT_EQ(next.GetMatchInfo().group, 7);
  EXPECT_EQ(Values(taken), (std::vector<std::int32_t>{5, 7}));
  EXPECT_EQ(tokens.TakeNextOfClass(TOKEN_CLASS_PC, taken).GetMatchInfo().group, 9);
  // When nothing is left, the result is a token without a class, not a null, and `taken` stays as
  // it was.
  EXPECT_FALSE(tokens.TakeNextOfClass(TOKEN_CLASS_PC, taken).HasClass());
  EXPECT_EQ(Values(taken), (std::vector<std::int32_t>{5, 7, 9}));
  EXPECT_FALSE(tokens.TakeNextOfClass(TOKEN_CLASS_HNO, taken).HasClass());  // no such class

  // The search starts strictly after the given position, so -1 includes item 0 and 4 leads to 7
  // although 4 is a PC itself. A result of -1 means none.
  EXPECT_EQ(tokens.NextIndexOfClass(TOKEN_CLASS_REST, -1), 0);
  EXPECT_EQ(tokens.NextIndexOfClass(TOKEN_CLASS_PC, 4), 7);
  EXPECT_EQ(tokens.NextIndexOfClass(TOKEN_CLASS_PC, 9), -1);
  EXPECT_EQ(tokens.NextIndexOfClass(TOKEN_CLASS_HNO, -1), -1);
}

TEST_F(ParseItemListTest, ItemZeroIsNeverTakenFirst) {
  AddTokens(tokens, {{TOKEN_CLASS_LO, 0}});
  ZBRL::IntArray taken(&heap, 1);
  // With an empty array the walk starts behind item 0, so the only LO is missed. A -1 as the last
  // value makes it start at 0.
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
  // LO stands at 0 and 2. Removing 2 keeps the first LO at 0 and moves HNO from 3 to 2; the next
  // removal takes 0 and shifts STREET to 0 and HNO to 1.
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
  // GetHandle adds a use, from 1 to 2, which the caller must release. HandleAt below only looks at
  // the list's own handle and leaves the count alone.
  CjkTokenHandle shared = tokens.GetHandle(0);
  EXPECT_EQ(shared.GetCount(), 2);
  shared.Release();
  EXPECT_EQ(tokens.HandleAt(0).GetCount(), 1);  // the item's token lives on
  // With one item, both positions lie just outside the list. The handle then holds a separate
  // classless token with a count of 1, and it too must be released or its block stays in use.
  for (std::int32_t outside : {-1, 1}) {
    CjkTokenHandle empty = tokens.GetHandle(outside);
    ASSERT_NE(empty.token, nullptr);
    EXPECT_EQ(empty.GetCount(), 1);
    EXPECT_FALSE(empty.token->HasClass());
    empty.Release();
  }
}

TEST_F(ParseItemListTest, IndexListsFollowAppendsAndRemovals) {
  AddTokens(tokens, {{TOKEN_CLASS_STREET, 0}, {TOKEN_CLASS_HNO, 0}, {TOKEN_CLASS_STREET, 0}});
  EXPECT_EQ(Index(TOKEN_CLASS_STREET), (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(Index(TOKEN_CLASS_HNO), (std::vector<std::int32_t>{1}));
  // Removing position 0 takes it out of the STREET list and lowers the later entries by one, so 2
  // becomes 1 and HNO's 1 becomes 0.
  EXPECT_TRUE(tokens.RemoveAt(0));
  EXPECT_EQ(Index(TOKEN_CLASS_STREET), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(Index(TOKEN_CLASS_HNO), (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(tokens.RemoveAt(1));
  EXPECT_FALSE(tokens.HasClass(TOKEN_CLASS_STREET));
  EXPECT_EQ(tokens.IndexCount(TOKEN_CLASS_STREET), 0);
  // One item is left, so 1 is already past the end; a refused removal returns false and leaves the
  // count at 1.
  EXPECT_FALSE(tokens.RemoveAt(1));
  EXPECT_FALSE(tokens.RemoveAt(-1));
  EXPECT_EQ(tokens.Count(), 1);
}

TEST_F(ParseItemListTest, InsertionsRenumberTheLaterItems) {
  struct Case {
    std::int32_t second;
    std::int32_t position;
    // `pc` holds the expected positions of the inserted CNTR token. Where `second` is LO as well,
    // `lo` and `second_index` describe the same index list.
    std::vector<std::int32_t> lo, second_index, pc;
  };
  // Inserting at 0 moves both tokens, from 0 and 1 to 1 and 2; inserting at 1 moves only the
  // second. The NONE row shows that tokens without a class are indexed too.
  const Case cases[] = {
      {TOKEN_CLASS_LO, 0, {1, 2}, {1, 2}, {0}},
      {TOKEN_CLASS_NONE, 0, {1}, {2}, {0}},
      {TOKEN_CLASS_LO, 1, {0, 2}, {0, 2}, {1}},
      {TOKEN_CLASS_LO, 9, {0, 1}, {0, 1}, {2}},   // past the end: appended
      {TOKEN_CLASS_LO, -4, {0, 1}, {0, 1}, {2}},  // negative: appended
  };
  for (const Case& c : cases) {
    AddTokens(tokens, {{TOKEN_CLASS_LO, 1}, {c.second, 2}});
    tokens.InsertNewTokenAt(TOKEN_CLASS_CNTR, c.position);
    EXPECT_EQ(Index(TOKEN_CLASS_LO), c.lo) << c.position;
    EXPECT_EQ(Index(c.second), c.second_index) << c.position;
    EXPECT_EQ(Index(TOKEN_CLASS_CNTR), c.pc) << c.position;
    tokens.Clear();
  }
}

TEST_F(ParseItemListTest, ClassChangesAndClassRemoval) {
  AddTokens(tokens, {{TOKEN_CLASS_LO, 1}, {TOKEN_CLASS_DLO, 2}, {TOKEN_CLASS_DLO, 3},
                     {TOKEN_CLASS_PV, 4}});
  CjkTokenHandle held = tokens.GetHandle(0);
  // Position 0 leaves the LO list and enters the DLO list in ascending place, giving 0, 1, 2 and
  // not 1, 2, 0.
  tokens.SetItemClass(0, TOKEN_CLASS_DLO);
  EXPECT_EQ(held.token->GetTokenClass(), TOKEN_CLASS_DLO);  // the shared token itself
  held.Release();
  EXPECT_EQ(Index(TOKEN_CLASS_DLO), (std::vector<std::int32_t>{0, 1, 2}));
  // Setting the class an item already has must not enter its position a second time.
  tokens.SetItemClass(3, TOKEN_CLASS_PV);  // its own class: unchanged
  EXPECT_EQ(Index(TOKEN_CLASS_PV), (std::vector<std::int32_t>{3}));
  // The order is now DLO, DLO, DLO, PV. A result of 0 is ambiguous: for STREET it is a match at
  // item 0, for PC it means that nothing matched.
  EXPECT_EQ(tokens.FirstIndexAtOrBelowClass(TOKEN_CLASS_STREET), 0);  // DLO below STREET
  EXPECT_EQ(tokens.FirstIndexAtOrBelowClass(TOKEN_CLASS_CITY), 3);    // PV below CITY
  EXPECT_EQ(tokens.FirstIndexAtOrBelowClass(TOKEN_CLASS_PC), 0);      // none below: 0
  // Each removal moves the next item into the freed position, so a walk that stepped on regardless
  // would skip the middle DLO. PV ends up at 0 instead of 3.
  EXPECT_TRUE(tokens.RemoveClass(TOKEN_CLASS_DLO));  // three adjacent items
  EXPECT_EQ(Tags(), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(Index(TOKEN_CLASS_PV), (std::vector<std::int32_t>{0}));
  EXPECT_FALSE(tokens.RemoveClass(TOKEN_CLASS_DLO));
}

TEST_F(ParseItemListTest, MainListReachesItsReferencedList) {
  // A main list hands out a separate list here, while a referenced list returns itself, so calling
  // GetActive again on the result changes nothing.
  ParseItemList& referenced = tokens.GetActive();
  ASSERT_NE(&referenced, &tokens);
  EXPECT_TRUE(referenced.IsReferenced());
  EXPECT_FALSE(tokens.IsReferenced());
  EXPECT_EQ(&referenced.GetActive(), &referenced);
  AddTokens(referenced, {{TOKEN_CLASS_PC, 0}});
  AddTokens(tokens, {{TOKEN_CLASS_LO, 0}});
  referenced.SetStartPosition(3);
  tokens.SetStartPosition(2);
  tokens.SetMark(true);
  EXPECT_TRUE(tokens.Text().IsEmpty());
  // Clearing the main list reaches through to the referenced one: its token and its start position
  // of 3 go too, along with the main list's own start position and mark.
  tokens.Clear();
  EXPECT_EQ(referenced.Count(), 0);
  EXPECT_EQ(referenced.GetStartPosition(), 0);
  EXPECT_EQ(tokens.GetStartPosition(), 0);
  EXPECT_FALSE(tokens.GetMark());
}

}  // namespace
}  // namespace QV
