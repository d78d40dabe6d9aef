// The composite sub-building rules, which read a segment as parts that the
// grammar's other rules (here rule 4, "APT 12") or other grammars read.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using parsetesting::ParserOnRegion;
using parsetesting::Units;

TEST(CompositeSubBuildingRulesTest, Records) {
  using rulelisttest::kAny;
  // All these records end in 1, and the helper below accordingly matches in pass 1.
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{27, 3, kAny, 2, kAny, 1}, {28, 3, kAny, 2, kAny, 1}, {30, 3, kAny, 2, kAny, 1},
       {35, 3, 20, 2, 10, 1}, {37, 6, kAny, 3, kAny, 1}, {38, 3, kAny, 2, kAny, 1}});
}

// The score under the list {4, rule}; 0 when refused.
std::int32_t ScoreOf(std::int32_t country, std::int32_t rule, const std::u16string& text) {
  ParserOnRegion p(country);
  p.SetList(SubBuildingGrammar, {4, rule});
  // Rule 38 needs a house number before the designation, so that grammar gets a rule to read it
  // with. The setting is shared by all the rules tested here.
  p.SetList(HouseNumberGrammar, {1});
  TextSegment s = p.AddText(text);
  if (!s.MatchSubGrammar8(1, true)) return 0;
  // Rule 4 is in the list too and could accept a text alone. The id check keeps its score from
  // passing for that of the composite rule.
  EXPECT_EQ(s.GetRuleId(), rule) << Narrow(text);
  return s.GetScore();
}

// The pending values the rule's build hands over.
std::vector<std::u16string> PendingOf(std::int32_t country, std::int32_t rule,
                                      const std::u16string& text) {
  ParserOnRegion p(country);
  p.SetList(SubBuildingGrammar, {4, rule});
  p.SetList(HouseNumberGrammar, {1});
  TextSegment s = p.AddText(text);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  SubBuildingValue value(a, s);
  // The fatal assertions of the test library return without a value and so cannot be used in this
  // function; a failed start is recorded and the function goes on.
  EXPECT_TRUE(StartSubGrammar8(*p.parser, s, value, nullptr, &results)) << Narrow(text);
  // A composite rule leaves its own number empty, because the numbers belong to the parts it hands
  // over.
  EXPECT_EQ(Units(value.Text2()), u"") << Narrow(text);
  std::vector<std::u16string> out;
  for (std::uint64_t i = 0; i < results.SubBuildingList.Count(); ++i) {
    // The texts are copied out as strings, in list order, because the parser and the results end
    // with this function.
    out.push_back(Units(results.SubBuildingList[i].range.GetMatchText()));
  }
  return out;
}

TEST(CompositeSubBuildingRulesTest, CommaSeparatedParts) {
  // At least one part must be a full designation: "APT 5, 12, 14" is accepted at 80, but "12, 14"
  // is refused. Bare numbers lower the score, from 100 for two designations to 95 for a number
  // between two and 80 where only one designation is present.
  const struct {
    std::u16string text;
    std::int32_t score;
  } cases[] = {
      {u"APT 5, APT 7", 100},
      {u"12, APT 5", 80},
      {u"APT 5, 12, APT 7", 95},
      {u"APT 5, 12, 14", 80},
      {u"12, 14", 0},
      {u"1, 2, 3", 0},
      {u"APT 5 APT 7", 0},  // no comma
      {u"APT 5, FOO", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreOf(Country::kGBR, 35, c.text), c.score) << Narrow(c.text);
  }
  // The bare 12 is handed over like the designations around it and keeps its place in the text.
  EXPECT_EQ(PendingOf(Country::kGBR, 35, u"APT 5, 12, APT 7"),
            (std::vector<std::u16string>{u"APT 5", u"12", u"APT 7"}));
}

TEST(CompositeSubBuildingRulesTest, DesignationsFromTheEnd) {
  EXPECT_EQ(ScoreOf(Country::kGBR, 37, u"APT 5 APT 7"), 100);
  EXPECT_EQ(ScoreOf(Country::kGBR, 37, u"APT 5 APT 7 APT 9"), 100);
  EXPECT_EQ(ScoreOf(Country::kGBR, 37, u"FOO APT 7"), 0);
  // The rule works backwards, so the last designation is first in the list. Code that relies on
  // text order must not assume it here.
  EXPECT_EQ(PendingOf(Country::kGBR, 37, u"APT 5 APT 7"),
            (std::vector<std::u16string>{u"APT 7", u"APT 5"}));
  // The longest designation at the end is itself a pair the rule reads.
  EXPECT_EQ(PendingOf(Country::kGBR, 37, u"APT 5 APT 7 APT 9"),
            (std::vector<std::u16string>{u"APT 7 APT 9", u"APT 5"}));
}

TEST(CompositeSubBuildingRulesTest, HouseNumberThenDesignation) {
  EXPECT_EQ(ScoreOf(Country::kBRA, 38, u"25 APT 301"), 100);
  EXPECT_EQ(ScoreOf(Country::kBRA, 38, u"FOO APT 301"), 0);
  // The parser is set up here instead of through PendingOf, which returns only the sub-building
  // list, while this rule fills two.
  ParserOnRegion p(Country::kBRA);
  p.SetList(SubBuildingGrammar, {4, 38});
  p.SetList(HouseNumberGrammar, {1});
  TextSegment s = p.AddText(u"25 APT 301");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  SubBuildingValue value(a, s);
  ASSERT_TRUE(StartSubGrammar8(*p.parser, s, value, nullptr, &results));
  // Exactly one entry shows that the 25 was not also handed over as a sub-building.
  ASSERT_EQ(results.SubBuildingList.Count(), 1u);
  EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), u"APT 301");
  ASSERT_EQ(results.HouseNumberList.Count(), 1u);
  EXPECT_EQ(Units(results.HouseNumberList[0].range.GetMatchText()), u"25");
}

TEST(CompositeSubBuildingRulesTest, DesignationBeforeOtherText) {
  // Rule 30 refuses text after the designation that no building rule reads.
  EXPECT_EQ(ScoreOf(Country::kGBR, 30, u"APT 5 FOO"), 0);
}

}  // namespace
}  // namespace QV
