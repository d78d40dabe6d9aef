// Street rule 75: a Chinese or Hong Kong line written from the smallest
// element to the largest with commas between the elements. Every element
// grammar is a stand-in accepting fixed texts.
#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleCaseTable.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using streettest::kRefused;
using streettest::StreetLine;
using streettest::StreetRuleTable;

constexpr std::int32_t HKG = Country::kHKG;
constexpr std::int32_t CHN = Country::kCHN;

StreetRuleTable Table() {
  return StreetRuleTable(
      {75}, {{SubBuildingGrammar, {u"FLAT 5", u"FLOOR 12", u"5"}, D_SBLDG},
             {BuildingGrammar, {u"GOLDEN TOWER", u"GOLDEN TOWER 12"}, D_BLDG},
             {HouseNumberGrammar, {u"12"}, D_NR},
             {StreetGrammar, {u"NATHAN ROAD"}, D_ST},
             {LocalityGrammar, {u"KOWLOON", u"CENTRAL"}, C_LO2}});
}

TEST(CommaGroupedLineRuleTest, Record) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar, {{75, 4, kAny, 2, kAny, 1}});
}

struct Case {
  std::int32_t country;
  std::u16string text;
  ElementHintMask hints;  // 0: refused
  std::int32_t weight;
  std::string pushed;     // "@P": the street part's position
};

void Expect(std::initializer_list<Case> cases) {
  StreetRuleTable table = Table();
  for (const Case& c : cases) {
    auto line = table.Line(c.country, 75);
    const TextSegment s = line->Add(c.text);
    const std::string label = keywordtest::Narrow(c.text);
    for (std::uint32_t pass : {1u, 2u}) {
      const StreetLine::Outcome o = line->Recognise(75, s, pass);
      ASSERT_EQ(o.accepted, c.hints != 0) << label;
      if (!o.accepted) continue;
      EXPECT_EQ(streettest::Hex(o.hints), streettest::Hex(c.hints)) << label;
      EXPECT_EQ(o.weight, c.weight) << label;
      EXPECT_EQ(o.score, 100) << label << ": the segment keeps its score";
    }
    TextSegment whole(s);
    StreetValue street(line->parser().GetAllocator(), whole);
    GrammarResultSet results(line->parser().GetAllocator(), whole);
    const bool built = line->Rule(75).build(whole, street, nullptr, &results,
                                            line->parser().GetWorkspace(), line->parser(),
                                            line->state());
    EXPECT_EQ(built, c.hints != 0) << label;
    if (!built) {
      EXPECT_EQ(StreetRuleTable::Pushed(results), "") << label;
      continue;
    }
    std::string expected = c.pushed;
    const std::size_t at = expected.find("@P");
    if (at != std::string::npos && results.StreetList.Count() == 1) {
      expected.replace(at, 2,
                       "@" + std::to_string(static_cast<std::int32_t>(
                                 results.StreetList[0].range.GetOriginAux())));
    }
    EXPECT_EQ(StreetRuleTable::Pushed(results), expected) << label;
    EXPECT_EQ(streettest::Narrow(street.Text1()), "") << label << ": own strings not written";
  }
}

// Flat, floor, building, house number and street, district: each group in
// the assignment order; a group accepted only in part gives its rest to the
// following steps.
TEST(CommaGroupedLineRuleTest, GroupsInAssignmentOrder) {
  Expect({
      {HKG, u"FLAT 5, FLOOR 12, GOLDEN TOWER, 12 NATHAN ROAD, KOWLOON",
       D_ST | D_NR | D_SBLDG | D_BLDG | C_LO2, 6,
       "NR:12@P/80000000 SB:FLAT 5/80000000 SB:FLOOR 12/80000000 ST:NATHAN ROAD@0/0 "
       "BL:GOLDEN TOWER/80000000 LO:KOWLOON/80000000"},
      {CHN, u"FLAT 5, 12 NATHAN ROAD, CENTRAL", D_ST | D_NR | D_SBLDG | C_LO2, 4,
       "NR:12@P/80000000 SB:FLAT 5/80000000 ST:NATHAN ROAD@0/0 LO:CENTRAL/80000000"},
      // The elements in another order, the compass words of HKG as a
      // district, a street with its number alone, no street nor district.
      {HKG, u"KOWLOON, 12 NATHAN ROAD", 0, 0, ""},
      {HKG, u"FLAT 5, 12 NATHAN ROAD, CENTRAL", 0, 0, ""},
      {HKG, u"12 NATHAN ROAD", 0, 0, ""},
      {HKG, u"NATHAN ROAD,", 0, 0, ""},
      {HKG, u"FLAT 5, GOLDEN TOWER", 0, 0, ""},
  });
}

// A group no grammar took, between a unit and a house number, becomes the
// first empty building part; after a final house number, a street.
TEST(CommaGroupedLineRuleTest, LeftOverGroups) {
  Expect({
      {HKG, u"FLAT 5, SUNNY COURT, 12 NATHAN ROAD, KOWLOON",
       D_ST | D_NR | D_SBLDG | D_BLDG | C_LO2, 5,
       "NR:12@P/80000000 SB:FLAT 5/80000000 ST:NATHAN ROAD@0/0 BL:SUNNY COURT/80000000 "
       "LO:KOWLOON/80000000"},
      {HKG, u"FLAT 5, 12, QUEEN ROAD", D_ST | D_NR | D_SBLDG, 3,
       "NR:12@P/80000000 SB:FLAT 5/80000000 ST:QUEEN ROAD@0/0"},
      {HKG, u"FLAT 5, 12, QRD", 0, 0, ""},
  });
}

// A street followed in its group by a district word becomes the district
// with it; with a street but no house number, the number ending the
// building just before the street, or else a first unit without a unit
// word, becomes the house number.
TEST(CommaGroupedLineRuleTest, DistrictWordAndHouseNumberRepairs) {
  Expect({
      {HKG, u"FLAT 5, 12 NATHAN ROAD DISTRICT", D_SBLDG | C_LO2, 2,
       "NR:12@-1/80000000 SB:FLAT 5/80000000 LO:NATHAN ROAD DISTRICT/80000000"},
      {HKG, u"GOLDEN TOWER 12, NATHAN ROAD, KOWLOON", D_ST | D_NR | D_BLDG | C_LO2, 4,
       "NR:12@P/80000000 ST:NATHAN ROAD@0/0 BL:GOLDEN TOWER/80000000 LO:KOWLOON/80000000"},
      {HKG, u"5, NATHAN ROAD, KOWLOON", D_ST | D_NR | C_LO2, 3,
       "NR:5@P/80000000 ST:NATHAN ROAD@0/0 LO:KOWLOON/80000000"},
  });
}

}  // namespace
}  // namespace QV
