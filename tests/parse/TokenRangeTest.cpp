/*
 * Checks ranges of tokens: how they are built, moved within their bounds, scored and matched, and
 * what they answer outside the text. A range holds a start, a count and two bounds, the upper one
 * being the index of the last token it may reach, not one past it. The tokens belong to the
 * tokenizer, so marks and origin references set through one range are seen through others, while
 * hints, rule number and score belong to the single range.
 */
#include "parse/TokenRange.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ParseTestText.h"

namespace QV {
namespace {

using testtext::Add;
using testtext::Text;
using testtext::U;

TEST(TokenRangeTest, RangesOfAnEmptyText) {
  Tokenizer t(nullptr, 0);
  const TokenRange whole = TokenRange::ConstructWhole(t);
  EXPECT_EQ(whole.GetStart(), 0u);
  EXPECT_EQ(whole.GetCount(), 0u);
  EXPECT_EQ(whole.GetLowerBound(), 0u);
  EXPECT_EQ(whole.GetUpperBound(), 0u);
  EXPECT_EQ(&whole.GetFirstToken(), &EmptyTokenEntry());
  EXPECT_EQ(&whole.GetLastToken(), &EmptyTokenEntry());
  // A span over an empty text is bounded at 0, not at the largest index.
  const TokenRange span = TokenRange::ConstructSpan(t, 0, 0);
  EXPECT_EQ(span.GetUpperBound(), 0u);
  TokenRange grow = span;
  EXPECT_FALSE(grow.ExtendBack(2));
  EXPECT_TRUE(grow.GetText(0).IsEmpty());
  EXPECT_EQ(grow.GetOriginRef(), TokenRange::kNoOrigin);
  EXPECT_EQ(grow.GetOriginFlags(), 0u);
}

TEST(TokenRangeTest, SubRangesClampToTheUpperBound) {
  Tokenizer t(nullptr, 0);
  Add(t, u"A B C D E");
  const TokenRange whole = TokenRange::ConstructWhole(t);
  // Tokens 3 to 5 are asked for but 4 is the last. The result is not cut to two tokens; it becomes
  // empty at the upper bound.
  const TokenRange past = TokenRange::ConstructSub(whole, 3, 3);
  EXPECT_TRUE(past.IsEmpty());
  EXPECT_EQ(past.GetStart(), 4u);
  // Offset plus count wraps around to 1 here, which looks like an index inside the text; the
  // result must still be empty at the bound.
  const TokenRange huge = TokenRange::ConstructSub(whole, ~0ull, 2);
  EXPECT_TRUE(huge.IsEmpty());
  EXPECT_EQ(huge.GetStart(), 4u);
  const TokenRange mid = TokenRange::ConstructSub(whole, 1, 3);
  EXPECT_EQ(U(mid.GetMatchText()), u"B C D");
  const TokenRange tail = TokenRange::ConstructTail(mid, 1);
  EXPECT_EQ(tail.GetStart(), 2u);
  EXPECT_EQ(tail.GetCount(), 2u);
  EXPECT_TRUE(TokenRange::ConstructTail(mid, 4).IsEmpty());
  EXPECT_EQ(TokenRange::ConstructAnchored(mid).GetLowerBound(), 1u);
}

TEST(TokenRangeTest, CopyResetsAttributesAndAssignmentKeepsThem) {
  Tokenizer t(nullptr, 0);
  Add(t, u"A B");
  TokenRange r = TokenRange::ConstructWhole(t);
  r.AddHint(D_ST, 5);
  r.AddHint(D_NR, 2);
  r.SetRuleId(7);
  r.SetScore(1, 80, 0);
  const TokenRange copy(r);
  EXPECT_EQ(copy.GetHintMask(), 0u);
  EXPECT_EQ(copy.GetScore(), 100);
  EXPECT_EQ(copy.GetRuleId(), 0);
  // Declaration and assignment must stay two statements: initializing it from r would call the
  // copy constructor and lose hints, score and rule number.
  TokenRange assigned;
  assigned = r;
  EXPECT_EQ(assigned.GetHintMask(), static_cast<std::uint32_t>(D_ST | D_NR));
  EXPECT_EQ(assigned.GetWeight(), 7);
  EXPECT_EQ(assigned.GetScore(), 80);
  EXPECT_EQ(assigned.GetRuleId(), 7);
  assigned.ClearHintsAndScore();
  EXPECT_EQ(assigned.GetScore(), 0);
  EXPECT_EQ(assigned.GetHintMask(), 0u);
}

TEST(TokenRangeTest, SetScoreByPassMode) {
  // In mode 2 the score is capped by the pass2 value, or by 60 when that is 0: 100 becomes 60, 40
  // stays. Modes 1 and 3 take the score as given.
  const struct {
    std::int32_t mode, score, pass2, expected;
  } cases[] = {{2, 100, 0, 60}, {2, 40, 0, 40}, {2, 100, 75, 75}, {1, 100, 60, 100}, {3, 90, 60, 90}};
  Tokenizer t(nullptr, 0);
  for (const auto& c : cases) {
    TokenRange r = TokenRange::ConstructWhole(t);
    r.SetScore(c.mode, c.score, c.pass2);
    EXPECT_EQ(r.GetScore(), c.expected) << c.mode << " " << c.score << " " << c.pass2;
  }
}

TEST(TokenRangeTest, ShrinksAndGrowsWithinBounds) {
  Tokenizer t(nullptr, 0);
  Add(t, u"A B C D E");
  TokenRange r = TokenRange::ConstructSub(TokenRange::ConstructWhole(t), 1, 3);
  TokenRange s = r;
  // Dropping more tokens than the range has is refused and changes nothing. Dropping exactly all
  // of them is done, yet answers false too: the result tells whether tokens are left.
  EXPECT_FALSE(s.DropFront(4));
  EXPECT_EQ(s.GetStart(), 1u);
  EXPECT_EQ(s.GetCount(), 3u);
  EXPECT_FALSE(s.DropFront(3));
  EXPECT_EQ(s.GetStart(), 4u);
  EXPECT_TRUE(s.IsEmpty());

  s = r;
  EXPECT_TRUE(s.DropBack(1));
  EXPECT_FALSE(s.ExtendFront(2));
  EXPECT_FALSE(s.ExtendFront(1));  // reaches the lower bound 0: no room left
  EXPECT_EQ(s.GetStart(), 0u);
  // The range now holds tokens 0 to 2. Taking token 3 leaves room for one more, hence true; taking
  // token 4 succeeds but answers false, since the bound is reached.
  EXPECT_TRUE(s.ExtendBack(1));
  EXPECT_FALSE(s.ExtendBack(1));  // now ends at the upper bound
  EXPECT_EQ(s.GetCount(), 5u);
  EXPECT_FALSE(s.ExtendBack(1));
  EXPECT_EQ(s.GetCount(), 5u);

  s = r;
  // Pinning sets both bounds to the present span, tokens 1 to 3. It must come before DropFront, so
  // that ExpandToBounds can bring the dropped token back.
  s.PinBounds();
  EXPECT_FALSE(s.ExtendBack(1));
  EXPECT_FALSE(s.ExtendFront(1));
  s.DropFront(1);
  s.ExpandToBounds();
  EXPECT_EQ(s.GetStart(), 1u);
  EXPECT_EQ(s.GetCount(), 3u);
}

TEST(TokenRangeTest, SubtractsOnlyFrontOrBackParts) {
  Tokenizer t(nullptr, 0);
  Add(t, u"A B C D E");
  const TokenRange whole = TokenRange::ConstructWhole(t);
  TokenRange r = whole;
  // Taking tokens 1 and 2 out of the middle would leave two pieces, which one range cannot hold,
  // so nothing changes.
  r.Subtract(TokenRange::ConstructSub(whole, 1, 2));
  EXPECT_TRUE(r.HasSameSpan(whole));
  r.Subtract(TokenRange::ConstructSub(whole, 0, 2));
  EXPECT_EQ(r.GetStart(), 2u);
  r.Subtract(TokenRange::ConstructSub(whole, 4, 1));
  EXPECT_EQ(r.GetCount(), 2u);
  TokenRange a = TokenRange::ConstructSub(whole, 0, 2);
  a.PinBounds();
  EXPECT_FALSE(a.AppendAdjacent(TokenRange::ConstructSub(whole, 3, 1)));
  // Tokens 2 and 3 follow directly on token 1, so they are joined, and the pinned upper bound
  // moves from 1 to 3.
  EXPECT_TRUE(a.AppendAdjacent(TokenRange::ConstructSub(whole, 2, 2)));
  EXPECT_EQ(a.GetCount(), 4u);
  EXPECT_EQ(a.GetUpperBound(), 3u);
}

TEST(TokenRangeTest, TokenAccessNeverFails) {
  Tokenizer t(nullptr, 0);
  Add(t, u"A B C");
  const TokenRange whole = TokenRange::ConstructWhole(t);
  const TokenRange first = TokenRange::ConstructSub(whole, 0, 1);
  // Offsets count from the start of the range. With true the neighbours outside it can be read,
  // with false only its own tokens.
  EXPECT_EQ(&first.GetTokenAt(-1, true), &EmptyTokenEntry());
  EXPECT_EQ(U(first.GetTokenAt(1, true).text), u"B");
  EXPECT_EQ(&first.GetTokenAt(1, false), &EmptyTokenEntry());
  const TokenRange last = TokenRange::ConstructSub(whole, 2, 1);
  EXPECT_EQ(&last.GetTokenAt(1, true), &EmptyTokenEntry());
  EXPECT_EQ(&last.GetToken(1), &EmptyTokenEntry());
  EXPECT_EQ(&last.GetTokenUnchecked(1), &EmptyTokenEntry());
  // Start 2 plus this offset wraps around to 1, the index of B; the empty token must come back all
  // the same.
  EXPECT_EQ(&last.GetTokenUnchecked(~0ull), &EmptyTokenEntry());
  EXPECT_EQ(U(last.GetTokenUnchecked(0).text), u"C");
  EXPECT_EQ(&last.GetMatchTextAt(1), &EmptyUniString);
  EXPECT_EQ(last.IsMarkedAt(~0ull), 0);
  const TokenRange span = TokenRange::ConstructSpan(t, 7, 2);
  EXPECT_EQ(&span.GetFirstToken(), &EmptyTokenEntry());
  EXPECT_EQ(span.GetLexiconFlagsAt(7), 0u);

  Tokenizer one(nullptr, 0);
  Add(one, u"X");
  EXPECT_EQ(U(TokenRange::ConstructWhole(one).GetTokenAt(0, true).text), u"X");
}

TEST(TokenRangeTest, OriginRuns) {
  Tokenizer t(nullptr, 0);
  // The origins are 1 for tokens 0 and 1, 2 for tokens 2 to 4, and 3 for token 5.
  Add(t, u"A B", 1);
  Add(t, u"C D E", 2);
  Add(t, u"F", 3);
  const TokenRange whole = TokenRange::ConstructWhole(t);
  const TokenRange d = TokenRange::ConstructSub(whole, 3, 1);
  EXPECT_EQ(d.GetOriginRef(), 2u);
  EXPECT_EQ(d.GetOriginAux(), 1u);
  EXPECT_FALSE(d.CoversWholeOrigin());
  EXPECT_TRUE(TokenRange::ConstructSub(whole, 2, 3).CoversWholeOrigin());
  EXPECT_FALSE(TokenRange::ConstructSub(whole, 2, 0).CoversWholeOrigin());
  const TokenRange run = d.GetOriginRun();
  EXPECT_EQ(run.GetStart(), 2u);
  EXPECT_EQ(run.GetCount(), 3u);
  // The run keeps the bound of the whole text; its own last token is 4.
  EXPECT_EQ(run.GetUpperBound(), 5u);
  EXPECT_EQ(d.GetOriginRunHead().GetStart(), 2u);
  EXPECT_EQ(d.GetOriginRunHead().GetCount(), 1u);
  EXPECT_EQ(d.GetOriginRunTail().GetStart(), 4u);
  EXPECT_EQ(d.GetOriginRunTail().GetCount(), 1u);
  const TokenRange across = TokenRange::ConstructSub(whole, 3, 3);
  // Tokens 3 to 5 mix origins 2 and 3, so the answer is an empty range at 0.
  EXPECT_EQ(across.GetOriginRunTail().GetStart(), 0u);
  EXPECT_TRUE(across.GetOriginRunTail().IsEmpty());
  EXPECT_TRUE(d.IsSameOriginAt(-1));
  EXPECT_FALSE(d.IsSameOriginAt(-2));
  EXPECT_FALSE(d.IsSameOriginAt(100));
  TokenRange set = TokenRange::ConstructSpan(t, 4, 5);  // passes the text
  set.SetOriginRef(9);
  EXPECT_EQ(t.GetToken(4).originReference, 9u);
  EXPECT_EQ(t.GetToken(5).originReference, 9u);
}

TEST(TokenRangeTest, AppendsTextsAndReachesTheirTokens) {
  // A fresh range (bounds 0 and 0) over a tokenizer starts at the next token.
  Tokenizer u(nullptr, 0);
  Add(u, u"X");
  TokenRange next = TokenRange::ConstructSub(TokenRange::ConstructWhole(u), 0, 0);
  OriginRecord origin;
  next.AppendText(Text(u"12 MAIN ST"), 256, 4, origin, 7);
  EXPECT_EQ(next.GetStart(), 1u);
  EXPECT_EQ(next.GetCount(), 3u);
  EXPECT_EQ(next.GetUpperBound(), 3u);
  EXPECT_EQ(next.GetOriginFlags(), 256u);
  EXPECT_EQ(U(next.GetText(D_ST)), u"12 MAIN ST");
}

TEST(TokenRangeTest, MatchesTextFindsTheFirstOccurrence) {
  const struct {
    std::u16string line, text;
    std::uint64_t start, count;
  } cases[] = {
      {u"RUE DE LA PAIX 12", u"de la", 1, 2},
      {u"A B A B C", u"B C", 3, 2},
      {u"A B A C", u"A C", 2, 2},
      {u"A #12 B", u"12", 2, 1},
      {u"MAIN ST", u"ST PAUL", 1, 1},  // cut short at the end: partial match
      {u"MAIN ST", u"ROAD", 0, 0},
      {u"MAIN ST", u" ,", 0, 0},
  };
  for (const auto& c : cases) {
    Tokenizer t(nullptr, 0);
    Add(t, c.line);
    TokenRange r = TokenRange::ConstructWhole(t);
    r.SetRuleId(5);
    // The range itself is narrowed to the hit, or emptied at 0 when there is none. In A B A C the
    // search for A C fails at the first A and succeeds from token 2.
    r.MatchesText(Text(c.text));
    EXPECT_EQ(r.GetStart(), c.start) << ::testing::PrintToString(c.text);
    EXPECT_EQ(r.GetCount(), c.count) << ::testing::PrintToString(c.text);
  }
}

TEST(TokenRangeTest, MarksAndApostrophes) {
  Tokenizer t(nullptr, 0);
  Add(t, u"O'NEIL ST X");
  const TokenRange whole = TokenRange::ConstructWhole(t);
  TokenRange o = TokenRange::ConstructSub(whole, 0, 1);
  EXPECT_TRUE(o.IsApostropheJoined(TokenRange::ConstructSub(whole, 1, 1)));
  EXPECT_FALSE(o.IsApostropheJoined(TokenRange::ConstructSub(whole, 2, 1)));
  TokenRange st = TokenRange::ConstructSub(whole, 2, 1);
  // Marks run on past the one token of the range to the end of the text.
  st.MarkToEnd();
  EXPECT_EQ(whole.IsMarkedAt(1), 0);
  EXPECT_EQ(whole.IsMarkedAt(2), 1);
  EXPECT_EQ(whole.IsMarkedAt(3), 1);
  TokenRange x = TokenRange::ConstructSub(whole, 3, 1);
  // With false only its own token 3 is cleared; with true the mark on token 2, in front of the
  // range, goes too.
  x.ClearMarks(false);
  EXPECT_EQ(whole.IsMarkedAt(2), 1);
  EXPECT_EQ(whole.IsMarkedAt(3), 0);
  x.ClearMarks(true);
  EXPECT_EQ(whole.IsMarkedAt(2), 0);
}

TEST(TokenRangeTest, RuleStepsRefuseFromThe15000thAndAfter150000InAll) {
  Tokenizer t(nullptr, 0);
  TokenRange r = TokenRange::ConstructWhole(t);
  for (int i = 0; i < 14999; ++i) ASSERT_FALSE(r.CountRuleStep()) << i;
  EXPECT_TRUE(r.CountRuleStep());
  EXPECT_TRUE(r.CountRuleStep());
  // Periods of 14,000 steps each: the ceiling of the parse ends them too.
  bool refused = false;
  std::uint64_t steps = t.GetTotalRuleSteps();
  while (!refused) {
    // Resetting clears only the count of the period. At 14,000 steps a period never reaches its
    // own limit, so the refusal has to come from the total.
    t.ResetRuleSteps();
    for (int i = 0; i < 14000 && !refused; ++i) {
      refused = r.CountRuleStep();
      ++steps;
    }
  }
  EXPECT_EQ(steps, 150001u);
  t.ResetRuleSteps();
  EXPECT_TRUE(r.CountRuleStep());
}

}  // namespace
}  // namespace QV
