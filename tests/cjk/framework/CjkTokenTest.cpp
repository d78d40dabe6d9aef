// Tests of the CJK token: the inert token without a class, the text moves
// and splits on ABCDE, truncation limits, what copies carry, and the shared
// integer array's count.

#include "cjk/framework/CjkToken.h"

#include <gtest/gtest.h>

#include <new>

#include "base/HeapManager.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

class CjkTokenTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }
  // An array handle of count 1 on the heap.
  SharedWordArrayHandle NewArray() {
    auto* count = static_cast<std::int32_t*>(ZBRL::Allocate(&heap, sizeof(std::int32_t)));
    *count = 1;
    void* storage = ZBRL::Allocate(&heap, sizeof(ZBRL::IntArray));
    auto* array = new (storage) ZBRL::IntArray(&heap, 1);
    const std::int32_t v = 7;
    array->Append(&v);
    return SharedWordArrayHandle{&heap, array, sizeof(ZBRL::IntArray), count};
  }
  ZBRL::HeapManager heap{1u << 20, "Tokens"};
};

TEST_F(CjkTokenTest, ATokenWithoutClassRefusesEverything) {
  CjkToken none(&heap, 0, MatchInfo());
  CjkToken street(&heap, 10, MatchInfo());
  street.SetText(U(u"ABC"));
  UniString out(&heap);
  EXPECT_FALSE(none.HasClass());
  EXPECT_FALSE(none.SetAssignedClass(7));
  EXPECT_EQ(none.GetAssignedClass(), 0);
  EXPECT_FALSE(none.SetText(U(u"X")));
  EXPECT_FALSE(none.SplitHead(1, out));
  EXPECT_FALSE(street.MoveAllTo(none));  // the other token has no class
  EXPECT_FALSE(street.MoveHeadTo(none, 1, false));
  EXPECT_EQ(S(street.GetText()), u"ABC");
  EXPECT_TRUE(street.SetAssignedClass(7));
  EXPECT_EQ(street.GetAssignedClass(), 7);
}

TEST_F(CjkTokenTest, MovesAndSplitsOfFiveCharacters) {
  CjkToken a(&heap, 10, MatchInfo());
  CjkToken b(&heap, 14, MatchInfo());
  UniString out(&heap);
  // Moving nothing still sets both lengths.
  a.SetText(U(u"ABCDE"));
  b.SetText(U(u"X"));
  EXPECT_TRUE(a.MoveHeadTo(b, 0, false));
  EXPECT_EQ(S(a.GetText()), u"ABCDE");
  EXPECT_EQ(a.GetMatchInfo().length, 5);
  EXPECT_EQ(b.GetMatchInfo().length, 1);

  EXPECT_TRUE(a.MoveTailTo(b, 2, false));
  EXPECT_EQ(S(a.GetText()), u"AB");
  EXPECT_EQ(S(b.GetText()), u"XCDE");
  EXPECT_EQ(b.GetMatchInfo().length, 4);

  a.SetText(U(u"ABCDE"));
  EXPECT_TRUE(a.SplitHead(2, out));
  EXPECT_EQ(S(out), u"AB");
  EXPECT_EQ(S(a.GetText()), u"CDE");
  a.SetText(U(u"ABCDE"));
  EXPECT_TRUE(a.CopySubText(3, 10, out));
  EXPECT_EQ(S(out), u"DE");
  EXPECT_EQ(S(a.GetText()), u"ABCDE");
  EXPECT_TRUE(a.SplitTail(0, out));
  EXPECT_EQ(S(out), u"ABCDE");
  EXPECT_EQ(S(a.GetText()), u"");
  // Positions outside the text are clamped.
  a.SetText(U(u"ABCDE"));
  EXPECT_TRUE(a.SplitHead(99, out));
  EXPECT_EQ(S(out), u"ABCDE");
  EXPECT_TRUE(a.CopySubText(-3, 2, out));

  a.SetText(U(u"  AB "));
  b.SetText(U(u"Z"));
  EXPECT_TRUE(a.MoveAllToTrimmed(b, true));
  EXPECT_EQ(S(b.GetText()), u"ZAB");
  EXPECT_EQ(S(a.GetText()), u"");

  // The head in front of the other's text, trimmed when asked.
  a.SetText(U(u"AB CDE"));
  b.SetText(U(u"Z"));
  EXPECT_TRUE(a.MoveLeadingToFront(b, 3, true));
  EXPECT_EQ(S(b.GetText()), u"ABZ");
  EXPECT_EQ(S(a.GetText()), u"CDE");
  EXPECT_EQ(b.GetMatchInfo().length, 3);
  EXPECT_EQ(a.GetMatchInfo().length, 3);
  EXPECT_TRUE(a.MoveLeadingToFront(b, 99, false));
  EXPECT_EQ(S(b.GetText()), u"CDEABZ");
  EXPECT_EQ(S(a.GetText()), u"");

  a.SetText(U(u"ABCDE"));
  EXPECT_FALSE(a.TruncateText(5));
  EXPECT_FALSE(a.TruncateText(-1));
  EXPECT_TRUE(a.TruncateText(3));
  EXPECT_EQ(S(a.GetText()), u"ABC");
}

TEST_F(CjkTokenTest, CopiesShareTheArrayAndDropTheChomeFlagForHandles) {
  {
    CjkToken t(&heap, 7, MatchInfo());
    t.SetChomeSeen(true);
    t.SetMarked(true);
    t.SetText(U(u"東京都"));
    t.SetSharedArray(NewArray());
    CjkToken same(t);
    EXPECT_TRUE(same.IsChomeSeen());
    EXPECT_EQ(t.GetSharedArray().GetCount(), 2);
    CjkToken other = CjkToken::CopyWithClass(t, 8);
    EXPECT_TRUE(other.IsChomeSeen());
    EXPECT_EQ(other.GetTokenClass(), 8);
    EXPECT_EQ(t.GetSharedArray().GetCount(), 3);
    // Assigning a token that shares the array keeps the count.
    other.Assign(same);
    EXPECT_EQ(t.GetSharedArray().GetCount(), 3);
    other.Assign(other);
    EXPECT_EQ(other.GetTokenClass(), 7);

    CjkTokenHandle h = CjkTokenHandle::MakeFrom(&heap, t);
    EXPECT_FALSE(h.token->IsChomeSeen());
    EXPECT_TRUE(h.token->IsMarked());
    EXPECT_EQ(S(h.token->GetText()), u"東京都");
    EXPECT_EQ(t.GetSharedArray().GetCount(), 4);
    h.Release();
    EXPECT_EQ(t.GetSharedArray().GetCount(), 3);
  }  // the last copy frees the array's items, the array and the count
}

}  // namespace
}  // namespace QV
