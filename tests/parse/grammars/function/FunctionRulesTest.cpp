// The function rules on real tokens: a range that is one function word of
// the dictionary (class 0x40) is a recipient's function; the score is left
// alone; every country's list is rule 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;
using rulelisttest::kAny;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// GENERAL MANAGER and its short form GM are function words of every country.
TEST(FunctionRulesTest, RecognisesWholeFunctionWords) {
  const struct {
    std::int32_t rule;
    std::u16string text;
    bool accepted;
  } cases[] = {
      {1, u"GENERAL MANAGER", true}, {1, u"GM", true},         {701, u"GM", true},
      {1, u"ACME", false},           {1, u"GM SMITH", false},  // the function word is only part
  };
  for (const auto& c : cases) {
    ParserOnRegion p(Country::kGBR);
    p.SetList(FunctionGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const bool ok = s.MatchSubGrammar6(1, true);
    EXPECT_EQ(ok, c.accepted) << c.rule << " " << Narrow(c.text);
    if (!ok || !c.accepted) continue;
    EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(R_FCT)) << Narrow(c.text);
    EXPECT_EQ(s.GetWeight(), 1) << Narrow(c.text);
    EXPECT_EQ(s.GetScore(), 100) << Narrow(c.text);  // no score of its own
  }
}

TEST(FunctionRulesTest, BuildsTheFunctionText) {
  ParserOnRegion p(Country::kGBR);
  p.SetList(FunctionGrammar, {1});
  TextSegment s = p.AddText(u"GENERAL MANAGER");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  FunctionValue value(a, s);
  ASSERT_TRUE(StartSubGrammar6(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(Units(value.Text1()), u"GENERAL MANAGER");
  EXPECT_EQ(value.Attribute & 1, 0);  // not the default build
}

TEST(FunctionRulesTest, ListsAndRecords) {
  using V = std::vector<std::int32_t>;
  for (std::int32_t country : {Country::kNone, Country::kGBR, Country::kITA, Country::kTHA}) {
    EXPECT_EQ(rulelisttest::ListOf(country, FunctionGrammar), (V{1})) << country;
  }
  using R = rulelisttest::RuleRecord;
  rulelisttest::ExpectRuleRecords(
      FunctionGrammar, {R{1, 1, kAny, 1, kAny, 1}, R{401, 1, kAny, 1, kAny, 1},
                        R{501, 1, kAny, 1, kAny, 1}, R{601, 1, kAny, 1, kAny, 1},
                        R{701, 1, kAny, 1, kAny, 1}});
}

}  // namespace
}  // namespace QV
