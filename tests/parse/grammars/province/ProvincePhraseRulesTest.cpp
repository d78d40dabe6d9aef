#include <gtest/gtest.h>

#include <string>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::Units;
using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;

const GrammarRule& ProvinceRule(std::int32_t id) {
  return rulelisttest::BuiltInRule(ProvinceGrammar, id);
}

TEST(ProvincePhraseRulesTest, RecordBounds) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(ProvinceGrammar,
                                  {{7, 1, 30, 2, 2, 1, RULE_KIND_LETTERS},
                                   {8, 1, 50, 2, 10, 1, RULE_KIND_LETTERS},
                                   {9, 2, 50, 2, 4, 1, RULE_KIND_LETTERS},
                                   {300, 1, kAny, 1, kAny, 1},
                                   {800, 4, 50, 2, 2, 1},
                                   {801, 1, 50, 1, 1, 1, RULE_KIND_LETTERS}});
}

struct PhraseCase {
  std::int32_t rule;
  std::int32_t country;
  std::u16string text;
  bool accepted;
  std::int32_t score1 = 0, score2 = 0;  // by pass 1 and 2
};

// Each case on a fresh segment whose weight starts at 0.
void CheckPhraseCases(std::initializer_list<PhraseCase> cases) {
  GeneralParser parser(nullptr);
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    for (std::uint32_t pass : {1u, 2u}) {
      TokenText t(c.country);
      t.Add(c.text);
      TextSegment s = t.Whole();
      GrammarRunState state{};
      ASSERT_EQ(ProvinceRule(c.rule).recognize(s, nullptr, parser, state, pass), c.accepted)
          << label;
      if (!c.accepted) {
        EXPECT_EQ(s.GetHintMask(), 0u) << label;
        break;
      }
      EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(C_PV1)) << label;
      EXPECT_EQ(s.GetWeight(), 1) << label;
      EXPECT_EQ(s.GetScore(), pass == 1 ? c.score1 : c.score2) << label;
    }
  }
}

const std::u16string kChangwat = u"\u0E08\u0E31\u0E07\u0E2B\u0E27\u0E31\u0E14";  // province
const std::u16string kChiangMai = u"\u0E40\u0E0A\u0E35\u0E22\u0E07\u0E43\u0E2B\u0E21\u0E48";

TEST(ProvincePhraseRulesTest, DesignatorsAndSuffixes) {
  CheckPhraseCases({
      {7, Country::kCHN, u"GUANGDONG PROVINCE", true, 90, 80},
      {7, Country::kCHN, u"PROVINCE GUANGDONG", false},
      {7, Country::kCHN, u"GUANGDONG SHENG", false},
      {9, Country::kIRL, u"CO CORK", true, 90, 80},
      {9, Country::kIRL, u"CO. KERRY", true, 90, 80},
      {9, Country::kIRL, u"CO", false},
      {9, Country::kIRL, u"CORK CO", false},
      {300, Country::kKOR, u"GYEONGGI DO", true, 100, 60},
      {300, Country::kKOR, u"SEOUL", false},
      {300, Country::kKOR, u"3 DO", false},  // no token with a digit
      {800, Country::kTHA, kChangwat + u" " + kChiangMai, true, 100, 60},
      {800, Country::kDEU, kChangwat + u" " + kChiangMai, false},
      {800, Country::kTHA, kChiangMai + u" " + kChangwat, false},
      {800, Country::kTHA, u"CHANGWAT CHIANG", false},  // no Thai characters
      {801, Country::kDEU, kChiangMai, false},
      {801, Country::kTHA, u"CHIANGMAI", false},
  });
}

// After "PROVINCE OF", "DISTRICT OF" or a designator word the rest must be
// a province of its own (here the nested grammar knows "INNER MONGOLIA"),
// one word, or at most 3 characters; without a designator the whole range
// is tried.
TEST(ProvincePhraseRulesTest, DesignatorThenProvince) {
  SyntheticRules rules;
  rules.Add(ProvinceGrammar, 1, SyntheticRules::AcceptText(u"INNER MONGOLIA", C_PV1, 100));
  ParserOnRegion p(rules, Country::kCHN);
  p.SetList(ProvinceGrammar, {1});
  const struct {
    std::u16string text;
    bool accepted;
  } cases[] = {
      {u"PROVINCE OF INNER MONGOLIA", true},
      {u"DISTRICT OF INNER MONGOLIA", true},
      {u"PROVINCE OF HEBEI", true},  // one word after the designator
      {u"PROVINCE HEBEI", true},     // the designator word of the lexicon
      {u"PROVINCE OF OUTER WORLD", false},
      {u"INNER MONGOLIA", true},
      {u"OUTER WORLD", false},
      {u"A B", true},  // 3 characters
      {u"PROVINCE OF", false},
  };
  for (const auto& c : cases) {
    TextSegment s = p.AddText(c.text);
    EXPECT_EQ(ProvinceRule(8).recognize(s, nullptr, *p.parser, p.State(), 1), c.accepted)
        << Narrow(c.text);
    if (c.accepted) {
      EXPECT_EQ(s.GetScore(), 90) << Narrow(c.text);
    }
  }
}

TEST(ProvincePhraseRulesTest, BuildsTheWholeRange) {
  const struct {
    std::int32_t rule;
    std::int32_t country;
    std::u16string text;
  } cases[] = {
      {7, Country::kCHN, u"GUANGDONG PROVINCE"},
      {8, Country::kCHN, u"PROVINCE OF HEBEI"},
      {9, Country::kIRL, u"CO CORK"},
      {300, Country::kKOR, u"GYEONGGI DO"},
  };
  GeneralParser parser(nullptr);
  GrammarRunState state{};
  for (const auto& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    TextSegment s = t.Whole();
    ProvinceValue value(parser.GetAllocator(), s);
    ASSERT_TRUE(ProvinceRule(c.rule).build(s, value, nullptr, nullptr, nullptr, parser, state))
        << Narrow(c.text);
    EXPECT_EQ(Units(value.Text2()), c.text);
    EXPECT_TRUE(value.Text1().IsEmpty());
    EXPECT_EQ(value.Level, 1u) << Narrow(c.text);
  }
  // Rule 300's build repeats its test: a range without the suffix fails.
  TokenText seoul(Country::kKOR);
  seoul.Add(u"SEOUL");
  TextSegment s = seoul.Whole();
  ProvinceValue value(parser.GetAllocator(), s);
  EXPECT_FALSE(ProvinceRule(300).build(s, value, nullptr, nullptr, nullptr, parser, state));
  EXPECT_TRUE(value.Text2().IsEmpty());
}

}  // namespace
}  // namespace QV
