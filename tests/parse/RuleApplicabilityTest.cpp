/*
 * Checks the tests that decide whether a grammar rule is run on a range at all. RuleBoundsTest
 * looks at character count, unit count and the kind of the tokens; RuleApplicabilityTest adds the
 * pass and a budget of rule steps counted in the tokenizer. A RuleRangeShape can stand in for the
 * range and must be refreshed whenever the range changes.
 */
#include "parse/RuleApplicability.h"

#include <gtest/gtest.h>

#include "parse/GrammarRule.h"
#include "parse/ParseTestText.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"

namespace QV {
namespace {

using testtext::Add;

// Builds a rule with bounds, kind and pass; the two null members are not needed, because these
// tests never run the rule itself.
constexpr GrammarRule Rule(std::uint32_t minChars, std::uint32_t maxChars, std::uint32_t minUnits,
                           std::uint32_t maxUnits, std::uint32_t kind, std::uint32_t pass) {
  return GrammarRule{minChars, maxChars, minUnits, maxUnits, kind, pass, nullptr, nullptr};
}

TEST(RuleApplicabilityTest, PassTable) {
  Tokenizer t(nullptr, 0);
  Add(t, u"MAIN");
  const TokenRange r = TokenRange::ConstructWhole(t);
  const GrammarRule first = Rule(1, 1024, 1, 1024, 4, 1);
  const GrammarRule second = Rule(1, 1024, 1, 1024, 4, 2);
  const struct {
    std::uint32_t pass;
    bool firstN, firstVariant, secondN, secondVariant;
  } rows[] = {
      {1, true, false, false, false},
      {2, false, true, true, false},
      {3, true, true, true, true},
  };
  // An id above 100000 is the rule's variant for the following pass. A pass 1 rule runs as 12 in
  // pass 1 and as 100012 in pass 2; for a pass 2 rule the variant runs just when both passes are
  // asked for with 3.
  for (const auto& row : rows) {
    EXPECT_EQ(RuleApplicabilityTest(first, 12, r, row.pass), row.firstN) << row.pass;
    EXPECT_EQ(RuleApplicabilityTest(first, 100012, r, row.pass), row.firstVariant) << row.pass;
    EXPECT_EQ(RuleApplicabilityTest(second, 12, r, row.pass), row.secondN) << row.pass;
    EXPECT_EQ(RuleApplicabilityTest(second, 100012, r, row.pass), row.secondVariant) << row.pass;
  }
}

TEST(RuleApplicabilityTest, KindOfTheTokens) {
  const struct {
    std::u16string text;
    bool digits, letters, any;
  } cases[] = {
      {u"12 B", false, false, true},
      {u"12", true, false, true},
      {u"ROAD", false, true, true},
      {u"/", false, false, false},
  };
  // Kind 1 wants digits, 2 letters, and 4 takes either or a mixture. So 12 B satisfies kind 4
  // alone, and a lone slash none of the three.
  for (const auto& c : cases) {
    Tokenizer t(nullptr, 0);
    Add(t, c.text);
    const TokenRange r = TokenRange::ConstructWhole(t);
    EXPECT_EQ(RuleBoundsTest(Rule(0, 1024, 0, 1024, 1, 1), r), c.digits) << t.GetTokenCount();
    EXPECT_EQ(RuleBoundsTest(Rule(0, 1024, 0, 1024, 2, 1), r), c.letters);
    EXPECT_EQ(RuleBoundsTest(Rule(0, 1024, 0, 1024, 4, 1), r), c.any);
  }
  Tokenizer empty(nullptr, 0);
  EXPECT_FALSE(RuleBoundsTest(Rule(0, 1024, 0, 1024, 4, 1), TokenRange::ConstructWhole(empty)));
}

TEST(RuleApplicabilityTest, CharacterAndUnitBoundsAreInclusive) {
  Tokenizer t(nullptr, 0);
  Add(t, u"AB CDE");  // 6 characters, 2 units
  const TokenRange r = TokenRange::ConstructWhole(t);
  const struct {
    GrammarRule rule;
    bool runs;
  } cases[] = {
      {Rule(6, 6, 2, 2, 2, 1), true},   {Rule(7, 1024, 1, 1024, 2, 1), false},
      {Rule(1, 5, 1, 1024, 2, 1), false}, {Rule(1, 1024, 3, 1024, 2, 1), false},
      {Rule(1, 1024, 1, 1, 2, 1), false},
  };
  // The space counts, so AB CDE has 6 characters. The first row sits exactly on its four bounds;
  // each of the others misses by one on a single bound.
  for (const auto& c : cases) EXPECT_EQ(RuleApplicabilityTest(c.rule, 5, r, 1), c.runs);
  // A surrogate pair counts as one character.
  Tokenizer pair(nullptr, 0);
  Add(pair, u"A\U0001D400B");
  const TokenRange p = TokenRange::ConstructWhole(pair);
  EXPECT_TRUE(RuleBoundsTest(Rule(3, 3, 1, 1024, 4, 1), p));
}

TEST(RuleApplicabilityTest, TheBudgetRefusesTheFifteenThousandthRun) {
  Tokenizer t(nullptr, 0);
  Add(t, u"MAIN");
  const TokenRange r = TokenRange::ConstructWhole(t);
  const GrammarRule rule = Rule(1, 1024, 1, 1024, 4, 1);
  const GrammarRule tooShort = Rule(9, 1024, 1, 1024, 4, 1);
  // The bounds are checked before the budget, so the rule that is too short costs no step. The
  // 15000th run is refused but still counted, which is why two refusals end at 15001.
  for (int i = 0; i < 14999; ++i) ASSERT_TRUE(RuleApplicabilityTest(rule, 1, r, 1)) << i;
  EXPECT_FALSE(RuleApplicabilityTest(tooShort, 1, r, 1));  // refused earlier: not counted
  EXPECT_EQ(t.GetRuleSteps(), 14999u);
  EXPECT_FALSE(RuleApplicabilityTest(rule, 1, r, 1));
  EXPECT_FALSE(RuleApplicabilityTest(rule, 1, r, 1));
  EXPECT_EQ(t.GetRuleSteps(), 15001u);
  t.ResetRuleSteps();
  EXPECT_TRUE(RuleApplicabilityTest(rule, 1, r, 1));
}

TEST(RuleApplicabilityTest, AShapeFollowsTheExtentItIsRefreshedFor) {
  Tokenizer t(nullptr, 0);
  Add(t, u"12 MAIN");
  TokenRange r = TokenRange::ConstructWhole(t);
  const GrammarRule digits = Rule(1, 1024, 1, 1024, 1, 1);
  const GrammarRule shortText = Rule(1, 2, 1, 1, 4, 1);
  RuleRangeShape shape;
  shape.Refresh(r);
  EXPECT_FALSE(RuleApplicabilityTest(digits, 1, shape, 1));
  EXPECT_FALSE(RuleApplicabilityTest(shortText, 1, shape, 1));
  EXPECT_EQ(t.GetRuleSteps(), 0u);  // refused rules cost no step
  r.DropBack(1);
  // Dropping MAIN leaves 12, two characters in one unit, but the shape describes the new extent
  // only after Refresh.
  shape.Refresh(r);
  EXPECT_TRUE(RuleApplicabilityTest(digits, 1, shape, 1));
  EXPECT_TRUE(RuleApplicabilityTest(shortText, 1, shape, 1));
  EXPECT_EQ(t.GetRuleSteps(), 2u);
  // The same extent in another store is another shape.
  Tokenizer other(nullptr, 0);
  Add(other, u"ROAD");
  // ROAD is one token from position 0, just like 12 before it. A shape that compared positions
  // without the tokenizer would still report digits here.
  shape.Refresh(TokenRange::ConstructWhole(other));
  EXPECT_FALSE(RuleApplicabilityTest(digits, 1, shape, 1));
}

}  // namespace
}  // namespace QV
