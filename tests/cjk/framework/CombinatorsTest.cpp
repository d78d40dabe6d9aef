// Tests of the combinator rules and their operator functions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cjk/framework/Combinators.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleMemo.h"
#include "support/MatchTestSupport.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;
using MatchTesting::Str;

// A leaf matching one given letter as leaves do: start, item, length, end and
// text on success; position + 1 and the failure flag on failure.
class LetterRule : public Rule {
 public:
  explicit LetterRule(char letter) : Rule(NextId()), m_letter(letter) {}
  // A copy takes over the id instead of drawing a new one, so a clone can still be recognised by
  // GetId after it has moved into another block. The operator and clone tests compare ids on that
  // basis.
  LetterRule(const LetterRule& other) : Rule(other.GetId()), m_letter(other.m_letter) {}
  std::uint64_t GetSize() const override { return sizeof(LetterRule); }
  // The caller supplies at least GetSize() bytes and later runs the destructor itself, because the
  // object is built in place. Null storage yields null and constructs nothing.
  Rule* CloneInto(void* storage) const override {
    return storage != nullptr ? new (storage) LetterRule(*this) : nullptr;
  }
  // A context that already carries the failure flag is handed back untouched. Otherwise both
  // outcomes move the position by one, so a table entry shows by its position whether a combinator
  // restored the context after its operand failed.
  bool Parse(MatchContext& context) const override {
    if (context.HasFailed()) return false;
    const std::int32_t p = context.GetPosition();
    // The length is compared first, so CodePointAt is not asked for a character past the end. At
    // the end of the text the rule fails like any mismatch and still moves on: on an empty text
    // the position becomes 1.
    if (p < static_cast<std::int32_t>(context.GetText()->GetCharLength()) &&
        context.GetText()->CodePointAt(p) == static_cast<std::uint32_t>(m_letter)) {
      context.NoteMatchStart(p);
      context.CountMatchedItem();
      context.AddMatchedLength(1);
      const char text[2] = {m_letter, '\0'};
      context.AppendMatchedText(Str(text));
      context.SetPosition(p + 1);
      context.SetMatchEnd(p + 1);
      return true;
    }
    context.SetPosition(p + 1);
    context.SetFailed(true);
    return false;
  }
  void Accept(RuleVisitor& visitor) const override { visitor.Visit(*this); }

 private:
  char m_letter;
};

// Narrows each code point to one char, which keeps the value only for ASCII. The inputs whose
// results pass through here hold nothing else; the surrogate test compares UTF-16 units instead.
std::string Ascii(const UniString& s) {
  std::string out;
  for (std::uint32_t i = 0; i < s.GetCharLength(); ++i) {
    out.push_back(static_cast<char>(s.CodePointAt(static_cast<std::int32_t>(i))));
  }
  return out;
}

// Gives each test a counting heap, a memo drawing on it and three letter rules. Rules built in a
// test body are destroyed before TearDown runs, so a block still live there points to a rule or
// operand that was not given back. Handles have to be released by hand for the count to reach
// zero.
class CombinatorsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The memo may still hold blocks from the same heap, so it is emptied before the live bytes
    // are compared with zero.
    memo.Clear();
    EXPECT_EQ(heap.liveBytes, 0) << "blocks leaked";
  }

  // The return value and the failure flag are kept apart because they can disagree: a sequence
  // whose right side fails returns false with the flag clear, while a failed repetition returns
  // false with the flag set.
  struct Outcome {
    bool result;
    std::int32_t position;
    std::string matched;
    bool failed;
  };

  // Parses `text` from `start`, after `prefix` was already matched there.
  Outcome Run(const Rule& rule, const char* text, std::int32_t start = 0,
              const char* prefix = "") {
    // The context works on a pointer to this string, so the string is declared first and outlives
    // it. The outcome copies the matched text into a std::string before both are destroyed.
    const UniString input = Str(text);
    MatchContext context(&heap, &input, &memo);
    context.SetPosition(start);
    context.AppendMatchedText(Str(prefix));
    const bool result = rule.Parse(context);
    return {result, context.GetPosition(), Ascii(context.GetMatchedText()), context.HasFailed()};
  }

  // Declared before the memo, because members are destroyed in reverse order and the memo needs
  // its allocator until its own end.
  CountingAllocator heap;
  RuleMemo memo{&heap, 10};
  LetterRule a{'A'};
  LetterRule b{'B'};
  LetterRule c{'C'};
};

TEST_F(CombinatorsTest, ParseResultsPositionsAndText) {
  AndMatch ab(&heap, a, b);
  AndMatch ac(&heap, a, c);
  OrMatch aOrB(&heap, a, b);
  ExOrMatch aElseB(&heap, a, b);
  DiffMatch abButNotA(&heap, ab, a);
  DiffMatch abButNotAb(&heap, ab, ab);
  DiffMatch aButNotB(&heap, a, b);
  NotMatch notA(&heap, a);
  OptMatch optA(&heap, a);
  LookaheadMatch aAhead(&heap, a);
  SkipMatch skipA(&heap, a);
  // With false the rule repeats its operand as often as it matches; with true, as in findAc below,
  // it tries the operand at one position after another and stops at the first match.
  RepeatMatch manyA(&heap, a, false);
  RuleHandle ah = RuleHandle::ConstructFromRule(&heap, ac);
  RepeatMatch findAc(&heap, ah, true);
  // The handle is given up before findAc is ever run, so the repetition must have its own hold on
  // the operand.
  ah.Release();
  // An operand that succeeds without moving. A repetition that ended only when its operand failed
  // would loop on it forever, so the expected result is success at position 0.
  NopRule nop(&heap);
  RepeatMatch manyNothing(&heap, nop, false);

  // The table refers to the rules and does not copy them, so they must outlive it. As a traced
  // entry, findAc on "AABAC" fails at 0 (A, A), at 1 (A, B) and at 2 (B), then matches at 3, which
  // leaves position 5 and the text "AC".
  const struct Case {
    const char* name;
    const Rule& rule;
    const char* text;
    Outcome expected;
  } cases[] = {
      {"and: both", ab, "ABC", {true, 2, "AB", false}},
      {"and: right fails, restored", ac, "ABC", {false, 0, "", false}},
      {"or: left then right", aOrB, "AB", {true, 2, "AB", false}},
      {"or: right alone", aOrB, "B", {true, 1, "B", false}},
      {"or: left alone", aOrB, "AC", {true, 1, "A", false}},
      {"or: neither, restored", aOrB, "C", {false, 0, "", false}},
      {"exor: right", aElseB, "BA", {true, 1, "B", false}},
      {"exor: neither", aElseB, "CA", {false, 0, "", false}},
      {"diff: shorter right keeps left", abButNotA, "AB", {true, 2, "AB", false}},
      {"diff: equal right, restored", abButNotAb, "AB", {false, 0, "", false}},
      {"diff: right fails", aButNotB, "A", {true, 1, "A", false}},
      {"diff: left fails, not restored", aButNotB, "C", {false, 1, "", true}},
      {"not: one other character", notA, "BA", {true, 1, "B", false}},
      {"not: operand matches", notA, "AB", {false, 0, "", true}},
      {"not: end of input", notA, "", {true, 0, "", false}},
      {"opt: absent", optA, "B", {true, 0, "", false}},
      {"opt: present", optA, "AB", {true, 1, "A", false}},
      {"lookahead: consumes nothing", aAhead, "A", {true, 0, "", false}},
      {"lookahead: fails", aAhead, "B", {false, 1, "", true}},
      {"skip: no text", skipA, "AB", {true, 1, "", false}},
      {"skip: fails", skipA, "B", {false, 1, "", true}},
      {"repeat: all", manyA, "AAAB", {true, 3, "AAA", false}},
      {"repeat: none", manyA, "B", {false, 0, "", true}},
      {"repeat: operand does not move", manyNothing, "B", {true, 0, "", false}},
      {"until first match: three further on", findAc, "BBBAC", {true, 5, "AC", false}},
      {"until first match: past an A", findAc, "AABAC", {true, 5, "AC", false}},
      {"until first match: none", findAc, "ABAB", {false, 0, "", true}},
  };
  for (const Case& k : cases) {
    // Every entry gets a fresh context, so neither a position nor a failure flag carries over from
    // the entry before.
    const Outcome got = Run(k.rule, k.text);
    EXPECT_EQ(got.result, k.expected.result) << k.name;
    EXPECT_EQ(got.position, k.expected.position) << k.name;
    EXPECT_EQ(got.matched, k.expected.matched) << k.name;
    EXPECT_EQ(got.failed, k.expected.failed) << k.name;
  }
}

TEST_F(CombinatorsTest, RestoresKeepTextMatchedBefore) {
  AndMatch ac(&heap, a, c);
  RepeatMatch findAc(&heap, ac, true);
  // A failing sequence restores the text matched before it.
  const Outcome sequence = Run(ac, "XAB", 1, "X");
  EXPECT_FALSE(sequence.result);
  EXPECT_EQ(sequence.position, 1);
  EXPECT_EQ(sequence.matched, "X");
  // A search forward keeps only the text of the successful attempt.
  const Outcome found = Run(findAc, "XBBAC", 1, "X");
  EXPECT_TRUE(found.result);
  EXPECT_EQ(found.matched, "AC");
  // Reaching the end without a match restores the starting context.
  const Outcome missed = Run(findAc, "XBB", 1, "X");
  EXPECT_FALSE(missed.result);
  EXPECT_EQ(missed.position, 1);
  EXPECT_EQ(missed.matched, "X");
  EXPECT_TRUE(missed.failed);
}

// Stored tokens are part of the state a branch must undo, next to position and text. The rules
// below build a branch that has already stored one when it fails, so a restore that covered only
// the text would leave "5:A" behind.
TEST_F(CombinatorsTest, RestoresDropTheTokensABranchStoredAndADifferenceKeepsItsLeft) {
  // "A" stored as a token of class 5; a token of class 6 begun.
  AssignResult begin5(&heap, 5, false);
  AssignResult begin6(&heap, 6, false);
  AndMatch startA(&heap, begin5, a);
  // Beginning class 6 closes the running class 5 token, so "A" moves from the pending text into
  // the token list at this point.
  AndMatch tokenA(&heap, startA, begin6);
  AndMatch tokenAThenC(&heap, tokenA, c);
  AndMatch tokenAThenB(&heap, tokenA, b);
  OptMatch maybeTokenAThenC(&heap, tokenAThenC);
  DiffMatch tokenABButNotC(&heap, tokenAThenB, c);
  RepeatMatch tokensA(&heap, tokenA, false);

  // The tokens a parse leaves, pending text last, as "class:text".
  const auto tokens = [this](const Rule& rule, const char* text) {
    const UniString input = Str(text);
    MatchContext context(&heap, &input, &memo);
    rule.Parse(context);
    std::vector<std::string> out;
    const TokenEntryList& list = context.TakeTokens();
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      out.push_back(std::to_string(list.At(i).token.token->GetTokenClass()) + ":" +
                    Ascii(list.At(i).text));
    }
    return out;
  };
  using V = std::vector<std::string>;
  // The extra parentheses keep the preprocessor from splitting the macro arguments at the comma
  // inside the braces.
  EXPECT_EQ(tokens(tokenAThenB, "AB"), (V{"5:A", "6:B"}));
  EXPECT_EQ(tokens(tokenAThenC, "AB"), V{});  // the failed sequence drops "A"
  EXPECT_EQ(tokens(maybeTokenAThenC, "AB"), V{});
  // The right side fails after the left was restored away: the left's
  // tokens come back.
  EXPECT_EQ(tokens(tokenABButNotC, "AB"), (V{"5:A", "6:B"}));
  // The third round begins class 5 and fails on B, so it is undone. The class 6 begun at the end
  // of the second round has no text and yields no token.
  EXPECT_EQ(tokens(tokensA, "AAB"), (V{"5:A", "5:A"}));
}

TEST_F(CombinatorsTest, AChainThatFailsLateUnderEachBacktrackingRuleLeavesNoTrace) {
  // (begin 5, A, begin 6, B) then C: on "ABD" the chain has matched "AB" and
  // stored "A" as a token when C fails. Its links take no snapshot of their
  // own under a combinator that restores; what follows must see the state
  // from before the chain: position, the text matched before ("X"), no
  // token, no failure.
  AssignResult begin5(&heap, 5, false);
  AssignResult begin6(&heap, 6, false);
  AndMatch startA(&heap, begin5, a);
  AndMatch tokenA(&heap, startA, begin6);
  AndMatch tokenAB(&heap, tokenA, b);
  AndMatch chain(&heap, tokenAB, c);       // left-nested
  AndMatch rightNested(&heap, a, tokenAB);  // A, then (begin 5, A, ...): fails at the second A
  NamedRule named(&heap, "Chain");
  named.AssignRule(chain);
  ExOrMatch chainElseA(&heap, chain, a);
  ExOrMatch namedElseA(&heap, named, a);
  ExOrMatch rightNestedElseA(&heap, rightNested, a);
  OrMatch chainOrA(&heap, chain, a);
  OptMatch maybeChain(&heap, chain);
  NotMatch notChain(&heap, chain);
  // A failing lookahead ends one place past its own start, not where the chain gave up: started at
  // 1, it is expected at 2, although the chain had read as far as the D at 3.
  LookaheadMatch chainAhead(&heap, chain);
  AndMatch chainThenA(&heap, maybeChain, a);
  RepeatMatch chains(&heap, tokenAB, false);
  // Chains of alternatives, nested either way, share one snapshot.
  ExOrMatch chainElseB(&heap, chain, b);
  ExOrMatch leftNested(&heap, chainElseB, a);
  ExOrMatch bElseA(&heap, b, a);
  ExOrMatch chainElseBOrA(&heap, chain, bElseA);
  ExOrMatch noAlternative(&heap, chainElseB, c);

  // The tokens column counts stored entries only. Text that is still pending shows up in the
  // matched column instead.
  const struct Case {
    const char* name;
    const Rule& rule;
    const char* text;
    bool result;
    std::int32_t position;
    const char* matched;
    std::uint64_t tokens;
  } cases[] = {
      {"first of two", chainElseA, "XABD", true, 2, "XA", 0},
      {"alternatives nested left", leftNested, "XABD", true, 2, "XA", 0},
      {"alternatives nested right", chainElseBOrA, "XABD", true, 2, "XA", 0},
      {"no alternative", noAlternative, "XABD", false, 1, "X", 0},
      {"named chain", namedElseA, "XABD", true, 2, "XA", 0},
      {"right-nested", rightNestedElseA, "XABD", true, 2, "XA", 0},
      {"left or right", chainOrA, "XABD", true, 2, "XA", 0},
      {"optional", maybeChain, "XABD", true, 1, "X", 0},
      {"optional then A", chainThenA, "XABD", true, 2, "XA", 0},
      {"negation", notChain, "XABD", true, 2, "XA", 0},
      {"lookahead", chainAhead, "XABD", false, 2, "X", 0},
      // Two whole repetitions stand: "X", "A", "B", "A" stored, "B" pending;
      // the third, which failed at the end, left nothing.
      {"repetition", chains, "XABABA", true, 5, "B", 4},
  };
  for (const Case& k : cases) {
    const UniString input = Str(k.text);
    MatchContext context(&heap, &input, &memo);
    context.SetPosition(1);
    // This prefix makes the restore visible: begin 5 stores the pending "X" as a token and empties
    // the text. An expected "XA" with no token therefore means that "X" was taken back out of the
    // list before A was added.
    context.AppendMatchedText(Str("X"));
    EXPECT_EQ(k.rule.Parse(context), k.result) << k.name;
    EXPECT_EQ(context.GetPosition(), k.position) << k.name;
    EXPECT_EQ(Ascii(context.GetMatchedText()), k.matched) << k.name;
    EXPECT_EQ(context.GetTokenList().Count(), k.tokens) << k.name;
    // The memo is shared by the whole fixture, so it is emptied to let the next rule and text
    // start without remembered results.
    memo.Clear();
  }
}

TEST_F(CombinatorsTest, MaxWordUntilTakesUpToTheStopWithinTheLimit) {
  NotMatch notC(&heap, c);
  // The operand is the step to repeat, 3 the most characters taken, and true skips leading white
  // space without counting it. On "  ABAC" two spaces are passed and A, B, A taken, ending at 5.
  // On "  ABBAC" a fourth character would fit, so the rule fails at 3, one past the start of the
  // word.
  const ExtractMaxWordUntil upToC(&heap, notC, 3, true);
  const ExtractMaxWordUntil upToCKeepingSpaces(&heap, notC, 3, false);
  // The operand is a temporary that dies at the end of this statement, so the rule has to keep its
  // own hold on it. In "ABABAC" the last A is left alone, since A followed by C is no whole step.
  const ExtractMaxWordUntil pairs(&heap, AndMatch(&heap, a, b), 4, false);
  const struct Case {
    const char* name;
    const Rule& rule;
    const char* text;
    Outcome expected;
  } cases[] = {
      {"exactly the maximum", upToC, "  ABAC", {true, 5, "XABA", false}},
      {"one more: text before restored", upToC, "  ABBAC", {false, 3, "X", true}},
      {"to the end of the text", upToC, "AB", {true, 2, "XAB", false}},
      {"stop at once", upToC, "CA", {false, 1, "X", true}},
      {"white space kept", upToCKeepingSpaces, " AC", {true, 2, "X A", false}},
      {"whole steps only", pairs, "ABABAC", {true, 4, "XABAB", false}},
  };
  for (const Case& k : cases) {
    const Outcome got = Run(k.rule, k.text, 0, "X");
    EXPECT_EQ(got.result, k.expected.result) << k.name;
    EXPECT_EQ(got.position, k.expected.position) << k.name;
    EXPECT_EQ(got.matched, k.expected.matched) << k.name;
    EXPECT_EQ(got.failed, k.expected.failed) << k.name;
  }
}

// Each combinator has to look at the flag before it asks its operand. The letter rules return
// false at once while the flag is set, and a negation or an option that took this for a mismatch
// would report success.
TEST_F(CombinatorsTest, NothingChangesWhileTheFailureFlagIsSet) {
  AndMatch ab(&heap, a, b);
  OrMatch aOrB(&heap, a, b);
  ExOrMatch aElseB(&heap, a, b);
  DiffMatch aButNotB(&heap, a, b);
  NotMatch notA(&heap, a);
  OptMatch optA(&heap, a);
  LookaheadMatch aAhead(&heap, a);
  SkipMatch skipA(&heap, a);
  RepeatMatch manyA(&heap, a, false);
  RepeatMatch findA(&heap, a, true);
  const UniString input = Str("AB");
  for (const Rule* rule : std::vector<const Rule*>{&ab, &aOrB, &aElseB, &aButNotB, &notA, &optA,
                                                   &aAhead, &skipA, &manyA, &findA}) {
    MatchContext context(&heap, &input, &memo);
    context.SetFailed(true);
    EXPECT_FALSE(rule->Parse(context));
    EXPECT_EQ(context.GetPosition(), 0);
    EXPECT_TRUE(context.GetMatchedText().IsEmpty());
    EXPECT_TRUE(context.HasFailed());
  }
}

// Each letter counts one item, so "AB" brings the count from 0 to the limit of 2, and the weight
// changes from 3 to the limit weight 1. Only the text and the bounds are discarded; length and
// item count must survive the skip.
TEST_F(CombinatorsTest, SkipKeepsLengthAndItemCountAndAppliesTheItemLimit) {
  AndMatch ab(&heap, a, b);
  SkipMatch skipAb(&heap, ab);
  const UniString input = Str("ABC");
  MatchContext context(&heap, &input, &memo);
  context.GetMatchInfo().MatchingWeight = 3;
  context.GetMatchInfo().weightAtLimit = 1;
  context.GetMatchInfo().itemLimit = 2;
  ASSERT_TRUE(skipAb.Parse(context));
  EXPECT_EQ(context.GetPosition(), 2);
  EXPECT_TRUE(context.GetMatchedText().IsEmpty());
  EXPECT_EQ(context.GetMatchInfo().matchedLength, 2);
  EXPECT_EQ(context.GetMatchInfo().itemCount, 2);
  EXPECT_EQ(context.GetMatchInfo().MatchingWeight, 1);
  // The operand's start and end are dropped.
  EXPECT_EQ(context.GetMatchInfo().start, -1);
  EXPECT_EQ(context.GetMatchInfo().end, -1);
}

// These nodes come from the default allocator, so the leak check in TearDown does not see them and
// every handle must be released here.
TEST_F(CombinatorsTest, OperatorFunctionsBuildOnTheDefaultAllocatorAndShareOperands) {
  RuleHandle ab = MakeAndMatch_RuleRule(a, b);
  ASSERT_FALSE(ab.IsEmpty());
  EXPECT_EQ(ab.allocator, ZBRL::GetDefaultAllocator());
  EXPECT_EQ(ab.GetCount(), 1);
  EXPECT_EQ(ab.nodeSize, sizeof(AndMatch));
  // Ids are compared because they stay the same in a copied operand, whereas its address does not.
  EXPECT_EQ(ab.node->GetLeft()->GetId(), a.GetId());
  EXPECT_EQ(ab.node->GetRight()->GetId(), b.GetId());

  // The handle operand's node is cloned, not shared.
  RuleHandle opt = MakeOptMatch(ab);
  EXPECT_EQ(ab.GetCount(), 1);
  EXPECT_NE(opt.node->GetLeft(), ab.node);
  EXPECT_EQ(opt.node->GetLeft()->GetId(), ab.node->GetId());
  RuleHandle either = MakeExOrMatch_HandleRule(ab, c);
  ab.Release();
  // The handle ab was released above, so this parse works only if the optional rule keeps the
  // sequence alive by itself. On "AC" below, A matches, B fails, and the option goes back to 0.
  EXPECT_EQ(Run(*opt.node, "AB").matched, "AB");
  EXPECT_EQ(Run(*opt.node, "AC").position, 0);
  opt.Release();
  EXPECT_EQ(Run(*either.node, "AB").matched, "AB");
  EXPECT_EQ(Run(*either.node, "C").matched, "C");
  either.Release();
}

TEST_F(CombinatorsTest, CloneSharesOperandsThatOutliveTheOriginal) {
  RuleHandle original = RuleHandle::ConstructFromRule(&heap, AndMatch(&heap, a, b));
  const Rule* left = original.node->GetLeft();
  // CloneInto does not allocate, so the block must have the size the node itself reports.
  void* storage = heap.Allocate(original.node->GetSize());
  Rule* clone = original.node->CloneInto(storage);
  EXPECT_EQ(clone->GetId(), original.node->GetId());
  EXPECT_EQ(clone->GetLeft(), left);
  EXPECT_EQ(original.node->CloneInto(nullptr), nullptr);
  // Releasing the original drops its hold on the operands. The clone shares them by address, so it
  // can parse afterwards only if cloning took a hold of its own.
  original.Release();
  EXPECT_EQ(Run(*clone, "AB").matched, "AB");
  // The clone was built in place, so its destructor is called explicitly to let go of the operands
  // before the raw block is freed. The size passed to Free has to match the one allocated.
  clone->~Rule();
  heap.Free(storage, sizeof(AndMatch));
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// One character taken where the operand does not match is copied unit for
// unit: a lone surrogate beside it, a pair or a lone one alone stays in the
// matched text, which then holds exactly the units consumed.
TEST_F(CombinatorsTest, NotMatchCopiesTheCharacterWithItsLoneSurrogates) {
  NotMatch notA(&heap, a);
  // The literals are split because a hexadecimal escape runs on through every hex digit that
  // follows, and A is one. Each text ends in the A at which the operand would match, after one
  // character of one or two units.
  const std::u16string texts[] = {u"B\xDC00" u"A", u"\xD800" u"A", u"\U0002000B" u"A",
                                  u"B" u"A"};
  for (const std::u16string& t : texts) {
    const UniString input = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, t.data(), static_cast<std::uint32_t>(t.size()));
    MatchContext context(&heap, &input, &memo);
    ASSERT_TRUE(notA.Parse(context));
    EXPECT_EQ(context.GetPosition(), 1);
    const UniString& m = context.GetMatchedText();
    // Everything but the final A: two units for B with its lone surrogate and for the pair, one
    // for each of the others. All four count as a single character, so position and character
    // length stay 1 while the unit count varies.
    const std::u16string consumed = t.substr(0, t.size() - 1);
    EXPECT_EQ(std::u16string(m.GetUnits(), m.GetUnitLength()), consumed);
    EXPECT_EQ(m.GetCharLength(), 1u);
  }
}

}  // namespace
}  // namespace QV
