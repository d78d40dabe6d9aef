// The street rules that split a line into a street and building,
// organisation or sub-building parts (40, 44, 51, 235,
// 331, 443, 810). Their builds leave
// their own street value empty and hand every part to the result set. The
// nested grammars are stand-in rules accepting fixed texts; the rule under
// test sits in the street table beside a stand-in street rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "parse/ElementHints.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "tests/parse/grammars/street/StreetRuleTesting.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::SyntheticRules;
using streettest::AcceptTexts;
using streettest::Narrow;
using streettest::StreetLine;

constexpr std::int32_t kStandInStreet = 999;
// A Thai building name and a Thai street name.
const std::u16string kThaiBuilding = u"\u0E2D\u0E32\u0E04\u0E32\u0E23\u0E2A\u0E34\u0E23\u0E34";
const std::u16string kThaiStreet = u"\u0E16\u0E19\u0E19\u0E2A\u0E38\u0E02\u0E38\u0E21\u0E27\u0E34\u0E17";

// Stand-ins:
//   street 999 (pass 1): MAIN STREET, 12 RUE DE LA PAIX, RUE DE LA PAIX,
//     RUA DE SANTA CATARINA, the Thai street (D_ST)
//   street 996: MAIN STREET 12, MAIN STREET, 12, OLD MAIN STREET 12
//     (D_ST | D_NR); 998: LEVEL STREET (score 50); 997: ZERO STREET (score 0)
//   sub-building 1 (pass 1): UNIT 4, UNIT D, FLAT 4 (D_SBLDG); 2 (pass 2): FLAT 9;
//     3: LEVEL STREET (score 100); 4: ZERO STREET (score 0)
//   delivery service 1: PO BOX 5 (D_DS)
//   building 1 (pass 1): SUNSET TOWERS, SUNSET TOWERS UNIT D, PO BOX 5 SUNSET
//     TOWERS, the Thai building; 2 (pass 2): ROSE COURT (D_BLDG)
//   organisation 1 (pass 1): MAIRIE DE LYON; 2 (pass 2): CAFE DU PORT (R_ORG)
//   house number 1 (both passes): 12 (D_NR)
class SplitGrammars {
 public:
  explicit SplitGrammars(std::int32_t rule) {
    m_rules.Add(StreetGrammar, rule, AcceptTexts({}, 0)) =
        *BuiltInGrammarRuleTables().Find(StreetGrammar, rule);
    m_rules.Add(StreetGrammar, kStandInStreet,
                AcceptTexts({u"MAIN STREET", u"12 RUE DE LA PAIX", u"RUE DE LA PAIX",
                             u"RUA DE SANTA CATARINA", kThaiStreet},
                            D_ST));
    m_rules.Add(StreetGrammar, 996, AcceptTexts({u"MAIN STREET 12", u"MAIN STREET, 12", u"OLD MAIN STREET 12"},
                                                        D_ST | D_NR));
    m_rules.Add(StreetGrammar, 998, SyntheticRules::AcceptText(u"LEVEL STREET", D_ST, 50));
    m_rules.Add(StreetGrammar, 997, SyntheticRules::AcceptText(u"ZERO STREET", D_ST, 0));
    m_rules.Add(SubBuildingGrammar, 1, AcceptTexts({u"UNIT 4", u"UNIT D", u"FLAT 4"}, D_SBLDG));
    m_rules.Add(SubBuildingGrammar, 3, SyntheticRules::AcceptText(u"LEVEL STREET", D_SBLDG, 100));
    m_rules.Add(SubBuildingGrammar, 4, SyntheticRules::AcceptText(u"ZERO STREET", D_SBLDG, 0));
    m_rules.Add(DeliveryServiceGrammar, 1, AcceptTexts({u"PO BOX 5"}, D_DS));
    m_rules.Add(SubBuildingGrammar, 2, AcceptTexts({u"FLAT 9"}, D_SBLDG)).passMode = 2;
    m_rules.Add(BuildingGrammar, 1, AcceptTexts({u"SUNSET TOWERS", kThaiBuilding, u"SUNSET TOWERS UNIT D",
                                                  u"PO BOX 5 SUNSET TOWERS"},
                                                 D_BLDG));
    m_rules.Add(BuildingGrammar, 2, AcceptTexts({u"ROSE COURT"}, D_BLDG)).passMode = 2;
    m_rules.Add(OrganizationGrammar, 1, AcceptTexts({u"MAIRIE DE LYON"}, R_ORG));
    m_rules.Add(OrganizationGrammar, 2, AcceptTexts({u"CAFE DU PORT"}, R_ORG)).passMode = 2;
    m_rules.Add(HouseNumberGrammar, 1, AcceptTexts({u"12"}, D_NR)).passMode = 3;
  }

  std::unique_ptr<StreetLine> Line(std::int32_t country, std::int32_t rule) {
    auto line = std::make_unique<StreetLine>(country, m_rules.Tables());
    line->SetList(StreetGrammar, {rule, kStandInStreet, 998, 997, 996});
    line->SetList(SubBuildingGrammar, {1, 2, 3, 4});
    line->SetList(DeliveryServiceGrammar, {1});
    line->SetList(BuildingGrammar, {1, 2});
    line->SetList(OrganizationGrammar, {1, 2});
    line->SetList(HouseNumberGrammar, {1});
    return line;
  }

 private:
  SyntheticRules m_rules;
};

// What the build pushed: the street-rule test's items, then buildings
// ("BL:" text / level) and organisations ("OR:" text / level).
std::string PushedWithParts(const GrammarResultSet& r) {
  std::string out = StreetLine::Pushed(r);
  auto add = [&out](const std::string& item) { out += (out.empty() ? "" : " ") + item; };
  for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) {
    const auto& v = r.BuildingList[i];
    add("BL:" + Narrow(v.range.GetText(0)) + "/" + streettest::Hex(v.Level));
  }
  for (std::uint64_t i = 0; i < r.OrganizationList.Count(); ++i) {
    const auto& v = r.OrganizationList[i];
    add("OR:" + Narrow(v.range.GetText(0)) + "/" + streettest::Hex(v.Level));
  }
  return out;
}

// Runs the rule's build into a fresh street value and a result set whose
// sub-building list already holds `filledUnits` values.
struct SplitBuild {
  bool built = false;
  std::string ownStreet;  // the texts of the rule's own street value
  std::string pushed;
};
SplitBuild BuildSplit(StreetLine& line, std::int32_t rule, const TextSegment& segment,
                      int filledUnits = 0) {
  TextSegment whole(segment);
  StreetValue street(line.parser().GetAllocator(), whole);
  GrammarResultSet results(line.parser().GetAllocator(), whole);
  for (int i = 0; i < filledUnits; ++i) results.AddValue(results.SubBuildingList, whole);
  SplitBuild b;
  b.built = line.Rule(rule).build(whole, street, nullptr, &results,
                                  line.parser().GetWorkspace(), line.parser(), line.state());
  b.ownStreet = Narrow(street.Text1()) + Narrow(street.Text2()) + Narrow(street.Text3()) +
                Narrow(street.Text4()) + Narrow(street.Text5());
  b.pushed = PushedWithParts(results);
  return b;
}

struct SplitCase {
  std::u16string text;
  std::uint32_t pass;
  std::int32_t score;  // 0: refused
  ElementHintMask hints;
  std::int32_t weight;
  const char* pushed;
};

void ExpectSplits(std::int32_t rule, std::int32_t country,
                  std::initializer_list<SplitCase> cases) {
  SplitGrammars grammars(rule);
  for (const SplitCase& c : cases) {
    auto line = grammars.Line(country, rule);
    const TextSegment s = line->Add(c.text);
    const std::string label = std::to_string(rule) + " " + keywordtest::Narrow(c.text) +
                              " pass " + std::to_string(c.pass);
    const StreetLine::Outcome o = line->Recognise(rule, s, c.pass);
    ASSERT_EQ(o.accepted, c.score != 0) << label;
    if (!o.accepted) continue;
    EXPECT_EQ(o.score, c.score) << label;
    EXPECT_EQ(o.hints, c.hints) << label;
    EXPECT_EQ(o.weight, c.weight) << label;
    const SplitBuild b = BuildSplit(*line, rule, s);
    EXPECT_TRUE(b.built) << label;
    EXPECT_EQ(b.pushed, c.pushed) << label;
    EXPECT_EQ(b.ownStreet, "") << label;
  }
}

TEST(BuildingPartSplitRulesTest, BuildingThenStreet) {
  constexpr ElementHintMask kHints = D_BLDG | D_ST;
  const char* const pushed = "ST:MAIN STREET@0/0 BL:SUNSET TOWERS/80000000";
  ExpectSplits(51, Country::kGBR,
               {
                   {u"SUNSET TOWERS MAIN STREET", 1, 100, kHints, 2, pushed},
                   {u"SUNSET TOWERS MAIN STREET", 2, 60, kHints, 2, pushed},
                   {u"SUNSET TOWERS, MAIN STREET", 1, 100, kHints, 2, pushed},
                   // The two parts may not meet at an apostrophe.
                   {u"SUNSET TOWERS'MAIN STREET", 1, 0, 0, 0, ""},
                   // A line that begins with a delivery service.
                   {u"PO BOX 5 SUNSET TOWERS MAIN STREET", 1, 0, 0, 0, ""},
                   // A building ending in a number needs a comma and a
                   // number after it.
                   {u"SUNSET TOWERS UNIT 4 MAIN STREET", 1, 0, 0, 0, ""},
                   {u"SUNSET TOWERS UNIT D MAIN STREET", 1, 100, kHints, 2,
                    "ST:MAIN STREET@0/0 BL:SUNSET TOWERS UNIT D/80000000"},
                   // The street part reads better as a sub-building; an equal
                   // score does not refuse.
                   {u"SUNSET TOWERS LEVEL STREET", 1, 0, 0, 0, ""},
                   {u"SUNSET TOWERS ZERO STREET", 2, 60, kHints, 2,
                    "ST:ZERO STREET@0/0 BL:SUNSET TOWERS/80000000"},
                   {u"MAIN STREET", 1, 0, 0, 0, ""},
               });
  // CHN: no building part ending in a sub-building; the score is the mean of
  // the street's and the sub-building reading's, 100 (60 in the second
  // pass) when both are 0.
  ExpectSplits(51, Country::kCHN,
               {
                   {u"SUNSET TOWERS MAIN STREET", 2, 100, kHints, 2, pushed},
                   {u"SUNSET TOWERS UNIT D MAIN STREET", 1, 0, 0, 0, ""},
                   {u"SUNSET TOWERS ZERO STREET", 1, 100, kHints, 2,
                    "ST:ZERO STREET@0/0 BL:SUNSET TOWERS/80000000"},
                   {u"SUNSET TOWERS ZERO STREET", 2, 60, kHints, 2,
                    "ST:ZERO STREET@0/0 BL:SUNSET TOWERS/80000000"},
               });
  // TUR: the shortest building at the front, a first-pass street after it.
  ExpectSplits(51, Country::kTUR,
               {
                   {u"SUNSET TOWERS MAIN STREET", 1, 100, kHints, 2, pushed},
                   {u"SUNSET TOWERS UNIT D MAIN STREET", 1, 0, 0, 0, ""},
               });
}

TEST(BuildingPartSplitRulesTest, SubBuildingBuildingThenStreet) {
  ExpectSplits(331, Country::kAUS,
               {
                   {u"UNIT 4 SUNSET TOWERS MAIN STREET", 1, 100, D_SBLDG | D_BLDG | D_ST, 3,
                    "SB:UNIT 4/1 ST:MAIN STREET@0/1 BL:SUNSET TOWERS/80000000"},
                   {u"UNIT 4 SUNSET TOWERS MAIN STREET", 2, 60, D_SBLDG | D_BLDG | D_ST, 3,
                    "SB:UNIT 4/1 ST:MAIN STREET@0/1 BL:SUNSET TOWERS/80000000"},
                   // The recognise reads the building in both passes, the
                   // build in the first only: the second-pass building stays
                   // in the street part.
                   {u"UNIT 4 ROSE COURT MAIN STREET", 1, 100, D_SBLDG | D_BLDG | D_ST, 3,
                    "SB:UNIT 4/1 ST:ROSE COURT MAIN STREET@0/1"},
                   // The sub-building is read in the first pass only.
                   {u"FLAT 9 SUNSET TOWERS MAIN STREET", 1, 0, 0, 0, ""},
                   {u"SUNSET TOWERS MAIN STREET", 1, 0, 0, 0, ""},
                   {u"UNIT 4 MAIN STREET", 1, 0, 0, 0, ""},
                   {u"UNIT 4 SUNSET TOWERS", 1, 0, 0, 0, ""},
                   {u"UNIT 4 SUNSET TOWERS MAIN ROAD", 1, 0, 0, 0, ""},
               });
}

// Rule 810 reads Thai script in THA only; the house number before the
// building is optional and goes to the result set unlinked.
TEST(BuildingPartSplitRulesTest, ThaiHouseNumberBuildingThenStreet) {
  const std::u16string line = kThaiBuilding + u" " + kThaiStreet;
  SplitGrammars grammars(810);
  struct Case {
    std::int32_t country;
    std::u16string text;
    std::int32_t score;  // pass 1; 0: refused
    ElementHintMask hints;
    std::int32_t weight;
    std::string pushed;
  };
  const Case cases[] = {
      {Country::kTHA, u"12 " + line, 90, D_NR | D_BLDG | D_ST, 3,
       "NR:12@-1/80000000 ST:" + keywordtest::Narrow(kThaiStreet) + "@0/0 BL:" +
           keywordtest::Narrow(kThaiBuilding) + "/80000000"},
      {Country::kTHA, line, 90, D_BLDG | D_ST, 2,
       "ST:" + keywordtest::Narrow(kThaiStreet) + "@0/0 BL:" +
           keywordtest::Narrow(kThaiBuilding) + "/80000000"},
      {Country::kLAO, u"12 " + line, 0, 0, 0, ""},
      {Country::kTHA, u"12 SUNSET TOWERS MAIN STREET", 0, 0, 0, ""},  // no Thai letter
      {Country::kTHA, u"12 " + kThaiBuilding, 0, 0, 0, ""},
      {Country::kTHA, u"12 " + kThaiStreet, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    auto streetLine = grammars.Line(c.country, 810);
    const TextSegment s = streetLine->Add(c.text);
    const std::string label = keywordtest::Narrow(c.text) + " in " + std::to_string(c.country);
    const StreetLine::Outcome o = streetLine->Recognise(810, s, 1);
    ASSERT_EQ(o.accepted, c.score != 0) << label;
    if (!o.accepted) continue;
    EXPECT_EQ(o.score, c.score) << label;
    EXPECT_EQ(o.hints, c.hints) << label;
    EXPECT_EQ(o.weight, c.weight) << label;
    const SplitBuild b = BuildSplit(*streetLine, 810, s);
    EXPECT_TRUE(b.built) << label;
    EXPECT_EQ(b.pushed, c.pushed) << label;
    EXPECT_EQ(b.ownStreet, "") << label;
  }
  auto second = grammars.Line(Country::kTHA, 810);
  EXPECT_EQ(second->Recognise(810, second->Add(line), 2).score, 60);
}

TEST(BuildingPartSplitRulesTest, OrganisationThenStreet) {
  ExpectSplits(443, Country::kFRA,
               {
                   {u"MAIRIE DE LYON 12 RUE DE LA PAIX", 1, 100, R_ORG | D_ST, 2,
                    "ST:12 RUE DE LA PAIX@0/1 OR:MAIRIE DE LYON/80000000"},
                   // An organisation of the second pass when the first finds
                   // none.
                   {u"CAFE DU PORT RUE DE LA PAIX", 1, 100, R_ORG | D_ST, 2,
                    "ST:RUE DE LA PAIX@0/1 OR:CAFE DU PORT/80000000"},
                   // The street must cover everything after the organisation.
                   {u"MAIRIE DE LYON XYZ RUE DE LA PAIX", 1, 0, 0, 0, ""},
                   {u"MAIRIE DE LYON", 1, 0, 0, 0, ""},
                   {u"RUE DE LA PAIX", 1, 0, 0, 0, ""},
               });
}

TEST(BuildingPartSplitRulesTest, SubBuildingHouseNumberThenStreet) {
  ExpectSplits(44, Country::kIND,
               {
                   // The house number goes on with the street as one part.
                   {u"FLAT 4 12 MG ROAD", 1, 100, D_SBLDG | D_ST, 2,
                    "SB:FLAT 4/80000000 ST:12 MG ROAD@0/0"},
                   // Both cuts use the rule's own pass; the build falls back
                   // to a second-pass sub-building.
                   {u"FLAT 9 12 MG ROAD", 1, 0, 0, 0, ""},
                   {u"FLAT 9 12 MG ROAD", 2, 100, D_SBLDG | D_ST, 2,
                    "SB:FLAT 9/80000000 ST:12 MG ROAD@0/0"},
                   {u"FLAT 4 MG ROAD", 1, 0, 0, 0, ""},
                   {u"12 MG ROAD", 1, 0, 0, 0, ""},
                   {u"FLAT 4 12", 1, 0, 0, 0, ""},
               });
}

// The hint word is replaced, not added to, and the score stays as it was.
TEST(BuildingPartSplitRulesTest, SubBuildingHouseNumberRuleReplacesHintsKeepsScore) {
  SplitGrammars grammars(44);
  auto line = grammars.Line(Country::kIND, 44);
  TextSegment s = line->Add(u"FLAT 4 12 MG ROAD");
  s.SetHintMask(D_NR | D_BLDG);
  s.SetScore(1, 37, 0);
  ASSERT_TRUE(line->Rule(44).recognize(s, line->parser().GetWorkspace(), line->parser(),
                                       line->state(), 1));
  EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(0xC000));
  EXPECT_EQ(s.GetWeight(), 2);
  EXPECT_EQ(s.GetScore(), 37);
}

TEST(BuildingPartSplitRulesTest, StreetThenThreeDesignators) {
  constexpr ElementHintMask kHints = D_ST | D_SBLDG;
  ExpectSplits(235, Country::kPRT,
               {
                   {u"RUA DE SANTA CATARINA 123 2 DT", 1, 100, kHints, 4,
                    "SB:123/80000000 SB:2/80000000 SB:DT/80000000 "
                    "ST:RUA DE SANTA CATARINA@0/0"},
                   {u"RUA DE SANTA CATARINA 12A 3 E", 2, 60, kHints, 4,
                    "SB:12A/80000000 SB:3/80000000 SB:E/80000000 "
                    "ST:RUA DE SANTA CATARINA@0/0"},
                   // Three letters, four characters, the letters not last.
                   {u"RUA DE SANTA CATARINA 123 2 ESQ", 1, 0, 0, 0, ""},
                   {u"RUA DE SANTA CATARINA 1234 2 DT", 1, 0, 0, 0, ""},
                   {u"RUA DE SANTA CATARINA 123 DT 2", 1, 0, 0, 0, ""},
                   {u"RUA DE SANTA CATARINA 2 DT", 1, 0, 0, 0, ""},
                   {u"RUA DO CARMO 123 2 DT", 1, 0, 0, 0, ""},  // no street
                   {u"123 2 DT", 1, 0, 0, 0, ""},
               });
}

// With room for two more sub-buildings only the first two designators are
// pushed; the street part is pushed in any case.
TEST(BuildingPartSplitRulesTest, DesignatorsStopAtAFullList) {
  SplitGrammars grammars(235);
  auto line = grammars.Line(Country::kPRT, 235);
  const TextSegment s = line->Add(u"RUA DE SANTA CATARINA 123 2 DT");
  const SplitBuild b = BuildSplit(*line, 235, s, 4);
  EXPECT_TRUE(b.built);
  const std::string whole = "RUA DE SANTA CATARINA 123 2 DT/0";
  EXPECT_EQ(b.pushed, "SB:" + whole + " SB:" + whole + " SB:" + whole + " SB:" + whole +
                          " SB:123/80000000 SB:2/80000000 ST:RUA DE SANTA CATARINA@0/0");
}

TEST(BuildingPartSplitRulesTest, StreetWithNumberThenUnit) {
  constexpr ElementHintMask kHints = D_ST | D_NR | D_SBLDG;
  ExpectSplits(40, Country::kEST,
               {
                   {u"MAIN STREET 12-25", 1, 100, kHints, 1,
                    "SB:25/80000000 ST:MAIN STREET 12@0/80000000"},
                   {u"MAIN STREET 12-25", 2, 60, kHints, 1,
                    "SB:25/80000000 ST:MAIN STREET 12@0/80000000"},
                   {u"MAIN STREET 12, 4B", 1, 100, kHints, 1,
                    "SB:4B/80000000 ST:MAIN STREET 12@0/80000000"},
                   // Two numbers close together are a number range.
                   {u"MAIN STREET 12-15", 1, 0, 0, 0, ""},
                   {u"MAIN STREET 12-19", 1, 0, 0, 0, ""},
                   {u"MAIN STREET 12-20", 1, 100, kHints, 1,
                    "SB:20/80000000 ST:MAIN STREET 12@0/80000000"},
                   // The tail must be number-like and hold no inner comma.
                   {u"MAIN STREET 12-ABC", 1, 0, 0, 0, ""},
                   {u"MAIN STREET 12-25, 3", 1, 0, 0, 0, ""},
                   // The street part needs its house number...
                   {u"MAIN STREET-25", 1, 0, 0, 0, ""},
                   // ...unless the number after the cut, followed by one
                   // blank, joins it.
                   {u"MAIN STREET, 12 3", 1, 100, kHints, 1,
                    "SB:3/80000000 ST:MAIN STREET, 12@0/80000000"},
                   {u"MAIN STREET, 12  3", 1, 0, 0, 0, ""},
               });
  // ESP: the line is a whole input element of more than 3 units ("12-25"
  // is one).
  ExpectSplits(40, Country::kESP,
               {
                   {u"OLD MAIN STREET 12-25", 1, 100, kHints, 1,
                    "SB:25/80000000 ST:OLD MAIN STREET 12@0/80000000"},
                   {u"MAIN STREET 12-25", 1, 0, 0, 0, ""},
               });
  SplitGrammars grammars(40);
  auto line = grammars.Line(Country::kESP, 40);
  TextSegment s = line->Add(u"OLD MAIN STREET 12-25 B");
  s.DropBackUnits(1);
  EXPECT_FALSE(line->Recognise(40, s, 1).accepted);
  auto estonian = grammars.Line(Country::kEST, 40);
  TextSegment t = estonian->Add(u"OLD MAIN STREET 12-25 B");
  t.DropBackUnits(1);
  EXPECT_TRUE(estonian->Recognise(40, t, 1).accepted);
  // The parts are cut from the segment's own tokens, never from the whole
  // input element.
  EXPECT_EQ(BuildSplit(*estonian, 40, t).pushed,
            "SB:25/80000000 ST:OLD MAIN STREET 12@0/80000000");
}

}  // namespace
}  // namespace QV
