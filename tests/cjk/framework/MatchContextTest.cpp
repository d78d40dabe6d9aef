// Tests of the match context's token output, snapshots and the two output
// rules.

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "cjk/framework/MatchContext.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/RuleMemo.h"
#include "support/MatchTestSupport.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;

// The length is passed in UTF-16 units, so the lone surrogates in the last test go through
// unchanged.
UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

// The allocator is declared first and so outlives the memo. The leak check runs while memo and
// line still exist, which means that neither may hold a block of it at that point.
class MatchContextTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.liveBytes, 0) << "blocks leaked"; }

  // What a matching leaf does: n characters of `text` at the position.
  static void Match(MatchContext& context, const std::u16string& text) {
    // The start is read before anything moves, since both the match start and the new end derive
    // from it. The text is not compared with the line, so a test may match letters that do not
    // stand there. Its unit count serves as a character count, which holds for the plain letters
    // used here.
    const std::int32_t s = context.GetPosition();
    const auto n = static_cast<std::int32_t>(text.size());
    context.NoteMatchStart(s);
    context.CountMatchedItem();
    context.AddMatchedLength(n);
    context.AppendMatchedText(Text(text));
    context.SetPosition(s + n);
    context.SetMatchEnd(s + n);
  }

  static std::u16string EntryText(const MatchContext& context, std::uint64_t i) {
    const UniString& t = context.GetTokenList().At(i).text;
    return std::u16string(t.GetUnits(), t.GetUnitLength());
  }

  CountingAllocator heap;
  RuleMemo memo{&heap, 0};
  UniString line = Text(u"ABCDEF");
};

// A token is closed by the rule that begins the next one. The first rule finds nothing pending and
// just sets class 10 and token start 2. ABC then runs from 2 to 5, and the second rule stores it
// before switching to class 14.
TEST_F(MatchContextTest, AssignResultClosesTheTokenBeingBuilt) {
  MatchContext context(&heap, &line, &memo);
  AssignResult ten(&heap, 10, false);
  AssignResult fourteen(&heap, 14, false);
  context.SetPosition(2);
  EXPECT_TRUE(ten.Parse(context));
  EXPECT_EQ(context.GetTokenList().Count(), 0u);  // nothing was pending
  EXPECT_EQ(context.GetTokenClass(), 10);
  EXPECT_EQ(context.GetMatchInfo().tokenStart, 2);

  Match(context, u"ABC");
  EXPECT_TRUE(fourteen.Parse(context));
  ASSERT_EQ(context.GetTokenList().Count(), 1u);
  const TokenEntry& entry = context.GetTokenList().At(0);
  // The entry carries the class in force while the text was matched, 10, not the 14 that caused it
  // to be stored.
  EXPECT_EQ(entry.token.token->GetTokenClass(), 10);
  EXPECT_EQ(entry.token.token->GetMatchInfo().length, 3);
  EXPECT_EQ(entry.token.token->GetMatchInfo().start, 2);
  EXPECT_EQ(entry.token.token->GetMatchInfo().end, 5);
  EXPECT_EQ(EntryText(context, 0), u"ABC");
  // Closing a token clears the matched text and resets the match start to -1, while the next token
  // starts at 5, where this one ended.
  EXPECT_TRUE(context.GetMatchedText().IsEmpty());
  EXPECT_EQ(context.GetTokenClass(), 14);
  EXPECT_EQ(context.GetStoredLength(), 3);
  EXPECT_EQ(context.GetMatchInfo().tokenStart, 5);
  EXPECT_EQ(context.GetMatchInfo().start, -1);
}

// Assigning the class already in force leaves AB pending, so later matches go on extending the
// same token. With force the text is stored and a new token of class 10 begins.
TEST_F(MatchContextTest, SameClassStartsATokenOnlyWhenForced) {
  for (bool force : {false, true}) {
    MatchContext context(&heap, &line, &memo);
    AssignResult first(&heap, 10, false);
    AssignResult again(&heap, 10, force);
    first.Parse(context);
    Match(context, u"AB");
    again.Parse(context);
    EXPECT_EQ(context.GetTokenList().Count(), force ? 1u : 0u) << force;
    EXPECT_EQ(context.GetMatchedText().IsEmpty(), force) << force;
    EXPECT_EQ(context.GetTokenClass(), 10);
  }
}

// Storing depends on text having been appended since the last store, so the second call in a row
// does nothing. The matched text stays, and the next entry is therefore ABC and not C; the stored
// length adds up to 2 + 3 = 5. No rule assigned a class, hence 0.
TEST_F(MatchContextTest, StoreOncePerAppendedText) {
  MatchContext context(&heap, &line, &memo);
  Match(context, u"AB");
  context.StoreToken();
  context.StoreToken();
  EXPECT_EQ(context.GetTokenList().Count(), 1u);
  Match(context, u"C");
  context.StoreToken();
  ASSERT_EQ(context.GetTokenList().Count(), 2u);
  EXPECT_EQ(EntryText(context, 1), u"ABC");  // the matched text was not cleared
  EXPECT_EQ(context.GetStoredLength(), 5);
  EXPECT_EQ(context.GetTokenList().At(1).token.token->GetTokenClass(), 0);
}

// While the context is failed the output rule still returns true but changes nothing, even with
// force set: the class stays 0, the text stays pending and the failure remains.
TEST_F(MatchContextTest, NothingIsStoredWhileFailed) {
  MatchContext context(&heap, &line, &memo);
  AssignResult ten(&heap, 10, true);
  Match(context, u"AB");
  context.SetFailed(true);
  context.StoreToken();
  EXPECT_TRUE(ten.Parse(context));
  EXPECT_EQ(context.GetTokenList().Count(), 0u);
  EXPECT_EQ(context.GetTokenClass(), 0);
  EXPECT_FALSE(context.GetMatchedText().IsEmpty());
  EXPECT_TRUE(context.HasFailed());
}

// The arguments are the weight, an item limit and the weight to take once the limit is reached.
// With limit 2 the weight is 1 after one item and 3 after two; limit 0 switches the change off and
// the weight stays 1.
TEST_F(MatchContextTest, ItemLimitSetsTheWeight) {
  struct Case {
    std::int32_t limit;
    std::int32_t weightAfterOne;
    std::int32_t weightAfterTwo;
  } cases[] = {{2, 1, 3}, {0, 1, 1}};
  for (const Case& c : cases) {
    MatchContext context(&heap, &line, &memo);
    RuleBaseInfo info(&heap);
    info.SetMatchInfo(1, c.limit, 3);
    info.Parse(context);
    context.CountMatchedItem();
    EXPECT_EQ(context.GetMatchInfo().MatchingWeight, c.weightAfterOne) << c.limit;
    context.CountMatchedItem();
    EXPECT_EQ(context.GetMatchInfo().MatchingWeight, c.weightAfterTwo) << c.limit;
  }
}

// The rule writes its attributes even into a failed context, and leaves the start, end and item
// count of the match before it as they were.
TEST_F(MatchContextTest, RuleBaseInfoStampsAttributesOnly) {
  MatchContext context(&heap, &line, &memo);
  context.SetPosition(1);
  Match(context, u"B");
  context.SetFailed(true);
  RuleBaseInfo info(&heap);
  info.SetMatchingWeight(2).SetRightMatch(true).SetMachiFound(true).SetLeftMatch(false);
  EXPECT_TRUE(info.Parse(context));
  const MatchInfo& m = context.GetMatchInfo();
  EXPECT_EQ(m.MatchingWeight, 2);
  EXPECT_TRUE(m.RightMatch);
  EXPECT_TRUE(m.MachiFound);
  EXPECT_FALSE(m.LeftMatch);
  EXPECT_EQ(m.start, 1);  // untouched
  EXPECT_EQ(m.end, 2);
  EXPECT_EQ(m.itemCount, 1);

  // The clone is built in storage the caller provides, at least GetSize() bytes, and keeps the id
  // of its source.
  void* storage = ::operator new(info.GetSize());
  Rule* clone = info.CloneInto(storage);
  EXPECT_EQ(clone->GetId(), info.GetId());
  EXPECT_EQ(static_cast<RuleBaseInfo*>(clone)->GetMatchInfo().MatchingWeight, 2);
  // The object lives in raw storage, so its destructor is called by hand before the memory is
  // given back.
  clone->~Rule();
  ::operator delete(storage);
}

// A snapshot shares the tokens instead of copying them, which the use count of 2 shows. Going back
// has to drop the use of each token stored after the snapshot, or its blocks would leak.
TEST_F(MatchContextTest, RestoringASnapshotReleasesLaterTokens) {
  MatchContext context(&heap, &line, &memo);
  AssignResult a(&heap, 10, true);
  a.Parse(context);
  Match(context, u"A");
  a.Parse(context);
  Match(context, u"B");
  a.Parse(context);
  ASSERT_EQ(context.GetTokenList().Count(), 2u);
  {
    MatchContext snapshot(&heap, context);
    EXPECT_EQ(context.GetTokenList().At(0).token.GetCount(), 2);  // shared
    Match(context, u"C");
    a.Parse(context);
    ASSERT_EQ(context.GetTokenList().Count(), 3u);
    // This extra use keeps the third token alive over the restore, so that its count can still be
    // read afterwards.
    CjkTokenHandle third = context.GetTokenList().At(2).token.Share();
    context.SetFailed(true);
    // The restore takes back the third token, the position, from 3 to 2, and the failed flag set
    // just above.
    context.Assign(snapshot);
    EXPECT_EQ(third.GetCount(), 1);  // only this test's use is left
    third.Release();
    EXPECT_EQ(context.GetTokenList().Count(), 2u);
    EXPECT_EQ(context.GetPosition(), 2);
    EXPECT_FALSE(context.HasFailed());
    EXPECT_EQ(EntryText(context, 1), u"B");
  }
}

TEST_F(MatchContextTest, SavedStatesGiveTheirTextBackAfterAnyChange) {
  // Nested saved states over texts that are later cut, cleared, replaced
  // from another context or only appended to: each restore gives back the
  // text, position and token count of its own moment.
  auto Matched = [](const MatchContext& c) {
    return std::u16string(c.GetMatchedText().GetUnits(), c.GetMatchedText().GetUnitLength());
  };
  // These lambdas capture nothing and so convert to the plain function pointer of the table. They
  // share one signature, although the other context is used by the assign case alone.
  const struct {
    const char* name;
    void (*change)(MatchContext& context, const MatchContext& other);
  } changes[] = {
      {"append", [](MatchContext& c, const MatchContext&) { c.AppendMatchedText(Text(u"XY")); }},
      {"cut", [](MatchContext& c, const MatchContext&) { c.TruncateMatchedText(1); }},
      {"clear", [](MatchContext& c, const MatchContext&) { c.ClearMatchedText(); }},
      {"assign", [](MatchContext& c, const MatchContext& o) { c.AssignState(o); }},
      {"new token", [](MatchContext& c, const MatchContext&) { c.AssignTokenClass(11, true); }},
  };
  for (const auto& change : changes) {
    MatchContext other(&heap, &line, &memo);
    Match(other, u"Q");
    MatchContext context(&heap, &line, &memo);
    AssignResult a(&heap, 10, true);
    a.Parse(context);
    Match(context, u"AB");
    {
      MatchContext::Saved outer(context);
      Match(context, u"C");
      {
        MatchContext::Saved inner(context);
        // The change hits text that both saved states still need, and the D matched after it goes
        // into the altered text. The inner restore must give ABC at 3 all the same.
        change.change(context, other);
        Match(context, u"D");
        inner.RestoreInto();
        EXPECT_EQ(Matched(context), u"ABC") << change.name;
        EXPECT_EQ(context.GetPosition(), 3) << change.name;
        // Changing the context again after the inner restore makes sure that the outer state does
        // not lean on what the inner one put back. The outer restore gives AB at 2, without the
        // token that the forced class change stored.
        change.change(context, other);
      }
      outer.RestoreInto();
      EXPECT_EQ(Matched(context), u"AB") << change.name;
      EXPECT_EQ(context.GetPosition(), 2) << change.name;
      EXPECT_EQ(context.GetTokenList().Count(), 0u) << change.name;
    }
    // With both saved states gone, matching goes on from the restored text: AB and C give ABC.
    Match(context, u"C");
    EXPECT_EQ(Matched(context), u"ABC") << change.name;
  }
}

// A reset goes back to the given position and drops tokens, class and output, but keeps what
// belongs to the line as a whole: the mark, the shared array and the token start.
TEST_F(MatchContextTest, ResetKeepsMarkAndSharedArray) {
  MatchContext context(&heap, &line, &memo);
  SharedWordArrayHandle words;
  words.allocator = &heap;
  words.arraySize = sizeof(ZBRL::IntArray);
  words.array = new (ZBRL::Allocate(&heap, words.arraySize)) ZBRL::IntArray(&heap, 1);
  words.count = static_cast<std::int32_t*>(ZBRL::Allocate(&heap, sizeof(std::int32_t)));
  *words.count = 1;
  context.SetSharedArray(words);
  // The test gives up its own use at once, so from here on the array lives through the use held by
  // the context.
  words.Release();
  context.SetPosition(3);
  context.SetMark();
  AssignResult(&heap, 10, false).Parse(context);
  Match(context, u"D");
  context.StoreToken();
  context.Reset(0);
  EXPECT_EQ(context.GetMark(), 3);
  EXPECT_EQ(context.GetPosition(), 0);
  EXPECT_EQ(context.GetTokenClass(), 0);
  EXPECT_EQ(context.GetTokenList().Count(), 0u);
  EXPECT_FALSE(context.HasOutput());
  EXPECT_EQ(context.GetMatchInfo().tokenStart, 3);  // kept by the reset
  SharedWordArrayHandle held = context.GetSharedArray();
  // One use is the context's and one the handle just fetched. The handle is released by hand; the
  // context gives up its own when it ends.
  EXPECT_EQ(held.GetCount(), 2);
  held.Release();
}

// The context counts on from the last character it found; every answer, in
// any order of asking, is the text's own walk from the start.
TEST_F(MatchContextTest, CharacterLookupsAnswerAsTheTextsWalk) {
  // Some literals are split because A and B are hexadecimal digits and would otherwise be read as
  // part of the escape in front of them. The second text has seven units but five characters, so
  // unit offsets and character positions drift apart after the first pair.
  const std::u16string texts[] = {
      u"ABC",
      u"A\xD840\xDC0B\x4E2D\xD840\xDC0BZ",  // pairs between plain units
      u"\xDC00\xDC01" u"AB",                 // leading lone low surrogates
      u"A\xDC00\xDC01" u"B\xD800",            // lone lows inside, a lone high last
      u"\xD800\xD800\xDC00\xDC00x",          // a lone high, a pair, a lone low
  };
  for (const std::u16string& units : texts) {
    const UniString text = Text(units);
    MatchContext context(&heap, &text, &memo);
    const auto n = static_cast<std::int32_t>(text.GetCharLength());
    // The positions are asked upwards, then downwards, then from both ends in turn, which makes
    // the context go on from a remembered character near, far ahead of or behind the one wanted.
    // -1 and n + 1 lie outside the text and must be answered as the text itself answers them.
    std::vector<std::int32_t> order;
    for (std::int32_t p = -1; p <= n + 1; ++p) order.push_back(p);
    for (std::int32_t p = n + 1; p >= -1; --p) order.push_back(p);
    for (std::int32_t p = 0; p <= n; ++p) {
      order.push_back(p);
      order.push_back(n - p);
    }
    for (std::int32_t p : order) {
      SCOPED_TRACE(std::to_string(p) + " of " + std::to_string(units.size()) + " units");
      EXPECT_EQ(context.UnitOffsetOf(p), text.UnitOffsetOf(p));
      EXPECT_EQ(context.CodePointAt(p), text.CodePointAt(p));
      // A reset in the middle of the sequence must not disturb the lookups that follow.
      if (p == n / 2) context.Reset(0);
    }
  }
}

}  // namespace
}  // namespace QV
