// Tests of rule nodes, handles, rule stacks and the named-rule memo.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/Rule.h"
#include "cjk/framework/RuleMemo.h"
#include "cjk/framework/RuleStack.h"
#include "support/MatchTestSupport.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;

// Records the size of every block it serves; never resizes in place.
class RecordingAllocator : public CountingAllocator {
 public:
  // The size is noted before the base class is asked, so the list keeps the order of the requests.
  // The vector's own storage comes from the standard heap and does not show in the counters.
  void* Allocate(std::uint64_t size) override {
    sizes.push_back(size);
    return CountingAllocator::Allocate(size);
  }
  std::vector<std::uint64_t> sizes;
};

// A leaf that counts its parses and fails at one position (as a leaf does:
// position + 1, failure flag set), consuming one character elsewhere.
class ProbeRule : public Rule {
 public:
  // A fresh rule takes a new id, while the copy constructor below keeps the source's. The memo is
  // keyed by id, so clones of a probe count as the same rule.
  ProbeRule(int* calls, std::int32_t failAt) : Rule(NextId()), m_calls(calls), m_failAt(failAt) {}
  // The copy shares the counter through the pointer, so parses by any clone add to one int, which
  // must outlive them all.
  ProbeRule(const ProbeRule& other)
      : Rule(other.GetId()), m_calls(other.m_calls), m_failAt(other.m_failAt) {}
  std::uint64_t GetSize() const override { return sizeof(ProbeRule); }
  // The storage is the caller's and must hold GetSize() bytes; null gives null back, so nothing is
  // constructed there.
  Rule* CloneInto(void* storage) const override {
    return storage != nullptr ? new (storage) ProbeRule(*this) : nullptr;
  }
  bool Parse(MatchContext& context) const override {
    if (context.HasFailed()) return false;
    ++*m_calls;
    // The position moves before the decision, so a failure at 4 leaves 5 in the context along with
    // the flag. With failAt at -1 the probe does not fail at the positions used here.
    context.SetPosition(context.GetPosition() + 1);
    if (context.GetPosition() - 1 == m_failAt) {
      context.SetFailed(true);
      return false;
    }
    return true;
  }
  void Accept(RuleVisitor& visitor) const override { visitor.Visit(*this); }

 private:
  int* m_calls;
  std::int32_t m_failAt;
};

// Counts the calls that reach Visit, which tells rules that report themselves to a visitor from
// those that do not.
class CountingVisitor : public RuleVisitor {
 public:
  void Visit(const Rule&) override { ++visits; }
  int visits = 0;
};

class RuleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The memo is a member and outlives TearDown, so its table has to go before the live bytes are
    // compared with zero.
    memo.Clear();
    EXPECT_EQ(heap.liveBytes, 0) << "blocks leaked";
  }
  CountingAllocator heap;
  // The exponent 10 gives a first table of 2048 primary slots, as ScanStateSizedFirstTable checks.
  RuleMemo memo{&heap, 10};
};

TEST(RuleMemoHashTest, KnownValues) {
  struct Case {
    // The rows change first the position and then the id, so both parts of the key are seen to
    // enter the hash.
    std::uint32_t id;
    std::int32_t position;
    std::uint32_t hash;
  } cases[] = {{1, 0, 0x7FE88F66u}, {1, 1, 0xD35065F9u}, {2, 0, 0xB424AF5Eu}};
  for (const Case& c : cases) {
    EXPECT_EQ(RuleMemoHash(c.id, c.position), c.hash) << c.id << "," << c.position;
  }
}

TEST_F(RuleTest, CloneKeepsTheIdAndLastReleaseFreesEverything) {
  NopRule nop(&heap);
  RuleHandle h = RuleHandle::ConstructFromRule(&heap, nop);
  // The handle holds a clone on the heap, not the local rule; only the id ties the two together.
  EXPECT_NE(h.node, &nop);
  EXPECT_EQ(h.node->GetId(), nop.GetId());
  EXPECT_EQ(h.nodeSize, sizeof(NopRule));
  EXPECT_EQ(h.GetCount(), 1);

  // Share adds a use to the same node and makes no second clone.
  RuleHandle copy = h.Share();
  EXPECT_EQ(h.GetCount(), 2);
  copy.Release();
  // The node lives on for the other use; the released handle holds nothing.
  EXPECT_EQ(h.GetCount(), 1);
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_EQ(copy.count, nullptr);
  EXPECT_EQ(copy.allocator, nullptr);
  EXPECT_EQ(copy.nodeSize, 0u);
  EXPECT_EQ(h.node->GetId(), nop.GetId());

  h.Release();
  EXPECT_TRUE(h.IsEmpty());
  EXPECT_EQ(heap.liveBytes, 0);
  h.Release();  // an empty handle: nothing
  // The second release freed nothing, so frees and allocations still balance.
  EXPECT_EQ(heap.frees, heap.allocations);
}

TEST_F(RuleTest, PlainRulesMatchWhateverTheFailureFlag) {
  NullRule null(&heap);
  NopRule nop(&heap);
  NamedRule unassigned(&heap, "Unassigned");
  for (bool failed : {false, true}) {
    // Each rule runs with the flag clear and with it set; success is reported both times, and
    // neither position nor flag is touched.
    for (const Rule* rule : {static_cast<const Rule*>(&null), static_cast<const Rule*>(&nop)}) {
      MatchContext context(&heap, nullptr, &memo);
    context.SetPosition(3);
      context.SetFailed(failed);
      EXPECT_TRUE(rule->Parse(context));
      EXPECT_EQ(context.GetPosition(), 3);
      EXPECT_EQ(context.HasFailed(), failed);
    }
  }
  MatchContext context(&heap, nullptr, &memo);
    context.SetPosition(3);
  EXPECT_TRUE(unassigned.Parse(context));  // parses its NopRule
  EXPECT_EQ(context.GetPosition(), 3);
  EXPECT_FALSE(context.HasFailed());
}

TEST_F(RuleTest, OperandsAndVisits) {
  NullRule null(&heap);
  NopRule nop(&heap);
  NamedRule named(&heap, "Named");
  EXPECT_EQ(null.GetLeft(), GetSharedNullRule());
  EXPECT_EQ(nop.GetRight(), GetSharedNullRule());
  EXPECT_EQ(GetSharedNullRule()->GetId(), 0u);
  // The expression of a named rule is its left operand; the right one is the shared null rule, as
  // with the rules that have no operands.
  EXPECT_EQ(named.GetLeft(), named.GetHandle().node);
  EXPECT_EQ(named.GetRight(), GetSharedNullRule());

  CountingVisitor visitor;
  null.Accept(visitor);
  // The null rule accepts a visitor without calling it, so the two visits counted below come from
  // nop and named.
  EXPECT_EQ(visitor.visits, 0);
  nop.Accept(visitor);
  named.Accept(visitor);
  EXPECT_EQ(visitor.visits, 2);
}

TEST_F(RuleTest, AssignmentClonesTheExpressionAndCopiesAreDeep) {
  int calls = 0;
  ProbeRule probe(&calls, -1);
  NamedRule named(&heap, "Named");
  const std::uint32_t nopId = named.GetLeft()->GetId();
  // Assigning a rule to itself changes nothing: the expression stays the initial NopRule instead
  // of becoming a clone of the rule that contains it.
  EXPECT_EQ(&named.AssignRule(named), &named);
  EXPECT_EQ(named.GetLeft()->GetId(), nopId);

  named.AssignRule(probe);
  EXPECT_NE(named.GetLeft(), &probe);
  EXPECT_EQ(named.GetLeft()->GetId(), probe.GetId());
  // The assignment cloned the probe, so the named rule is the sole holder of its expression.
  EXPECT_EQ(named.GetHandle().GetCount(), 1);

  RuleHandle copy = RuleHandle::ConstructFromRule(&heap, named);
  const auto* copied = static_cast<const NamedRule*>(copy.node);
  EXPECT_EQ(copied->GetId(), named.GetId());
  // The copy has an expression node of its own under the same id, so a later assignment to one of
  // the two does not reach the other.
  EXPECT_NE(copied->GetLeft(), named.GetLeft());
  EXPECT_EQ(copied->GetLeft()->GetId(), probe.GetId());

  NamedRule other(&heap, "Other");
  other.AssignHandle(copy);
  EXPECT_EQ(other.GetLeft()->GetId(), named.GetId());
  // AssignHandle took its own use, so the clone outlives this release, and the parse below runs
  // through other and the clone down to the probe.
  copy.Release();
  MatchContext context(&heap, nullptr, &memo);
    context.SetPosition(0);
  EXPECT_TRUE(other.Parse(context));
  EXPECT_EQ(calls, 1);
}

TEST_F(RuleTest, FailureIsRememberedPerPositionForEveryCopy) {
  int calls = 0;
  NamedRule named(&heap, "Named");
  // The temporary probe is gone after this statement; the named rule keeps a clone, which still
  // counts into calls.
  named.AssignRule(ProbeRule(&calls, 4));
  RuleHandle copy = RuleHandle::ConstructFromRule(&heap, named);

  MatchContext first(&heap, nullptr, &memo);
    first.SetPosition(4);
  EXPECT_FALSE(named.Parse(first));
  EXPECT_TRUE(first.HasFailed());
  EXPECT_EQ(calls, 1);
  const RuleMemoEntry* entry = memo.Find(named.GetId(), 4);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->value.outcome);
  // The probe had already moved to 5 when it failed; the record holds 4, the position where the
  // named rule began.
  EXPECT_EQ(entry->value.recordedPosition, 4);

  // The copy has the same id and so finds the same memo entry; neither parse reaches the probe.
  for (const Rule* rule : {static_cast<const Rule*>(&named), static_cast<const Rule*>(copy.node)}) {
    MatchContext again(&heap, nullptr, &memo);
    again.SetPosition(4);
    EXPECT_FALSE(rule->Parse(again));
    EXPECT_TRUE(again.HasFailed());
    // A remembered failure sets the flag and leaves the position where the parse started.
    EXPECT_EQ(again.GetPosition(), 4);
  }
  EXPECT_EQ(calls, 1);  // not parsed again

  MatchContext next(&heap, nullptr, &memo);
    // Position 5 is a different key, so the failure at 4 does not count here and the probe is
    // parsed.
    next.SetPosition(5);
  EXPECT_TRUE(named.Parse(next));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(next.GetPosition(), 6);
  copy.Release();
}

TEST_F(RuleTest, SuccessIsParsedAgain) {
  int calls = 0;
  NamedRule named(&heap, "Named");
  named.AssignRule(ProbeRule(&calls, -1));
  for (int round = 1; round <= 2; ++round) {
    MatchContext context(&heap, nullptr, &memo);
    context.SetPosition(4);
    EXPECT_TRUE(named.Parse(context));
    EXPECT_EQ(context.GetPosition(), 5);
    // A second parse from the same state still runs the expression: the first one left a record of
    // the success, not yet an outcome that can be taken over.
    EXPECT_EQ(calls, round);
  }
  const RuleMemoEntry* entry = memo.Find(named.GetId(), 4);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->value.outcome);
}

// A rule that stores "AB" as a token of class 5, leaves "C" pending under
// class 6 and moves two characters on; on the parse numbered `nestedOnCall`
// it first parses `nested` one character further on, a key the memo has not
// seen, as a parse that takes another path would.
class TokenRule : public Rule {
 public:
  TokenRule(int* calls, const Rule* nested, int nestedOnCall)
      : Rule(NextId()), m_calls(calls), m_nested(nested), m_nestedOnCall(nestedOnCall) {}
  TokenRule(const TokenRule& other)
      : Rule(other.GetId()),
        m_calls(other.m_calls),
        m_nested(other.m_nested),
        m_nestedOnCall(other.m_nestedOnCall) {}
  std::uint64_t GetSize() const override { return sizeof(TokenRule); }
  Rule* CloneInto(void* storage) const override {
    return storage != nullptr ? new (storage) TokenRule(*this) : nullptr;
  }
  bool Parse(MatchContext& context) const override {
    if (context.HasFailed()) return false;
    // The counter goes up before the comparison and so starts at 1; a nestedOnCall of 0 turns the
    // nested parse off.
    if (++*m_calls == m_nestedOnCall) {
      // The nested rule works on a context made from the current one, so its moves do not disturb
      // the outer parse; its one lasting effect is what it puts in the memo.
      MatchContext probe(context.GetAllocator(), context);
      probe.SetPosition(context.GetPosition() + 1);
      m_nested->Parse(probe);
    }
    context.AssignTokenClass(5, false);
    context.AppendMatchedText(MatchTesting::Str("AB"));
    // Changing the class with "AB" pending stores it as a token of class 5. "C" has no such change
    // after it and stays pending under class 6.
    context.AssignTokenClass(6, false);
    context.AppendMatchedText(MatchTesting::Str("C"));
    // The piece count and the spare value are raised from what they were, so the result depends on
    // the starting state and not on the position alone.
    context.GetMatchInfo().SetItemCount(context.GetMatchInfo().itemCount + 1);
    context.SetSpareValue1(context.GetSpareValue1() + 3);
    context.SetPosition(context.GetPosition() + 2);
    return true;
  }
  void Accept(RuleVisitor& visitor) const override { visitor.Visit(*this); }

 private:
  int* m_calls;
  const Rule* m_nested;
  int m_nestedOnCall;
};

// Cuts each UTF-16 unit down to one char, which is right for the ASCII texts used here and would
// garble others.
std::string Ascii(const UniString& text) {
  std::string s;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    s.push_back(static_cast<char>(text.GetUnits()[i]));
  }
  return s;
}

// What a parse left in a context, to compare one parse with another.
struct Left {
  explicit Left(MatchContext& context) {
    position = context.GetPosition();
    tokenClass = context.GetTokenClass();
    spare = context.GetSpareValue1();
    items = context.GetMatchInfo().itemCount;
    // The pending text must be copied before TakeTokens, which stores it as a last token.
    pending = context.CopyMatchedText();
    // This changes the context, so a context can be captured once, after the parse under test is
    // done.
    const TokenEntryList& tokens = context.TakeTokens();
    for (std::uint64_t i = 0; i < tokens.Count(); ++i) {
      const CjkToken& t = *tokens.At(i).token.token;
      stored.push_back({t.GetTokenClass(), t.GetMatchInfo().length, t.GetMatchInfo().tokenStart,
                        Ascii(tokens.At(i).text)});
    }
  }
  struct Stored {
    std::int32_t tokenClass, length, start;
    std::string text;
    // Compares member by member, which lets whole vectors of stored tokens be compared with one
    // ==.
    bool operator==(const Stored&) const = default;
  };
  std::int32_t position, tokenClass, spare, items;
  UniString pending;
  std::vector<Stored> stored;
};

TEST_F(RuleTest, ASuccessParsedAgainFromTheSameStateIsTakenOverFromTheMemo) {
  int calls = 0;
  NamedRule named(&heap, "Named");
  named.AssignRule(TokenRule(&calls, nullptr, 0));
  std::vector<Left> results;
  for (int round = 1; round <= 4; ++round) {
    MatchContext context(&heap, nullptr, &memo);
    // Each round starts from a new context in the same state, position 4 and spare value 10, since
    // a remembered outcome applies to an equal state.
    context.SetPosition(4);
    context.SetSpareValue1(10);
    ASSERT_TRUE(named.Parse(context));
    results.emplace_back(context);
  }
  // The first parse records the success, the second its outcome; the later
  // ones take it and leave the context as a parse does.
  EXPECT_EQ(calls, 2);
  for (const Left& r : results) {
    EXPECT_EQ(r.position, 6);
    EXPECT_EQ(r.tokenClass, 6);
    EXPECT_EQ(r.spare, 13);
    EXPECT_EQ(r.items, 1);
    EXPECT_EQ(Ascii(r.pending), "C");
    EXPECT_EQ(r.stored, results[0].stored);
  }
  ASSERT_EQ(results[3].stored.size(), 2u);  // "AB", then the pending "C"
  // Class 5, length 2, start 4. The rule moves on after both texts are appended, so "C" has start
  // 4 too.
  EXPECT_EQ(results[3].stored[0], (Left::Stored{5, 2, 4, "AB"}));
  EXPECT_EQ(results[3].stored[1], (Left::Stored{6, 1, 4, "C"}));

  // From another state (another spare value, text already pending) the rule
  // is parsed.
  MatchContext other(&heap, nullptr, &memo);
  other.SetPosition(4);
  other.SetSpareValue1(20);
  EXPECT_TRUE(named.Parse(other));
  EXPECT_EQ(calls, 3);
  // A parse adds 3 to the 20 found here; the outcome remembered from the earlier state would have
  // left 13.
  EXPECT_EQ(other.GetSpareValue1(), 23);
  MatchContext pending(&heap, nullptr, &memo);
  pending.SetPosition(4);
  pending.SetSpareValue1(10);
  // The pending "X" makes this state differ from the remembered one in nothing else, and that is
  // enough to have the rule parsed.
  pending.AppendMatchedText(MatchTesting::Str("X"));
  EXPECT_TRUE(named.Parse(pending));
  EXPECT_EQ(calls, 4);
  const Left fromPending(pending);
  // The rule's first class change stores "X", its second stores "AB", and TakeTokens adds "C".
  ASSERT_EQ(fromPending.stored.size(), 3u);  // "X" stored before "AB"
  EXPECT_EQ(fromPending.stored[0].text, "X");
}

TEST_F(RuleTest, AParseAgainThatReachesNewMemoKeysIsNotTakenOver) {
  int calls = 0;
  int nestedCalls = 0;
  NamedRule nested(&heap, "Nested");
  nested.AssignRule(ProbeRule(&nestedCalls, -1));
  NamedRule named(&heap, "Named");
  // The second parse reaches a key of its own: its outcome may differ from
  // a parse that finds that key recorded, so the third is parsed as well and
  // only the fourth takes the third's outcome.
  named.AssignRule(TokenRule(&calls, &nested, 2));
  for (int round = 1; round <= 4; ++round) {
    MatchContext context(&heap, nullptr, &memo);
    context.SetPosition(4);
    ASSERT_TRUE(named.Parse(context));
    EXPECT_EQ(context.GetPosition(), 6);
  }
  // The nested rule ran in the second round alone, at position 5.
  EXPECT_EQ(nestedCalls, 1);
  // Rounds 1 to 3 parse the rule and round 4 does not.
  EXPECT_EQ(calls, 3);
}

TEST_F(RuleTest, MemoGrowsWithoutLosingEntriesAndClears) {
  RuleMemo small(&heap, 0);
  small.Grow();
  ASSERT_NE(small.GetTable(), nullptr);
  // Exponent 0 gives two primary slots, and half as many again for overflow make three.
  EXPECT_EQ(small.GetTable()->GetMask() + 1, 2u);
  EXPECT_EQ(small.GetTable()->GetSlotCount(), 3u);
  for (std::int32_t p = 0; p < 4; ++p) small.Record(7, p, RuleMemoValue{p % 2 == 0, p});
  EXPECT_GE(small.GetTable()->GetMask() + 1, 4u);
  EXPECT_GE(small.GetGrowthExponent(), 1u);

  // Many keys: every one is still found with its own value after the moves.
  for (std::int32_t p = 4; p < 5000; ++p) small.Record(7 + p % 3, p, RuleMemoValue{p % 2 == 0, p});
  small.Record(7, 0, RuleMemoValue{false, 99});  // an outcome is never overwritten
  EXPECT_EQ(small.GetTable()->GetEntryCount(), 5000u);
  for (std::int32_t p = 0; p < 5000; ++p) {
    // The first four positions were recorded under id 7 alone, so the look-up must not apply the p
    // % 3 rule to them.
    const RuleMemoEntry* e = small.Find(p < 4 ? 7 : 7 + p % 3, p);
    ASSERT_NE(e, nullptr) << p;
    // Position 0 still has to read true here, though the extra Record above offered false for it.
    EXPECT_EQ(e->value.outcome, p % 2 == 0) << p;
    EXPECT_EQ(e->value.recordedPosition, p) << p;
  }
  // Position 0 was recorded under id 7 and not under 8, so both parts of the key must match.
  EXPECT_EQ(small.Find(8, 0), nullptr);
  small.Clear();
  EXPECT_EQ(small.GetTable(), nullptr);
  // Clear takes the exponent back to its starting value of 0, so the next table starts small
  // again.
  EXPECT_EQ(small.GetGrowthExponent(), 0u);
  EXPECT_EQ(small.Find(7, 0), nullptr);
}

TEST_F(RuleTest, FirstGrowthOfAnInitialExponentZeroMemo) {
  RuleMemo small(&heap, 0);
  std::int32_t p = 0;
  // Record until the first table is replaced; that happens by the fourth.
  while (small.GetTable() == nullptr || small.GetTable()->GetMask() == 1u) {
    // Stops the test if four records did not replace the first table; without it the loop could
    // run on for ever.
    ASSERT_LT(p, 4);
    small.Record(1, p, RuleMemoValue{true, p});
    ++p;
  }
  EXPECT_EQ(small.GetTable()->GetMask() + 1, 4u);
  // Four primary slots and two for overflow.
  EXPECT_EQ(small.GetTable()->GetSlotCount(), 6u);
  EXPECT_EQ(small.GetGrowthExponent(), 1u);
  // The look-ups include the key whose record caused the growth as well as those moved from the
  // old table.
  for (std::int32_t q = 0; q < p; ++q) EXPECT_NE(small.Find(1, q), nullptr);
}

TEST_F(RuleTest, EmptyKeepsAFirstSizeTableAndForgetsItsEntries) {
  // A first-size table stays, with nothing found in it and every key free to
  // be recorded again (also a key that went into an overflow slot).
  for (std::int32_t p = 0; p < 600; ++p) memo.Record(3, p, RuleMemoValue{true, p});
  const RuleMemoTable* first = memo.GetTable();
  // Taken with the table filled, to be compared with the bytes in use after the second filling.
  const auto bytesOfOneText = heap.liveBytes;
  ASSERT_EQ(memo.GetGrowthExponent(), 10u);
  // Overflow slots start right behind the primary ones, so a higher next index shows that at least
  // one key collided and took one.
  ASSERT_GT(first->GetNextOverflowSlot(), first->GetMask() + 1);
  memo.Empty();
  EXPECT_EQ(memo.GetTable(), first);
  EXPECT_EQ(memo.GetEntryCount(), 0u);
  EXPECT_EQ(first->GetNextOverflowSlot(), first->GetMask() + 1);
  for (std::int32_t p = 0; p < 600; ++p) ASSERT_EQ(memo.Find(3, p), nullptr) << p;
  for (std::int32_t p = 0; p < 600; ++p) {
    // The second filling uses the opposite outcome and positions one higher, so an entry left from
    // the first would be noticed.
    const RuleMemoValue v = memo.Record(3, p, RuleMemoValue{false, p + 1});
    ASSERT_FALSE(v.outcome) << p;
    ASSERT_EQ(memo.Find(3, p)->value.recordedPosition, p + 1) << p;
  }
  // The second text's entries took the storage of the first's.
  EXPECT_EQ(heap.liveBytes, bytesOfOneText);
  // A grown table goes, as with Clear: the next text starts at the first size.
  for (std::int32_t p = 600; p < 3000; ++p) memo.Record(3, p, RuleMemoValue{true, p});
  ASSERT_GT(memo.GetGrowthExponent(), 10u);
  memo.Empty();
  EXPECT_EQ(memo.GetTable(), nullptr);
  // The exponent is back at the one the memo was made with, not at 0.
  EXPECT_EQ(memo.GetGrowthExponent(), 10u);
  EXPECT_EQ(memo.Find(3, 0), nullptr);
}

TEST_F(RuleTest, ScanStateSizedFirstTable) {
  memo.Grow();
  // Exponent 10 gives 2 to the power of 11, that is 2048 primary slots, and 1024 overflow slots
  // bring the total to 3072.
  EXPECT_EQ(memo.GetTable()->GetMask() + 1, 2048u);
  EXPECT_EQ(memo.GetTable()->GetSlotCount(), 3072u);
}

TEST(RuleStackTest, GrowsOneSlotAtATimeAndReleasesEverything) {
  RecordingAllocator heap;
  {
    RuleStack stack(&heap);
    RuleHandle h = RuleHandle::ConstructFromRule(&heap, NopRule(&heap));
    // Creating the handle allocated too; those sizes are dropped so that the list holds the
    // stack's own requests.
    heap.sizes.clear();
    for (std::uint64_t i = 0; i < 10; ++i) EXPECT_EQ(stack.Push(h), i);
    std::vector<std::uint64_t> expected;
    // Push n asks for an array of exactly n handles, because the stack adds one slot at a time and
    // this allocator does not extend blocks.
    for (std::uint64_t n = 1; n <= 10; ++n) expected.push_back(n * sizeof(RuleHandle));
    EXPECT_EQ(heap.sizes, expected);
    EXPECT_EQ(h.GetCount(), 11);
    h.Release();
    // Releasing h leaves the ten uses of the stack entries.
    EXPECT_EQ(stack.At(9).GetCount(), 10);
    // An index past the last entry gives an empty handle instead of reading beyond the array.
    EXPECT_TRUE(stack.At(10).IsEmpty());
  }
  EXPECT_EQ(heap.liveBytes, 0);
}

TEST(RuleStackTest, PushOfItsOwnHandleWhileGrowing) {
  CountingAllocator heap;
  {
    RuleStack stack(&heap);
    RuleHandle a = RuleHandle::ConstructFromRule(&heap, NopRule(&heap));
    RuleHandle b = RuleHandle::ConstructFromRule(&heap, NopRule(&heap));
    stack.Push(a);
    stack.Push(b);
    // From here on the stack is the sole holder of both nodes, so a lost use would free a node too
    // early.
    a.Release();
    b.Release();
    ASSERT_EQ(stack.GetCapacity(), 2u);
    const Rule* node = stack.At(0).node;
    // The stack is full, so the array that holds the argument is replaced during this push; the
    // handle has to be read before the old array is freed.
    EXPECT_EQ(stack.Push(stack.At(0)), 2u);
    EXPECT_EQ(stack.At(2).node, node);
    // Entries 0 and 2 share one counter, so the node is freed once, with the last of the two.
    EXPECT_EQ(stack.At(2).count, stack.At(0).count);
    EXPECT_EQ(stack.At(0).GetCount(), 2);
    EXPECT_EQ(stack.At(1).GetCount(), 1);
  }
  EXPECT_EQ(heap.liveBytes, 0);
}

TEST(RuleStackTest, RefusedGrowthOnAssignKeepsTheStack) {
  CountingAllocator nodes;
  {
    // The budget covers an array of one handle, which the single push uses up. The nodes come from
    // another allocator, so nothing but the stack's growth can be refused.
    ZBRL::HeapManager tight(sizeof(RuleHandle), "One slot");
    RuleStack target(&tight);
    RuleStack wider(&nodes);
    RuleHandle kept = RuleHandle::ConstructFromRule(&nodes, NopRule(&nodes));
    RuleHandle other = RuleHandle::ConstructFromRule(&nodes, NopRule(&nodes));
    target.Push(kept);
    for (int i = 0; i < 3; ++i) wider.Push(other);
    // Three entries need a larger array, and the request fails before the target has given
    // anything up.
    EXPECT_THROW(target.Assign(wider), ZBRL::Exception::OutOfMemoryException);
    ASSERT_EQ(target.GetCount(), 1u);
    EXPECT_EQ(target.At(0).node, kept.node);
    EXPECT_EQ(kept.GetCount(), 2);
    // The test's own handle and three entries in wider; the failed assignment kept no use of its
    // own.
    EXPECT_EQ(other.GetCount(), 4);
    kept.Release();
    other.Release();
  }
  EXPECT_EQ(nodes.liveBytes, 0);
}

}  // namespace
}  // namespace QV
