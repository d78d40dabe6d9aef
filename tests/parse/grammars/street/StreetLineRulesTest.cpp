// The street rules that read a whole street line (name, street type, house
// number, directional, trailing rural phrase): each runs on real tokens
// through the street grammar with a country's lists, and its build fills the
// street value, links the house number it cuts and appends further streets.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "support/RuleListSupport.h"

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
std::string Narrow(const UniString& s) { return Narrow(Units(s)); }

constexpr std::int32_t kStreetLink = 5;

struct Line {
  std::int32_t country;
  std::u16string text;
  std::uint32_t pass = 1;
  // The country's own lists when empty, else the street list given (the
  // other grammars keep the country's lists).
  std::initializer_list<std::int32_t> streetList = {};
  bool numbersOff = false;         // house-number grammar switched off
  bool fromStreetElement = false;  // tokens of the input's Street element
};

struct Reading {
  bool accepted = false;
  std::int32_t rule = 0;
  std::int32_t score = 0;
  ElementHintMask hints = 0;
  std::int32_t weight = 0;
  // What the accepting rule's build gives.
  bool built = false;
  std::string preDirectional, preDescriptor, name, postDescriptor;
  std::int32_t join = 0;
  std::uint64_t numbers = 0;
  std::string number;
  std::int32_t numberLink = 0;
  std::uint32_t numberLevel = 0;
  std::uint32_t level = 0;
  // A second street the build appended.
  std::uint64_t streets = 0;
  std::string street;
  std::uint32_t streetLevel = 0;
  std::int32_t streetLink = -1;
};

// Runs the street grammar on the line (first match) and builds the value.
Reading Read(const Line& line) {
  ParserOnRegion p(line.country);
  p.parser->LoadCountryRuleLists(line.country);
  if (line.streetList.size() != 0) p.SetList(StreetGrammar, line.streetList);
  p.State().SetRefused(kHouseNumbersOffByte, line.numbersOff);
  OriginRecord origin;
  Tokenizer& t = p.parser->GetTokenizer();
  const std::uint64_t first = t.GetTokenCount();
  t.AddText(MakeText(line.text), line.fromStreetElement ? kStreetElementOrigin : 1, 1, origin, 0);
  TextSegment s = TextSegment::ConstructFromRange(
      TokenRange::ConstructSpan(t, first, t.GetTokenCount() - first));
  Reading r;
  r.level = 0;
  r.accepted = s.MatchSubGrammar7(line.pass, true);
  if (!r.accepted) return r;
  r.rule = s.GetRuleId() % 100000;  // second variants folded
  r.score = s.GetScore();
  r.hints = s.GetHintMask();
  r.weight = s.GetWeight();
  const GrammarRule* rule = BuiltInGrammarRuleTables().Find(StreetGrammar, r.rule);
  if (rule == nullptr) return r;
  TextSegment whole = TextSegment::ConstructFromRange(s);
  StreetValue street(p.parser->GetAllocator(), whole);
  street.Link = kStreetLink;
  GrammarResultSet results(p.parser->GetAllocator(), whole);
  r.built = rule->build(whole, street, nullptr, &results, nullptr, *p.parser, p.State());
  r.preDirectional = Narrow(street.Text4());
  r.preDescriptor = Narrow(street.Text2());
  r.name = Narrow(street.Text1());
  r.postDescriptor = Narrow(street.Text3());
  r.join = street.JoinFlags();
  r.level = street.Level;
  r.numbers = results.HouseNumberList.Count();
  if (r.numbers > 0) {
    const HouseNumberToken& n = results.HouseNumberList[0];
    r.number = Narrow(n.range.GetText(0));
    r.numberLink = n.Link;
    r.numberLevel = n.Level;
  }
  r.streets = results.StreetList.Count();
  if (r.streets > 0) {
    const StreetToken& v = results.StreetList[0];
    r.street = Narrow(v.range.GetText(0));
    r.streetLevel = v.Level;
    r.streetLink = v.Link;
  }
  return r;
}

std::string Label(const Line& line) {
  return std::to_string(line.country) + " \"" + Narrow(line.text) + "\" pass " +
         std::to_string(line.pass);
}

// The accepted reading: rule, score, the built texts and the linked number.
struct Expected {
  std::int32_t rule;
  std::int32_t score;
  const char* preDescriptor;
  const char* name;
  const char* postDescriptor;
  const char* number;  // "" when no house number is appended
  std::int32_t join;
};

void ExpectReading(const Line& line, const Expected& e) {
  const Reading r = Read(line);
  const std::string label = Label(line);
  ASSERT_TRUE(r.accepted) << label;
  EXPECT_EQ(r.rule, e.rule) << label;
  EXPECT_EQ(r.score, e.score) << label;
  EXPECT_NE(r.hints & D_ST, 0u) << label;
  ASSERT_TRUE(r.built) << label;
  EXPECT_EQ(r.preDescriptor, e.preDescriptor) << label;
  EXPECT_EQ(r.name, e.name) << label;
  EXPECT_EQ(r.postDescriptor, e.postDescriptor) << label;
  EXPECT_EQ(r.join, e.join) << label;
  if (e.number[0] == '\0') {
    EXPECT_EQ(r.numbers, 0u) << label;
    return;
  }
  ASSERT_EQ(r.numbers, 1u) << label;
  EXPECT_EQ(r.number, e.number) << label;
  EXPECT_EQ(r.numberLink, kStreetLink) << label;
  EXPECT_EQ(r.numberLevel, 0x80000000u) << label;
}

void ExpectRefused(std::initializer_list<Line> lines) {
  for (const Line& line : lines) {
    const Reading r = Read(line);
    EXPECT_FALSE(r.accepted) << Label(line) << " read by rule " << r.rule;
  }
}

TEST(StreetLineRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      StreetGrammar,
      {{120, 6, kAny, 3, kAny, 1}, {122, 6, kAny, 2, kAny, 1}, {123, 6, kAny, 2, kAny, 1},
       {151, 4, kAny, 2, kAny, 2}, {152, 4, kAny, 2, kAny, 2}, {655, 4, kAny, 2, kAny, 2}});
}

// The worked examples, each through the country's own street list.
TEST(StreetLineRulesTest, WorkedExamples) {
  ExpectReading({Country::kKEN, u"MAIN STREET 12"}, {122, 90, "", "MAIN", "STREET", "12", 0x40});
  ExpectReading({Country::kMAR, u"MAIN STREET 12", 2},
                {122, 60, "", "MAIN", "STREET", "12", 0x40});
  ExpectReading({Country::kGBR, u"10 DOWNING STREET"},
                {123, 100, "", "DOWNING", "STREET", "10", 0x80});
  EXPECT_EQ(Read({Country::kGBR, u"10 DOWNING STREET"}).hints, D_ST | D_NR);
  ExpectReading({Country::kNLD, u"12 KERKWEG", 2}, {151, 20, "", "KERKWEG", "", "12", 0x80});
  ExpectReading({Country::kDEU, u"Berliner Stra\u00DFe 12"},
                {122, 90, "", "Berliner", "Stra?e", "12", 0x40});
  ExpectReading({Country::kDEU, u"Berliner Strasse 12"},
                {122, 90, "", "Berliner", "Strasse", "12", 0x40});
}

// Name, street type and a trailing number.
TEST(StreetLineRulesTest, NameTypeAndTrailingNumber) {
  ExpectReading({Country::kKEN, u"HIGH ROAD 7", 1, {122}}, {122, 90, "", "HIGH", "ROAD", "7", 0x40});
  ExpectReading({Country::kMEX, u"MAYOR CALLE 12", 1, {122}},
                {122, 90, "", "MAYOR", "CALLE", "12", 0x40});
  ExpectReading({Country::kESP, u"MAYOR PLAZA 12", 1, {122}},
                {122, 90, "", "MAYOR", "PLAZA", "12", 0x40});
  // A number found elsewhere: a line of the Street element alone is read.
  ExpectReading({Country::kKEN, u"MAIN STREET", 1, {122}, true, true},
                {122, 90, "", "MAIN", "STREET", "", 0});
  // The name may hold a street line of its own only when no street rule
  // reads it.
  ExpectReading({Country::kKEN, u"12 MAIN ROAD STREET 5", 1, {122}},
                {122, 90, "", "12 MAIN ROAD", "STREET", "5", 0x40});
  ExpectRefused({
      {Country::kKEN, u"STREET 12", 1, {122}},          // no name
      {Country::kKEN, u"MAIN STREET", 1, {122}},        // no number
      {Country::kKEN, u"MAIN STREET", 1, {122}, true},  // not from the Street element
      {Country::kKEN, u"12 MAIN ROAD STREET 5", 1, {122, 123}},  // the name is a street line
      {Country::kCOL, u"MAYOR CALLE 12", 1, {122}},     // CALLE alone after the name
      {Country::kESP, u"CALLE MAYOR PLAZA 12", 1, {122}},  // a leading street type
      {Country::kKEN, u"MAIN STREET 12", 2, {122}},     // plain listing, second pass
  });
}

// Number, name and street type.
TEST(StreetLineRulesTest, LeadingNumberNameAndType) {
  ExpectReading({Country::kGBR, u"10 DOWNING STREET", 1, {123}},
                {123, 100, "", "DOWNING", "STREET", "10", 0x80});
  ExpectReading({Country::kGBR, u"10 DOWNING STREET", 2, {100123}},
                {123, 60, "", "DOWNING", "STREET", "10", 0x80});
  // Numbers off: a Street element without one, street hint alone.
  ExpectReading({Country::kGBR, u"DOWNING STREET", 1, {123}, true, true},
                {123, 100, "", "DOWNING", "STREET", "", 0});
  EXPECT_EQ(Read({Country::kGBR, u"DOWNING STREET", 1, {123}, true, true}).hints, D_ST);
  ExpectRefused({
      {Country::kGBR, u"10 DOWNING STREET NORTH", 1, {123}},  // ends with a directional
      {Country::kGBR, u"DOWNING STREET", 1, {123}},           // no number
      {Country::kGBR, u"10 STREET", 1, {123}},                // no name
      {Country::kGBR, u"10 DOWNING", 1, {123}},               // no street type
      {Country::kGBR, u"DOWNING STREET", 1, {123}, true},     // not from the Street element
  });
}

TEST(StreetLineRulesTest, NumberDirectionalNameAndType) {
  ExpectReading({Country::kGBR, u"12 NORTH MAIN STREET", 1, {138}},
                {138, 100, "", "MAIN", "STREET", "12", 0x80});
  const Reading r = Read({Country::kGBR, u"12 NORTH MAIN STREET", 1, {138}});
  EXPECT_EQ(r.preDirectional, "NORTH");
  EXPECT_EQ(r.hints, D_ST | D_NR);
  EXPECT_EQ(r.weight, 1);
  ExpectRefused({
      {Country::kGBR, u"12 MAIN ROAD STREET", 1, {138}},   // no directional
      {Country::kGBR, u"12 NORTH ROAD", 1, {138}},         // no name between
      {Country::kGBR, u"1ST NORTH MAIN STREET", 1, {138}},  // a leading ordinal
  });
}

TEST(StreetLineRulesTest, KnownStreetNames) {
  ExpectReading({Country::kGBR, u"OXFORD STREET", 2}, {163, 60, "", "OXFORD STREET", "", "", 0});
  EXPECT_EQ(Read({Country::kGBR, u"OXFORD STREET", 2}).level, 1u);
  // Table 17 names are of level 2.
  const Reading r = Read({Country::kNZL, u"KARANGAHAPE ROAD", 2, {163}});
  ASSERT_TRUE(r.accepted);
  EXPECT_EQ(r.level, 2u);
  EXPECT_EQ(r.name, "KARANGAHAPE ROAD");
  ExpectRefused({{Country::kGBR, u"BAKER STREET", 2, {163}},
                 {Country::kNZL, u"OXFORD STREET", 2, {163}}});  // a name of another country
}

// Number and name without a street type, second pass only.
TEST(StreetLineRulesTest, LeadingNumberAndPlainName) {
  ExpectReading({Country::kNLD, u"12 KERKWEG", 2, {151}}, {151, 20, "", "KERKWEG", "", "12", 0x80});
  ExpectReading({Country::kGBR, u"12 KERKWEG", 2, {151}}, {151, 20, "", "KERKWEG", "", "12", 0x80});
  ExpectReading({Country::kMAC, u"12 ABCD", 2, {151}}, {151, 20, "", "ABCD", "", "12", 0x80});
  ExpectReading({Country::kESP, u"3M ESPANIA", 2, {151}}, {151, 20, "", "ESPANIA", "", "3M", 0x80});
  // "SN" (no number): the whole line is the name, nothing linked.
  ExpectReading({Country::kGBR, u"12 SN", 2, {151}}, {151, 20, "", "12 SN", "", "", 0});
  ExpectRefused({
      {Country::kNLD, u"12 KERKWEG", 1, {151}},  // first pass
      {Country::kNLD, u"KERK WEG", 2, {151}},    // no number
      {Country::kNLD, u"12 TOWER", 2, {151}},    // a building word
      {Country::kNLD, u"12 FLAT", 2, {151}},     // a sub-building word
      {Country::kNLD, u"12 A B", 2, {151}},      // single characters only
      {Country::kNLD, u"1ST KERKWEG", 2, {151}},  // a leading ordinal
      {Country::kGBR, u"12 1AA", 2, {151}},      // a postcode half
      {Country::kMAC, u"12 ABC", 2, {151}},      // three characters
      {Country::kESP, u"3M ESPANA", 2, {151}},
      {Country::kTHA, u"12 ABC MOO", 2, {151}},  // a village number
  });
}

// Name and trailing number, second pass only.
TEST(StreetLineRulesTest, NameAndTrailingNumber) {
  ExpectReading({Country::kNLD, u"KERKSTRAAT 12", 2, {152}},
                {152, 20, "", "KERKSTRAAT", "", "12", 0x40});
  ExpectReading({Country::kKEN, u"MAIN # 12", 2, {152}}, {152, 20, "", "MAIN", "", "# 12", 0x40});
  ExpectReading({Country::kSGP, u"MAIN 12", 2, {152}}, {152, 20, "", "MAIN", "", "12", 0x40});
  ExpectRefused({
      {Country::kNLD, u"KERKSTRAAT 12", 1, {152}},
      {Country::kNLD, u"TOWER 12", 2, {152}},  // a building word in front
      {Country::kNLD, u"1234 12", 2, {152}},   // a name of digits
      {Country::kSGP, u"MAIN # 12", 2, {152}},  // a unit number
  });
}

// (AUS lists the rule; its house-number rules are not there yet, so the
// plain number rule of KEN's lists stands in.)
TEST(StreetLineRulesTest, NumberAndName) {
  ExpectReading({Country::kKEN, u"12 SMITH", 2, {655}}, {655, 20, "", "SMITH", "", "12", 0x80});
  EXPECT_EQ(Read({Country::kKEN, u"12 SMITH", 2, {655}}).hints, D_ST | D_NR);
  ExpectRefused({
      {Country::kKEN, u"12 SMITH TOWER", 2, {655}},  // a building word
      {Country::kKEN, u"12 FLAT", 2, {655}},         // a sub-building word
      {Country::kKEN, u"12 A B", 2, {655}},          // single characters only
      {Country::kKEN, u"12 SMITH", 1, {655}},        // first pass
  });
}

// Street type, name and trailing number.
TEST(StreetLineRulesTest, TypeNameAndTrailingNumber) {
  ExpectReading({Country::kESP, u"CALLE MAYOR 5", 1, {120}},
                {120, 100, "CALLE", "MAYOR", "", "5", 0x40});
  ExpectReading({Country::kESP, u"CALLE MAYOR 5", 2, {100120}},
                {120, 60, "CALLE", "MAYOR", "", "5", 0x40});
  ExpectReading({Country::kESP, u"CALLE MAYOR GRANDE", 1, {120}, true, true},
                {120, 100, "CALLE", "MAYOR GRANDE", "", "", 0});
  ExpectRefused({
      {Country::kESP, u"MAYOR GRANDE 5", 1, {120}},  // no street type
      {Country::kESP, u"CALLE 5", 1, {120}},         // no name
      {Country::kESP, u"CALLE MAYOR GRANDE", 1, {120}},        // no number
      {Country::kESP, u"CALLE MAYOR GRANDE", 1, {120}, true},  // not from the Street element
  });
}

// A full house-number list takes nothing more; the street is still filled
// and its join flag set.
TEST(StreetLineRulesTest, FullHouseNumberListStillFillsTheStreet) {
  struct Case {
    std::int32_t country;
    std::int32_t rule;
    std::u16string text;
    std::int32_t join;
  };
  for (const Case& c : {Case{Country::kKEN, 122, u"MAIN STREET 12", 0x40},
                        Case{Country::kGBR, 123, u"10 DOWNING STREET", 0x80},
                        Case{Country::kNLD, 151, u"12 KERKWEG", 0x80},
                        Case{Country::kNLD, 152, u"KERKSTRAAT 12", 0x40},
                        Case{Country::kESP, 120, u"CALLE MAYOR 5", 0x40}}) {
    ParserOnRegion p(c.country);
    p.parser->LoadCountryRuleLists(c.country);
    TextSegment s = p.AddText(c.text);
    GrammarResultSet results(p.parser->GetAllocator(), s);
    for (int i = 0; i < 6; ++i) {
      ASSERT_NE(results.AddValue(results.HouseNumberList, s), nullptr);
    }
    StreetValue street(p.parser->GetAllocator(), s);
    const GrammarRule* rule = BuiltInGrammarRuleTables().Find(StreetGrammar, c.rule);
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->build(s, street, nullptr, &results, nullptr, *p.parser, p.State()));
    EXPECT_EQ(results.HouseNumberList.Count(), 6u) << c.rule;
    EXPECT_FALSE(street.Text1().IsEmpty()) << c.rule;
    EXPECT_EQ(street.JoinFlags(), c.join) << c.rule;
  }
}

// CAN: an ordinal and a street type, and a trailing rural phrase that
// becomes a street of its own (level 2, linked to its own position).
TEST(StreetLineRulesTest, OrdinalAndStreetType) {
  ExpectReading({Country::kCAN, u"1ST AVENUE", 1, {521}}, {521, 100, "", "1ST AVENUE", "", "", 0});
  const Reading r = Read({Country::kCAN, u"1ST AVENUE SITE 5 COMP 12", 1, {521}});
  ASSERT_TRUE(r.accepted);
  EXPECT_EQ(r.name, "1ST AVENUE");
  EXPECT_EQ(r.postDescriptor, "");
  ASSERT_EQ(r.streets, 1u);
  EXPECT_EQ(r.street, "SITE 5 COMP 12");
  EXPECT_EQ(r.streetLevel, 2u);
  EXPECT_EQ(r.streetLink, 0);
  ExpectRefused({
      {Country::kCAN, u"MAIN AVENUE", 1, {521}},   // no ordinal
      {Country::kCAN, u"1ST MAIN", 1, {521}},      // no street type after it
      {Country::kCAN, u"1ST AVENUE", 2, {521}},    // first pass only
  });
}

// CAN: a street type before the name.
TEST(StreetLineRulesTest, LeadingStreetType) {
  ExpectReading({Country::kCAN, u"AVENUE ROYALE", 2, {512}},
                {512, 60, "AVENUE", "ROYALE", "", "", 0});
  EXPECT_EQ(Read({Country::kCAN, u"AVENUE ROYALE", 2, {512}}).hints, D_ST | D_NR);
  ExpectReading({Country::kCAN, u"ROUTE 12", 2, {512}}, {512, 60, "ROUTE", "12", "", "", 0});
  // A trailing street type stays in the name.
  ExpectReading({Country::kCAN, u"AVENUE ROYALE ROAD", 2, {512}},
                {512, 60, "AVENUE", "ROYALE ROAD", "", "", 0});
  const Reading r = Read({Country::kCAN, u"AVENUE ROYALE RR 2", 2, {512}});
  ASSERT_TRUE(r.accepted);
  EXPECT_EQ(r.name, "ROYALE");
  ASSERT_EQ(r.streets, 1u);
  EXPECT_EQ(r.street, "RR 2");
  EXPECT_EQ(r.streetLevel, 2u);
  ExpectRefused({
      {Country::kCAN, u"RTE 12", 2, {512}},       // a rural route number
      {Country::kCAN, u"AVENUE BOX", 2, {512}},   // a delivery-service word
      {Country::kCAN, u"ROYALE AVENUE", 2, {512}},  // no leading type
      {Country::kCAN, u"AVENUE ROYALE", 1, {512}},
  });
}

// A hyphen after the street type (153) or after the name (154) is kept in
// the join flags.
TEST(StreetLineRulesTest, HyphensBetweenTypeAndName) {
  ExpectReading({Country::kGBR, u"STREET -- MARY", 2, {153}}, {153, 60, "STREET", "MARY", "", "", 0x10});
  ExpectReading({Country::kGBR, u"STREET MARY", 2, {153}}, {153, 60, "STREET", "MARY", "", "", 0});
  ExpectReading({Country::kGBR, u"MARY - STREET", 2, {154}}, {154, 60, "", "MARY", "STREET", "", 0x20});
  ExpectReading({Country::kGBR, u"MARY STREET", 2, {154}}, {154, 60, "", "MARY", "STREET", "", 0});
}

// Which listing runs in which pass, and no list, no street.
TEST(StreetLineRulesTest, ListingsDecideThePass) {
  ExpectRefused({
      {0, u"10 DOWNING STREET"},                             // no country: empty list
      {Country::kGBR, u"10 DOWNING STREET", 1, {100123}},  // second variant: pass 2 only
      {Country::kGBR, u"10 DOWNING STREET", 2, {123}},     // plain listing: pass 1 only
  });
}

// IDN: street type, name, building and number. The nested grammars are
// stand-in rules here (the building rules are not there yet); the street
// rule is the real one.
class IndonesianBuildingLineTest : public ::testing::Test {
 protected:
  IndonesianBuildingLineTest() {
    const GrammarRule* real = BuiltInGrammarRuleTables().Find(StreetGrammar, 215);
    EXPECT_NE(real, nullptr);
    record = *real;
    GrammarRule& rule = rules.Add(
        StreetGrammar, 215,
        [this](TextSegment& s, GeneralParser& parser, GrammarRunState& state, std::uint32_t pass) {
          return record.recognize(s, nullptr, parser, state, pass);
        });
    rule.minChars = record.minChars, rule.minUnits = record.minUnits;
    rules.Add(HouseNumberGrammar, 7, SyntheticRules::AcceptText(u"12", D_NR, 90));
    rules.Add(BuildingGrammar, 1, SyntheticRules::AcceptText(u"WISMA BNI", D_BLDG, 90));
  }

  // Runs rule 215 (second variant in pass 2) on the text.
  bool Run(const std::u16string& text, std::uint32_t pass, TextSegment* out = nullptr,
           std::initializer_list<std::int32_t> subBuildingList = {}) {
    p = std::make_unique<ParserOnRegion>(rules, Country::kIDN);
    p->SetList(StreetGrammar, {pass == 2 ? 100215 : 215});
    p->SetList(HouseNumberGrammar, {7});
    p->SetList(BuildingGrammar, {1});
    p->SetList(SubBuildingGrammar, subBuildingList);
    TextSegment s = p->AddText(text);
    const bool ok = s.MatchSubGrammar7(pass, true);
    if (out != nullptr) *out = s;
    return ok;
  }

  using SyntheticRules = parsetesting::SyntheticRules;
  SyntheticRules rules;
  GrammarRule record{};
  std::unique_ptr<ParserOnRegion> p;
};

TEST_F(IndonesianBuildingLineTest, ReadsTypeNameBuildingAndNumber) {
  TextSegment s;
  ASSERT_TRUE(Run(u"STREET SUDIRMAN WISMA BNI 12", 1, &s));
  EXPECT_EQ(s.GetHintMask(), D_NR | D_ST | D_BLDG);
  EXPECT_EQ(s.GetWeight(), 3);
  EXPECT_EQ(s.GetScore(), 90);
  TextSegment whole = TextSegment::ConstructFromRange(s);
  StreetValue street(p->parser->GetAllocator(), whole);
  street.Link = kStreetLink;
  GrammarResultSet results(p->parser->GetAllocator(), whole);
  ASSERT_TRUE(record.build(whole, street, nullptr, &results, nullptr, *p->parser, p->State()));
  EXPECT_EQ(Narrow(street.Text2()), "STREET");
  EXPECT_EQ(Narrow(street.Text1()), "SUDIRMAN");
  EXPECT_EQ(street.JoinFlags(), 0x40);
  ASSERT_EQ(results.BuildingList.Count(), 1u);
  EXPECT_EQ(Narrow(results.BuildingList[0].range.GetText(0)), "WISMA BNI");
  EXPECT_EQ(results.BuildingList[0].Level, 0x80000000u);
  ASSERT_EQ(results.HouseNumberList.Count(), 1u);
  EXPECT_EQ(Narrow(results.HouseNumberList[0].range.GetText(0)), "12");
  EXPECT_EQ(results.HouseNumberList[0].Link, kStreetLink);
}

TEST_F(IndonesianBuildingLineTest, Refusals) {
  EXPECT_FALSE(Run(u"STREET SUDIRMAN 12", 1));             // no building part
  EXPECT_FALSE(Run(u"SUDIRMAN RAYA WISMA BNI 12", 1));     // no street type
  EXPECT_FALSE(Run(u"STREET SUDIRMAN WISMA BNI", 1));      // no number
  // A number the sub-building grammar reads is a unit, not a house number.
  rules.Add(SubBuildingGrammar, 1, SyntheticRules::AcceptText(u"12", D_SBLDG, 90));
  EXPECT_FALSE(Run(u"STREET SUDIRMAN WISMA BNI 12", 1, nullptr, {1}));
}

// A name holding a street word may not begin with a particle, in the first
// pass only; the second pass scores 50.
TEST_F(IndonesianBuildingLineTest, LeadingParticleBeforeAStreetWord) {
  EXPECT_FALSE(Run(u"STREET DE ROAD WISMA BNI 12", 1));
  TextSegment s;
  ASSERT_TRUE(Run(u"STREET DE ROAD WISMA BNI 12", 2, &s));
  EXPECT_EQ(s.GetScore(), 50);
  EXPECT_TRUE(Run(u"STREET DE MAWAR WISMA BNI 12", 1));
}

}  // namespace
}  // namespace QV
