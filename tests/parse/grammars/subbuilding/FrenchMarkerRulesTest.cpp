// The number-marker sub-building rules 400 to 408 of France's alternative
// lists (401 also in France's standard list, 403 in Russia's).
#include <gtest/gtest.h>

#include <string>

#include "SubBuildingStartSupport.h"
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

TEST(FrenchMarkerRulesTest, Records) {
  using rulelisttest::kAny;
  // The last value of each record is the pass. It is 1 for these five rules, matching the literal
  // 1 in the recognition test.
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar, {{400, 2, kAny, 1, 4, 1}, {401, 4, kAny, 2, 2, 1},
                           {403, 4, kAny, 2, kAny, 1}, {407, 4, kAny, 2, kAny, 1},
                           {408, 4, kAny, 1, kAny, 1}});
}

TEST(FrenchMarkerRulesTest, Recognition) {
  // The refusals show how narrow each form is. Rule 400 reads "12-14" as one number but not "12
  // 14"; 403 takes a letter and a number in either order, but not two letters; 407 needs a marker
  // after the ordinal; and 408 takes a single number before the marker.
  const struct {
    std::int32_t rule;
    std::u16string text;
    bool accepted;
  } cases[] = {
      {400, u"APT 12", true},   {400, u"APT 12-14", true}, {400, u"APT 12 14", false},
      {401, u"APT B", true},    {401, u"APT BC", false},   {403, u"APT A 1", true},
      {403, u"APT 1 A", true},  {403, u"APT AB 1", false}, {407, u"2ND APT", true},
      {407, u"2ND", false},     {408, u"12 APT", true},    {408, u"12 13 APT", false},
  };
  for (const auto& c : cases) {
    ParserOnRegion p(Country::kFRA);
    // The list holds one rule, so a text refused here cannot be picked up by another of the French
    // rules.
    p.SetList(SubBuildingGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    EXPECT_EQ(s.MatchSubGrammar8(1, true), c.accepted) << c.rule << " " << Narrow(c.text);
  }
}

TEST(FrenchMarkerRulesTest, Builds) {
  // The place of the marker decides the attribute: with "APT" in front it is 0x1000, with "APT" at
  // the end, under 407 and 408, it is 0. An ordinal goes to the qualifier with kind 0x10, so "2ND
  // APT" has an empty number, whereas "12 APT" puts "12" in the number.
  const struct {
    std::int32_t rule;
    std::u16string text, qualifier, number, marker;
    std::int32_t attribute, kind;
  } cases[] = {
      {400, u"APT 12-14", u"", u"12-14", u"APT", 0x1000, 0},
      {401, u"APT B", u"", u"B", u"APT", 0x1000, 0},
      {403, u"APT A 1", u"", u"A 1", u"APT", 0x1000, 0},
      {407, u"2ND APT", u"2ND", u"", u"APT", 0, 0x10},
      {408, u"12 APT", u"", u"12", u"APT", 0, 0},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    subbuildingtest::StartedValue built(Country::kFRA, {c.rule}, c.text);
    // Stops the test before the value is dereferenced when the rule did not start.
    ASSERT_TRUE(built.started) << label;
    const SubBuildingValue& value = *built.value;
    EXPECT_EQ(value.GetRuleId(D_SBLDG), c.rule) << label;
    EXPECT_EQ(Units(value.Text1()), c.qualifier) << label;
    EXPECT_EQ(Units(value.Text2()), c.number) << label;
    EXPECT_EQ(Units(value.Text4()), c.marker) << label;
    EXPECT_EQ(value.Attribute, c.attribute) << label;
    EXPECT_EQ(value.ExtraAttribute, c.kind) << label;
  }
}

}  // namespace
}  // namespace QV
