// Tests of the token predicates: collecting a class's occurrences, the
// wanted line, Not at the end of the list, the runner's quick refusal, the
// class matchers of Japanese and Hong Kong combinations, and handles that
// leave nothing allocated.

#include "cjk/machine/TokenPredicates.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddTokens;

class TokenPredicatesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    tokens.Clear();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  // Runs `matcher` from position 0 over the tokens, wanting `line`; the
  // matcher is released.
  bool Run(PredicateHandle matcher, std::int32_t line = -1, std::int32_t* end = nullptr) {
    EvaluationState state(&tokens, &heap);
    state.wantedGroup = line;
    const bool found = PredicateRunner(&tokens, state).Run(*matcher.node);
    if (end != nullptr) *end = state.position;
    matcher.Release();
    return found;
  }
  static void Combination(ZBRL::TokenClassList& list, std::initializer_list<std::int32_t> classes,
                          std::uint8_t firstFlag = 0) {
    for (std::int32_t c : classes) {
      ZBRL::TokenClassEntry e{static_cast<std::uint32_t>(c), 0, 0};
      if (list.Count() == 0) e.suffixFlag = firstFlag;
      list.Append(&e);
    }
  }

  ZBRL::HeapManager heap{1u << 20, "Predicates"};
  ParseItemList tokens{&heap, &heap};
};

TEST_F(TokenPredicatesTest, CollectModeTakesTheNearestOccurrenceFirst) {
  AddTokens(tokens, {{TOKEN_CLASS_REST, 0}, {TOKEN_CLASS_REST, 0}, {TOKEN_CLASS_DDLO, 0},
                     {TOKEN_CLASS_REST, 0}, {TOKEN_CLASS_REST, 0}, {TOKEN_CLASS_DDLO, 0},
                     {TOKEN_CLASS_REST, 0}, {TOKEN_CLASS_DDLO, 0}});
  TokenClassPredicate ddlo(TOKEN_CLASS_DDLO);
  EvaluationState state(&tokens, &heap);
  state.position = 3;
  ASSERT_TRUE(ddlo.Evaluate(state));
  EXPECT_EQ(state.position, 6);  // took 5 and consumed it
  ASSERT_EQ(state.alternatives.Count(), 1u);
  EXPECT_EQ(state.alternatives[0], 7);
  EXPECT_TRUE(state.located);
  // Located: only the token at the position counts.
  state.position = 7;
  EXPECT_TRUE(ddlo.Evaluate(state));
  EXPECT_EQ(state.position, 8);
  EXPECT_FALSE(ddlo.Evaluate(state));  // at the end of the list
}

TEST_F(TokenPredicatesTest, WantedLineAndTheEndOfTheList) {
  AddTokens(tokens, {{TOKEN_CLASS_STREET, 1}, {TOKEN_CLASS_HNO, 1}, {TOKEN_CLASS_STREET, 0}});
  EXPECT_TRUE(Run(MakeClassPredicate(&heap, TOKEN_CLASS_STREET), 0));
  EXPECT_FALSE(Run(MakeClassPredicate(&heap, TOKEN_CLASS_HNO), 0));  // line 1 only
  EXPECT_TRUE(Run(MakeClassPredicate(&heap, TOKEN_CLASS_HNO), 1));
  // A class absent from the list: refused before any attempt.
  std::int32_t end = -5;
  EXPECT_FALSE(Run(MakeClassPredicate(&heap, TOKEN_CLASS_PC), -1, &end));
  EXPECT_EQ(end, 0);
  // Not(REST) holds at the end of the list and steps past it.
  PredicateHandle rest = MakeClassPredicate(&heap, TOKEN_CLASS_REST);
  PredicateHandle notRest = MakeNot(rest);
  rest.Release();
  EvaluationState state(&tokens, &heap);
  state.position = 3;
  state.located = 1;
  EXPECT_TRUE(notRest.node->Evaluate(state));
  EXPECT_EQ(state.position, 4);
  notRest.Release();
}

TEST_F(TokenPredicatesTest, JapaneseCombinationsOfStreetAndHouseNumber) {
  struct Case {
    std::initializer_list<std::int32_t> tokenClasses;
    bool matches;
  };
  ZBRL::TokenClassList c(&heap, 1);
  Combination(c, {TOKEN_CLASS_STREET, TOKEN_CLASS_HNO, TOKEN_CLASS_REST});
  for (const Case& k : {
           Case{{TOKEN_CLASS_STREET, TOKEN_CLASS_HNO}, true},
           Case{{TOKEN_CLASS_STREET, TOKEN_CLASS_NR2, TOKEN_CLASS_NR1}, true},
           Case{{TOKEN_CLASS_STREET, TOKEN_CLASS_NR3}, true},
           Case{{TOKEN_CLASS_STREET, TOKEN_CLASS_HNO, TOKEN_CLASS_REST}, false},  // REST follows
           Case{{TOKEN_CLASS_HNO, TOKEN_CLASS_STREET}, false},
           Case{{TOKEN_CLASS_PV, TOKEN_CLASS_STREET, TOKEN_CLASS_NR1}, true},
       }) {
    tokens.Clear();
    for (std::int32_t t : k.tokenClasses) AddTokens(tokens, {{t, 0}});
    EXPECT_EQ(Run(BuildCombinationMatcher(&heap, 110, c)), k.matches)
        << "tokens " << k.tokenClasses.size() << " first " << *k.tokenClasses.begin();
  }
  // Its first flag set: a REST token may follow.
  tokens.Clear();
  AddTokens(tokens, {{TOKEN_CLASS_STREET, 0}, {TOKEN_CLASS_HNO, 0}, {TOKEN_CLASS_REST, 0}});
  ZBRL::TokenClassList flagged(&heap, 1);
  Combination(flagged, {TOKEN_CLASS_STREET, TOKEN_CLASS_HNO, TOKEN_CLASS_REST}, 1);
  EXPECT_TRUE(Run(BuildCombinationMatcher(&heap, 110, flagged)));
}

TEST_F(TokenPredicatesTest, CountryFormsOfTheClassMatchers) {
  // Hong Kong: a province matches PV2 too; Japan does not.
  AddTokens(tokens, {{TOKEN_CLASS_PV2, 0}});
  EXPECT_TRUE(Run(BuildClassMatcher(&heap, 93, TOKEN_CLASS_PV, 0, 0)));
  EXPECT_FALSE(Run(BuildClassMatcher(&heap, 110, TOKEN_CLASS_PV, 0, 0)));
  // Other countries and classes without a matcher of their own: REST.
  tokens.Clear();
  AddTokens(tokens, {{TOKEN_CLASS_REST, 0}});
  EXPECT_TRUE(Run(BuildClassMatcher(&heap, 42, TOKEN_CLASS_STREET, 0, 0)));
  EXPECT_TRUE(Run(BuildClassMatcher(&heap, 110, TOKEN_CLASS_CITY, 0, 0)));
  EXPECT_TRUE(Run(BuildClassMatcher(&heap, 110, 77, 0, 0)));
  // The delivery form: a box description with its number.
  tokens.Clear();
  AddTokens(tokens, {{TOKEN_CLASS_POBOX_DESC, 0}, {TOKEN_CLASS_POBOX_NO, 0}});
  EXPECT_TRUE(Run(BuildClassMatcher(&heap, 110, TOKEN_CLASS_DEL_SERVICE, 0, 0)));
  tokens.Clear();
  AddTokens(tokens, {{TOKEN_CLASS_POBOX_DESC, 0}});
  EXPECT_FALSE(Run(BuildClassMatcher(&heap, 93, TOKEN_CLASS_POBOX_DESC, 0, 0)));
}

TEST_F(TokenPredicatesTest, SharedHandlesFreeTheirNodeOnTheLastRelease) {
  PredicateHandle a = MakeClassPredicate(&heap, TOKEN_CLASS_PC);
  PredicateHandle b = a.Share();
  EXPECT_EQ(*a.count, 2);
  PredicateHandle both = MakeAnd(a, b);
  EXPECT_EQ(*a.count, 4);  // the And node holds both operands
  a.Release();
  EXPECT_EQ(a.node, nullptr);
  b.Release();
  PredicateHandle c;
  c.Assign(both);
  EXPECT_EQ(*both.count, 2);
  both.Release();
  c.Release();
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// The class matchers on a sequence: the first finds the earliest token of
// its class and leaves the later ones as alternatives, the next must match
// right after it; a wanted line other than the token's refuses it; a
// search of a class pair slides to the pair or refuses without trying.
TEST_F(TokenPredicatesTest, ClassMatchersInSequenceAndPairSearches) {
  AddTokens(tokens, {{TOKEN_CLASS_LO, 0}, {TOKEN_CLASS_DDLO, 0}, {TOKEN_CLASS_NR1, 0},
                     {TOKEN_CLASS_DDLO, 0}, {TOKEN_CLASS_NR1, 0}});
  TokenClassPredicate ddlo(TOKEN_CLASS_DDLO);
  TokenClassPredicate nr1(TOKEN_CLASS_NR1);
  {
    EvaluationState state(&tokens, &heap);
    ASSERT_TRUE(ddlo.Evaluate(state));
    EXPECT_TRUE(state.located);
    ASSERT_EQ(state.alternatives.Count(), 1u);
    EXPECT_EQ(state.alternatives[0], 3);
    EXPECT_EQ(state.position, 2);
    ASSERT_TRUE(nr1.Evaluate(state));
    EXPECT_EQ(state.position, 3);
    state.position = 2;  // located on an NR1: DDLO does not match there
    EXPECT_FALSE(ddlo.Evaluate(state));
    EXPECT_EQ(state.position, 2);
  }
  {
    EvaluationState state(&tokens, &heap);
    state.wantedGroup = 1;  // every token is on line 0
    EXPECT_FALSE(ddlo.CanMatch(state));
    EXPECT_FALSE(ddlo.Evaluate(state));
    state.wantedGroup = -1;
    EXPECT_TRUE(ddlo.CanMatch(state));
  }
  tokens.Clear();

  const struct {
    std::initializer_list<std::pair<std::int32_t, std::int32_t>> list;
    bool found;
  } cases[] = {
      {{{TOKEN_CLASS_PC, 0}, {TOKEN_CLASS_DDLO, 0}, {TOKEN_CLASS_NR1, 0}, {TOKEN_CLASS_STREET, 0}},
       false},
      {{{TOKEN_CLASS_PC, 0}, {TOKEN_CLASS_DDLO, 0}, {TOKEN_CLASS_STREET, 0}}, true},
      {{{TOKEN_CLASS_PC, 0}, {TOKEN_CLASS_DDLO, 0}, {TOKEN_CLASS_NR1, 0}, {TOKEN_CLASS_DDLO, 0},
        {TOKEN_CLASS_STREET, 0}},
       true},
      {{}, false},
  };
  for (const auto& c : cases) {
    AddTokens(tokens, c.list);
    PredicateHandle ddloMatcher = MakeClassPredicate(&heap, TOKEN_CLASS_DDLO);
    PredicateHandle street = MakeClassPredicate(&heap, TOKEN_CLASS_STREET);
    PredicateHandle pair = MakeAnd(ddloMatcher, street);  // shares both
    ddloMatcher.Release();
    street.Release();
    EXPECT_EQ(Run(pair), c.found) << c.list.size();
    tokens.Clear();
  }
}

// Counts its evaluations and never holds.
class NeverPredicate final : public TokenPredicate {
 public:
  explicit NeverPredicate(std::int32_t* calls) : m_calls(calls) {}
  std::uint64_t GetSize() const override { return sizeof(NeverPredicate); }
  void* CloneInto(void* storage) const override {
    if (storage != nullptr) new (storage) NeverPredicate(m_calls);
    return storage;
  }
  bool Test(const CjkToken&) const override { return false; }
  bool Evaluate(EvaluationState&) const override {
    ++*m_calls;
    return false;
  }
  bool CanMatch(EvaluationState&) const override { return true; }

 private:
  std::int32_t* m_calls;
};

TEST_F(TokenPredicatesTest, SearchStopsAfterAHundredStarts) {
  for (int i = 0; i < 150; ++i) AddTokens(tokens, {{TOKEN_CLASS_REST, 0}});
  std::int32_t calls = 0;
  const NeverPredicate never(&calls);
  EvaluationState state(&tokens, &heap);
  EXPECT_FALSE(PredicateRunner(&tokens, state).Run(never));
  EXPECT_EQ(calls, 100);
  EXPECT_EQ(state.position, 99);  // the last start tried
  // A search from the end of the list tries nothing.
  calls = 0;
  state.startPosition = 150;
  EXPECT_FALSE(PredicateRunner(&tokens, state).Run(never));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(state.position, 150);
}

TEST_F(TokenPredicatesTest, OptionalAndExOr) {
  AddTokens(tokens, {{TOKEN_CLASS_STREET, 0}, {TOKEN_CLASS_DLO, 0}, {TOKEN_CLASS_HNO, 0}});
  auto C = [this](std::int32_t c) { return MakeClassPredicate(&heap, c); };
  auto Join = [](PredicateHandle (*make)(const PredicateHandle&, const PredicateHandle&),
                 PredicateHandle a, PredicateHandle b) {
    PredicateHandle r = make(a, b);
    a.Release();
    b.Release();
    return r;
  };
  auto Opt = [](PredicateHandle a) {
    PredicateHandle r = MakeOptional(a);
    a.Release();
    return r;
  };
  std::int32_t end = 0;
  EXPECT_TRUE(Run(Join(MakeAnd, Join(MakeAnd, C(TOKEN_CLASS_STREET), Opt(C(TOKEN_CLASS_DLO))),
                       C(TOKEN_CLASS_HNO)),
                  -1, &end));
  EXPECT_EQ(end, 3);
  EXPECT_FALSE(Run(Join(MakeAnd, C(TOKEN_CLASS_STREET), C(TOKEN_CLASS_HNO))));
  // ExOr: the second from the first's start.
  EXPECT_TRUE(Run(Join(MakeAnd, C(TOKEN_CLASS_STREET),
                       Join(MakeExOr, C(TOKEN_CLASS_HNO), C(TOKEN_CLASS_DLO))),
                  -1, &end));
  EXPECT_EQ(end, 2);
}

}  // namespace
}  // namespace QV
