// The street rules that split a line into a street and a sub-building,
// delivery-service or marker part (52, 260, 322, 436, 525, 630). The street
// part is judged by the real street rules; the sub-building, delivery-service
// and building grammars are stand-in rules accepting fixed texts.
#include <gtest/gtest.h>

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
using streettest::StreetLine;

// Built-in street and house-number rules; stand-in building, delivery-service,
// sub-building and locality rules:
//   sub-building 1 (pass 1): APT 4, OF APT 4, UNIT, STREET MARY, PO BOX 5,
//     BOX 12, LOCKED BAG 4 (D_SBLDG); 3 (pass 1): KAT 2 (D_SBLDG | D_BLDG)
//   sub-building 2 (pass 2 only): FLAT 9, OF FLAT 9, FLAT 9 ROAD
//   delivery service 1: BP 12, LOCKED BAG 4
//   building 1: SUNSET STREET
//   locality 1: AVENIDA ROSARIO PISO
class PartGrammars {
 public:
  PartGrammars() : m_tables(BuiltInGrammarRuleTables()) {
    m_rules.Add(SubBuildingGrammar, 1,
                AcceptTexts({u"APT 4", u"OF APT 4", u"UNIT", u"STREET MARY", u"PO BOX 5",
                             u"BOX 12", u"LOCKED BAG 4"},
                            D_SBLDG));
    m_rules.Add(SubBuildingGrammar, 3, AcceptTexts({u"KAT 2"}, D_SBLDG | D_BLDG));
    m_rules.Add(SubBuildingGrammar, 2, AcceptTexts({u"FLAT 9", u"OF FLAT 9", u"FLAT 9 ROAD"},
                                                   D_SBLDG))
        .passMode = 2;
    m_rules.Add(DeliveryServiceGrammar, 1, AcceptTexts({u"BP 12", u"LOCKED BAG 4"}, D_DS));
    m_rules.Add(BuildingGrammar, 1, AcceptTexts({u"SUNSET STREET"}, D_BLDG));
    m_rules.Add(LocalityGrammar, 1, AcceptTexts({u"AVENIDA ROSARIO PISO"}, C_LO1));
    for (std::int32_t g : {BuildingGrammar, DeliveryServiceGrammar, SubBuildingGrammar,
                           LocalityGrammar}) {
      m_tables.tables[g] = m_rules.Tables().tables[g];
      m_tables.slots[g] = m_rules.Tables().slots[g];
    }
  }

  // A line of the country with the given street rules and the stand-ins.
  std::unique_ptr<StreetLine> Line(std::int32_t country,
                                   std::initializer_list<std::int32_t> streetRules) {
    auto line = std::make_unique<StreetLine>(country, m_tables);
    line->SetList(StreetGrammar, streetRules);
    line->SetList(SubBuildingGrammar, {1, 3, 2});
    line->SetList(DeliveryServiceGrammar, {1});
    line->SetList(BuildingGrammar, {1});
    line->SetList(LocalityGrammar, {1});
    return line;
  }

 private:
  SyntheticRules m_rules;
  GrammarRuleTables m_tables;
};

struct PartCase {
  std::int32_t country;
  std::u16string text;
  std::int32_t score;  // pass 1; 0: refused
  ElementHintMask hints;
  std::int32_t weight;
  const char* pushed;
};

void ExpectParts(std::int32_t rule, std::initializer_list<std::int32_t> streetRules,
                 std::initializer_list<PartCase> cases) {
  PartGrammars parts;
  for (const PartCase& c : cases) {
    auto line = parts.Line(c.country, streetRules);
    const TextSegment s = line->Add(c.text);
    const std::string label = std::to_string(rule) + " " + keywordtest::Narrow(c.text) +
                              " in " + std::to_string(c.country);
    const StreetLine::Outcome o = line->Recognise(rule, s, 1);
    ASSERT_EQ(o.accepted, c.score != 0) << label;
    if (!o.accepted) continue;
    EXPECT_EQ(o.score, c.score) << label;
    EXPECT_EQ(o.hints, c.hints) << label;
    EXPECT_EQ(o.weight, c.weight) << label;
    const StreetLine::Built b = line->Build(rule, s);
    EXPECT_TRUE(b.built) << label;
    EXPECT_EQ(b.pushed, c.pushed) << label;
    // The street value itself stays empty.
    EXPECT_EQ(b.preDescriptor + b.name + b.postDescriptor, "") << label;
  }
}

constexpr ElementHintMask kUnitStreet = D_SBLDG | D_ST;

TEST(StreetPartRulesTest, StreetThenSubBuilding) {
  ExpectParts(52, {52, 154, 125, 153},
              {
                  {Country::kKEN, u"MAIN STREET APT 4", 100, kUnitStreet, 2,
                   "SB:APT 4/1 ST:MAIN STREET@0/1"},
                  // A part of the second pass is taken too...
                  {Country::kKEN, u"MAIN STREET FLAT 9", 100, kUnitStreet, 2,
                   "SB:FLAT 9/1 ST:MAIN STREET@0/1"},
                  // ...unless it begins with a particle or ends in a keyword,
                  {Country::kKEN, u"MAIN STREET OF FLAT 9", 0, 0, 0, ""},
                  {Country::kKEN, u"MAIN STREET FLAT 9 ROAD", 0, 0, 0, ""},
                  // which the first pass does not ask.
                  {Country::kKEN, u"MAIN STREET OF APT 4", 100, kUnitStreet, 2,
                   "SB:OF APT 4/1 ST:MAIN STREET@0/1"},
                  {Country::kKEN, u"MAIN STREET", 0, 0, 0, ""},
                  {Country::kKEN, u"APT 4", 0, 0, 0, ""},
                  {Country::kKEN, u"MAIN APT 4", 0, 0, 0, ""},  // no street
                  {Country::kKEN, u"SUNSET STREET APT 4", 0, 0, 0, ""},  // a building
                  // IRL: the street part may not be a sub-building itself.
                  {Country::kKEN, u"STREET MARY APT 4", 100, kUnitStreet, 2,
                   "SB:APT 4/1 ST:STREET MARY@0/1"},
                  {Country::kIRL, u"STREET MARY APT 4", 0, 0, 0, ""},
                  // ITA: the street must be found in the first pass (154 runs
                  // in the second only, 125 in the first).
                  {Country::kITA, u"MAIN STREET APT 4", 0, 0, 0, ""},
                  {Country::kITA, u"ESPLANADE 12 APT 4", 100, kUnitStreet | D_NR, 2,
                   "SB:APT 4/1 ST:ESPLANADE 12@0/1"},
              });
}

// ESP: the line is one whole input element and the street part ends in a
// house number, pushed linked to the street part's origin reference.
TEST(StreetPartRulesTest, SpanishStreetNeedsItsHouseNumber) {
  ExpectParts(52, {52, 153},
              {
                  {Country::kESP, u"CALLE MAYOR 5 APT 4", 100, kUnitStreet, 2,
                   "NR:5@1/80000000 SB:APT 4/1 ST:CALLE MAYOR@0/1"},
                  {Country::kESP, u"CALLE MAYOR APT 4", 0, 0, 0, ""},
              });
  PartGrammars parts;
  auto line = parts.Line(Country::kESP, {52, 153});
  line->Add(u"X");
  TextSegment s = line->Add(u"CALLE MAYOR 5 APT 4 B");
  s.DropBackUnits(1);  // not the whole element
  EXPECT_FALSE(line->Recognise(52, s, 1).accepted);
}

TEST(StreetPartRulesTest, StreetThenTwoSubBuildings) {
  ExpectParts(322, {322, 153, 154},
              {
                  // The last part is linked 2, the one before it 1; only the
                  // last part's hints count.
                  {Country::kTUR, u"MAIN STREET KAT 2 APT 4", 100, kUnitStreet, 3,
                   "SB:APT 4/2 SB:KAT 2/1 ST:MAIN STREET@0/1"},
                  {Country::kTUR, u"MAIN STREET APT 4 KAT 2", 100, kUnitStreet | D_BLDG, 3,
                   "SB:KAT 2/2 SB:APT 4/1 ST:MAIN STREET@0/1"},
                  {Country::kTUR, u"MAIN STREET APT 4", 0, 0, 0, ""},
                  {Country::kTUR, u"KAT 2 APT 4", 0, 0, 0, ""},
                  {Country::kTUR, u"SUNSET STREET KAT 2 APT 4", 0, 0, 0, ""},
                  {Country::kESP, u"CALLE MAYOR 5 KAT 2 APT 4", 100, kUnitStreet, 3,
                   "NR:5@1/80000000 SB:APT 4/2 SB:KAT 2/1 ST:CALLE MAYOR@0/1"},
              });
}

TEST(StreetPartRulesTest, SubBuildingThenStreet) {
  ExpectParts(630, {630, 154},
              {
                  {Country::kAUS, u"APT 4 MAIN STREET", 100, kUnitStreet, 2,
                   "SB:APT 4/80000000 ST:MAIN STREET@0/0"},
                  {Country::kAUS, u"FLAT 9 MAIN STREET", 100, kUnitStreet, 2,
                   "SB:FLAT 9/80000000 ST:MAIN STREET@0/0"},
                  // A delivery-service part first, even one that would also
                  // read as a sub-building.
                  {Country::kAUS, u"LOCKED BAG 4 MAIN STREET", 0, 0, 0, ""},
                  {Country::kAUS, u"APT 4", 0, 0, 0, ""},
                  {Country::kAUS, u"APT 4 MAIN", 0, 0, 0, ""},
              });
  ExpectParts(525, {525, 153, 154},
              {
                  {Country::kCAN, u"APT 4 MAIN STREET", 100, kUnitStreet, 2,
                   "SB:APT 4/1 ST:MAIN STREET@0/1"},
                  {Country::kCAN, u"UNIT MAIN STREET", 100, kUnitStreet, 2,
                   "SB:UNIT/1 ST:MAIN STREET@0/1"},
                  // A one-word part before a street beginning with ST.
                  {Country::kCAN, u"UNIT ST JOHN STREET", 0, 0, 0, ""},
                  {Country::kCAN, u"APT 4 ST JOHN STREET", 100, kUnitStreet, 2,
                   "SB:APT 4/1 ST:ST JOHN STREET@0/1"},
                  {Country::kCAN, u"PO BOX 5 MAIN STREET", 0, 0, 0, ""},  // post box
                  {Country::kCAN, u"BOX 12 MAIN STREET", 0, 0, 0, ""},    // class 0x400
                  {Country::kCAN, u"APT 4 XYZ STREET MARY", 0, 0, 0, ""},  // words between
                  {Country::kCAN, u"APT 4 STREET MARY", 100, kUnitStreet, 2,
                   "SB:APT 4/1 ST:STREET MARY@0/1"},
              });
}

TEST(StreetPartRulesTest, DeliveryServiceThenStreet) {
  // Rule 30 reads "STREET 7" in the first pass, 153 and 154 read streets in
  // the second.
  ExpectParts(436, {436, 30, 153, 154},
              {
                  // The street in the first pass scores 100, in the second 70.
                  {Country::kFRA, u"BP 12 STREET 7", 100, D_DS | D_ST, 2,
                   "ST:STREET 7@0/1 DS:BP 12/80000000"},
                  {Country::kFRA, u"BP 12 MAIN STREET", 70, D_DS | D_ST, 2,
                   "ST:MAIN STREET@0/1 DS:BP 12/80000000"},
                  {Country::kFRA, u"BP 12 XYZ STREET MARY", 0, 0, 0, ""},
                  {Country::kFRA, u"MAIN STREET", 0, 0, 0, ""},
                  {Country::kFRA, u"BP 12", 0, 0, 0, ""},
              });
}

TEST(StreetPartRulesTest, StreetThenMarkerWord) {
  PartGrammars parts;
  auto line = parts.Line(Country::kKEN, {125, 154});
  const TextSegment s = line->Add(u"ESPLANADE 12 APT");
  const StreetLine::Outcome o = line->Recognise(260, s, 2);
  ASSERT_TRUE(o.accepted);
  EXPECT_EQ(o.hints, static_cast<ElementHintMask>(D_ST | D_NR | D_SBLDG));
  EXPECT_EQ(o.weight, 2);  // the street's weight plus one
  EXPECT_EQ(o.score, 60);
  const StreetLine::Built b = line->Build(260, s);
  EXPECT_TRUE(b.built);
  EXPECT_EQ(b.pushed, "SB:APT/80000000 ST:ESPLANADE 12@0/0");
  // The street must be one of the first pass.
  EXPECT_FALSE(line->Recognise(260, line->Add(u"MAIN STREET APT"), 2).accepted);
  // Without a marker word the build leaves the value to the default build.
  const TextSegment plain = line->Add(u"ESPLANADE 12");
  EXPECT_FALSE(line->Recognise(260, plain, 2).accepted);
  EXPECT_FALSE(line->Build(260, plain).built);
}

// ARG's keyword, name and marker line is refused when it reads as a
// locality, unless it came from the input's Street element.
TEST(StreetPartRulesTest, MarkerStreetThatReadsAsLocality) {
  PartGrammars parts;
  struct Case {
    std::u16string text;
    std::uint32_t origin;
    bool accepted;
  };
  const Case cases[] = {{u"AVENIDA ROSARIO PISO", 1, false},
                        {u"AVENIDA ROSARIO PISO", 0x100, true},
                        {u"AVENIDA CORRIENTES PISO", 1, true}};
  for (const Case& c : cases) {
    auto line = parts.Line(Country::kARG, {158});
    const TextSegment s = line->Add(c.text, c.origin);
    EXPECT_EQ(line->Recognise(158, s, 2).accepted, c.accepted)
        << keywordtest::Narrow(c.text) << " origin " << c.origin;
  }
}

// The parts are pushed only while their lists have room.
TEST(StreetPartRulesTest, FullListsTakeNoMoreParts) {
  PartGrammars parts;
  auto line = parts.Line(Country::kKEN, {52, 154});
  TextSegment s = line->Add(u"MAIN STREET APT 4");
  StreetValue street(line->parser().GetAllocator(), s);
  GrammarResultSet results(line->parser().GetAllocator(), s);
  for (int i = 0; i < 6; ++i) results.AddValue(results.SubBuildingList, s);
  ASSERT_TRUE(line->Rule(52).build(s, street, nullptr, &results, nullptr, line->parser(),
                                   line->state()));
  EXPECT_EQ(results.SubBuildingList.Count(), 6u);
  ASSERT_EQ(results.StreetList.Count(), 1u);
  EXPECT_EQ(results.StreetList[0].Link, 0);
}

}  // namespace
}  // namespace QV
