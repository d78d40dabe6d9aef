#include <gtest/gtest.h>

#include <string>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/ParseWorkspace.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/countries/RuleIdLists.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/RuleListSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;
using keywordtest::Units;
using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;

const GrammarRule& ProvinceRule(std::int32_t id) {
  return rulelisttest::BuiltInRule(ProvinceGrammar, id);
}

TEST(ProvinceRulesTest, NormalizedTexts) {
  const struct {
    std::u16string text, normalized;
  } cases[] = {
      {u"N.S.W.", u"N. S. W. "},
      {u"ST. GALLEN", u"ST. GALLEN"},  // ". " then the double blank made single
      {u"A  B", u"A B"},
      {u"BAYERN", u"BAYERN"},
      {u"", u""},
  };
  for (const auto& c : cases) {
    UniString text = U16(c.text);
    NormalizeRegionText(text);
    EXPECT_EQ(Units(text), c.normalized) << Narrow(c.text);
  }
}

TEST(ProvinceRulesTest, RecordBounds) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      ProvinceGrammar,
      {{1, 1, kAny, 1, kAny, 1},   {2, 1, kAny, 1, kAny, 2},   {3, 1, kAny, 1, kAny, 2},
       {401, 1, kAny, 1, kAny, 1}, {501, 1, kAny, 1, kAny, 1}, {502, 1, kAny, 1, kAny, 2},
       {503, 1, kAny, 1, kAny, 2}, {601, 1, kAny, 1, kAny, 1}, {602, 1, kAny, 1, kAny, 2},
       {701, 1, kAny, 1, kAny, 1}, {702, 1, kAny, 1, kAny, 2}});
}

// BAYERN, CALIFORNIA: regions of kind 1; DELHI: a region of kind 5, which
// the rules of the usual kinds refuse.
TEST(ProvinceRulesTest, RegionNames) {
  const struct {
    std::int32_t rule;
    std::int32_t country;
    std::u16string text;
    std::uint32_t pass;
    bool accepted;
    std::int32_t score = 0;
  } cases[] = {
      {1, Country::kDEU, u"BAYERN", 1, true, 100},
      {1, Country::kDEU, u"BAYERN", 2, true, 60},  // as second variant: confidence - 40
      {1, Country::kDEU, u"NORDRHEIN-WESTFALEN", 1, true, 100},
      {1, Country::kDEU, u"BAYER", 1, false},
      {1, Country::kUSA, u"CALIFORNIA", 1, true, 100},
      {1, Country::kDEU, u"CALIFORNIA", 1, false},
      {401, Country::kIND, u"DELHI", 1, true, 100},
      {701, Country::kUSA, u"CALIFORNIA", 1, true, 100},
      {2, Country::kUSA, u"CALIFORNIA", 2, true, 60},
      {2, Country::kIND, u"DELHI", 2, false},
      {502, Country::kIND, u"DELHI", 2, true, 60},
      {602, Country::kUSA, u"CALIFORNIA", 2, true, 60},
      {3, Country::kUSA, u"CALIFORNIA", 2, true, 50},
      {3, Country::kIND, u"DELHI", 2, false},
      {503, Country::kIND, u"DELHI", 2, true, 50},
      {503, Country::kUSA, u"CALIFORNIA STATE", 2, false},
  };
  GeneralParser parser(nullptr);
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    TokenText t(c.country);
    t.Add(c.text);
    TextSegment s = t.Whole();
    GrammarRunState state{};
    ASSERT_EQ(ProvinceRule(c.rule).recognize(s, nullptr, parser, state, c.pass), c.accepted)
        << label;
    if (!c.accepted) {
      EXPECT_EQ(s.GetHintMask(), 0u) << label;
      continue;
    }
    EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(C_PV1)) << label;
    EXPECT_EQ(s.GetWeight(), 1) << label;
    EXPECT_EQ(s.GetScore(), c.score) << label;
  }
}

// A range of the line that named the country is refused when it begins or
// ends with the country's name; on other lines the country grammar is not
// asked.
TEST(ProvinceRulesTest, CountryLineRanges) {
  SyntheticRules rules;
  int countryTrials = 0;
  rules.Add(CountryGrammar, 1,
            [&countryTrials](TextSegment& s, GeneralParser&, GrammarRunState&, std::uint32_t) {
              ++countryTrials;
              if (Units(s.GetMatchText()) != u"USA") return false;
              s.AddHint(C_CO, 1);
              return true;
            });
  ParserOnRegion p(rules, Country::kUSA);
  p.SetList(CountryGrammar, {1});
  ZBRL::Allocator* a = p.parser->GetAllocator();
  TextSegment other = p.AddText(u"OHIO");
  TextSegment withCountry = p.AddText(u"OHIO USA");
  TextSegment alone = p.AddText(u"OHIO");
  TokenRange whole = TokenRange::ConstructWhole(p.parser->GetTokenizer());
  ParseWorkspace workspace(a, whole);
  auto& lines = workspace.FormattedLines.Lines;
  lines.Emplace(lines.GetBaseRange());  // the leading entry
  lines[lines.Emplace(lines.GetBaseRange())].Assign(withCountry);
  lines[lines.Emplace(lines.GetBaseRange())].Assign(alone);
  const auto run = [&](TextSegment s) {
    return ProvinceRule(1).recognize(s, &workspace, *p.parser, p.State(), 1);
  };
  workspace.CountryLinePosition = 1;
  EXPECT_FALSE(run(withCountry));
  EXPECT_GT(countryTrials, 0);
  countryTrials = 0;
  EXPECT_TRUE(run(other));
  EXPECT_EQ(countryTrials, 0);
  workspace.CountryLinePosition = 2;
  EXPECT_TRUE(run(alone));
  EXPECT_GT(countryTrials, 0);
}

TEST(ProvinceRulesTest, BuildsByFormAndLevel) {
  GeneralParser parser(nullptr);
  GrammarRunState state{};
  TokenText name(Country::kUSA);
  name.Add(u"CALIFORNIA");
  TextSegment s = name.Whole();
  ProvinceValue byForm(parser.GetAllocator(), s);
  EXPECT_TRUE(ProvinceRule(1).build(s, byForm, nullptr, nullptr, nullptr, parser, state));
  EXPECT_EQ(Units(byForm.Text2()), u"CALIFORNIA");
  EXPECT_TRUE(byForm.Text1().IsEmpty());
  EXPECT_EQ(byForm.Level, 1u);
  // A level already set stays; the build at a level replaces it.
  ProvinceValue second(parser.GetAllocator(), s);
  second.Level = 2;
  EXPECT_TRUE(ProvinceRule(2).build(s, second, nullptr, nullptr, nullptr, parser, state));
  EXPECT_EQ(Units(second.Text2()), u"CALIFORNIA");
  EXPECT_EQ(second.Level, 2u);
  ProvinceValue atLevel(parser.GetAllocator(), s);
  atLevel.Level = 2;
  EXPECT_TRUE(BuildProvinceAtLevel(s, atLevel, parser, 4));
  EXPECT_EQ(Units(atLevel.Text2()), u"CALIFORNIA");
  EXPECT_EQ(atLevel.Level, 4u);
  // The plain name build recognises nothing: "CA" is kept as a name.
  TokenText code(Country::kUSA);
  code.Add(u"CA");
  TextSegment c = code.Whole();
  ProvinceValue plain(parser.GetAllocator(), c);
  EXPECT_TRUE(BuildProvinceName(c, plain, nullptr, nullptr, nullptr, parser, state));
  EXPECT_EQ(Units(plain.Text2()), u"CA");
  EXPECT_EQ(plain.Level, 1u);
}

std::vector<std::int32_t> RuleList(std::int32_t country, bool certified = false) {
  return rulelisttest::ListOf(country, ProvinceGrammar, certified);
}

TEST(ProvinceTrialOrdersTest, CountryRows) {
  using V = std::vector<std::int32_t>;
  const struct {
    std::int32_t country;
    V ids;
  } cases[] = {
      {Country::kNone, {1}},
      {Country::kDEU, {4, 1}},
      {Country::kFRA, {4, 1}},
      {Country::kUSA, {4, 1, 2, 3}},
      {Country::kSUN, {4, 1, 2, 3}},
      {Country::kAUS, {604, 1, 2, 3, 100}},
      {Country::kIND, {4, 6, 5, 1, 2, 3}},
      {Country::kKOR, {300, 4, 1}},
      {Country::kRUS, {4, 1, 2, 3, 100007}},
      {Country::kTHA, {4, 1, 801, 800, 2, 3}},
      {Country::kTLS, {4, 5, 1}},
      {Country::kUZB, {4, 1, 7, 2, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(RuleList(c.country), c.ids) << c.country;
  int fourOne = 0;
  for (std::int32_t c = 1; c < kRuleIdCountryRows; ++c) fourOne += RuleList(c) == V{4, 1};
  EXPECT_EQ(fourOne, 250 - 29 - 14);
  EXPECT_EQ(RuleList(Country::kCAN, true), (V{504, 505, 506, 501, 502, 503}));
  EXPECT_TRUE(RuleList(Country::kNZL, true).empty());
}

}  // namespace
}  // namespace QV
