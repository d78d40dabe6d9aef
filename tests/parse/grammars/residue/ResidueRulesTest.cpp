#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/countries/RuleIdLists.h"
#include "parse/grammars/residue/TopLevelDomains.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Aliases;
using keywordtest::Narrow;
using keywordtest::RealEntry;
using keywordtest::TokenText;
using keywordtest::Units;

const GrammarRule& ResidueRule(std::int32_t id) {
  return rulelisttest::BuiltInRule(ResidueGrammar, id);
}

TEST(ResidueRulesTest, RecordBounds) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      ResidueGrammar,
      {{1, 1, kAny, 1, kAny, 1},   {2, 1, kAny, 1, kAny, 1},   {3, 4, 15, 1, 4, 1},
       {401, 1, kAny, 1, kAny, 1}, {501, 1, kAny, 1, kAny, 1}, {601, 1, kAny, 1, kAny, 1}});
}

struct Case {
  std::int32_t rule;
  std::int32_t country;
  std::u16string text;
  bool accepted;
};

// Runs the rule in pass 1 and, when it accepts, its build; answers the
// value's texts 1 and 2.
void CheckCases(std::initializer_list<Case> cases) {
  GeneralParser parser(nullptr);
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    TokenText t(c.country);
    t.Add(c.text);
    TextSegment s = t.Whole();
    GrammarRunState state{};
    ASSERT_EQ(ResidueRule(c.rule).recognize(s, nullptr, parser, state, 1), c.accepted) << label;
    if (!c.accepted) {
      EXPECT_EQ(s.GetHintMask(), 0u) << label;
      continue;
    }
    EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(X_RES)) << label;
    EXPECT_EQ(s.GetWeight(), 1) << label;
    EXPECT_EQ(s.GetScore(), 100) << label;
    TextSegment whole = t.Whole();
    ResidueValue value(parser.GetAllocator(), whole);
    EXPECT_TRUE(ResidueRule(c.rule).build(whole, value, nullptr, nullptr, nullptr, parser, state));
    const UniString& written = c.rule == 3 ? value.Text1() : value.Text2();
    EXPECT_EQ(Units(written), Units(whole.GetText(0))) << label;
    EXPECT_TRUE((c.rule == 3 ? value.Text2() : value.Text1()).IsEmpty()) << label;
  }
}

TEST(ResidueRulesTest, WebAndMailNames) {
  CheckCases({
      {2, Country::kDEU, u"www.example.com", true},
      {2, Country::kDEU, u"WWW.EXAMPLE.MUSEUM", true},
      {2, Country::kDEU, u"info@mail.example.de", true},
      {2, Country::kDEU, u"a.b.c.ac", true},
      {2, Country::kDEU, u"a.b.zw", true},
      {2, Country::kDEU, u"info@example.de", false},  // one domain label
      {2, Country::kDEU, u"example.com", false},      // two labels
      {2, Country::kDEU, u"www.example.xyz", false},
      {2, Country::kDEU, u"www. example.com", false},  // a blank at a joint
      {2, Country::kDEU, u"www.example .com", false},
      {2, Country::kDEU, u"Hauptstrasse 5", false},
  });
}

TEST(ResidueRulesTest, SerbianAddressCode) {
  CheckCases({
      {3, Country::kSRB, u"PAK 123456", true},
      {3, Country::kSRB, u"PAK: 123456", true},
      {3, Country::kSRB, u"pak 123.456", true},
      {3, Country::kSRB, u"P A K 123 456", true},
      {3, Country::kSRB, u"PAK 12A", false},
      {3, Country::kSRB, u"PAK", false},
      {3, Country::kSRB, u"PAKET 12", false},
      {3, Country::kSRB, u"12 PAK 34", false},
  });
}

TEST(ResidueRulesTest, LexiconResidueWords) {
  const auto entry = RealEntry(u"STREET", Country::kGBR);
  Aliases()["NOTEXT"] = {entry.first, WORD_PLACEHOLDER};
  for (std::int32_t rule : {1, 401, 501, 601}) {
    CheckCases({
        {rule, Country::kGBR, u"NOTEXT", true},
        {rule, Country::kGBR, u"STREET", false},
        {rule, Country::kGBR, u"NOTEXT 5", false},
    });
  }
  Aliases().clear();
}

TEST(ResidueRulesTest, EveryTopLevelDomainIsFound) {
  const auto list = TopLevelDomainList();
  ASSERT_EQ(list.size(), 267u);
  EXPECT_EQ(list.front(), u"AC");
  EXPECT_EQ(list.back(), u"ZW");
  for (std::u16string_view domain : list) EXPECT_TRUE(IsTopLevelDomain(domain));
  // The generic domains stand among the two-letter codes.
  const auto aero = std::find(list.begin(), list.end(), u"AERO");
  ASSERT_NE(aero, list.end());
  EXPECT_EQ(*(aero - 1), u"AE");
  EXPECT_EQ(*(aero + 1), u"AF");
  for (std::u16string_view other : {u"", u"A", u"COMS", u"com", u"XX"}) {
    EXPECT_FALSE(IsTopLevelDomain(other)) << Narrow(std::u16string(other));
  }
}

std::vector<std::int32_t> RuleList(std::int32_t country, bool certified = false) {
  return rulelisttest::ListOf(country, ResidueGrammar, certified);
}

TEST(ResidueTrialOrdersTest, EveryCountryButSerbiaTriesTwoRules) {
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(RuleList(Country::kNone), (V{1}));
  EXPECT_EQ(RuleList(Country::kSRB), (V{1, 2, 3}));
  for (std::int32_t c = 1; c < kRuleIdCountryRows; ++c) {
    if (c != Country::kSRB) {
      EXPECT_EQ(RuleList(c), (V{1, 2})) << c;
    }
  }
  // The certified rows of the countries with lists of their own hold none.
  EXPECT_TRUE(RuleList(Country::kFRA, true).empty());
}

}  // namespace
}  // namespace QV
