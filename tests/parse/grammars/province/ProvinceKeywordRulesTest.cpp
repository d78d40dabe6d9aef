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

TEST(ProvinceKeywordRulesTest, RecordBounds) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      ProvinceGrammar,
      {{4, 1, kAny, 1, kAny, 1},   {5, 1, kAny, 1, 4, 1},      {6, 1, kAny, 1, kAny, 1},
       {404, 1, kAny, 1, kAny, 1}, {504, 1, kAny, 1, kAny, 1}, {505, 1, kAny, 1, 4, 1},
       {506, 1, kAny, 1, kAny, 1}, {604, 1, kAny, 1, 3, 1},    {704, 1, kAny, 1, 3, 1}});
}

// The key: blanks gone, upper case, a key over the fold limit cut to its
// first limit - 2 characters and the count cut off.
TEST(ProvinceKeywordRulesTest, ProvinceKeys) {
  const struct {
    std::u16string text;
    std::uint32_t fold;
    bool withCountry;
    std::u16string key;
  } cases[] = {
      {u"AUSTRALIAN CAPITAL TERRITORY", 25, false, u"AUSTRALIANCAPITALTERRIT3"},
      {u"ABCDEFGHIJKLM NOPQRSTUVWXY", 25, false, u"ABCDEFGHIJKLMNOPQRSTUVWXY"},  // 25: kept
      {u"ABCDEFGHIJ KLMNOPQRST UVWXYZABCD", 25, false, u"ABCDEFGHIJKLMNOPQRSTUVW7"},
      {u"AUSTRALIAN CAPITAL TERRITORY", 57, true, u"AUSTRALIANCAPITALTERRITORYAUS"},
      {u"New South Wales", 25, true, u"NEWSOUTHWALESAUS"},
  };
  GeneralParser parser(nullptr);
  for (const auto& c : cases) {
    TokenText t(Country::kAUS);
    t.Add(c.text);
    UniString key(parser.GetAllocator());
    ASSERT_TRUE(MakeProvinceKey(t.Whole(), parser, c.fold, c.withCountry, true, key))
        << Narrow(c.text);
    EXPECT_EQ(Units(key), c.key) << Narrow(c.text);
  }
}

struct KeywordCase {
  std::int32_t rule;
  std::int32_t country;
  std::u16string text;
  bool accepted;
  ElementHintMask hint = C_PV1;
};

void CheckKeywordCases(std::initializer_list<KeywordCase> cases) {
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
      EXPECT_EQ(s.GetHintMask(), c.hint) << label;
      EXPECT_EQ(s.GetWeight(), 1) << label;
      EXPECT_EQ(s.GetScore(), pass == 1 ? 100 : 60) << label;
    }
  }
}

// AUS: the state words, the capital territory written out through its
// folded key, New South Wales only by its abbreviation.
TEST(ProvinceKeywordRulesTest, AustralianStateWords) {
  CheckKeywordCases({
      {604, Country::kAUS, u"AUSTRALIAN CAPITAL TERRITORY", true},
      {604, Country::kAUS, u"NSW", true},
      {604, Country::kAUS, u"NEW SOUTH WALES", false},
      {604, Country::kAUS, u"Qld", true},
      {604, Country::kAUS, u"WESTERN AUSTRALIA", true},
      {604, Country::kAUS, u"NSW 2000", false},
      {604, Country::kAUS, u"SYDNEY", false},
      {704, Country::kAUS, u"AUSTRALIAN CAPITAL TERRITORY", true},
      {704, Country::kAUS, u"NSW", true},
      {704, Country::kAUS, u"NEW SOUTH WALES", false},
      {704, Country::kNZL, u"VIC", true},  // the list is the same everywhere
  });
}

// Keys of the keyword tables with the country code: first-level names
// (table 11), second-level (12), third-level (13).
TEST(ProvinceKeywordRulesTest, KeywordTables) {
  CheckKeywordCases({
      {504, Country::kCAN, u"ONTARIO", true},
      {404, Country::kCAN, u"Ontario", true},
      {504, Country::kFRA, u"ONTARIO", false},  // keyed by the country
      {504, Country::kCAN, u"TORONTO", false},
      {4, Country::kDEU, u"BAYERN", true},
      {4, Country::kAUS, u"NEW SOUTH WALES", true},
      {4, Country::kCAN, u"NEW SOUTH WALES", false},
      {505, Country::kPHL, u"CEBU", true, C_PV2},
      {5, Country::kPHL, u"CEBU", true, C_PV2},
      {5, Country::kPHL, u"ONTARIO", false},
      {506, Country::kIND, u"TAMIL NADU", true, C_PV3},
      {6, Country::kIND, u"TAMIL NADU", true, C_PV3},
      {6, Country::kIND, u"TAMILNADU", true, C_PV3},
      {6, Country::kUSA, u"TAMIL NADU", false},
      // Codes and abbreviations written after the locality, keyed by their
      // country like the names.
      {4, Country::kCAN, u"ON", true},
      {4, Country::kCAN, u"QC", true},
      {4, Country::kDEU, u"ON", false},
      // The traditional Canadian abbreviations, as older addresses write
      // them after the municipality ("TORONTO ONT").
      {4, Country::kCAN, u"ONT", true},
      {4, Country::kCAN, u"ALTA", true},
      {4, Country::kCAN, u"NWT", true},
      {4, Country::kCAN, u"YUT", true},
      {4, Country::kUSA, u"ONT", false},
      {4, Country::kBRA, u"SP", true},
      {4, Country::kITA, u"RM", true},  // a province (second level) of its region
      {4, Country::kFRA, u"RM", false},
      {4, Country::kMEX, u"CDMX", true},
      {4, Country::kMEX, u"Jal.", true},
      {4, Country::kMEX, u"N.L.", true},
      {4, Country::kMEX, u"Col.", false},  // the word of a colonia
  });
}

// The second-level rules raise the weight; the others set it to 1.
TEST(ProvinceKeywordRulesTest, SecondLevelRaisesWeight) {
  GeneralParser parser(nullptr);
  TokenText t(Country::kPHL);
  t.Add(u"CEBU");
  GrammarRunState state{};
  TextSegment s = t.Whole();
  s.AddHint(C_LO1, 1);
  ASSERT_TRUE(ProvinceRule(505).recognize(s, nullptr, parser, state, 1));
  EXPECT_EQ(s.GetWeight(), 2);
  TokenText state2(Country::kCAN);
  state2.Add(u"ONTARIO");
  TextSegment first = state2.Whole();
  first.AddHint(C_LO1, 3);
  ASSERT_TRUE(ProvinceRule(504).recognize(first, nullptr, parser, state, 1));
  EXPECT_EQ(first.GetWeight(), 1);
}

// A leading postal code is looked past when its grammar scores it 80 or
// less; above that the range is refused.
TEST(ProvinceKeywordRulesTest, LeadingPostalCode) {
  for (const std::int32_t score : {80, 81}) {
    SyntheticRules rules;
    rules.Add(PostalCodeGrammar, 1, SyntheticRules::AcceptText(u"80331", C_PC, score));
    ParserOnRegion p(rules, Country::kDEU);
    p.SetList(PostalCodeGrammar, {1});
    TextSegment s = p.AddText(u"80331 BAYERN");
    EXPECT_EQ(ProvinceRule(4).recognize(s, nullptr, *p.parser, p.State(), 1), score <= 80)
        << score;
  }
}

TEST(ProvinceKeywordRulesTest, BuildsAtTheirLevels) {
  const struct {
    std::int32_t rule;
    std::int32_t country;
    std::u16string text;
    std::u16string abbreviation, name;
    std::uint32_t level;
  } cases[] = {
      {604, Country::kAUS, u"QUEENSLAND", u"", u"QUEENSLAND", 1},
      {704, Country::kAUS, u"VICTORIA", u"", u"VICTORIA", 1},
      {4, Country::kDEU, u"BAYERN", u"", u"BAYERN", 1},
      {505, Country::kPHL, u"CEBU", u"", u"CEBU", 2},
      {5, Country::kPHL, u"CEBU", u"", u"CEBU", 2},
      {506, Country::kIND, u"TAMIL NADU", u"", u"TAMIL NADU", 4},
      {6, Country::kIND, u"TAMIL NADU", u"", u"TAMIL NADU", 4},
  };
  GeneralParser parser(nullptr);
  GrammarRunState state{};
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    TokenText t(c.country);
    t.Add(c.text);
    TextSegment s = t.Whole();
    ProvinceValue value(parser.GetAllocator(), s);
    value.Level = 2;
    ASSERT_TRUE(ProvinceRule(c.rule).build(s, value, nullptr, nullptr, nullptr, parser, state))
        << label;
    EXPECT_EQ(Units(value.Text1()), c.abbreviation) << label;
    EXPECT_EQ(Units(value.Text2()), c.name) << label;
    EXPECT_EQ(value.Level, c.level) << label;
  }
}

}  // namespace
}  // namespace QV
