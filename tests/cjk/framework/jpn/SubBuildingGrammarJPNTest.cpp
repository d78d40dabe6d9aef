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

TEST_F(SubBuildingGrammarJPNTest, UnitFormsOfSingleRules) {
  const SingleRuleCase cases[] = {
      {0, u"HIGASHI ", {{SBLDG, u"HIGASHI", 2, "LR"}}, 8},
      {0, u"北 ABC", {}, -1},
      {0, u"KITAMURA ", {}, -1},
      // Halls joined to rooms: digits right at the position and after 館.
      {15, u"3号館205号", {{SBLDG, u"3号館205号", 2, "LR"}}, 7},
      {15, u"NO3館12", {{SBLDG, u"NO3館12", 2, "LR"}}, 6},
      {15, u"３館２０５号室", {{SBLDG, u"３館２０５号室", 2, "LR"}}, 7},
      {15, u"12345館1", {}, -1},
      {15, u"NO 3館2", {}, -1},
      {10, u"-305号室", {{SBLDG, u"-305号室", 3, "LR"}}, 6},
      // A leading comma is passed over, not taken.
      {10, u",305号室", {{SBLDG, u"305号室", 3, "LR"}}, 6},
      {10, u"APT305号室", {{SBLDG, u"APT305号室", 3, "LR"}}, 8},
      {10, u"A号室", {{SBLDG, u"A号室", 2, "LR"}}, 3},
      {10, u"12F", {{SBLDG, u"12F", 2, "LR"}}, 3},
      {10, u"A-12", {}, -1},
      {13, u"A-101", {{SBLDG, u"A-101", 2, "R"}}, 5},
      {13, u"NO.A-101", {{SBLDG, u"NO.A-101", 2, "R"}}, 8},
      {13, u" A-101", {{SBLDG, u" A-101", 2, "R"}}, 6},
      {13, u"AB-1", {}, -1},
      {13, u"A-12345", {}, -1},
      {14, u"メゾン101", {{BLDG, u"メゾン", 2, "R"}, {SBLDG, u"101", 2, "R"}}, 6},
      {14, u"REBERU 3", {{SBLDG, u"REBERU 3", 2, "R"}}, 8},
      {14, u"サンハイツ 5F", {}, -1},
      {14, u"サンハイツ5丁目", {}, -1},
      {16, u"FLOOR", {{SBLDG, u"FLOOR", 1, "R"}}, 5},
      {16, u"FLOOR 123 4567", {{SBLDG, u"FLOOR ", 1, "R"}}, 6},
      {16, u"F 12 B", {}, -1},
      {16, u"階", {}, -1},
      {18, u"12-305", {{SBLDG, u"12-305", 1, "LR"}}, 6},
      {18, u"第2-101", {{SBLDG, u"第2-101", 1, "LR"}}, 6},
      {18, u"12-305号", {}, -1},
      {18, u"123456-1", {}, -1},
      {18, u"12-34567", {}, -1},
      {20, u"A棟-305", {{BLDG, u"A棟", 2, "LR"}, {SBLDG, u"-305", 3, "LR"}}, 6},
      {20, u"AB棟", {}, -1},
      {11, u"（A号室）", {{SBLDG, u"（A号室）", 2, "LR"}}, 5},
      {11, u"【305】", {{SBLDG, u"【305】", 2, "LR"}}, 5},
      {11, u"(305)", {}, -1},
      {21, u"サンハイツ 12号室", {{BLDG, u"サンハイツ", 2, "LR"}, {SBLDG, u" 12号室", 3, "LR"}}, 10},
      {21, u"サンハイツ12号室", {}, -1},
      {12, u"A-101市営住宅", {{SBLDG, u"A-101", 2, "R"}, {BLDG, u"市営住宅", 3, "R"}}, 9},
      {12, u"A-101市営住宅3", {}, -1},
      {22, u"A 101", {{SBLDG, u"A 101", 3, "LR"}}, 5},
      {22, u"A 123 4567", {{SBLDG, u"A 123", 3, "LR"}}, 5},
      {22, u"A12345", {}, -1},
      {9, u"-305-XY", {{SBLDG, u"-305", 3, "LR"}}, 4},
      {9, u"-12-A", {}, -1},
      {23, u"1-B 2-", {{SBLDG, u"1-B", 2, "R"}}, 3},
      {23, u"12-A", {}, -1},
      {19, u"サンハイツ-305号室", {{BLDG, u"サンハイツ", 2, "LR"}, {SBLDG, u"-305号室", 3, "LR"}}, 11},
      {19, u"サンハイツ305", {{BLDG, u"サンハイツ", 2, "LR"}, {SBLDG, u"305", 2, "LR"}}, 8},
      // 第 opens the unit token; the unit rule's flags replace its middle match.
      {5, u"第2-305号室", {{SBLDG, u"第2-305号室", 2, "LR"}}, 8},
      {8, u" A-101号", {{BLDG, u" A", 2, "LR"}, {SBLDG, u"-101号", 2, "L"}}, 7},
      {8, u"サンハイツ3丁目", {}, -1},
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
