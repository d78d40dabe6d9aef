// The floor-letter sub-building rules of Hong Kong (290) and Taiwan (300 to
// 307).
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

TEST(FloorLetterRulesTest, Records) {
  // Each record starts with the rule number and ends with the pass the rule runs in. That pass is
  // 1 for the six rules here, so the recognition test can hand a literal 1 to the matcher.
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{290, 2, 15, 1, 3, 1}, {300, 2, 8, 1, 3, 1}, {301, 3, 10, 1, 3, 1},
       {303, 2, 10, 1, 2, 1}, {305, 3, 15, 1, 3, 1}, {307, 4, 20, 1, 4, 1}});
}

TEST(FloorLetterRulesTest, Recognition) {
  // Accepted and refused texts sit close together, mostly one separator apart: rule 301 takes
  // "3F-2" and "3F/2" but not "3F 2", and rule 300 takes "3/F" but not "3-F".
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    bool accepted;
  } cases[] = {
      {Country::kHKG, 290, u"G/F", true},   {Country::kHKG, 290, u"LG/F", true},
      {Country::kHKG, 290, u"X/F", false},  {Country::kTWN, 300, u"3F", true},
      {Country::kTWN, 300, u"3/F", true},   {Country::kTWN, 300, u"3-F", false},
      {Country::kTWN, 301, u"3F-2", true},  {Country::kTWN, 301, u"3F/2", true},
      {Country::kTWN, 301, u"3F 2", false}, {Country::kTWN, 303, u"F5", true},
      {Country::kTWN, 303, u"FL 5", true},  {Country::kTWN, 303, u"5F", false},
      {Country::kTWN, 305, u"3-5F", true},  {Country::kTWN, 305, u"3/5F", false},
      {Country::kTWN, 307, u"3F&5F", true}, {Country::kTWN, 307, u"3F-5F", false},
  };
  for (const auto& c : cases) {
    ParserOnRegion p(c.country);
    // With a single rule in the list, no neighbouring rule can accept the text instead. "5F" must
    // fail under 303 although it has the shape that 300 reads.
    p.SetList(SubBuildingGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const bool accepted = s.MatchSubGrammar8(1, true);
    EXPECT_EQ(accepted, c.accepted) << c.rule << " " << Narrow(c.text);
    if (accepted) {
      EXPECT_EQ(s.GetWeight(), 1);
      EXPECT_EQ(s.GetScore(), 100);
    }
  }
}

TEST(FloorLetterRulesTest, Builds) {
  // The slash shows up in the kind and not in the texts: "3F" gives 0x10, while "3/F" gives the
  // same number and marker with 0x20 added. In "3F-2" the hyphen gives 0x40, but in "3-5F" it
  // belongs to the number and adds nothing.
  const struct {
    std::int32_t country, rule;
    std::u16string text, qualifier, number, marker;
    std::int32_t attribute, kind;
  } cases[] = {
      {Country::kHKG, 290, u"G/F", u"", u"G", u"F", 0, 0x10 | 0x20},
      {Country::kTWN, 300, u"3F", u"", u"3", u"F", 0, 0x10},
      {Country::kTWN, 300, u"3/F", u"", u"3", u"F", 0, 0x10 | 0x20},
      {Country::kTWN, 301, u"3F-2", u"3F", u"2", u"", 0, 0x40},
      {Country::kTWN, 301, u"3F/2", u"3F", u"2", u"", 0, 0x20},
      {Country::kTWN, 303, u"FL 5", u"", u"5", u"FL", 0x1000, 0},
      {Country::kTWN, 305, u"3-5F", u"", u"3-5", u"F", 0, 0x10},
      {Country::kTWN, 307, u"3F&5F", u"3F&5F", u"", u"", 0, 0},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    subbuildingtest::StartedValue built(c.country, {c.rule}, c.text);
    // The value is dereferenced next, so a failed start has to end the test here.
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
