// The locality grammar's rules on real tokens and the built-in lexicon:
// what each recognises, with which hints, and what its build writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/countries/RuleIdLists.h"
#include "parse/grammars/locality/ChineseAddressSplit.h"
#include "parse/grammars/locality/LocalityWords.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::MakeText;
using parsetesting::ParserOnRegion;
using parsetesting::Units;

std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

std::vector<std::int32_t> LocalityList(std::int32_t country) {
  return rulelisttest::ListOf(country, LocalityGrammar);
}

TEST(LocalityRulesTest, TrialOrders) {
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(LocalityList(Country::kNone), V{1});
  EXPECT_EQ(LocalityList(Country::kUSA), V{1});
  EXPECT_EQ(LocalityList(Country::kDEU), (V{1, 2, 21}));
  EXPECT_EQ(LocalityList(Country::kFRA), (V{10, 5, 4, 1, 2}));
  EXPECT_EQ(LocalityList(Country::kGBR), (V{3, 2, 1, 38, 8, 18, 27}));
  EXPECT_EQ(LocalityList(Country::kBRA), (V{2, 1, 100008}));
  EXPECT_EQ(LocalityList(Country::kTHA), (V{2, 1, 8, 802, 803, 801, 800}));
  EXPECT_EQ(LocalityList(Country::kIND), (V{16, 15, 14, 3, 2, 1, 18, 17, 30, 13, 19, 20, 22}));
  EXPECT_EQ(LocalityList(Country::kAUS), (V{601, 600, 602}));
  // Every list but AUS's holds rule 1; rule 1 alone serves 150 rows (row 0
  // among them); rule 2 stands in 77 lists.
  int withOne = 0, onlyOne = 0, withTwo = 0;
  for (std::int32_t c = 0; c < kRuleIdCountryRows; ++c) {
    const V list = LocalityList(c);
    for (std::int32_t id : list) withOne += id == 1, withTwo += id == 2;
    onlyOne += list == V{1};
  }
  EXPECT_EQ(withOne, kRuleIdCountryRows - 1);
  EXPECT_EQ(onlyOne, 150);
  EXPECT_EQ(withTwo, 77);
}

struct RecognizeCase {
  std::int32_t country;
  std::int32_t rule;
  std::u16string text;
  ElementHintMask hints;  // 0: refused
};

// Runs one rule by id over a text added after a first line, so that the
// text does not open the input.
void CheckRecognize(const std::vector<RecognizeCase>& cases) {
  for (const RecognizeCase& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(PostalCodeGrammar, {3});
    p.SetList(LocalityGrammar, {c.rule});
    p.AddText(u"FIRST LINE");
    TextSegment s = p.AddText(c.text);
    const bool ok = s.MatchSubGrammar9(1, true);
    EXPECT_EQ(ok, c.hints != 0) << c.rule << " " << Narrow(c.text);
    if (ok && c.hints != 0) {
      EXPECT_EQ(s.GetHintMask(), c.hints) << c.rule << " " << Narrow(c.text);
      EXPECT_EQ(s.GetScore(), 100) << c.rule << " " << Narrow(c.text);
    }
  }
}

TEST(LocalityRulesTest, NameRulesRecognise) {
  CheckRecognize({
      {Country::kDEU, 1, u"BERLIN", C_LO1},
      {Country::kDEU, 1, u"10115 BERLIN", 0},  // a postal code at the front
      {Country::kDEU, 1, u"BERLIN 10115", 0},  // and at the back
      {Country::kDEU, 1, u"NIRGENDWO", 0},     // not in the table
      {Country::kNZL, 2, u"MOUNT EDEN", C_LO2},
      {Country::kNZL, 2, u"WELLINGTON", 0},  // a locality, no dependent one
      {Country::kNZL, 712, u"MOUNT EDEN", C_LO2},
      {Country::kNZL, 501, u"WELLINGTON", C_LO1},
      {Country::kFRA, 5, u"PARIS", C_LO1},
      {Country::kFRA, 5, u"LYON PLAGE", C_LO1},    // qualifier left out of the key
      {Country::kFRA, 5, u"LYON PLAGE A", C_LO1},  // with a short word after it
      {Country::kFRA, 5, u"LYON PLAGE ABCD", 0},   // a long last word stays in the key
      {Country::kFRA, 5, u"PARIS ABC", 0},         // a short word without a qualifier
      {Country::kFRA, 5, u"75001 PARIS", 0},
      {Country::kFRA, 10, u"15 ARRONDISSEMENT", C_LO2},
      {Country::kFRA, 10, u"15 ARR.", C_LO2},  // the stop is carried
      {Country::kFRA, 10, u"10-12 ARR", C_LO2},
      {Country::kFRA, 10, u"ARR. 15 ARR.", 0},  // first occurrence not at the end
      {Country::kFRA, 10, u"PARIS ARR", 0},
      {Country::kFRA, 4, u"LYON PLAGE", C_LO1},
      {Country::kFRA, 4, u"LYON PLAGE 123", C_LO1},
      {Country::kFRA, 4, u"LYON PLAGE 1234", 0},  // number of more than 3
      {Country::kFRA, 4, u"LYON PLAGE, 12", 0},   // comma before the number
      {Country::kFRA, 4, u"PARIS", 0},            // no qualifier
      {Country::kFRA, 404, u"LYON PLAGE", C_LO1},
      {Country::kFRA, 404, u"LYON PLAGE 12", 0},  // a qualifier of more than 3
      {Country::kFRA, 404, u"LYON PLAGE X", 0},   // neither qualifier nor number
      {Country::kCZE, 6, u"PRAHA 4", C_LO1},
      {Country::kCZE, 6, u"PRAHA 123", C_LO1},
      {Country::kCZE, 6, u"PRAHA 1234", 0},
      {Country::kCZE, 6, u"PRAHA IV", C_LO1},
      {Country::kCZE, 6, u"PRAHA 10-12", C_LO1},
      {Country::kCZE, 6, u"PRAHA 4A", 0},
      {Country::kCZE, 6, u"NIKDE 4", 0},  // not in the table
      {Country::kDNK, 7, u"AARHUS C", C_LO1},
      {Country::kDNK, 7, u"AARHUS CENT", 0},  // four letters
      {Country::kDNK, 7, u"AARHUS 8", 0},     // a digit
      {Country::kFRA, 11, u"LYON PLAGE", C_LO1},
      {Country::kFRA, 11, u"PARIS A", 0},
      {Country::kTUR, 3, u"KADIKOY", C_LO3},
      {Country::kTUR, 3, u"ISTANBUL", 0},
      {Country::kNZL, 401, u"WELLINGTON", C_LO1},
      {Country::kNZL, 712, u"12 MOUNT EDEN", 0},  // the first token is no word
  });
}

TEST(LocalityRulesTest, AlternateRulesReadOnlySuppliedElements) {
  // Under the alternate lists (parser variant 0) rules 401 and 404 take a
  // text only from a separately supplied element (origin above 4).
  const struct {
    std::int32_t variant;
    std::uint32_t origin;
    bool accepted;
  } cases[] = {{0, 1, false}, {0, 4, false}, {0, 0x20, true}, {1, 1, true}};
  for (const std::int32_t rule : {401, 404}) {
    for (const auto& c : cases) {
      ParserOnRegion p(Country::kFRA);
      p.parser->SetParserVariant(c.variant);
      p.SetList(LocalityGrammar, {rule});
      Tokenizer& t = p.parser->GetTokenizer();
      OriginRecord origin;
      t.AddText(MakeText(rule == 401 ? u"PARIS" : u"LYON PLAGE"), c.origin, 1, origin, 0);
      TextSegment s = TextSegment::ConstructWhole(t);
      EXPECT_EQ(s.MatchSubGrammar9(1, true), c.accepted)
          << rule << " " << c.variant << " " << c.origin;
    }
  }
}

TEST(LocalityRulesTest, DependentRuleRefusesTheFirstLineOutsideIreland) {
  for (const std::int32_t country : {Country::kNZL, Country::kIRL}) {
    ParserOnRegion p(country);
    p.SetList(LocalityGrammar, {2});
    TextSegment s = p.AddText(u"MOUNT EDEN");
    EXPECT_EQ(s.MatchSubGrammar9(1, true), false) << country;
  }
}

// Builds the value of `rule` over the text (added after a first line).
struct Built {
  std::u16string name, qualifier;
  std::uint32_t level;
};

Built BuildWith(std::int32_t country, std::int32_t rule, const std::u16string& text,
                ElementHintMask recorded = 0) {
  ParserOnRegion p(country);
  p.SetList(PostalCodeGrammar, {3});
  p.AddText(u"FIRST LINE");
  TextSegment s = p.AddText(text);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  LocalityValue value(a, s);
  value.SetRule(rule, KIND_LOCALITY, recorded);
  const GrammarRule* r = BuiltInGrammarRuleTables().Find(LocalityGrammar, rule);
  EXPECT_NE(r, nullptr) << rule;
  if (r == nullptr) return {};
  EXPECT_TRUE(
      r->build(s, value, nullptr, &results, p.parser->GetWorkspace(), *p.parser, p.State()));
  return {Units(value.Text1()), Units(value.Text2()), value.Level};
}

TEST(LocalityRulesTest, QualifierRuleKeepsNamesItDidNotCut) {
  const struct {
    std::u16string text, name, qualifier;
  } cases[] = {
      // A last word of letters is a qualifier only after a qualifier word.
      {u"PARIS", u"PARIS", u""},
      {u"ULM", u"ULM", u""},
      {u"BAD EMS", u"BAD EMS", u""},
      {u"PARIS ABC", u"PARIS ABC", u""},
      {u"LYON PLAGE", u"LYON", u"PLAGE"},
      {u"LYON PLAGE A", u"LYON", u"PLAGE A"},
      {u"LYON PLAGE ABCD", u"LYON PLAGE ABCD", u""},
  };
  for (const auto& c : cases) {
    const Built b = BuildWith(Country::kFRA, 5, c.text);
    EXPECT_EQ(b.name, c.name) << Narrow(c.text);
    EXPECT_EQ(b.qualifier, c.qualifier) << Narrow(c.text);
    EXPECT_EQ(b.level, 1u) << Narrow(c.text);
  }
}

TEST(LocalityRulesTest, BuildsSplitNameAndDistrict) {
  const struct {
    std::int32_t country, rule;
    std::u16string text, name, district;
    std::uint32_t level;
  } cases[] = {
      {Country::kCZE, 6, u"Praha 4", u"Praha", u"4", 1},
      {Country::kDNK, 7, u"Aarhus C", u"Aarhus", u"C", 1},
      {Country::kFRA, 4, u"Lyon Plage 12", u"Lyon", u"Plage 12", 1},
      {Country::kFRA, 404, u"Lyon Plage", u"Lyon", u"Plage", 1},
      {Country::kFRA, 11, u"Lyon Plage", u"Lyon", u"Plage", 1},
      {Country::kFRA, 10, u"15 Arr.", u"15 Arr.", u"", 2},
  };
  for (const auto& c : cases) {
    const Built b = BuildWith(c.country, c.rule, c.text);
    EXPECT_EQ(b.name, c.name) << c.rule;
    EXPECT_EQ(b.qualifier, c.district) << c.rule;
    EXPECT_EQ(b.level, c.level) << c.rule;
  }
}

TEST(LocalityRulesTest, LevelFromTheRecordedHints) {
  const struct {
    std::int32_t rule;
    ElementHintMask recorded;
    std::uint32_t level;
  } cases[] = {
      {1, 0, 0x1},       {1, C_LO3 | C_LO2, 0x2}, {1, C_LO1 | C_LO2, 0x1},
      {501, C_LO4, 0x8}, {712, 0, 0x2},           {712, C_LO1 | C_LO6, 0x20},
      {3, 0, 0x4},       {3, C_LO1 | C_LO2, 0x1}, {2, C_LO1, 0x1},
  };
  for (const auto& c : cases) {
    const Built b = BuildWith(Country::kNZL, c.rule, u"Takapuna", c.recorded);
    EXPECT_EQ(b.name, u"Takapuna") << c.rule;
    EXPECT_EQ(b.level, c.level) << c.rule << " " << c.recorded;
  }
}

TEST(LocalityRulesTest, ChineseDistrictAndKoreanWords) {
  const struct {
    std::u16string text;
    bool district;
  } words[] = {{u"NEW DISTRICT", true}, {u"INDUSTRIAL PARK", true}, {u"DISTRICTS", false},
               {u"ZONE", true},         {u"ZONES", false},          {u"", false}};
  for (const auto& w : words) {
    EXPECT_EQ(IsChineseDistrictWord(MakeText(w.text)), w.district) << Narrow(w.text);
  }
  const struct {
    std::u16string text;
    bool city, town;
  } names[] = {{u"GU", false, false},
               {u"JONGNO GU", true, false},
               {u"JONGNO 2 GU", false, false},
               {u"SINDANG MYEON", false, true},
               {u"SEOUL", false, false}};
  for (const auto& n : names) {
    ParserOnRegion p(Country::kKOR);
    TextSegment s = p.AddText(n.text);
    EXPECT_EQ(IsKoreanCityName(s), n.city) << Narrow(n.text);
    EXPECT_EQ(IsKoreanTownName(s), n.town) << Narrow(n.text);
  }
}

TEST(LocalityRulesTest, TwoLocalitiesInOneSegment) {
  const struct {
    std::int32_t rule;
    std::u16string text;
    bool accepted;
    std::u16string first, second;
  } cases[] = {
      {26, u"Berlin Großenhain", true, u"Berlin", u"Großenhain"},
      {26, u"Berlin Nirgendwo", false, u"", u""},  // the second is no locality
      {28, u"Berlin via Großenhain", true, u"Berlin", u"Großenhain"},
      {28, u"Berlin Großenhain", false, u"", u""},
      {28, u"Berlin per Großenhain", false, u"", u""},
  };
  for (const auto& c : cases) {
    ParserOnRegion p(Country::kDEU);
    p.SetList(LocalityGrammar, {c.rule, 1});
    TextSegment s = p.AddText(c.text);
    TextSegment test(s);
    const bool ok = test.TryRuleOfGrammar9(c.rule, 1, true);
    EXPECT_EQ(ok, c.accepted) << c.rule << " " << Narrow(c.text);
    if (!ok || !c.accepted) continue;
    EXPECT_EQ(test.GetWeight(), 2) << c.rule;
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    LocalityValue value(a, s);
    const GrammarRule* r = BuiltInGrammarRuleTables().Find(LocalityGrammar, c.rule);
    // As the driver does: the grammar is busy on the whole range.
    ASSERT_TRUE(p.parser->EnterGrammar(LocalityGrammar, s));
    ASSERT_TRUE(
        r->build(s, value, nullptr, &results, p.parser->GetWorkspace(), *p.parser, p.State()));
    p.parser->LeaveGrammar(LocalityGrammar);
    EXPECT_EQ(Units(value.Text1()), c.first) << c.rule;
    EXPECT_EQ(value.Level, 1u) << c.rule;
    ASSERT_EQ(results.LocalityList.Count(), 1u) << c.rule;
    EXPECT_EQ(Units(results.LocalityList[0].range.GetText(0)), c.second) << c.rule;
    EXPECT_EQ(results.LocalityList[0].Level, 2u) << c.rule;
    EXPECT_EQ(results.LocalityList[0].GetHintMask(), C_LO2) << c.rule;
    EXPECT_EQ(results.ResidueList.Count(), c.rule == 28 ? 1u : 0u) << c.rule;
  }
}

TEST(LocalityRulesTest, ChineseAddressSplitsAroundTheDistrictWord) {
  const struct {
    std::u16string text, district, locality, postalCode;
    bool split;
  } cases[] = {
      {u"HAIDIAN DISTRICT", u"HAIDIAN DISTRICT", u"", u"", true},
      {u"HAIDIAN", u"", u"", u"", false},  // no district word
      // The tokens after a comma before the district word are the district.
      {u"FOO BAR, HAIDIAN DISTRICT", u"HAIDIAN DISTRICT", u"FOO BAR", u"", true},
      // A comma after it: the district runs from the start.
      {u"HAIDIAN DISTRICT XIAN, FOO", u"HAIDIAN DISTRICT", u"XIAN, FOO", u"", true},
      // A trailing postal code comes off first.
      {u"HAIDIAN DISTRICT 100080", u"HAIDIAN DISTRICT", u"", u"100080", true},
      // A three-word district word wins over an earlier one-word match; the
      // word before it joins the district when it ends the address.
      {u"FOO AREA TECHNOLOGICAL DEVELOPMENT ZONE", u"AREA TECHNOLOGICAL DEVELOPMENT ZONE", u"FOO",
       u"", true},
  };
  for (const auto& c : cases) {
    ParserOnRegion p(Country::kCHN);
    p.SetList(PostalCodeGrammar, {4});
    TextSegment s = p.AddText(c.text);
    ChineseAddressParts parts;
    EXPECT_EQ(SplitChineseAddressParts(s, parts), c.split) << Narrow(c.text);
    if (!c.split) continue;
    EXPECT_EQ(Units(parts.district.CopyMatchText()), c.district) << Narrow(c.text);
    EXPECT_EQ(Units(parts.locality.CopyMatchText()), c.locality) << Narrow(c.text);
    EXPECT_EQ(Units(parts.postalCode.CopyMatchText()), c.postalCode) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
