// The Taiwanese lane, alley and section lines, the Singaporean unit-number
// lines and the street lines that share their line with a unit or a
// delivery-service phrase (rules 367, 374, 364, 15, 16, 360, 378, 79, 173).
// The house-number, sub-building, delivery-service and further street
// readings are stand-ins accepting fixed texts.
#include <gtest/gtest.h>

#include "parse/ElementHints.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleCaseTable.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using streettest::kRefused;
using streettest::StandIn;
using streettest::StreetRuleTable;

constexpr std::int32_t TWN = Country::kTWN;
constexpr std::int32_t SGP = Country::kSGP;
constexpr std::int32_t CHN = Country::kCHN;
constexpr std::int32_t ARE = Country::kARE;

StreetRuleTable Table() {
  return StreetRuleTable(
      {367, 374, 364, 15, 16, 360, 378, 79, 173, 153, 154},
      {{HouseNumberGrammar, {u"12", u"45", u"390"}, D_NR},
       {SubBuildingGrammar, {u"UNIT 5", u"5F"}, D_SBLDG},
       {DeliveryServiceGrammar, {u"PO BOX 12"}, D_DS},
       {StreetGrammar, {u"12 ZHONGSHAN ROAD", u"ZHONGSHAN ROAD"}, D_ST, 1},
       {StreetGrammar, {u"ZHONGSHAN ROAD 12"}, D_ST, 2}},
      {{15, {154, 153}}});
}

TEST(SectionLaneUnitRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar, {{367, 7, kAny, 4, kAny, 1},
                                                  {374, 4, kAny, 2, kAny, 1},
                                                  {364, 4, 25, 2, 8, 1},
                                                  {15, 1, kAny, 1, kAny, 1},
                                                  {16, 6, kAny, 3, kAny, 2},
                                                  {360, 2, kAny, 1, 2, 1},
                                                  {378, 4, kAny, 2, kAny, 1},
                                                  {79, 4, kAny, 2, kAny, 1},
                                                  {173, 6, kAny, 3, kAny, 2}});
}

// A section designator with or without its number; a number alone, a
// number before the word or a lettered number is none.
TEST(SectionLaneUnitRulesTest, SectionWords) {
  keywordtest::CheckPredicate(IsSectionWordToken, {{TWN, u"SEC", true},
                                                   {TWN, u"SEC.", true},
                                                   {TWN, u"SECTION", true},
                                                   {TWN, u"SEC 2", true},
                                                   {TWN, u"SEC.3", true},
                                                   {TWN, u"2ND SECTION", true},
                                                   {TWN, u"sect", true},
                                                   {TWN, u"3 SEC", false},
                                                   {TWN, u"SEC 3A", false},
                                                   {TWN, u"12", false},
                                                   {TWN, u"ROAD", false},
                                                   {TWN, u"SEC 2 SEC", false},
                                                   {TWN, u"", false}});
}

// House number, lane and alley with their numbers, then the street name
// ending in a street word; the section comes from the end of the line or
// else from the start of the name. The build fails after appending the
// house number when no lane or alley part is found.
TEST(SectionLaneUnitRulesTest, LaneAlleySection367) {
  Table().Expect(
      367,
      {
          {TWN, u"12 LANE 5 ALLEY 3 ZHONGSHAN ROAD SEC 2", 1, 100, D_ST, 3,
           "||ZHONGSHAN|ROAD||SEC 2|0|1", "NR:12@7/80000000 ST:LANE 5 ALLEY 3@0/0"},
          {TWN, u"12 LANE 5 ALLEY 3 ZHONGSHAN ROAD", 2, 60, D_ST, 3,
           "||ZHONGSHAN|ROAD|||0|1", "NR:12@7/80000000 ST:LANE 5 ALLEY 3@0/0"},
          {TWN, u"12 LANE 5 ALLEY 3 SEC 2 ZHONGSHAN ROAD", 1, 100, D_ST, 3,
           "||ZHONGSHAN|ROAD||SEC 2|0|1", "NR:12@7/80000000 ST:LANE 5 ALLEY 3@0/0"},
          {TWN, u"12 LANE 5 ALLEY 3 ZHONGSHAN N ROAD", 1, 100, D_ST, 3,
           "||ZHONGSHAN|ROAD|N||0|1", "NR:12@7/80000000 ST:LANE 5 ALLEY 3@0/0"},
          // One lane pair only, a first word that is no lane or alley, no
          // house number, no street word at the end.
          {TWN, u"12 LANE 5 ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
          {TWN, u"12 ROAD 5 ALLEY 3 ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
          {TWN, u"LANE 5 ALLEY 3 ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
          {TWN, u"12 LANE 5 ALLEY 3 ZHONGSHAN", 1, kRefused, 0, 0, nullptr, ""},
          {TWN, u"12 ZHONGSHAN ROAD", 1, kRefused, 0, 0, "-", "NR:12@7/80000000"},
      });
}

// House number and one street word (kept as the pre-descriptor). With house
// numbers switched off only a line of the Street element passes, and no
// join flag is set.
TEST(SectionLaneUnitRulesTest, HouseNumberStreetWord374) {
  Table().Expect(374, {
                          {TWN, u"12 ROAD SEC 2", 1, 90, D_NR | D_ST, 1, "|ROAD||||SEC 2|80|77",
                           "NR:12@7/80000000"},
                          {TWN, u"12 LANE", 2, 60, D_NR | D_ST, 1, "|LANE|||||80|77",
                           "NR:12@7/80000000"},
                          {TWN, u"ROAD SEC 2", 1, 90, D_ST, 1, "|ROAD||||SEC 2|0|77", "", true,
                           kStreetElementOrigin},
                          {TWN, u"ROAD SEC 2", 1, kRefused, 0, 0, nullptr, "", true},
                          {TWN, u"ROAD SEC 2", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"12 MAIN ROAD", 1, kRefused, 0, 0, nullptr, ""},
                      });
}

// House number, main street word and number, lane or alley word and
// number: the rule's own street is the second word with its number, the
// main street goes to the list and the house number is linked to neither.
TEST(SectionLaneUnitRulesTest, MainStreetAndLane364) {
  Table().Expect(364, {
                          {TWN, u"12 LANE 5 ALLEY 3 SEC 2", 1, 100, D_ST | D_NR, 3,
                           "|ALLEY|3|||SEC 2|0|1004", "NR:12@-1/80000000 ST:LANE 5@0/0"},
                          {TWN, u"12 ALLEY 5 LANE 3", 2, 60, D_ST | D_NR, 3,
                           "|LANE|3||||0|1002", "NR:12@-1/80000000 ST:ALLEY 5@0/0"},
                          {TWN, u"12 ROAD 5 ALLEY 3", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"12 LANE 5 ROAD 3", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"LANE 5 ALLEY 3", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"12 LANE 5 ALLEY", 1, kRefused, 0, 0, nullptr, ""},
                      });
}

// House number, unit, then a street of rule 154 (type after the name) or
// 153 (type first); 100 in both passes, a trailing number looked past. The
// build refuses while house numbers are switched off.
TEST(SectionLaneUnitRulesTest, NumberUnitStreet15) {
  constexpr ElementHintMask kHints = D_SBLDG | D_NR | D_ST;
  Table().Expect(15, {
                         {SGP, u"12 UNIT 5 ORCHARD ROAD", 1, 100, kHints, 2,
                          "||ORCHARD|ROAD|||80|77", "NR:12@7/80000000 SB:UNIT 5/80000000"},
                         {SGP, u"12 UNIT 5 ORCHARD ROAD", 2, 100, kHints, 2,
                          "||ORCHARD|ROAD|||80|77", "NR:12@7/80000000 SB:UNIT 5/80000000"},
                         {SGP, u"12 UNIT 5 ORCHARD ROAD 7", 1, 100, kHints, 2,
                          "||ORCHARD ROAD 7||||80|77", "NR:12@7/80000000 SB:UNIT 5/80000000"},
                         {SGP, u"12 UNIT 5 AVENUE FOCH", 1, 100, kHints, 2,
                          "|AVENUE|FOCH||||80|77", "NR:12@7/80000000 SB:UNIT 5/80000000"},
                         {SGP, u"12 UNIT 5 ORCHARD ROAD", 1, 100, kHints, 2, "-", "", true},
                         {SGP, u"UNIT 5 ORCHARD ROAD", 1, kRefused, 0, 0, nullptr, ""},
                         {SGP, u"12 ORCHARD ROAD", 1, kRefused, 0, 0, nullptr, ""},
                         {SGP, u"12 UNIT 5 ORCHARD", 1, kRefused, 0, 0, nullptr, ""},
                     });
}

// "#" floor-unit, an optional house number, a street: a "-" after the floor
// and a street-type word at the end raise the score (pass 2 / direct
// trial: 60/100 and 40/60 with "-", 30/70 and 10/30 with a blank).
TEST(SectionLaneUnitRulesTest, UnitNumberStreet16) {
  constexpr ElementHintMask kUnit = D_SBLDG | D_ST;
  constexpr ElementHintMask kUnitNumber = D_SBLDG | D_ST | D_NR;
  Table().Expect(
      16,
      {
          {SGP, u"#05-12 ORCHARD ROAD", 2, 60, kUnit, 2, "||ORCHARD|ROAD|||0|77",
           "SB:#05/80000000 SB:12/80000000"},
          {SGP, u"#05-12 ORCHARD ROAD", 3, 100, kUnit, 2, nullptr, ""},
          {SGP, u"#05-12 ORCHARD", 2, 40, kUnit, 2, "||ORCHARD||||0|77",
           "SB:#05/80000000 SB:12/80000000"},
          {SGP, u"#05-12 ORCHARD", 3, 60, kUnit, 2, nullptr, ""},
          {SGP, u"#05-12 ORCHARD", 1, kRefused, 0, 0, nullptr, ""},
          {SGP, u"#05 12 ORCHARD ROAD", 2, 30, kUnit, 2, nullptr, ""},
          {SGP, u"#05 12 ORCHARD ROAD", 3, 70, kUnit, 2, nullptr, ""},
          {SGP, u"#05 12 ORCHARD", 2, 10, kUnit, 2, nullptr, ""},
          {SGP, u"#05 12 ORCHARD", 3, 30, kUnit, 2, nullptr, ""},
          {SGP, u"#05-12 390 ORCHARD ROAD", 2, 60, kUnitNumber, 3, "||ORCHARD|ROAD|||0|77",
           "NR:390@7/80000000 SB:#05/80000000 SB:12/80000000"},
          {SGP, u"05-12 ORCHARD ROAD", 2, 60, kUnit, 2, "||ORCHARD|ROAD|||0|77",
           "SB:05/80000000 SB:12/80000000"},
          {SGP, u"ORCHARD ROAD 12", 2, kRefused, 0, 0, nullptr, ""},
          {SGP, u"#05-12", 3, kRefused, 0, 0, nullptr, ""},
      });
}

// A lane (class 2) or alley (class 4) word and its number: the class is
// the level.
TEST(SectionLaneUnitRulesTest, LaneWordAndNumber360) {
  Table().Expect(360, {
                          {TWN, u"LANE 5", 1, 100, D_ST | D_NR, 2, "|LANE|5||||0|2", ""},
                          {TWN, u"ALLEY 3", 2, 60, D_ST | D_NR, 2, "|ALLEY|3||||0|4", ""},
                          {TWN, u"ROAD 5", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"LANE 5A", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"LANE", 1, kRefused, 0, 0, nullptr, ""},
                      });
}

// A unit, then a street covering the rest: 100, or 70 when only the second
// pass reads the street.
TEST(SectionLaneUnitRulesTest, UnitThenStreet378) {
  Table().Expect(378, {
                          {TWN, u"5F 12 ZHONGSHAN ROAD", 1, 100, D_SBLDG | D_ST, 2,
                           "||||||0|77", "SB:5F/80000000 ST:12 ZHONGSHAN ROAD@0/0"},
                          {TWN, u"5F ZHONGSHAN ROAD 12", 1, 70, D_SBLDG | D_ST, 2,
                           "||||||0|77", "SB:5F/80000000 ST:ZHONGSHAN ROAD 12@0/0"},
                          {TWN, u"5F XX 12 ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"12 ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
                      });
}

// A street, or a part ending in a street keyword, then a delivery-service
// phrase; on a whole input element a post-box word is enough.
TEST(SectionLaneUnitRulesTest, StreetThenService79) {
  Table().Expect(79, {
                         {CHN, u"ZHONGSHAN ROAD PO BOX 12", 1, 100, D_ST | D_DS, 2,
                          "||||||0|77", "ST:ZHONGSHAN ROAD@0/0 DS:PO BOX 12/80000000"},
                         {CHN, u"XIANG ROAD PO BOX 12", 2, 60, D_ST | D_DS, 2, "||||||0|77",
                          "ST:XIANG ROAD@0/0 DS:PO BOX 12/80000000"},
                         {CHN, u"ZHONGSHAN ROAD POB", 1, 100, D_ST | D_DS, 2, "||||||0|77",
                          "ST:ZHONGSHAN ROAD@0/0 DS:POB/80000000"},
                         {CHN, u"XIANG HUA PO BOX 12", 1, kRefused, 0, 0, nullptr, ""},
                         {CHN, u"ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
                     });
}

// Name and house number before a delivery-service phrase: 0 in pass 1, 20
// in pass 2; a phrase in front refuses the line.
TEST(SectionLaneUnitRulesTest, NameNumberService173) {
  Table().Expect(173, {
                          {ARE, u"SHEIKH ZAYED ROAD 45 PO BOX 12", 2, 20, D_NR | D_ST, 1,
                           "||SHEIKH ZAYED ROAD||||40|77",
                           "NR:45@7/80000000 DS:PO BOX 12/80000000"},
                          {ARE, u"SHEIKH ZAYED ROAD 45 PO BOX 12", 1, 0, D_NR | D_ST, 1,
                           nullptr, ""},
                          {ARE, u"PO BOX 12 SHEIKH ZAYED ROAD 45 PO BOX 12", 2, kRefused, 0, 0,
                           nullptr, ""},
                          {ARE, u"SHEIKH ZAYED ROAD PO BOX 12", 2, kRefused, 0, 0, nullptr, ""},
                          {ARE, u"45 PO BOX 12", 2, kRefused, 0, 0, nullptr, ""},
                      });
}

}  // namespace
}  // namespace QV
