#include <gtest/gtest.h>

#include <string>

#include "parse/GeneralParser.h"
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
using keywordtest::Units;
using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;

const GrammarRule& ProvinceRule(std::int32_t id) {
  return rulelisttest::BuiltInRule(ProvinceGrammar, id);
}

TEST(ProvinceCompoundRulesTest, RecordBounds) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(ProvinceGrammar,
                                  {{20, 3, kAny, 1, kAny, 1}, {100, 6, kAny, 2, 15, 2}});
}

// The nested province grammar knows "DIMASHQ" and "ACT".
struct NestedProvinces {
  NestedProvinces(std::int32_t country) : p(Rules(rules), country) {
    p.SetList(ProvinceGrammar, {1, 2});
  }
  static const SyntheticRules& Rules(SyntheticRules& r) {
    r.Add(ProvinceGrammar, 1, SyntheticRules::AcceptText(u"DIMASHQ", C_PV1, 100));
    r.Add(ProvinceGrammar, 2, SyntheticRules::AcceptText(u"ACT", C_PV1, 100));
    return r;
  }
  SyntheticRules rules;
  ParserOnRegion p;
};

// A province at the end after a number, or after two or more tokens; a
// single word before it, or nothing, is refused.
TEST(ProvinceCompoundRulesTest, ProvinceAfterALeadingPart) {
  NestedProvinces n(Country::kSYR);
  const struct {
    std::u16string text;
    bool accepted;
  } cases[] = {
      {u"12 DIMASHQ", true},
      {u"AL MAZZEH DIMASHQ", true},
      {u"MAZZEH DIMASHQ", false},
      {u"DIMASHQ", false},
      {u"12 HALAB", false},
  };
  for (const auto& c : cases) {
    for (std::uint32_t pass : {1u, 2u}) {
      TextSegment s = n.p.AddText(c.text);
      ASSERT_EQ(ProvinceRule(20).recognize(s, nullptr, *n.p.parser, n.p.State(), pass),
                c.accepted)
          << Narrow(c.text);
      if (!c.accepted) break;
      EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(C_PV1 | C_PV2 | C_PV3));
      EXPECT_EQ(s.GetWeight(), 1);
      EXPECT_EQ(s.GetScore(), pass == 1 ? 100 : 60);
    }
  }
}

// The province is the name; the leading part becomes a second-level
// province of the result set while the list has room.
TEST(ProvinceCompoundRulesTest, LeadingPartAsSecondLevel) {
  NestedProvinces n(Country::kSYR);
  TextSegment s = n.p.AddText(u"12 DIMASHQ");
  ZBRL::Allocator* a = n.p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  ProvinceValue value(a, s);
  ASSERT_TRUE(ProvinceRule(20).build(s, value, nullptr, &results, nullptr, *n.p.parser,
                                     n.p.State()));
  EXPECT_EQ(Units(value.Text2()), u"DIMASHQ");
  ASSERT_EQ(results.ProvinceList.Count(), 1u);
  EXPECT_EQ(Units(results.ProvinceList[0].range.GetText(0)), u"12");
  EXPECT_EQ(results.ProvinceList[0].Level, 2u);
  // A full list takes nothing more; the build still succeeds.
  for (int i = 1; i < 6; ++i) results.AddValue(results.ProvinceList, s);
  ProvinceValue again(a, s);
  EXPECT_TRUE(ProvinceRule(20).build(s, again, nullptr, &results, nullptr, *n.p.parser,
                                     n.p.State()));
  EXPECT_EQ(results.ProvinceList.Count(), 6u);
  EXPECT_EQ(Units(again.Text2()), u"DIMASHQ");
}

// Rule 100 reads only the input's province element; its build splits off
// the shortest province at the end as the abbreviation, the rest as name,
// and leaves the level.
TEST(ProvinceCompoundRulesTest, NameAndAbbreviationOfAProvinceElement) {
  NestedProvinces n(Country::kAUS);
  TextSegment line = n.p.AddText(u"CAPITAL TERRITORY ACT");  // a line, not the element
  EXPECT_FALSE(ProvinceRule(100).recognize(line, nullptr, *n.p.parser, n.p.State(), 2));
  ZBRL::Allocator* a = n.p.parser->GetAllocator();
  ProvinceValue value(a, line);
  value.Level = 4;
  ASSERT_TRUE(ProvinceRule(100).build(line, value, nullptr, nullptr, nullptr, *n.p.parser,
                                      n.p.State()));
  EXPECT_EQ(Units(value.Text1()), u"ACT");
  EXPECT_EQ(Units(value.Text2()), u"CAPITAL TERRITORY");
  EXPECT_EQ(value.Level, 4u);
}

}  // namespace
}  // namespace QV
