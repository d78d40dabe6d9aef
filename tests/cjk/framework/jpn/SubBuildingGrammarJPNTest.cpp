// Tests of the Japanese sub-building grammar (element id 26) through its
// GrammarSet, single rules of its stack, and what it registers.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"
#include "tests/cjk/framework/jpn/SingleRuleScan.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using JapaneseTesting::JapaneseToken;
using JapaneseTesting::SingleRuleScan;
using Testing::S;
using SubBuildingGrammarJPNTest = JapaneseGrammarTest;

constexpr std::int32_t SBLDG = TOKEN_CLASS_SBLDG;
constexpr std::int32_t BLDG = TOKEN_CLASS_BLDG;

TEST_F(SubBuildingGrammarJPNTest, TheStackDecidesBetweenRules) {
  ExpectCases(probe, {
      // The building part and the unit, through the ninth rule.
      {26, u"サンハイツ305号室", {{BLDG, u"サンハイツ", 2, "LR"}, {SBLDG, u"305号室", 2, "L"}}, 10},
      // A hyphen and two letters after the number: the romanised rule ahead
      // of the plain unit rule.
      {26, u"-12-AB", {{SBLDG, u"-12", 3, "LR"}}, 3},
      // The plain unit rule takes these before the hyphen-pair and
      // letter-number rules are tried.
      {26, u"12-305", {{SBLDG, u"12-305", 2, "LR"}}, 6},
      // The blank matched through SPACE stays in the token.
      {26, u"A 101", {{SBLDG, u"A 101", 2, "LR"}}, 5},
      {26, u"12-A 3-5-1", {{SBLDG, u"12-A", 2, "R"}}, 4},
  });
}

struct SingleRuleCase {
  std::uint64_t rule;
  std::u16string text;
  std::vector<JapaneseToken> tokens;
  std::int32_t end;  // -1: no match
};

TEST_F(SubBuildingGrammarJPNTest, SingleRulesOfTheStack) {
  const SingleRuleCase cases[] = {
      // A direction word needs the blank after it.
      {0, u"東 ", {{SBLDG, u"東", 2, "LR"}}, 2},
      {0, u"東", {}, -1},
      {10, u"305号室", {{SBLDG, u"305号室", 3, "LR"}}, 5},
      // 号 alone: the alternative's own match information replaces the rule's.
      {10, u"305号", {{SBLDG, u"305号", 2, "LR"}}, 4},
      {10, u"12-NORTH", {{SBLDG, u"12-NORTH", 3, "LR"}}, 8},
      {10, u"12/EAST", {{SBLDG, u"12/EAST", 3, "LR"}}, 7},
      // The bracket rule's own match information never reaches the token.
      {11, u"(305号室)", {{SBLDG, u"(305号室)", 3, "LR"}}, 7},
      {20, u"A棟305号", {{BLDG, u"A棟", 2, "LR"}, {SBLDG, u"305号", 3, "LR"}}, 6},
      {20, u"12棟", {{BLDG, u"12棟", 2, "LR"}}, 3},
      {15, u"3館205号室", {{SBLDG, u"3館205号室", 2, "LR"}}, 7},
      {15, u"3 館 205", {}, -1},
      {19, u"サンハイツ305号室",
       {{BLDG, u"サンハイツ", 2, "LR"}, {SBLDG, u"305号室", 3, "LR"}}, 10},
      {19, u"サンハイツA号室", {{BLDG, u"サンハイツ", 2, "LR"}, {SBLDG, u"A号室", 2, "LR"}}, 8},
  };
  for (const SingleRuleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rule " << c.rule << " " << Testing::Narrow(c.text));
    const auto scan = SingleRuleScan(&rules, &contexts, 26, c.rule, c.text);
    EXPECT_EQ(scan.tokens, c.tokens);
    EXPECT_EQ(scan.end, c.end < 0 ? 0 : c.end);
  }
}

TEST_F(SubBuildingGrammarJPNTest, RegistersArraysKeywordsAndBrackets) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 26, SBLDG);
    ASSERT_EQ(set.GetRuleStack()->GetCount(), 24u);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  ASSERT_EQ(entries.Count(), 40u);
  EXPECT_EQ(S(entries[0].name), u"m_asToDescr[]");
  EXPECT_EQ(S(entries[0].description), u"\"-\"|\"~\"|\".\"");
  EXPECT_EQ(S(entries[2].name), u"m_ausLatinGeoDirection[]");
  EXPECT_EQ(S(entries[39].name), u"s_akusCloseBrackets");
  EXPECT_EQ(S(entries[39].description), u"Close brackets");
}

}  // namespace
}  // namespace QV
