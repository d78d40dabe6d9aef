// The street rules that place the street type: endings glued to the name
// before a trailing house number (German and Nordic lines), keyword and
// Roman numeral lines. They run on the built-in grammars of the country.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "parse/ElementHints.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleTesting.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using streettest::StreetLine;

struct TypeCase {
  std::int32_t rule;
  std::int32_t country;
  std::u16string text;
  bool accepted;
  ElementHintMask hints = 0;
  std::int32_t score = 0;
  std::string name{}, postDescriptor{};
  std::int32_t join = 0;
  std::string pushed{};
  std::uint32_t pass = 1;
};

void Check(const TypeCase& c) {
  StreetLine line(c.country);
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
  EXPECT_EQ(b.name, c.name) << label;
  EXPECT_EQ(b.postDescriptor, c.postDescriptor) << label;
  EXPECT_EQ(b.join, c.join) << label;
  EXPECT_EQ(b.pushed, c.pushed) << label;
}

TEST(StreetTypePlacementRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar, {
                                                     {157, 4, kAny, 2, kAny, 1},
                                                     {102, 6, kAny, 2, kAny, 1},
                                                     {222, 6, kAny, 3, kAny, 1},
                                                     {49, 5, kAny, 2, kAny, 1},
                                                     {9, 1, kAny, 1, kAny, 1},
                                                     {10, 1, kAny, 1, kAny, 1},
                                                     {113, 7, 30, 3, 4, 1},
                                                     {65, 6, kAny, 3, kAny, 1},
                                                     {127, 6, kAny, 2, kAny, 1},
                                                     {462, 4, kAny, 2, kAny, 2},
                                                     {750, 4, kAny, 2, kAny, 2},
                                                     {4, 1, kAny, 1, kAny, 1},
                                                     {140, 6, kAny, 3, kAny, 1},
                                                     {81, 4, kAny, 2, kAny, 1},
                                                     {362, 4, 25, 2, 4, 1},
                                                     {385, 6, kAny, 3, kAny, 2},
                                                     {83, 10, 200, 4, 20, 1},
                                                     {217, 6, kAny, 3, kAny, 1},
                                                     {156, 2, kAny, 1, 3, 2, RULE_KIND_LETTERS},
                                                     {8, 2, kAny, 2, kAny, 1},
                                                     {461, 4, kAny, 2, kAny, 2},
                                                     {110, 2, 18, 2, 6, 1},
                                                     {752, 4, kAny, 2, kAny, 2},
                                                     {706, 4, kAny, 2, kAny, 1},
                                                     {606, 4, kAny, 2, kAny, 1},
                                                     {707, 4, kAny, 2, kAny, 1},
                                                     {708, 4, kAny, 3, kAny, 1},
                                                     {631, 4, kAny, 2, kAny, 1},
                                                     {803, 4, kAny, 2, kAny, 1},
                                                     {230, 6, 128, 4, 12, 1},
                                                     {5, 1, kAny, 1, kAny, 2},
                                                     {424, 4, kAny, 2, kAny, 1},
                                                     {352, 4, kAny, 2, 8, 2},
                                                     {149, 4, kAny, 3, kAny, 1},
                                                     {136, 8, kAny, 4, kAny, 1},
                                                     {705, 4, kAny, 4, kAny, 1},
                                                     {600, 6, kAny, 3, kAny, 1},
                                                     {610, 6, kAny, 4, kAny, 1},
                                                     {460, 1, kAny, 1, kAny, 2},
                                                     {31, 3, 30, 1, 4, 1},
                                                     {320, 6, kAny, 3, kAny, 1},
                                                     {17, 1, kAny, 1, kAny, 1},
                                                     {131, 6, kAny, 2, kAny, 1},
                                                     {661, 6, kAny, 3, kAny, 1},
                                                     {14, 6, 30, 4, 8, 1},
                                                     {363, 3, kAny, 1, 6, 1},
                                                     {175, 6, kAny, 3, kAny, 2},
                                                     {2, 1, kAny, 1, kAny, 1},
                                                     {11, 1, kAny, 1, kAny, 1},
                                                 });
}

TEST(StreetTypePlacementRulesTest, GluedEndingsBeforeTheNumber) {
  const ElementHintMask stnr = D_ST | D_NR;
  const TypeCase cases[] = {
      // 157: the ending split by the street value's own assignment; the
      // number is cut as a plain number, so it brings no hint of its own.
      {157, Country::kDEU, u"HAUPTSTRASSE 5", true, D_ST, 90, "HAUPT", "STRASSE", 0x42,
       "NR:5@7/80000000"},
      {157, Country::kAUT, u"HAUPTSTRASSE 5", true, D_ST, 90, "HAUPT", "STRASSE", 0x42,
       "NR:5@7/80000000"},
      {157, Country::kDEU, u"HAUPTSTRASSE", false},
      {157, Country::kDEU, u"HAUPT STRASSE 5", false},  // the type stands by itself
      {157, Country::kDEU, u"GARTEN 5", false},         // no street-type ending
      // 102: cut at the ending's start in the word as written; a trailing
      // full stop stays with the ending.
      {102, Country::kDEU, u"BAHNHOFSTRASSE 12", true, stnr, 90, "BAHNHOF", "STRASSE", 0x42,
       "NR:12@7/80000000"},
      {102, Country::kDEU, u"BAHNHOFSTR. 12", true, stnr, 90, "BAHNHOF", "STR.", 0x42,
       "NR:12@7/80000000"},
      {102, Country::kDEU, u"BAHNHOFSTRA\u00DFE 12", true, stnr, 90, "BAHNHOF", "STRA?E", 0x42,
       "NR:12@7/80000000"},
      {102, Country::kDEU, u"HAUPT STRASSE 5", false},
      // 156 (pass 2): the compound alone, cut where its ending starts.
      {156, Country::kDEU, u"BAHNHOFSTR.", true, D_ST, 60, "BAHNHOF", "STR.", 0x2, "", 2},
      {156, Country::kDEU, u"BAHNHOFSTRASSE", true, D_ST, 60, "BAHNHOF", "STRASSE", 0x2, "", 2},
      {156, Country::kDEU, u"GARTEN", false, 0, 0, "", "", 0, "", 2},
      // 8 (HRV): a Roman numeral and a number.
      {8, Country::kHRV, u"XII 5", true, stnr, 100, "", "XII", 0x40, "NR:5@7/80000000"},
      {8, Country::kHRV, u"ABC 5", false},
      {8, Country::kHRV, u"XII A", false},
      {102, Country::kDEU, u"BAHNHOFSTRASSE", false},
      // In NLD only the second variant is listed: pass 2, score 60.
      {102, Country::kNLD, u"KERKSTRAAT 12", true, stnr, 60, "KERK", "STRAAT", 0x42,
       "NR:12@7/80000000", 2},
  };
  for (const TypeCase& c : cases) Check(c);
}

TEST(StreetTypePlacementRulesTest, RomanNumeralAfterTheKeyword) {
  const ElementHintMask stnr = D_ST | D_NR;
  const TypeCase cases[] = {
      {222, Country::kAUT, u"WIENER STRASSE II 5", true, stnr, 90, "WIENER STRASSE II", "", 0x40,
       "NR:5@7/80000000"},
      {222, Country::kAUT, u"WIENER STRASSE II", true, D_ST, 90, "WIENER STRASSE II", "", 0, ""},
      {222, Country::kAUT, u"WIENER STRASSE ZWEI 5", false},  // no numeral
      {222, Country::kAUT, u"WIENER II 5", false},            // no keyword
  };
  for (const TypeCase& c : cases) Check(c);
}

// Rule 49 on stand-in nested grammars: house numbers 5, 7, 10, 12 (D_NR);
// the sub-building LOJA (D_SBLDG).
TEST(StreetTypePlacementRulesTest, BrazilianBlockLines) {
  parsetesting::SyntheticRules rules;
  GrammarRuleTables tables(BuiltInGrammarRuleTables());
  rules.Add(HouseNumberGrammar, 1,
            streettest::AcceptTexts({u"5", u"7", u"10", u"12"}, D_NR));
  rules.Add(SubBuildingGrammar, 1, streettest::AcceptTexts({u"LOJA"}, D_SBLDG));
  for (std::int32_t g : {HouseNumberGrammar, SubBuildingGrammar}) {
    tables.tables[g] = rules.Tables().tables[g];
    tables.slots[g] = rules.Tables().slots[g];
  }
  struct Case {
    std::u16string text;
    bool accepted;
    ElementHintMask hints = 0;
    std::int32_t weight = 0;
    std::string name{}, pushed{};
  } cases[] = {
      // A block and its number alone: the street part, nothing else.
      {u"QUADRA 5", true, D_ST, 1, "QUADRA 5", ""},
      {u"QD 5 ALFA 12", true, D_ST | D_NR, 2, "QD 5 ALFA", "NR:12@7/80000000"},
      // A number right after a street-type word goes back to the street.
      {u"QD 5 CONJUNTO 12", true, D_ST, 1, "QD 5 CONJUNTO 12", ""},
      // A one-word complement found first is kept.
      {u"QD 5 10 LOJA", true, D_ST | D_NR | D_SBLDG, 3, "QD 5",
       "NR:10@7/80000000 SB:LOJA/80000000"},
      // A second number takes the house number's place; the complement
      // spans the first number and the complement held after it.
      {u"QD 5 ALFA 7 10 LOJA", true, D_ST | D_NR | D_SBLDG, 3, "QD 5 ALFA",
       "NR:7@7/80000000 SB:10 LOJA/80000000"},
      // "Q" is a marker only with a blank after it.
      {u"Q 5 ALFA 12", true, D_ST | D_NR, 2, "Q 5 ALFA", "NR:12@7/80000000"},
      {u"Q-5 ALFA 12", false},
      {u"RUA ALFA 12", false},  // no block
  };
  for (const auto& c : cases) {
    StreetLine line(Country::kBRA, tables);
    line.SetList(HouseNumberGrammar, {1});
    line.SetList(SubBuildingGrammar, {1});
    const TextSegment s = line.Add(c.text);
    const std::string label = streettest::Narrow(s.GetMatchText());
    const StreetLine::Outcome o = line.Recognise(49, s, 1);
    ASSERT_EQ(o.accepted, c.accepted) << label;
    if (!c.accepted) continue;
    EXPECT_EQ(o.hints, c.hints) << label;
    EXPECT_EQ(o.weight, c.weight) << label;
    EXPECT_EQ(o.score, 100) << label;
    const StreetLine::Built b = line.Build(49, s);
    EXPECT_EQ(b.name, c.name) << label;
    EXPECT_EQ(b.pushed, c.pushed) << label;
  }
}

// Built-in tables with a stand-in house-number grammar (D_NR) for the
// countries whose own number rules these tables do not hold.
class StandInNumbers {
 public:
  explicit StandInNumbers(std::set<std::u16string> numbers)
      : m_tables(BuiltInGrammarRuleTables()) {
    m_rules.Add(HouseNumberGrammar, 1, streettest::AcceptTexts(std::move(numbers), D_NR));
    m_tables.tables[HouseNumberGrammar] = m_rules.Tables().tables[HouseNumberGrammar];
    m_tables.slots[HouseNumberGrammar] = m_rules.Tables().slots[HouseNumberGrammar];
  }
  std::unique_ptr<StreetLine> Line(std::int32_t country) {
    auto line = std::make_unique<StreetLine>(country, m_tables);
    line->SetList(HouseNumberGrammar, {1});
    return line;
  }

 private:
  parsetesting::SyntheticRules m_rules;
  GrammarRuleTables m_tables;
};

TEST(StreetTypePlacementRulesTest, TypesAroundNumberedNames) {
  StandInNumbers numbers({u"34-56", u"12", u"120", u"116 12", u"5", u"56"});
  struct Case {
    std::int32_t rule;
    std::int32_t country;
    std::u16string text;
    bool accepted;
    ElementHintMask hints = 0;
    std::int32_t score = 0;
    std::string preDescriptor{}, name{}, postDescriptor{};
    std::int32_t join = 0;
    std::uint32_t level = 0;  // bits the build adds
    std::string pushed{};
    std::uint32_t pass = 1;
  } cases[] = {
      // 9: numbered type, the street's number, the house number after it.
      {9, Country::kCOL, u"CARRERA 12 34-56", true, D_ST | D_NR, 90, "CARRERA", "12", "", 0x40, 0,
       "NR:34-56@7/80000000"},
      {9, Country::kCOL, u"CARRERA 12A 34-56", false},  // the name is no plain number
      {9, Country::kCOL, u"AVENIDA 12 34-56", false},   // no numbered type
      // 10: a name of letters and digits.
      {10, Country::kCOL, u"CARRERA 12A 34-56", true, D_ST | D_NR, 90, "CARRERA", "12A", "", 0x40,
       0, "NR:34-56@7/80000000"},
      {10, Country::kCOL, u"CARRERA 12 34-56", false},
      {10, Country::kCOL, u"CARRERA 12A", false},
      // 113: number, CALLE and a hyphen-joined name; level 0x81 added.
      {113, Country::kGTM, u"12 CALLE 3-45", true, D_ST | D_NR, 100, "CALLE", "3-45", "", 0x80, 0x81,
       "NR:12@7/80000000"},
      {113, Country::kGTM, u"12 CALLE 3 45", false},
      // 65: number, name, keyword, street number; the name keeps them.
      {65, Country::kSGP, u"12 ANG MO KIO AVENUE 3", true, D_ST | D_NR, 95, "",
       "ANG MO KIO AVENUE 3", "", 0x80, 0, "NR:12@7/80000000"},
      {65, Country::kSGP, u"12 ANG MO KIO AVENUE", false},
      // 127: name, keyword, number after it.
      {127, Country::kBRA, u"PRAIA GRANDE AVENIDA 120", true, D_ST | D_NR, 90, "", "PRAIA GRANDE",
       "AVENIDA", 0x40, 0, "NR:120@7/80000000"},
      {127, Country::kBRA, u"AVENIDA PRAIA 120", false},  // a keyword first
      // 462 (pass 2): name and trailing keyword, 20 in the second pass.
      {462, Country::kFRA, u"VICTOR HUGO AVENUE", true, D_ST, 20, "", "VICTOR HUGO", "AVENUE", 0, 0,
       "", 2},
      {462, Country::kFRA, u"VICTOR HUGO", false, 0, 0, "", "", "", 0, 0, "", 2},
      // 750 (pass 2): name and trailing street type.
      {750, Country::kNZL, u"QUEEN STREET", true, D_ST, 60, "", "QUEEN", "STREET", 0, 0, "", 2},
      {750, Country::kNZL, u"THE STREET", false, 0, 0, "", "", "", 0, 0, "", 2},
      // 4: highway word, its number (after a short token), house number.
      {4, Country::kBRA, u"RODOVIA 116 12", true, D_ST | D_NR, 100, "RODOVIA", "116", "", 0x40,
       0x200, "NR:12@7/80000000"},
      {4, Country::kBRA, u"RODOVIA BR 116 12", true, D_ST | D_NR, 100, "RODOVIA", "BR 116", "",
       0x40, 0x200, "NR:12@7/80000000"},
      {4, Country::kBRA, u"RODOVIA ANHANGUERA 116 12", false},  // a long name first
      // 140: number, name, highway word and its number.
      {140, Country::kNZL, u"12 MAIN STATE HIGHWAY 1", true, D_ST | D_NR, 100, "",
       "MAIN STATE HIGHWAY 1", "", 0x80, 0, "NR:12@7/80000000"},
      {140, Country::kNZL, u"12 MAIN STREET 1", false},
      // 81: rural route, number, box and box number.
      {81, Country::kUSA, u"RR 2 BOX 45", true, D_ST, 100, "", "RR 2", "", 0x40, 0,
       "NR:BOX 45@7/80000000"},
      {81, Country::kUSA, u"RURAL ROUTE 2 BOX 45", false},
      {81, Country::kUSA, u"RR 2 BOX", false},
      // 362: two lane or alley pairs; the first becomes a street of its own.
      {362, Country::kTWN, u"LANE 5 ALLEY 3", true, D_ST, 100, "ALLEY", "3", "", 0, 4,
       "ST:LANE 5@0/0"},
      {362, Country::kTWN, u"ALLEY 3 LANE 5", true, D_ST, 100, "LANE", "5", "", 0, 2,
       "ST:ALLEY 3@0/0"},
      {362, Country::kTWN, u"ROAD 5 ALLEY 3", false},
      // 461 (pass 2): keyword and a name that is no street; 20 there.
      {461, Country::kFRA, u"RUE VICTOR HUGO", true, D_ST, 20, "RUE", "VICTOR HUGO", "", 0, 0, "",
       2},
      {461, Country::kFRA, u"RUE DE", false, 0, 0, "", "", "", 0, 0, "", 2},
      {461, Country::kFRA, u"RUE A", false, 0, 0, "", "", "", 0, 0, "", 2},
      // 110: CALLE word, name, optional number; level 0x81 added.
      {110, Country::kDOM, u"CALLE DUARTE 12", true, D_ST | D_NR, 100, "CALLE", "DUARTE", "",
       0x40, 0x81, "NR:12@7/80000000"},
      {110, Country::kDOM, u"CALLE 5", true, D_ST | D_NR, 100, "CALLE", "", "", 0x40, 0x81,
       "NR:5@7/80000000"},
      {110, Country::kDOM, u"DUARTE 12", false},
      // 752 (pass 2): name, street type, directional.
      {752, Country::kNZL, u"QUEEN STREET NORTH", true, D_ST, 60, "", "QUEEN", "STREET", 0, 0, "",
       2},
      {752, Country::kNZL, u"QUEEN NORTH", false, 0, 0, "", "", "", 0, 0, "", 2},
      // 706: number and a street type alone, the type as pre-descriptor.
      {706, Country::kNZL, u"12 AVENUE", true, D_ST | D_NR, 90, "AVENUE", "", "", 0x80, 0,
       "NR:12@7/80000000"},
      {706, Country::kNZL, u"12 QUEEN", false},
      {606, Country::kAUS, u"12 ESPLANADE", true, D_ST | D_NR, 90, "ESPLANADE", "", "", 0x80, 0,
       "NR:12@7/80000000"},
      // 707: the type with a short number after it, both the name.
      {707, Country::kNZL, u"12 HIGHWAY 1", true, D_ST | D_NR, 90, "", "HIGHWAY 1", "", 0x80, 0,
       "NR:12@7/80000000"},
      {707, Country::kNZL, u"12 HIGHWAY 12AB", false},  // letters and digits, too long
      {707, Country::kNZL, u"12 HIGHWAY", false},
      // 708: number, name, type, directional; the name keeps the type.
      {708, Country::kNZL, u"12 QUEEN STREET NORTH", true, D_ST | D_NR, 100, "", "QUEEN STREET", "",
       0x80, 0, "NR:12@7/80000000"},
      {708, Country::kNZL, u"12 QUEEN NORTH", false},
      // 5 (pass 2): name, keyword, directional.
      {5, Country::kGBR, u"HIGH STREET NORTH", true, D_ST, 60, "", "HIGH", "STREET", 0, 0, "", 2},
      {5, Country::kGBR, u"HIGH STREET-NORTH", false, 0, 0, "", "", "", 0, 0, "", 2},
      // 424: number and a street type alone; level 1.
      {424, Country::kFRA, u"12 BOULEVARD", true, D_ST | D_NR, 90, "BOULEVARD", "", "", 0x80, 1,
       "NR:12@7/80000000"},
      {424, Country::kFRA, u"12 VICTOR", false},
      // 352 (pass 2): the name-and-number fallback, 20 there.
      {352, Country::kTUR, u"ZEYTIN 12", true, D_ST | D_NR, 20, "", "ZEYTIN", "", 0x40, 0,
       "NR:12@7/80000000", 2},
      {352, Country::kTUR, u"12 ZEYTIN 12", false, 0, 0, "", "", "", 0, 0, "", 2},
      {352, Country::kTUR, u"ZEYTIN", false, 0, 0, "", "", "", 0, 0, "", 2},
      // 136, 705: number, name, type, directional.
      {136, Country::kGBR, u"12 HIGH STREET NORTH", true, D_ST | D_NR, 100, "", "HIGH", "STREET",
       0x80, 0, "NR:12@7/80000000"},
      {136, Country::kGBR, u"12 HIGH STREET", false},
      {136, Country::kGBR, u"1ST 12 HIGH STREET NORTH", false},
      {705, Country::kNZL, u"12 QUEEN STREET NORTH", true, D_ST | D_NR, 100, "", "QUEEN",
       "STREET", 0x80, 0, "NR:12@7/80000000"},
      // 600: number, name, type and no directional.
      {600, Country::kAUS, u"12 MAIN ST", true, D_ST | D_NR, 100, "", "MAIN", "ST", 0x80, 0,
       "NR:12@7/80000000"},
      {600, Country::kAUS, u"12 MAIN ST N", false},
      // 610: unit marker, number, name, type, optional directional.
      {610, Country::kAUS, u"UNIT 5 MAIN ST N", true, D_SBLDG | D_ST | D_NR, 100, "", "MAIN", "ST",
       0x80, 0, "NR:5@7/80000000 SB:UNIT/80000000"},
      {610, Country::kAUS, u"UNIT 5 MAIN N", false},
      // 460 (pass 2): number and anything, 30 in every pass; level 1.
      {460, Country::kFRA, u"12 LES JARDINS", true, D_ST, 30, "", "LES JARDINS", "", 0x80, 1,
       "NR:12@7/80000000", 2},
      {460, Country::kFRA, u"12", false, 0, 0, "", "", "", 0, 0, "", 2},
      // 31: a numbered keyword, the number after it optional.
      {31, Country::kKWT, u"12 STREET 5", true, D_ST | D_NR, 90, "", "12 STREET", "", 0, 0,
       "NR:5@7/80000000"},
      {31, Country::kKWT, u"12 STREET", true, D_ST, 90, "", "12 STREET", "", 0, 0, ""},
      {31, Country::kKWT, u"A STREET 5", false},
      // 320: keyword, name, number; 50 in the second pass.
      {320, Country::kITA, u"VIA ROMA 12", true, D_ST | D_NR, 90, "VIA", "ROMA", "", 0x40, 0,
       "NR:12@7/80000000"},
      {320, Country::kITA, u"VIA ROMA 12", true, D_ST | D_NR, 50, "VIA", "ROMA", "", 0x40, 0,
       "NR:12@7/80000000", 2},
      {320, Country::kITA, u"VIA ROMA", false},
      // 17: no number in front; 100 with a number after the street, 70 without.
      {17, Country::kUSA, u"N MAIN ST 12", true, D_ST | D_NR, 100, "", "MAIN", "ST", 0x40, 0,
       "NR:12@7/80000000"},
      {17, Country::kUSA, u"MAIN ST", true, D_ST, 70, "", "MAIN", "ST", 0x40, 0, ""},
      {17, Country::kUSA, u"12 MAIN ST", false},
      {17, Country::kUSA, u"MAIN ST N", false},  // a directional after the name only
      // 131: optional number, name, keyword, positional word.
      {131, Country::kIRL, u"12 MAIN STREET UPPER", true, D_ST | D_NR, 100, "", "MAIN", "STREET",
       0x80, 0, "NR:12@7/80000000"},
      {131, Country::kIRL, u"MAIN STREET UPPER", true, D_ST, 100, "", "MAIN", "STREET", 0x80, 0,
       ""},
      {131, Country::kIRL, u"MAIN STREET", false},
      // 661: number and a name opening with a street type, which it keeps.
      {661, Country::kAUS, u"12 ESPLANADE KARAKA", true, D_ST | D_NR, 95, "", "ESPLANADE KARAKA",
       "", 0x80, 0, "NR:12@7/80000000"},
      {661, Country::kAUS, u"12 KARAKA ESPLANADE", false},
      // 14: keyword, two designators, number.
      {14, Country::kCOL, u"CALLE 12A 34B 56", true, D_ST | D_NR, 90, "CALLE", "12A 34B", "", 0x40,
       0, "NR:56@7/80000000"},
      {14, Country::kCOL, u"CALLE 12A 34BCD 56", false},
      // 363: number, lane word and number, section; the number's link is 2.
      {363, Country::kTWN, u"12 LANE 5 SEC 2", true, D_ST | D_NR, 100, "LANE", "5", "", 0x80, 2,
       "NR:12@2/80000000"},
      {363, Country::kTWN, u"12 ROAD 5", false},
      // 2: a sector code or QUADRA, numbers or single letters at the end.
      // (SQS is a street type of the lexicon: it becomes the pre-descriptor.)
      {2, Country::kBRA, u"SQS 308 C", true, D_ST, 100, "SQS", "308 C", "", 0, 0, ""},
      // BRA's sub-building rules find a unit at the end of "SHD 308 C" (SQS,
      // a street type, keeps its line): a line ending in a unit is refused.
      {2, Country::kBRA, u"SHD 308 C", false},
      {2, Country::kBRA, u"QUADRA 5", true, D_ST, 100, "QUADRA", "5", "", 0, 0, ""},
      {2, Country::kBRA, u"SQS NORTE (ASA SUL)", true, D_ST, 100, "SQS", "NORTE (ASA SUL)", "", 0,
       0, ""},
      {2, Country::kBRA, u"SQS NORTE", false},   // no short unit, no brackets
      {2, Country::kBRA, u"SQS-308 C", false},   // a hyphen between the words
      {2, Country::kBRA, u"RUA 308 C", false},   // no sector code
      // 11: a street word and one number, or two joined by Y, CON, CONJUNTO.
      {11, Country::kMEX, u"CALLE 5", true, D_ST, 100, "CALLE", "5", "", 0, 0x81, ""},
      {11, Country::kMEX, u"CALLE 5 Y 7", true, D_ST, 100, "CALLE", "5 Y 7", "", 0, 0x81, ""},
      {11, Country::kMEX, u"CALLE 5 O 7", false},
      {11, Country::kMEX, u"CALLE 5A", false},
      // 803 needs THA and a Thai character.
      {803, Country::kTHA, u"12 SUKHUMVIT", false},
      {803, Country::kNZL, u"12 SUKHUMVIT", false},
  };
  for (const auto& c : cases) {
    auto line = numbers.Line(c.country);
    const TextSegment s = line->Add(c.text);
    const std::string label =
        "rule " + std::to_string(c.rule) + " \"" + streettest::Narrow(s.GetMatchText()) + "\"";
    const StreetLine::Outcome o = line->Recognise(c.rule, s, c.pass);
    ASSERT_EQ(o.accepted, c.accepted) << label;
    if (!c.accepted) continue;
    EXPECT_EQ(o.hints, c.hints) << label;
    EXPECT_EQ(o.score, c.score) << label;
    const StreetLine::Built b = line->Build(c.rule, s);
    EXPECT_TRUE(b.built) << label;
    EXPECT_EQ(b.preDescriptor, c.preDescriptor) << label;
    EXPECT_EQ(b.name, c.name) << label;
    EXPECT_EQ(b.postDescriptor, c.postDescriptor) << label;
    EXPECT_EQ(b.join, c.join) << label;
    EXPECT_EQ(b.level & c.level, c.level) << label;
    EXPECT_EQ(b.pushed, c.pushed) << label;
  }
}

// Keyword lines with a directional and a section, cross streets, and the
// Turkish street with a building before the number.
TEST(StreetTypePlacementRulesTest, SectionsCrossStreetsAndBuildings) {
  // 385 (TWN, pass 2): the section goes to the additional information.
  {
    StreetLine line(Country::kTWN);
    const TextSegment s = line.Add(u"ZHONGSHAN N ROAD SEC 2");
    const StreetLine::Outcome o = line.Recognise(385, s, 2);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST | D_NR);
    EXPECT_EQ(o.score, 60);
    const StreetLine::Built b = line.Build(385, s);
    EXPECT_EQ(b.name, "ZHONGSHAN");
    EXPECT_EQ(b.postDescriptor, "ROAD");
    EXPECT_EQ(b.postDirectional, "N");
    EXPECT_EQ(b.addInfo, "SEC 2");
    EXPECT_FALSE(line.Recognise(385, line.Add(u"ZHONGSHAN ROAD SEC 2"), 2).accepted);
  }
  // 83 (CHN): the first street becomes a value; the cross street's words
  // before its keyword are the name.
  {
    StreetLine line(Country::kCHN);
    line.SetList(StreetGrammar, {462, 83});
    const TextSegment s = line.Add(u"NANJING ROAD, CROSS 2ND ROAD");
    const StreetLine::Outcome o = line.Recognise(83, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_ST);
    EXPECT_EQ(o.weight, 2);
    EXPECT_EQ(o.score, 100);
    const StreetLine::Built b = line.Build(83, s);
    EXPECT_EQ(b.name, "CROSS 2ND");
    EXPECT_EQ(b.postDescriptor, "ROAD");
    EXPECT_EQ(b.pushed, "ST:NANJING ROAD@0/0");
    EXPECT_FALSE(line.Recognise(83, line.Add(u"NANJING ROAD, CROSS ROAD"), 1).accepted);
  }
  // 217 (TUR): name, keyword, building, number; 90 in pass 1, 50 in pass 2.
  {
    parsetesting::SyntheticRules rules;
    GrammarRuleTables tables(BuiltInGrammarRuleTables());
    rules.Add(HouseNumberGrammar, 1, streettest::AcceptTexts({u"12"}, D_NR));
    rules.Add(BuildingGrammar, 1, streettest::AcceptTexts({u"GUL APT", u"BLOCO B"}, D_BLDG));
    rules.Add(DeliveryServiceGrammar, 1, streettest::AcceptTexts({u"PO BOX 12"}, D_DS));
    for (std::int32_t g : {HouseNumberGrammar, BuildingGrammar, DeliveryServiceGrammar}) {
      tables.tables[g] = rules.Tables().tables[g];
      tables.slots[g] = rules.Tables().slots[g];
    }
    StreetLine line(Country::kTUR, tables);
    line.SetList(HouseNumberGrammar, {1});
    line.SetList(BuildingGrammar, {1});
    const TextSegment s = line.Add(u"LALE SOKAK GUL APT 12");
    const StreetLine::Outcome o = line.Recognise(217, s, 1);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(o.hints, D_NR | D_ST | D_BLDG);
    EXPECT_EQ(o.weight, 3);
    EXPECT_EQ(o.score, 90);
    EXPECT_EQ(line.Recognise(217, s, 2).score, 50);
    const StreetLine::Built b = line.Build(217, s);
    EXPECT_EQ(b.name, "LALE");
    EXPECT_EQ(b.postDescriptor, "SOKAK");
    EXPECT_EQ(b.join, 0x40);
    EXPECT_EQ(b.pushed, "NR:12@7/80000000");
    EXPECT_FALSE(line.Recognise(217, line.Add(u"LALE SOKAK 12"), 1).accepted);
    // 230 (PRT): keyword, name, building, number.
    StreetLine prt(Country::kPRT, tables);
    prt.SetList(HouseNumberGrammar, {1});
    prt.SetList(BuildingGrammar, {1});
    const TextSegment p = prt.Add(u"RUA FLORES BLOCO B 12");
    const StreetLine::Outcome q = prt.Recognise(230, p, 1);
    ASSERT_TRUE(q.accepted);
    EXPECT_EQ(q.hints, D_NR | D_ST | D_BLDG);
    EXPECT_EQ(q.weight, 3);
    EXPECT_EQ(q.score, 100);
    const StreetLine::Built pb = prt.Build(230, p);
    EXPECT_EQ(pb.preDescriptor, "RUA");
    EXPECT_EQ(pb.name, "FLORES");
    EXPECT_EQ(pb.join, 0x40);
    EXPECT_EQ(pb.pushed, "NR:12@7/80000000");
    EXPECT_FALSE(prt.Recognise(230, prt.Add(u"RUA DAS BLOCO B 12"), 1).accepted);
    EXPECT_FALSE(prt.Recognise(230, prt.Add(u"RUA FLORES 12"), 1).accepted);
    // 149 (GTM): a street and its zone, the zone a locality, the street a
    // value of its own.
    StreetLine gtm(Country::kGTM, tables);
    gtm.SetList(HouseNumberGrammar, {1});
    gtm.SetList(StreetGrammar, {149, 113});
    // Through the grammar, whose guard keeps the rule from reading its own
    // line as the street part.
    TextSegment z = gtm.Add(u"12 CALLE 3-45 ZONA 1");
    TextSegment zoned(z);
    ASSERT_TRUE(zoned.MatchSubGrammar7(1, true));
    EXPECT_EQ(zoned.GetRuleId() % kSecondVariantRuleBase, 149);
    EXPECT_EQ(zoned.GetHintMask(), D_ST);
    EXPECT_EQ(zoned.GetScore(), 100);
    EXPECT_EQ(gtm.Build(149, z).pushed, "ST:12 CALLE 3-45@0/1");
    EXPECT_FALSE(gtm.Recognise(149, gtm.Add(u"12 CALLE 3-45 ZONA A"), 1).accepted);
    // 631 (AUS): a street and a unit after it, both values of their own.
    StreetLine aus(Country::kAUS, tables);
    aus.SetList(HouseNumberGrammar, {1});
    aus.SetList(BuildingGrammar, {1});
    aus.SetList(StreetGrammar, {631, 600});
    const TextSegment u = aus.Add(u"12 MAIN ST UNIT 5");
    const StreetLine::Outcome uo = aus.Recognise(631, u, 1);
    ASSERT_TRUE(uo.accepted);
    EXPECT_EQ(uo.weight, 2);
    EXPECT_EQ(uo.hints & (D_ST | D_SBLDG), D_ST | D_SBLDG);
    EXPECT_EQ(aus.Build(631, u).pushed, "SB:UNIT 5/1 ST:12 MAIN ST@0/1");
    EXPECT_FALSE(aus.Recognise(631, aus.Add(u"MAIN ST UNIT 5"), 1).accepted);
    // 175 (ARE, pass 2): a street and a delivery phrase after it.
    StreetLine are(Country::kARE, tables);
    are.SetList(DeliveryServiceGrammar, {1});
    const TextSegment d = are.Add(u"ZAYED ROAD PO BOX 12");
    const StreetLine::Outcome ds = are.Recognise(175, d, 2);
    ASSERT_TRUE(ds.accepted);
    EXPECT_EQ(ds.hints, D_ST);
    EXPECT_EQ(ds.score, 60);
    const StreetLine::Built db = are.Build(175, d);
    EXPECT_EQ(db.name, "ZAYED");
    EXPECT_EQ(db.postDescriptor, "ROAD");
    EXPECT_EQ(db.pushed, "DS:PO BOX 12/80000000");
    EXPECT_FALSE(are.Recognise(175, are.Add(u"PO BOX 12 ZAYED ROAD"), 2).accepted);
  }
}

}  // namespace
}  // namespace QV
