// Tests of the token actions: the class rule of the storing kinds, joined
// and second-text stores, result duplication and selection, clearing in the
// last result, the separator pieces, removals and positions, and lists that
// own deep copies and free them.

#include "cjk/checks/TokenActions.h"

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/EvaluationRuleList.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::Span;
using Testing::Utf8Text;

UniString U8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

class TokenActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    handler.Bind(&results, &tokens);
  }
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  CjkElementSlot& Element(std::uint64_t result, std::int32_t c) {
    return results[result]->results.SlotForClass(c);
  }
  std::string Text(std::uint64_t result, std::int32_t c) {
    return Utf8Text(Element(result, c).text);
  }

  ZBRL::HeapManager heap{1u << 22, "Actions"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerJPN handler{&heap, &heap};
  EvaluationRuleList context{&heap, &handler, &record};
};

TEST_F(TokenActionsTest, StoresFollowTheAssignedClassUnlessForced) {
  CjkToken& street = AddToken(tokens, TOKEN_CLASS_STREET, "1", Span(0, 1));
  const CjkToken& none = tokens.TokenAt(9);
  // No assigned class: skipped, true, nothing stored.
  EXPECT_TRUE(StoreTokenAction(&street, TOKEN_CLASS_HNO).Apply(&context));
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "");
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "");
  // Forced: under the action's class.
  EXPECT_TRUE(StoreTokenAction(&street, TOKEN_CLASS_HNO, true).Apply(&context));
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "1");
  // Assigned: under the assigned class, the action's class unread.
  ASSERT_TRUE(AssignClassAction(&street, TOKEN_CLASS_DEPST).Apply(&context));
  EXPECT_TRUE(StoreTokenAction(&street, TOKEN_CLASS_HNO).Apply(&context));
  EXPECT_EQ(Text(0, TOKEN_CLASS_DEPST), "1");
  // The empty token: false for every storing kind; a class without element
  // under force: false.
  EXPECT_FALSE(StoreTokenAction(&none, TOKEN_CLASS_HNO, true).Apply(&context));
  EXPECT_FALSE(StoreDescriptorAction(&none, TOKEN_CLASS_HNO, true).Apply(&context));
  EXPECT_FALSE(StoreMarkAction(&none, TOKEN_CLASS_HNO, true).Apply(&context));
  EXPECT_FALSE(StoreTokenAction(&street, TOKEN_CLASS_NR1, true).Apply(&context));
  // Assigning needs a class and a text.
  CjkToken& empty = AddToken(tokens, TOKEN_CLASS_NR2, "", Span(1, 0));
  EXPECT_FALSE(AssignClassAction(&empty, TOKEN_CLASS_HNO).Apply(&context));
  EXPECT_EQ(empty.GetAssignedClass(), 0);
}

TEST_F(TokenActionsTest, JoinedStoresAndSecondText) {
  const UniString space = U8(" ");
  CjkToken& a = AddToken(tokens, TOKEN_CLASS_BLDG, "A", Span(0, 1));
  CjkToken& b = AddToken(tokens, TOKEN_CLASS_BLDG, "B", Span(1, 1));
  CjkToken& spacedB = AddToken(tokens, TOKEN_CLASS_BLDG, " B", Span(1, 2));
  const struct {
    const CjkToken* second;
    const UniString* joiner;
    const char* expected;
  } cases[] = {{&b, nullptr, "AB"}, {&b, &space, "A B"}, {&spacedB, &space, "A B"}};
  for (const auto& c : cases) {
    Element(0, TOKEN_CLASS_BLDG).text.Truncate(0);
    EXPECT_TRUE(StoreTokenAction(&a, TOKEN_CLASS_BLDG, true, c.joiner).Apply(&context));
    EXPECT_TRUE(StoreTokenAction(c.second, TOKEN_CLASS_BLDG, true, c.joiner).Apply(&context));
    EXPECT_EQ(Text(0, TOKEN_CLASS_BLDG), c.expected);
  }
  // The second text replaces a value that is there; an empty one empties it.
  a.SetSecondText(U8("本町"));
  EXPECT_TRUE(StoreTokenAction(&a, TOKEN_CLASS_BLDG, true, true).Apply(&context));
  EXPECT_EQ(Text(0, TOKEN_CLASS_BLDG), "本町");
  EXPECT_TRUE(StoreTokenAction(&b, TOKEN_CLASS_BLDG, true, true).Apply(&context));
  EXPECT_EQ(Text(0, TOKEN_CLASS_BLDG), "");
  // Descriptor and mark.
  b.SetMarked(true);
  EXPECT_TRUE(StoreDescriptorAction(&b, TOKEN_CLASS_SBLDG, true).Apply(&context));
  EXPECT_TRUE(StoreMarkAction(&b, TOKEN_CLASS_SBLDG, true).Apply(&context));
  EXPECT_EQ(Utf8Text(Element(0, TOKEN_CLASS_SBLDG).descriptor), "B");
  EXPECT_EQ(Element(0, TOKEN_CLASS_SBLDG).mark, 1);
  EXPECT_EQ(Text(0, TOKEN_CLASS_SBLDG), "");
}

TEST_F(TokenActionsTest, PiecesAtSeparators) {
  const CjkToken& number = AddToken(tokens, TOKEN_CLASS_HNO, "12-34-56", Span(0, 8));
  std::int32_t cursor = 0;
  EXPECT_TRUE(StoreTokenPartAction(&number, TOKEN_CLASS_DEPST, &cursor, false).Apply(&context));
  EXPECT_EQ(Text(0, TOKEN_CLASS_DEPST), "-34");
  EXPECT_EQ(cursor, 5);
  EXPECT_TRUE(StoreTokenPartAction(&number, TOKEN_CLASS_HNO, &cursor, true).Apply(&context));
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "-56");
  EXPECT_EQ(cursor, 8);
  // At the end: nothing more.
  EXPECT_TRUE(StoreTokenPartAction(&number, TOKEN_CLASS_HNO, &cursor, true).Apply(&context));
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "-56");

  // One separator: no piece, the cursor stays; the rest is the tail. の
  // and the ideographic space separate too.
  const CjkToken& two = AddToken(tokens, TOKEN_CLASS_HNO, "12の34", Span(0, 5));
  cursor = 0;
  EXPECT_TRUE(StoreTokenPartAction(&two, TOKEN_CLASS_STREET, &cursor, false).Apply(&context));
  EXPECT_EQ(cursor, 0);
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "");
  EXPECT_TRUE(StoreTokenPartAction(&two, TOKEN_CLASS_STREET, &cursor, true).Apply(&context));
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "の34");
  EXPECT_EQ(cursor, 5);
  EXPECT_TRUE(StoreTokenPartAction::IsSeparator(0x3000));
  EXPECT_TRUE(StoreTokenPartAction::IsSeparator(0x30FC));
  EXPECT_FALSE(StoreTokenPartAction::IsSeparator(0x4E00));
}

TEST_F(TokenActionsTest, DuplicateSelectAndClear) {
  CjkToken& lo = AddToken(tokens, TOKEN_CLASS_DLO, "港区", Span(0, 2));
  ASSERT_TRUE(StoreTokenAction(&lo, TOKEN_CLASS_DLO, true).Apply(&context));
  Element(0, TOKEN_CLASS_DLO).mark = 1;
  results[0]->flag = 4;
  EXPECT_FALSE(DuplicateResultAction(5).Apply(&context));
  EXPECT_EQ(results.Count(), 1u);
  EXPECT_TRUE(DuplicateResultAction(0).Apply(&context));
  EXPECT_TRUE(DuplicateResultAction(0).Apply(&context));
  ASSERT_EQ(results.Count(), 3u);
  EXPECT_EQ(Text(2, TOKEN_CLASS_DLO), "港区");
  EXPECT_EQ(Element(2, TOKEN_CLASS_DLO).mark, 1);
  EXPECT_EQ(results[2]->flag, 4);
  EXPECT_EQ(context.currentResult, 0u);  // duplicating does not select

  TokenActionList list(&heap);
  list.Add(SelectResultAction(1)).Add(ClearElementAction(TOKEN_CLASS_DLO));
  EXPECT_TRUE(list.Apply(&context));
  EXPECT_EQ(context.currentResult, 1u);
  EXPECT_EQ(Text(1, TOKEN_CLASS_DLO), "港区");  // not the selected result
  EXPECT_EQ(Text(2, TOKEN_CLASS_DLO), "");      // but the last one

  // Selecting past the results: stores write nothing and answer false.
  EXPECT_TRUE(SelectResultAction(7).Apply(&context));
  EXPECT_FALSE(StoreTokenAction(&lo, TOKEN_CLASS_DLO, true).Apply(&context));
  EXPECT_FALSE(StoreMarkAction(&lo, TOKEN_CLASS_DLO, true).Apply(&context));
  std::int32_t cursor = 0;
  const CjkToken& n = AddToken(tokens, TOKEN_CLASS_HNO, "1-2-3", Span(0, 5));
  EXPECT_FALSE(StoreTokenPartAction(&n, TOKEN_CLASS_HNO, &cursor, false).Apply(&context));
  // Clearing without any result: nothing, false.
  results.DestroyItems();
  EXPECT_FALSE(ClearElementAction(TOKEN_CLASS_DLO).Apply(&context));
}

TEST_F(TokenActionsTest, StatusRemovalAndPositions) {
  AddToken(tokens, TOKEN_CLASS_NR1, "1", Span(0, 1));
  const CjkToken& nr2 = AddToken(tokens, TOKEN_CLASS_NR2, "2", Span(4, 1));
  AddToken(tokens, TOKEN_CLASS_NR1, "3", Span(6, 1));
  EXPECT_TRUE(SetStatusAction(5).Apply(&context));
  EXPECT_EQ(record.nextEvent, 5);
  record.Position = 9;
  EXPECT_TRUE(TakePositionAction(&nr2).Apply(&context));
  EXPECT_EQ(record.Position, 4);
  EXPECT_EQ(record.PreviousPosition, 9);
  EXPECT_FALSE(TakePositionAction(&tokens.TokenAt(-1)).Apply(&context));
  EXPECT_TRUE(SetPositionAction(-3).Apply(&context));
  EXPECT_EQ(record.Position, 0);
  EXPECT_EQ(record.PreviousPosition, 4);
  EXPECT_TRUE(RemoveTokenAction(1).Apply(&context));
  ASSERT_EQ(tokens.Count(), 2);
  EXPECT_FALSE(tokens.HasClass(TOKEN_CLASS_NR2));
  EXPECT_TRUE(RemoveTokenAction(10).Apply(&context));  // outside: nothing
  EXPECT_TRUE(RemoveTokenAction(-1).Apply(&context));  // class 0: none here
  EXPECT_EQ(tokens.Count(), 2);
}

TEST_F(TokenActionsTest, ListsOwnDeepCopies) {
  CjkToken& a = AddToken(tokens, TOKEN_CLASS_BLDG, "A", Span(0, 1));
  const std::uint64_t before = heap.GetUsed();
  {
    EXPECT_TRUE(TokenActionList(&heap).Apply(&context));  // empty: true
    TokenActionList inner(&heap);
    inner.Add(StoreTokenAction(&a, TOKEN_CLASS_BLDG, true)).Add(SetStatusAction(5));
    TokenActionList outer(&heap);
    outer.Add(inner).Add(StoreTokenAction(&tokens.TokenAt(5), TOKEN_CLASS_BLDG, true));
    outer.Add(StoreTokenAction(&a, TOKEN_CLASS_BLDG, true));
    inner.Add(SetStatusAction(9));  // the copy in outer does not see this
    EXPECT_EQ(outer.Count(), 3u);
    record.nextEvent = 0;
    // A failing action inside does not stop the list.
    EXPECT_TRUE(outer.Apply(&context));
    EXPECT_EQ(Text(0, TOKEN_CLASS_BLDG), "AA");
    EXPECT_EQ(record.nextEvent, 5);
  }
  EXPECT_EQ(heap.GetUsed(), before);
}

}  // namespace
}  // namespace QV
