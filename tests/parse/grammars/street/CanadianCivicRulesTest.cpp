// The Canadian civic-line street rules: house number, street, directional,
// unit and rural-location parts of one line. The street, house-number and
// ordinal tests are the built-in ones; the sub-building and delivery-service
// grammars are stand-in rules accepting fixed texts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "parse/ElementHints.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleTesting.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::SyntheticRules;
using streettest::AcceptTexts;
using streettest::StreetLine;

// Stand-in nested grammars of CAN lines:
//   sub-building 1 (pass 1): APT 5, UNIT 3, LA GARE BUREAU 2 (D_SBLDG)
//   sub-building 2 (pass 2 only): SUITE 7 (D_SBLDG)
//   sub-building 3 (pass 1): BUREAU 2, GARE BUREAU 2 (D_SBLDG)
//   delivery service 1: PO BOX 9 (D_DS)
//   house number 1: 12, 5-120 (D_NR); 2 (pass 2 only): 77 (D_NR)
//   building 1: GUL APT (D_BLDG)
class CivicGrammars {
 public:
  CivicGrammars() : m_tables(BuiltInGrammarRuleTables()) {
    m_rules.Add(SubBuildingGrammar, 1,
                AcceptTexts({u"APT 5", u"UNIT 3", u"LA GARE BUREAU 2"}, D_SBLDG));
    m_rules.Add(SubBuildingGrammar, 2, AcceptTexts({u"SUITE 7"}, D_SBLDG)).passMode = 2;
    m_rules.Add(SubBuildingGrammar, 3, AcceptTexts({u"BUREAU 2", u"GARE BUREAU 2"}, D_SBLDG));
    m_rules.Add(DeliveryServiceGrammar, 1, AcceptTexts({u"PO BOX 9"}, D_DS));
    m_rules.Add(HouseNumberGrammar, 1, AcceptTexts({u"12", u"5-120"}, D_NR));
    m_rules.Add(HouseNumberGrammar, 2, AcceptTexts({u"77"}, D_NR)).passMode = 2;
    m_rules.Add(BuildingGrammar, 1, AcceptTexts({u"GUL APT"}, D_BLDG));
    for (std::int32_t g :
         {DeliveryServiceGrammar, SubBuildingGrammar, HouseNumberGrammar, BuildingGrammar}) {
      m_tables.tables[g] = m_rules.Tables().tables[g];
      m_tables.slots[g] = m_rules.Tables().slots[g];
    }
  }

  std::unique_ptr<StreetLine> Line(std::int32_t country = Country::kCAN) {
    auto line = std::make_unique<StreetLine>(country, m_tables);
    line->SetList(BuildingGrammar, {1});
    line->SetList(SubBuildingGrammar, {1, 3, 2});
    line->SetList(DeliveryServiceGrammar, {1});
    line->SetList(HouseNumberGrammar, {1, 2});
    return line;
  }

 private:
  SyntheticRules m_rules;
  GrammarRuleTables m_tables;
};

struct CivicCase {
  std::int32_t rule;
  std::u16string text;
  bool accepted;
  ElementHintMask hints = 0;
  std::int32_t weight = 0;
  std::int32_t score = 0;
  // What the build gives.
  std::string preDescriptor{}, name{}, postDescriptor{}, postDirectional{};
  std::int32_t join = 0;
  std::string pushed{};
  std::uint32_t pass = 1;
  std::int32_t country = Country::kCAN;
  std::initializer_list<std::int32_t> streetList = {};  // empty: the country's own
};

void Check(const CivicCase& c) {
  CivicGrammars grammars;
  auto line = grammars.Line(c.country);
  if (c.streetList.size() != 0) line->SetList(StreetGrammar, c.streetList);
  const TextSegment s = line->Add(c.text);
  const std::string label =
      "rule " + std::to_string(c.rule) + " \"" + streettest::Narrow(s.GetMatchText()) + "\"";
  const StreetLine::Outcome o = line->Recognise(c.rule, s, c.pass);
  ASSERT_EQ(o.accepted, c.accepted) << label;
  if (!c.accepted) return;
  EXPECT_EQ(o.hints, c.hints) << label;
  EXPECT_EQ(o.weight, c.weight) << label;
  EXPECT_EQ(o.score, c.score) << label;
  const StreetLine::Built b = line->Build(c.rule, s);
  EXPECT_TRUE(b.built) << label;
  EXPECT_EQ(b.preDescriptor, c.preDescriptor) << label;
  EXPECT_EQ(b.name, c.name) << label;
  EXPECT_EQ(b.postDescriptor, c.postDescriptor) << label;
  EXPECT_EQ(b.postDirectional, c.postDirectional) << label;
  EXPECT_EQ(b.join, c.join) << label;
  EXPECT_EQ(b.pushed, c.pushed) << label;
}

TEST(CanadianCivicRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar, {
                                                     {503, 10, kAny, 5, kAny, 1},
                                                     {513, 3, kAny, 1, 4, 1},
                                                     {517, 2, kAny, 3, kAny, 1},
                                                     {554, 2, kAny, 3, kAny, 2},
                                                     {500, 6, 30, 2, 20, 1},
                                                     {501, 8, kAny, 4, kAny, 1},
                                                     {502, 8, kAny, 4, kAny, 1},
                                                     {504, 1, kAny, 3, kAny, 1},
                                                     {505, 1, kAny, 4, kAny, 1},
                                                     {506, 8, kAny, 4, kAny, 1},
                                                     {507, 10, kAny, 5, kAny, 1},
                                                     {508, 6, kAny, 3, kAny, 1},
                                                     {509, 8, kAny, 4, kAny, 1},
                                                     {510, 8, kAny, 4, kAny, 1},
                                                     {511, 1, kAny, 2, kAny, 2},
                                                     {514, 6, kAny, 3, kAny, 1},
                                                     {515, 6, kAny, 3, kAny, 1},
                                                     {516, 4, kAny, 2, kAny, 1},
                                                     {518, 8, kAny, 4, kAny, 1},
                                                     {519, 8, kAny, 4, kAny, 1},
                                                     {520, 6, kAny, 3, kAny, 1},
                                                     {550, 2, kAny, 2, kAny, 2},
                                                     {551, 5, kAny, 4, kAny, 2},
                                                     {552, 2, kAny, 3, kAny, 2},
                                                     {553, 4, kAny, 3, kAny, 2},
                                                     {555, 9, kAny, 4, kAny, 2},
                                                     {556, 3, kAny, 3, kAny, 2},
                                                     {557, 9, kAny, 4, kAny, 2},
                                                     {558, 2, kAny, 3, kAny, 2},
                                                     {114, 6, kAny, 2, kAny, 1},
                                                     {115, 6, kAny, 3, kAny, 1},
                                                 });
}

TEST(CanadianCivicRulesTest, UnitLineWithDirectional) {
  const ElementHintMask all = D_SBLDG | D_ST | D_NR;
  const CivicCase cases[] = {
      {503, u"12 MAIN ST W APT 5", true, all, 2, 100, "", "MAIN", "ST", "W", 0x80,
       "NR:12@7/80000000 SB:APT 5/80000000+1000"},
      // The unit found only in pass 2.
      {503, u"12 MAIN ST W SUITE 7", true, all, 2, 100, "", "MAIN", "ST", "W", 0x80,
       "NR:12@7/80000000 SB:SUITE 7/80000000+1000"},
      {503, u"1ST MAIN ST W APT 5", false},  // opens with an ordinal
      {503, u"12 MAIN ST APT 5", false},     // no directional
      {503, u"12 MAIN ST W", false},         // no unit
      {503, u"12 MAIN ST,W APT 5", false},   // a comma after the street type
      {503, u"12 MAIN W APT 5", false},      // no street type
  };
  for (const CivicCase& c : cases) Check(c);
}

// Lines with the house number first and a street keyword before the name
// or a directional after it.
TEST(CanadianCivicRulesTest, NumberFirstLines) {
  const ElementHintMask stnr = D_ST | D_NR;
  const ElementHintMask all = D_SBLDG | D_ST | D_NR;
  const std::string nr = "NR:12@7/80000000";
  const CivicCase cases[] = {
      // 505: number, keyword, name, directional.
      {505, u"12 RUE PRINCIPALE E", true, stnr, 1, 100, "RUE", "PRINCIPALE", "", "E", 0x80, nr},
      {505, u"12 RUE PRINCIPALE-E", false},  // a hyphen before the directional
      {505, u"12 RUE PRINCIPALE", false},
      // 506: number, keyword, name, unit.
      {506, u"12 RUE PRINCIPALE APT 5", true, all, 2, 100, "RUE", "PRINCIPALE", "", "", 0x80,
       nr + " SB:APT 5/80000000+1000"},
      // The unit phrase gives the word after the particle back to the name.
      {506, u"12 RUE DE GARE BUREAU 2", true, all, 2, 100, "RUE", "DE GARE", "", "", 0x80,
       nr + " SB:BUREAU 2/80000000+1000"},
      // ... but a name then ending in a particle is refused.
      {506, u"12 RUE DE LA GARE BUREAU 2", false},
      {506, u"12 RUE 45 APT 5", false},  // the name is a number
      // 507: number, keyword, name, directional, unit.
      {507, u"12 RUE PRINCIPALE E APT 5", true, all, 2, 90, "RUE", "PRINCIPALE", "", "E", 0x80,
       nr + " SB:APT 5/80000000+1000"},
      {507, u"12 RUE PRINCIPALE APT 5", false},
      // 508: number, name, directional.
      {508, u"12 MAIN W", true, stnr, 1, 90, "", "MAIN", "", "W", 0x80, nr},
      {508, u"12 MAIN-W", false},
      // 501: number, name, keyword, directional.
      {501, u"12 MAIN ST W", true, stnr, 1, 100, "", "MAIN", "ST", "W", 0x80, nr},
      {501, u"12 MAIN W", false},  // no keyword
      // 502: number, name, keyword, unit.
      {502, u"12 MAIN ST APT 5", true, all, 3, 100, "", "MAIN", "ST", "", 0x80,
       nr + " SB:APT 5/80000000+1000"},
      {502, u"12 MAIN ST, APT 5", false},  // a comma after the keyword
      // 509: number, street, unit; 510: with a directional.
      {509, u"12 MAIN APT 5", true, stnr, 1, 90, "", "MAIN", "", "", 0x80,
       nr + " SB:APT 5/80000000+1000"},
      {510, u"12 MAIN W APT 5", true, stnr, 1, 90, "", "MAIN", "", "W", 0x80,
       nr + " SB:APT 5/80000000+1000"},
      {510, u"12 MAIN APT 5", false},
      // 500: number, name, keyword; 504: number, keyword, name.
      {500, u"12 MAIN ST", true, stnr, 1, 100, "", "MAIN", "ST", "", 0x80, nr},
      {504, u"12 RUE PRINCIPALE", true, stnr, 1, 85, "RUE", "PRINCIPALE", "", "", 0x80, nr},
      {504, u"12 RUE PRINCIPALE APT 5", false},  // a unit ends the line
      // 516: number and keyword alone; 556 (pass 2): number, keyword, name.
      {516, u"12 RUE", true, stnr, 1, 100, "", "", "RUE", "", 0x80, nr},
      {516, u"12 RUE PRINCIPALE", false},
      {556, u"12 RUE PRINCIPALE", true, stnr, 1, 60, "RUE", "PRINCIPALE", "", "", 0x80, nr, 2},
      // 550 (pass 2): number and any street.
      {550, u"12 CHEMIN DU LAC", true, stnr, 1, 60, "", "CHEMIN DU LAC", "", "", 0x80, nr, 2},
      {550, u"1ST CHEMIN DU LAC", false, 0, 0, 0, "", "", "", "", 0, "", 2},
  };
  for (const CivicCase& c : cases) Check(c);
}

// Lines with a unit, a box or numbers after the street.
TEST(CanadianCivicRulesTest, TrailingUnitsBoxesAndNumbers) {
  const ElementHintMask stnr = D_ST | D_NR;
  const std::string nr = "NR:12@7/80000000";
  const CivicCase cases[] = {
      // 557 (pass 2): number, street, unit phrase.
      {557, u"12 MAIN ST APT 5", true, stnr, 2, 60, "", "MAIN ST", "", "", 0x80,
       nr + " SB:APT 5/80000000+1000", 2},
      {557, u"12 MAIN 45 APT 5", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      // 553 (pass 2): number, street, bare unit number ("#" taken with it).
      {553, u"12 MAIN ST 5", true, D_DS | stnr, 2, 60, "", "MAIN", "ST", "", 0x80,
       nr + " SB:5/80000000+1000", 2},
      {553, u"12 MAIN ST # 5", true, D_DS | stnr, 2, 60, "", "MAIN", "ST", "", 0x80,
       nr + " SB:# 5/80000000+1000", 2},
      // "RTE" stays in the name; numbered roads keep their number.
      {553, u"12 CHEMIN RTE 5", true, D_DS | stnr, 2, 60, "", "CHEMIN RTE", "", "", 0x80,
       nr + " SB:5/80000000+1000", 2},
      {553, u"12 COUNTY RD 5", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      {553, u"12 HIGHWAY 5", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      {553, u"12 MAIN ST-5", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      // 555 (pass 2): number, name, number sequence, unit; one blank joins them.
      {555, u"12 RANG 4, 7 APT 5", true, D_SBLDG | stnr, 2, 60, "", "RANG 4 7", "", "", 0x80,
       nr + " SB:APT 5/80000000+1000", 2},
      // 551 (pass 2): number (first pass), name, box number.
      {551, u"12 MAIN RR 45", false, 0, 0, 0, "", "", "", "", 0, "", 2},  // a box word
      {551, u"12 MAIN 45", true, D_DS | stnr, 2, 60, "", "MAIN", "", "", 0x80,
       nr + " DS:45/80000000", 2},
      {551, u"77 MAIN 45", false, 0, 0, 0, "", "", "", "", 0, "", 2},  // a second-pass number
      // 552 (pass 2): street, box and number.
      {552, u"MAIN ST RR 45", true, D_DS | D_ST, 2, 60, "", "MAIN ST", "", "", 0,
       "DS:RR 45/80000000", 2},
      {552, u"MAIN ST RR", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      // 558 (pass 2): street and two delivery words with their numbers.
      {558, u"MAIN ST RR 2 PO 45", true, D_DS | D_ST, 2, 60, "", "MAIN ST", "", "", 0,
       "DS:PO 45/80000000 DS:RR 2/80000000", 2},
      {558, u"MAIN ST RR 45", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      // 519: a street, a number run and a unit; the run stays in the name.
      {519, u"12 MAIN ST 4 APT 5", true, D_SBLDG | stnr, 2, 100, "", "MAIN ST 4", "", "", 0x80,
       nr + " SB:APT 5/80000000"},
      // 518: hyphenated number, name, keyword, numbers.
      {518, u"5-120 MAIN ST 4", true, D_NR | D_ST, 1, 100, "", "MAIN ST 4", "", "", 0x80,
       "NR:5-120@7/80000000"},
      {518, u"12 MAIN ST 4", false},
  };
  for (const CivicCase& c : cases) Check(c);
}

// Rural roads named by a class and a number (RANGE ROAD 232, COUNTY ROAD 12)
// or numbered by their type (SIDEROAD 10, RANG 5, CONCESSION 5): rule 115
// reads the number as the road's name, and the second-pass rules that take a
// trailing number as a box (551) or a unit (553) leave such roads alone. A
// street with a name of its own keeps a trailing number as its unit.
TEST(CanadianCivicRulesTest, NumberedRoadsKeepTheirNumber) {
  const ElementHintMask stnr = D_ST | D_NR;
  const std::string nr = "NR:12@7/80000000";
  const CivicCase cases[] = {
      // 115: road-class words and a street type, or a numbering type alone;
      // the name keeps the words with the number.
      {115, u"12 RANGE ROAD 232", true, stnr, 1, 95, "", "RANGE ROAD 232", "", "", 0x80, nr},
      {115, u"12 RGE RD 232", true, stnr, 1, 95, "", "RGE RD 232", "", "", 0x80, nr},
      {115, u"12 TWP RD 530", true, stnr, 1, 95, "", "TWP RD 530", "", "", 0x80, nr},
      {115, u"12 COUNTY ROAD 12", true, stnr, 1, 95, "", "COUNTY ROAD 12", "", "", 0x80, nr},
      {115, u"12 SIDEROAD 10", true, stnr, 1, 95, "", "SIDEROAD 10", "", "", 0x80, nr},
      // Rural-location designators the other rules cut off as a phrase.
      {115, u"12 CONCESSION 5", true, stnr, 1, 95, "", "CONCESSION 5", "", "", 0x80, nr},
      {115, u"12 RANG 5", true, stnr, 1, 95, "", "RANG 5", "", "", 0x80, nr},
      // A class word before a highway: no pre-descriptor split.
      {115, u"12 PROVINCIAL HWY 2", true, stnr, 1, 95, "", "PROVINCIAL HWY 2", "", "", 0x80, nr},
      {115, u"12 KATHY STREET 570", false},  // a name of its own
      {115, u"12 MAIN RANGE ROAD 5", false},  // a name word before the class
      {115, u"12 ROAD 5", false},             // an ordinary type alone
      {115, u"12 TO ROAD 5", false},          // TO only joins two class words
      {115, u"12 LOT 5", false},              // a designator that numbers no road
      {115, u"12 RANGE ROAD", false},         // no number
      {115, u"12 RANGE ROAD 5 6", false},     // more than one number
      // 551 (pass 2): no box number after a numbered road or a street type.
      {551, u"12 RANGE ROAD 232", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      {551, u"12 TOWNSHIP SIDEROAD 10", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      {551, u"12 KATHY STREET 570", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      // 553 (pass 2): the number of a numbered road is no unit, wherever the
      // road's words end the street part; after a named street it is one.
      {553, u"12 SIDEROAD 10", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      {553, u"12 RGE RD 232", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      {553, u"12 OLD HWY 2", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      {553, u"12 KATHY STREET 570", true, D_DS | stnr, 2, 60, "", "KATHY", "STREET", "", 0x80,
       nr + " SB:570/80000000+1000", 2},
  };
  for (const CivicCase& c : cases) Check(c);
}

// Ordinal-led and name-first lines.
TEST(CanadianCivicRulesTest, OrdinalAndNameFirstLines) {
  const ElementHintMask stnr = D_ST | D_NR;
  const CivicCase cases[] = {
      // 520: ordinal, street-type words, name: all of it is the name.
      {520, u"1ST AVENUE MAIN", true, stnr, 1, 100, "", "1ST AVENUE MAIN"},
      {520, u"1ST AVENUE MAIN LOT 7", true, stnr, 1, 100, "", "1ST AVENUE MAIN", "", "", 0,
       "ST:LOT 7@0/2"},
      {520, u"AVENUE MAIN", false},
      // 514: ordinal, name, street type; the post-descriptor opens with a blank.
      {514, u"1ST MAIN STREET", true, stnr, 1, 100, "", "1ST MAIN", " STREET"},
      {514, u"1ST MAIN STREET, X", false},
      // 511 (pass 2): name and trailing keyword, no number.
      {511, u"MAIN STREET", true, stnr, 1, 60, "", "MAIN", "STREET", "", 0, "", 2},
      {511, u"MAIN CENTRE", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      {511, u"12 MAIN STREET", false, 0, 0, 0, "", "", "", "", 0, "", 2},
      // 515: name, keyword, directional.
      {515, u"MAIN ST W", true, stnr, 1, 90, "", "MAIN", "ST", "W"},
      {515, u"MAIN ST-W", false},
      // 114: a two-part number joined by hyphens to a numbered street.
      {114, u"5-120-4 AVENUE E", true, stnr, 2, 100, "", "4", "AVENUE", "E", 0x80,
       "NR:5-120@7/80000000"},
      {114, u"5-120-4", false},
      // 115: number, a numbered street type, its number.
      {115, u"12 HIGHWAY 7", true, stnr, 1, 95, "HIGHWAY", "7", "", "", 0x80, "NR:12@7/80000000"},
      {115, u"12 HIGHWAY SEVEN", false},
  };
  for (const CivicCase& c : cases) Check(c);
}

// The rules of the same forms in other countries' lists.
TEST(CanadianCivicRulesTest, SameFormsElsewhere) {
  const ElementHintMask stnr = D_ST | D_NR;
  const std::string nr = "NR:12@7/80000000";
  const CivicCase cases[] = {
      // FRA 421: number, keyword, name; a trailing unit refuses.
      {421, u"12 RUE DE LA PAIX", true, stnr, 1, 95, "RUE", "DE LA PAIX", "", "", 0x80, nr, 1,
       Country::kFRA},
      {421, u"12 RUE DE LA PAIX APT 5", false, 0, 0, 0, "", "", "", "", 0, "", 1, Country::kFRA},
      // FRA 463 (pass 2): keyword and name, then a second street with a type.
      {463, u"RUE VICTOR HUGO AVENUE FOCH", true, D_ST, 1, 60, "", "", "", "", 0,
       "ST:RUE VICTOR HUGO@0/0 ST:AVENUE FOCH@1/0", 2, Country::kFRA, {512, 463}},
      {463, u"RUE VICTOR DE AVENUE FOCH", false, 0, 0, 0, "", "", "", "", 0, "", 2, Country::kFRA,
       {512, 463}},
      // CHN 139: number, directional, keyword, name.
      {139, u"12 NORTH ROAD ZHONGSHAN", true, stnr, 1, 100, "ROAD", "ZHONGSHAN", "", "", 0x80, nr,
       1, Country::kCHN},
      {139, u"12 ROAD ZHONGSHAN", false, 0, 0, 0, "", "", "", "", 0, "", 1, Country::kCHN},
      // NZL 700: number, name, street type, no directional.
      {700, u"12 QUEEN STREET", true, stnr, 1, 100, "", "QUEEN", "STREET", "", 0x80, nr, 1,
       Country::kNZL},
      {700, u"12 QUEEN STREET NORTH", false, 0, 0, 0, "", "", "", "", 0, "", 1, Country::kNZL},
      // NZL 761: number, street type, name; the type stays in the name.
      {761, u"12 AVENUE KARAKA", true, stnr, 1, 95, "", "AVENUE KARAKA", "", "", 0x80, nr, 1,
       Country::kNZL},
      // NZL 755 (pass 2): the low-scoring fallback.
      {755, u"12 KARAKA", true, stnr, 1, 20, "", "KARAKA", "", "", 0x80, nr, 2, Country::kNZL},
      {755, u"12 A B", false, 0, 0, 0, "", "", "", "", 0, "", 2, Country::kNZL},
      // AUS 652 (pass 2): name, street type, directional.
      {652, u"MAIN ST NORTH", true, D_ST, 1, 60, "", "MAIN", "ST", "NORTH", 0, "", 2,
       Country::kAUS},
      {652, u"MAIN ST", false, 0, 0, 0, "", "", "", "", 0, "", 2, Country::kAUS},
      // AUS 634: a delivery-service phrase and the shortest street after it.
      {634, u"PO BOX 9 12 MAIN ST", true, D_DS | stnr, 2, 100, "", "", "", "", 0,
       "ST:12 MAIN ST@0/1 DS:PO BOX 9/1", 1, Country::kAUS, {500, 634}},
      // TUR 218: keyword, building name, number; only the keyword is kept.
      {218, u"SOKAK GUL APT 12", true, D_NR | D_ST | D_BLDG, 2, 90, "SOKAK", "", "", "", 0x40, nr,
       1, Country::kTUR},
      {218, u"SOKAK GUL 12", false, 0, 0, 0, "", "", "", "", 0, "", 1, Country::kTUR},
      // 134 (no list): number, name, directional, keyword.
      {134, u"12 MAIN NORTH STREET", true, stnr, 1, 100, "", "MAIN", "STREET", "NORTH", 0x80, nr},
      {134, u"12 MAIN STREET", false},
  };
  for (const CivicCase& c : cases) Check(c);
  // 806 never accepts; its build splits the glued ending off the name.
  CivicGrammars grammars;
  auto line = grammars.Line(Country::kDEU);
  const TextSegment s = line->Add(u"HAUPTSTRASSE 12");
  EXPECT_FALSE(line->Recognise(806, s, 3).accepted);
  const StreetLine::Built b = line->Build(806, s);
  EXPECT_EQ(b.name, "HAUPT");
  EXPECT_EQ(b.postDescriptor, "STRASSE");
  EXPECT_EQ(b.join, 0x42);
  EXPECT_EQ(b.pushed, nr);
}

TEST(CanadianCivicRulesTest, RuralLocationsAndNumberedNames) {
  const CivicCase cases[] = {
      // A rural-location phrase alone: level 2, its text additional information.
      {513, u"LOT 5 CON 3", true, D_ST, 1, 90},
      {513, u"MAIN LOT 5", false},
      // Unit-civic number, street type and a number for a name; a trailing
      // rural-location phrase becomes a street of level 2.
      {517, u"5-120 ROUTE 4", true, D_NR | D_ST, 1, 100, "", "ROUTE 4", "", "", 0x80,
       "NR:5-120@7/80000000"},
      {517, u"5-120 ROUTE 4 LOT 7", true, D_NR | D_ST, 1, 100, "", "ROUTE 4", "", "", 0x80,
       "NR:5-120@7/80000000 ST:LOT 7@0/2"},
      {517, u"120 ROUTE 4", false},     // no hyphen in the civic number
      {517, u"5-120 ROUTE A", false},   // the name is no number
      {517, u"5-120 MAIN 4", false},   // no street type
      {517, u"1ST 5-120 ROUTE 4", false},
      // A number after the street's own number: the last word is the unit.
      {554, u"RANG 4, 12", true, D_SBLDG | D_ST, 2, 60, "", "RANG 4", "", "", 0,
       "SB:12/80000000", 2},
      {554, u"RANG 4 12", false, 0, 0, 0, "", "", "", "", 0, "", 2},  // one sequence only
      {554, u"RANG A, 12", false, 0, 0, 0, "", "", "", "", 0, "", 2},
  };
  for (const CivicCase& c : cases) Check(c);
  // Rule 513's build.
  CivicGrammars grammars;
  auto line = grammars.Line();
  const StreetLine::Built b = line->Build(513, line->Add(u"LOT 5 CON 3"));
  EXPECT_EQ(b.addInfo, "LOT 5 CON 3");
  EXPECT_EQ(b.level, 2u);
  EXPECT_EQ(b.name, "");
  EXPECT_EQ(b.pushed, "");
}

}  // namespace
}  // namespace QV
