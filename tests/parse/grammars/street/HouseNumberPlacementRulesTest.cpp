// The street rules that place the house number before or after the street:
// glued street-type endings after a leading number, keyword lines with a
// trailing directional or a trailing number. They run on the built-in
// grammars of the country.
#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleTesting.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::SyntheticRules;
using streettest::StreetLine;

// Built-in rule tables with a stand-in house-number grammar accepting "12"
// and "Nº 12" and a stand-in building grammar accepting "BEIT SHALOM",
// for countries whose own house-number rules are not in these tables.
class StandInNumbers {
 public:
  StandInNumbers() : m_tables(BuiltInGrammarRuleTables()) {
    m_rules.Add(HouseNumberGrammar, 1, streettest::AcceptTexts({u"12", u"N\u00BA 12"}, D_NR));
    m_rules.Add(BuildingGrammar, 1, streettest::AcceptTexts({u"BEIT SHALOM"}, D_BLDG));
    for (std::int32_t g : {HouseNumberGrammar, BuildingGrammar}) {
      m_tables.tables[g] = m_rules.Tables().tables[g];
      m_tables.slots[g] = m_rules.Tables().slots[g];
    }
  }
  const GrammarRuleTables& Tables() const { return m_tables; }

 private:
  SyntheticRules m_rules;
  GrammarRuleTables m_tables;
};

struct NumberCase {
  std::int32_t rule;
  std::int32_t country;
  std::u16string text;
  bool accepted;
  ElementHintMask hints = 0;
  std::int32_t score = 0;
  std::string preDescriptor{}, name{}, postDescriptor{}, postDirectional{};
  std::int32_t join = 0;
  std::string pushed{};
  std::uint32_t pass = 1;
  bool standInNumbers = false;
};

void Check(const NumberCase& c) {
  StandInNumbers numbers;
  StreetLine line(c.country,
                  c.standInNumbers ? numbers.Tables() : BuiltInGrammarRuleTables());
  if (c.standInNumbers) line.SetList(HouseNumberGrammar, {1});
  const TextSegment s = line.Add(c.text);
  const std::string label =
      "rule " + std::to_string(c.rule) + " \"" + streettest::Narrow(s.GetMatchText()) + "\"";
  const StreetLine::Outcome o = line.Recognise(c.rule, s, c.pass);
  ASSERT_EQ(o.accepted, c.accepted) << label;
  if (!c.accepted) return;
  EXPECT_EQ(o.hints, c.hints) << label;
  EXPECT_EQ(o.weight, 1) << label;
  EXPECT_EQ(o.score, c.score) << label;
  const StreetLine::Built b = line.Build(c.rule, s);
  EXPECT_TRUE(b.built) << label;
  EXPECT_EQ(b.preDescriptor, c.preDescriptor) << label;
  EXPECT_EQ(b.name, c.name) << label;
  EXPECT_EQ(b.postDescriptor, c.postDescriptor) << label;
  EXPECT_EQ(b.postDirectional, c.postDirectional) << label;
  EXPECT_EQ(b.join, c.join) << label;
  EXPECT_EQ(b.pushed, c.pushed) << label;
}

TEST(HouseNumberPlacementRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar, {
                                                     {100, 1, kAny, 2, kAny, 1},
                                                     {137, 8, kAny, 4, kAny, 1},
                                                     {605, 4, kAny, 4, kAny, 1},
                                                     {455, 6, kAny, 3, kAny, 2},
                                                     {74, 5, kAny, 2, kAny, 1},
                                                     {84, 1, 200, 1, 20, 1},
                                                     {165, 6, kAny, 3, kAny, 2},
                                                     {38, 1, kAny, 1, kAny, 1},
                                                     {148, 4, kAny, 3, kAny, 1},
                                                     {130, 4, kAny, 2, kAny, 1},
                                                     {116, 5, kAny, 1, kAny, 1},
                                                     {13, 1, kAny, 1, kAny, 1},
                                                     {710, 6, kAny, 4, kAny, 1},
                                                     {224, 4, kAny, 4, kAny, 2},
                                                     {121, 6, kAny, 3, kAny, 1},
                                                     {161, 7, 100, 2, 15, 1},
                                                     {90, 4, kAny, 2, kAny, 1},
                                                     {660, 2, kAny, 1, 1, 2},
                                                     {162, 7, 100, 2, 15, 1},
                                                     {111, 7, 18, 2, 3, 1},
                                                     {68, 6, kAny, 3, kAny, 1},
                                                     {169, 6, kAny, 3, kAny, 2},
                                                     {18, 2, 9, 1, 4, 1},
                                                     {128, 6, kAny, 2, kAny, 1},
                                                     {129, 7, kAny, 4, kAny, 1},
                                                 });
}

TEST(HouseNumberPlacementRulesTest, NumberBeforeOrAfterTheStreet) {
  const ElementHintMask stnr = D_ST | D_NR;
  const std::string nr = "NR:12@7/80000000";
  const NumberCase cases[] = {
      // 100: the ending is cut where it starts in the written word, the
      // full stop staying with it ("BAHNHOF", never "BAHNHOFS").
      {100, Country::kCHE, u"12 BAHNHOFSTR.", true, stnr, 90, "", "BAHNHOF", "STR.", "", 0x82, nr},
      {100, Country::kCHE, u"12 BAHNHOFSTRASSE", true, stnr, 90, "", "BAHNHOF", "STRASSE", "",
       0x82, nr},
      {100, Country::kDEU, u"12 BAHNHOFSTRASSE", true, stnr, 60, "", "BAHNHOF", "STRASSE", "",
       0x82, nr, 2},
      {100, Country::kCHE, u"12 BAHNHOF STRASSE", false},  // the type stands by itself
      {100, Country::kCHE, u"12 GARTEN", false},
      // 137: number, keyword, name, directional.
      {137, Country::kMYS, u"12 ROAD AMPANG N", true, stnr, 100, "ROAD", "AMPANG", "", "N", 0x80,
       nr, 1, true},
      {137, Country::kMYS, u"12 AMPANG N", false, 0, 0, "", "", "", "", 0, "", 1, true},
      {137, Country::kMYS, u"1ST ROAD AMPANG N", false, 0, 0, "", "", "", "", 0, "", 1, true},
      // 13: a type word of value 0x2000, a name and the number; the name
      // keeps the type.
      {13, Country::kBRA, u"JUNCTION PAULISTA 12", true, stnr, 90, "", "JUNCTION PAULISTA", "", "",
       0x40, nr, 1, true},
      {13, Country::kBRA, u"AVENIDA PAULISTA 12", false, 0, 0, "", "", "", "", 0, "", 1, true},
      {13, Country::kBRA, u"JUNCTION PAULISTA", false, 0, 0, "", "", "", "", 0, "", 1, true},
      // 121: number, keyword, name; in pass 1 no unit word in the name.
      {121, Country::kFRA, u"12 RUE VICTOR HUGO", true, stnr, 95, "RUE", "VICTOR HUGO", "", "",
       0x80, nr, 1, true},
      {121, Country::kFRA, u"12 RUE VICTOR HUGO", true, stnr, 60, "RUE", "VICTOR HUGO", "", "",
       0x80, nr, 2, true},
      {121, Country::kFRA, u"12 RUE APT 5", false, 0, 0, "", "", "", "", 0, "", 1, true},
      {121, Country::kFRA, u"12 VICTOR HUGO", false, 0, 0, "", "", "", "", 0, "", 1, true},
      // 161: number and a street listed in keyword table 16.
      {161, Country::kNZL, u"12 QUEEN STREET", true, stnr, 90, "", "QUEEN STREET", "", "", 0x80, nr,
       1, true},
      {161, Country::kNZL, u"12 KING STREET", false, 0, 0, "", "", "", "", 0, "", 1, true},
      // 605: number, name, street type, directional.
      {605, Country::kAUS, u"12 MAIN ST N", true, stnr, 100, "", "MAIN", "ST", "N", 0x80, nr, 1,
       true},
      {605, Country::kAUS, u"12 MAIN ST-N", false, 0, 0, "", "", "", "", 0, "", 1, true},
      // 455 (pass 2): keyword, name, number at the end; level 1.
      {455, Country::kFRA, u"RUE VICTOR HUGO 12", true, stnr, 60, "RUE", "VICTOR HUGO", "", "",
       0x40, nr, 2, true},
      {455, Country::kFRA, u"VICTOR HUGO 12", false, 0, 0, "", "", "", "", 0, "", 2, true},
      // The year of a date that ends the name is no house number; four
      // digits after a name without a date are.
      {455, Country::kFRA, u"RUE DU 11 NOVEMBRE 1918", false, 0, 0, "", "", "", "", 0, "", 2},
      {455, Country::kFRA, u"AVENUE DU 1ER MAI 1945", false, 0, 0, "", "", "", "", 0, "", 2},
      {455, Country::kFRA, u"RUE VICTOR HUGO 1918", true, stnr, 60, "RUE", "VICTOR HUGO", "", "",
       0x40, "NR:1918@7/80000000", 2},
      {455, Country::kFRA, u"RUE DU 11 NOVEMBRE 12", true, stnr, 60, "RUE", "DU 11 NOVEMBRE", "",
       "", 0x40, nr, 2},
  };
  for (const NumberCase& c : cases) Check(c);
}

// Road numbers and direction descriptions, read by the shape of the tokens.
TEST(HouseNumberPlacementRulesTest, RoadNumbersAndDirections) {
  struct Case {
    std::int32_t rule;
    std::int32_t country;
    std::u16string text;
    bool accepted;
    std::string preDirectional{}, preDescriptor{}, name{};
    std::int32_t join = 0;
  } cases[] = {
      {74, Country::kCRI, u"100 N 50 E IGLESIA", true, "100 N 50 E", "", "IGLESIA"},
      {74, Country::kCRI, u"100 N 50 E", false},         // nothing after the description
      {74, Country::kCRI, u"100 NORTE 50 E IGLESIA", false},  // a direction of one letter only
      {84, Country::kBHR, u"12", true, "", "", "12"},
      {84, Country::kBHR, u"R 12", true, "", "R", "12", 0},
      {84, Country::kBHR, u"R12", true, "", "R", "12", 1},  // "R" written against the number
      {84, Country::kBHR, u"A-12", true, "", "", "A-12"},
      {84, Country::kBHR, u"A 12", false},   // a blank after the letter
      {84, Country::kBHR, u"AB12", false},
      {84, Country::kBHR, u"R", false},
  };
  for (const auto& c : cases) {
    StreetLine line(c.country);
    const TextSegment s = line.Add(c.text);
    const std::string label =
        "rule " + std::to_string(c.rule) + " \"" + streettest::Narrow(s.GetMatchText()) + "\"";
    const StreetLine::Outcome o = line.Recognise(c.rule, s, 1);
    ASSERT_EQ(o.accepted, c.accepted) << label;
    if (!c.accepted) continue;
    EXPECT_EQ(o.hints, D_ST) << label;
    EXPECT_EQ(o.weight, 1) << label;
    EXPECT_EQ(o.score, 100) << label;
    const StreetLine::Built b = line.Build(c.rule, s);
    EXPECT_EQ(b.preDirectional, c.preDirectional) << label;
    EXPECT_EQ(b.preDescriptor, c.preDescriptor) << label;
    EXPECT_EQ(b.name, c.name) << label;
    EXPECT_EQ(b.join, c.join) << label;
  }
}

// Units and streets as values of their own, and numbered keywords.
TEST(HouseNumberPlacementRulesTest, UnitsBesideAStreet) {
  StandInNumbers numbers;
  // 38 (DNK): a street, a comma and a unit number.
  {
    StreetLine line(Country::kDNK, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    const TextSegment s = line.Add(u"MAIN STREET 12, 5");
    const StreetLine::Outcome o = line.Recognise(38, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST | D_NR | D_SBLDG);
    EXPECT_EQ(o.weight, 2);
    EXPECT_EQ(line.Build(38, s).pushed, "SB:5/80000000 ST:MAIN STREET 12@0/80000000");
    EXPECT_FALSE(line.Recognise(38, line.Add(u"MAIN STREET 12 5"), 1).accepted);
  }
  // 148 (ISL): a unit number before a street with its house number.
  {
    StreetLine line(Country::kISL, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    const TextSegment s = line.Add(u"3 MAIN STREET 12");
    const StreetLine::Outcome o = line.Recognise(148, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST | D_SBLDG);
    EXPECT_EQ(o.score, 100);
    EXPECT_EQ(line.Build(148, s).pushed, "SB:3/80000000 ST:MAIN STREET 12@0/0");
    EXPECT_FALSE(line.Recognise(148, line.Add(u"3 MAIN STREET"), 1).accepted);
  }
  // 130 (BRN): a keyword and its number while the house number stands
  // elsewhere; nothing otherwise.
  {
    StreetLine line(Country::kBRN);
    const TextSegment s = line.Add(u"STREET 5");
    EXPECT_FALSE(line.Recognise(130, s, 1).accepted);
    line.state().SetRefused(kHouseNumbersOffByte, true);
    const StreetLine::Outcome o = line.Recognise(130, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST);
    EXPECT_EQ(o.score, 90);
    const StreetLine::Built b = line.Build(130, s);
    EXPECT_EQ(b.preDescriptor, "STREET");
    EXPECT_EQ(b.name, "5");
  }
  // 710 (NZL): unit word, number, name, street type, directional.
  {
    StreetLine line(Country::kNZL, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    const TextSegment s = line.Add(u"UNIT 12 QUEEN STREET N");
    const StreetLine::Outcome o = line.Recognise(710, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_SBLDG | D_ST | D_NR);
    EXPECT_EQ(o.weight, 2);
    const StreetLine::Built b = line.Build(710, s);
    EXPECT_EQ(b.name, "QUEEN");
    EXPECT_EQ(b.postDescriptor, "STREET");
    EXPECT_EQ(b.postDirectional, "N");
    EXPECT_EQ(b.pushed, "NR:12@7/80000000 SB:UNIT/80000000");
    EXPECT_FALSE(line.Recognise(710, line.Add(u"UNIT 12 12 QUEEN STREET"), 1).accepted);
    EXPECT_FALSE(line.Recognise(710, line.Add(u"UNIT 12 QUEEN"), 1).accepted);
  }
  // 224 (TUR, pass 2) needs a neighbourhood the locality grammar reads first.
  {
    StreetLine line(Country::kTUR, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    EXPECT_FALSE(line.Recognise(224, line.Add(u"GUL SOKAK 12 DAIRE 5"), 2).accepted);
  }
  // 90 (COL): a kilometre marker, a keyword and a name, all the name.
  {
    StreetLine line(Country::kCOL);
    const TextSegment s = line.Add(u"KM 5 CALLE BOGOTA");
    const StreetLine::Outcome o = line.Recognise(90, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST);
    EXPECT_EQ(line.Build(90, s).name, "KM 5 CALLE BOGOTA");
    EXPECT_FALSE(line.Recognise(90, line.Add(u"CALLE BOGOTA"), 1).accepted);
  }
  // 660 (AUS, pass 2): one word with a glued street type, looked up in the
  // request's country (English abbreviations stop the search early, so the
  // German word shows the split).
  {
    StreetLine line(Country::kDEU);
    const TextSegment s = line.Add(u"HAUPTSTR");
    const StreetLine::Outcome o = line.Recognise(660, s, 2);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.score, 60);
    const StreetLine::Built b = line.Build(660, s);
    EXPECT_EQ(b.name, "HAUPT");
    EXPECT_EQ(b.postDescriptor, "STR");
    EXPECT_FALSE(line.Recognise(660, line.Add(u"FELDWEG"), 2).accepted);
  }
  // 68 (SGP): a trailing number after a number sign goes back to the
  // street with its sign, and both leave before the keyword test.
  {
    StreetLine line(Country::kSGP, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    const TextSegment s = line.Add(u"ANG MO KIO AVENUE N\u00BA 12");
    const StreetLine::Outcome o = line.Recognise(68, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST | D_NR);
    EXPECT_EQ(o.score, 95);
    const StreetLine::Built front = line.Build(68, line.Add(u"12 ANG MO KIO AVENUE"));
    EXPECT_EQ(front.name, "ANG MO KIO");
    EXPECT_EQ(front.postDescriptor, "AVENUE");
    EXPECT_EQ(front.pushed, "NR:12@7/80000000");
    EXPECT_FALSE(line.Recognise(68, line.Add(u"ANG MO KIO 12"), 1).accepted);
  }
  // 111 (ARG): CALLE, the street's number, the house number.
  {
    StreetLine line(Country::kARG, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    const TextSegment s = line.Add(u"CALLE 5 12");
    const StreetLine::Outcome o = line.Recognise(111, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST | D_NR);
    const StreetLine::Built b = line.Build(111, s);
    EXPECT_EQ(b.preDescriptor, "CALLE");
    EXPECT_EQ(b.name, "5");
    EXPECT_EQ(b.level & 0x81u, 0x81u);
    EXPECT_EQ(b.pushed, "NR:12@7/80000000");
    EXPECT_FALSE(line.Recognise(111, line.Add(u"CALLE A 12"), 1).accepted);
  }
  // 162 needs the street listed in keyword table 16 or 17.
  {
    StreetLine line(Country::kNZL, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    const TextSegment s = line.Add(u"QUEEN STREET 12");
    ASSERT_TRUE(line.Recognise(162, s, 1).accepted);
    EXPECT_EQ(line.Build(162, s).name, "QUEEN STREET");
    EXPECT_FALSE(line.Recognise(162, line.Add(u"KING STREET 12"), 1).accepted);
  }
  // 169 (ISR, pass 2): number, name, building; 20 there.
  {
    StreetLine line(Country::kISR, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    line.SetList(BuildingGrammar, {1});
    const TextSegment s = line.Add(u"12 HERZL BEIT SHALOM");
    const StreetLine::Outcome o = line.Recognise(169, s, 2);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST | D_NR);
    EXPECT_EQ(o.score, 20);
    const StreetLine::Built b = line.Build(169, s);
    EXPECT_EQ(b.name, "HERZL");
    EXPECT_EQ(b.pushed, "NR:12@7/80000000");
    EXPECT_FALSE(line.Recognise(169, line.Add(u"12 HERZL"), 2).accepted);
  }
  // 18 (DEU): a letter and a number naming a square, then the number.
  {
    StreetLine line(Country::kDEU, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    const TextSegment s = line.Add(u"C 4 12");
    const StreetLine::Outcome o = line.Recognise(18, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST | D_NR);
    EXPECT_EQ(o.score, 100);
    const StreetLine::Built b = line.Build(18, s);
    EXPECT_EQ(b.name, "C 4");
    EXPECT_EQ(b.level, 0x1000u);
    EXPECT_EQ(b.join, 0x80);
    EXPECT_EQ(b.pushed, "NR:12@7/80000000");
    EXPECT_EQ(line.Recognise(18, line.Add(u"C 4"), 1).score, 70);
    EXPECT_FALSE(line.Recognise(18, line.Add(u"CD 4"), 1).accepted);
  }
  // 128 (DEU): an ordinal and a street keyword, then the number.
  {
    StreetLine line(Country::kDEU, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    const TextSegment s = line.Add(u"2. GASSE 12");
    const StreetLine::Outcome o = line.Recognise(128, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST | D_NR);
    EXPECT_EQ(o.score, 90);
    const StreetLine::Built b = line.Build(128, s);
    EXPECT_EQ(b.join & 0x40, 0x40);
    EXPECT_EQ(b.pushed, "NR:12@7/80000000");
    EXPECT_FALSE(line.Recognise(128, line.Add(u"GASSE 12"), 1).accepted);
  }
  // 129 (MEX): a numbered street with its ending, a keyword, a name, the
  // number.
  {
    StreetLine line(Country::kMEX, numbers.Tables());
    line.SetList(HouseNumberGrammar, {1});
    const TextSegment s = line.Add(u"5A CALLE PONIENTE 12");
    const StreetLine::Outcome o = line.Recognise(129, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST | D_NR);
    EXPECT_EQ(o.score, 100);
    const StreetLine::Built b = line.Build(129, s);
    EXPECT_EQ(b.name, "5A CALLE PONIENTE");
    EXPECT_EQ(b.pushed, "NR:12@7/80000000");
    EXPECT_FALSE(line.Recognise(129, line.Add(u"5 A CALLE PONIENTE 12"), 1).accepted);
    EXPECT_FALSE(line.Recognise(129, line.Add(u"A CALLE PONIENTE 12"), 1).accepted);
  }
  // 116 (GBR) needs a keyword flagged in the lexicon; plain types are not.
  {
    StreetLine line(Country::kGBR);
    EXPECT_FALSE(line.Recognise(116, line.Add(u"JUNCTION 12"), 1).accepted);
  }
}

}  // namespace
}  // namespace QV
