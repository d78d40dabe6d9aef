// The country grammar's rules on real tokens and the built-in country
// lexicon, and the texts their build writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/countries/RuleIdLists.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(CountryRulesTest, TrialOrders) {
  for (std::int32_t c = 0; c < kRuleIdCountryRows; ++c) {
    RuleIdListSet set{};
    CopyStandardRuleIdLists(c, set);
    const std::int32_t* list = set.lists[RuleIdBlockOf(CountryGrammar)];
    const bool china = c == Country::kCHN || c == Country::kTWN;
    EXPECT_EQ(list[0], china ? 2 : 1) << c;
    EXPECT_EQ(list[1], 0) << c;
  }
}

struct Case {
  std::int32_t country;
  std::int32_t rule;  // above 100000: the second variant, run in pass 2
  std::u16string text;
  std::int32_t score;  // 0: refused
};

TEST(CountryRulesTest, RecognisesTheParseCountryOnly) {
  const Case cases[] = {
      {Country::kDEU, 1, u"DEUTSCHLAND", 100},
      {Country::kDEU, 1, u"Deutschland", 100},
      {Country::kDEU, 1, u"GERMANY", 100},
      {Country::kDEU, 100001, u"DEUTSCHLAND", 60},
      {Country::kDEU, 1, u"FRANKREICH", 0},         // another country
      {Country::kFRA, 1, u"DEUTSCHLAND", 0},
      {Country::kDEU, 1, u"BERLIN DEUTSCHLAND", 0},  // a word before the name
      {Country::kDEU, 1, u"XYZZY", 0},
      {Country::kDEU, 401, u"DEUTSCHLAND", 100},
      {Country::kDEU, 501, u"GERMANY", 100},
      {Country::kDEU, 601, u"BERLIN DEUTSCHLAND", 0},
      {Country::kFRA, 701, u"DEUTSCHLAND", 0},
      {Country::kCHN, 2, u"CHINA", 100},
      {Country::kCHN, 2, u"PR CHINA", 100},
      {Country::kCHN, 2, u"PR OF CHINA", 100},
      {Country::kCHN, 2, u"PEOPLES REP OF CHINA", 100},
      {Country::kCHN, 2, u"P R CHINA", 100},
      {Country::kCHN, 2, u"PR", 0},  // a single "PR" is kept and names nothing
      {Country::kCHN, 2, u"XY CHINA", 0},
  };
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(CountryGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const bool ok = s.MatchSubGrammar1(c.rule > 100000 ? 2 : 1, true);
    EXPECT_EQ(ok, c.score != 0) << c.rule << " " << Narrow(c.text);
    if (ok && c.score != 0) {
      EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
      EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(C_CO | C_ISO)) << Narrow(c.text);
      // Rule 2's dropped words stay part of the recognised range.
      EXPECT_EQ(s.GetText(0).GetCharLength(), c.text.size()) << Narrow(c.text);
    }
  }
}

TEST(CountryRulesTest, BuildStoresTheTextByHowItMatched) {
  const struct {
    std::u16string text;
    int slot;  // 5 the name, 1 a short word, 2 a two-letter, 3 a three-letter entry
  } cases[] = {{u"Deutschland", 5}, {u"DE", 1}, {u"FR", 2}, {u"DEU", 3}, {u"Xyzzy", 5}};
  for (const auto& c : cases) {
    ParserOnRegion p(Country::kDEU);
    TextSegment s = p.AddText(c.text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    CountryValue value(a, s);
    const GrammarRule* rule = BuiltInGrammarRuleTables().Find(CountryGrammar, 1);
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(rule->build(s, value, nullptr, &results, p.parser->GetWorkspace(), *p.parser,
                            p.State()));
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(Units(value.Text(k)), k == c.slot ? c.text : u"") << Narrow(c.text) << " " << k;
    }
    EXPECT_EQ(value.Attribute, 0) << Narrow(c.text);  // the build leaves the flag word
  }
}

}  // namespace
}  // namespace QV
