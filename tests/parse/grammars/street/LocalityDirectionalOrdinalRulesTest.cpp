// Street rules with words of another kind: a street and a dependent
// locality (159, THA), a street and a neighbourhood (77, TUR), a
// directional, an ordinal and a lane word (361, TWN). The locality and
// street readings are stand-ins accepting fixed texts.
#include <gtest/gtest.h>

#include "parse/ElementHints.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleCaseTable.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using streettest::kRefused;
using streettest::StreetRuleTable;

constexpr std::int32_t THA = Country::kTHA;
constexpr std::int32_t TUR = Country::kTUR;
constexpr std::int32_t TWN = Country::kTWN;

// Localities: KHLONG TOEI (a dependent locality: hint C_LO2), MODA MAH and
// SOMEWHERE (C_LO3). Streets: ATATURK CADDESI (pass 1), GUL SOKAK (pass 2).
// Sub-building: FLAT.
StreetRuleTable Table() {
  return StreetRuleTable({159, 77, 361},
                         {{LocalityGrammar, {u"KHLONG TOEI"}, C_LO2},
                          {LocalityGrammar, {u"MODA MAH", u"SOMEWHERE"}, C_LO3},
                          {StreetGrammar, {u"ATATURK CADDESI"}, D_ST, 1},
                          {StreetGrammar, {u"GUL SOKAK"}, D_ST, 2},
                          {SubBuildingGrammar, {u"FLAT"}, D_SBLDG}});
}

TEST(LocalityDirectionalOrdinalRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar, {{159, 4, kAny, 1, kAny, 2},
                                                  {77, 4, kAny, 3, kAny, 1},
                                                  {361, 4, kAny, 2, 3, 1}});
}

// Name, keyword, dependent locality: the locality (C_LO2, link 2) goes to
// the result set. A line the locality grammar reads whole passes only from
// the Street element.
TEST(LocalityDirectionalOrdinalRulesTest, StreetThenDependentLocality159) {
  Table().Expect(
      159, {
               {THA, u"SUKHUMVIT ROAD KHLONG TOEI", 2, 60, D_ST | C_LO2, 2,
                "||SUKHUMVIT|ROAD|||0|77", "LO:KHLONG TOEI/2"},
               {THA, u"SUKHUMVIT - ROAD KHLONG TOEI", 3, 100, D_ST | C_LO2, 2,
                "||SUKHUMVIT|ROAD|||20|77", "LO:KHLONG TOEI/2"},
               {THA, u"KHLONG TOEI", 2, kRefused, 0, 0, nullptr, ""},
               {THA, u"FLAT SUKHUMVIT ROAD KHLONG TOEI", 2, kRefused, 0, 0, nullptr, ""},
               {THA, u"SUKHUMVIT ROAD SOMEWHERE", 2, kRefused, 0, 0, nullptr, ""},
               {THA, u"SUKHUMVIT KHLONG TOEI", 2, kRefused, 0, 0, nullptr, ""},
               {THA, u"ROAD KHLONG TOEI", 2, kRefused, 0, 0, nullptr, ""},
               {THA, u"SUKHUMVIT DE ROAD KHLONG TOEI", 2, kRefused, 0, 0, nullptr, ""},
           });
}

// A street reaching a neighbourhood: both go to the result set (the
// neighbourhood with link 4); in TUR the street may be a second-pass one.
TEST(LocalityDirectionalOrdinalRulesTest, StreetThenNeighbourhood77) {
  Table().Expect(77, {
                         {TUR, u"ATATURK CADDESI MODA MAH", 1, 100, D_ST | C_LO3, 2,
                          "||||||0|77", "ST:ATATURK CADDESI@0/0 LO:MODA MAH/4"},
                         {TUR, u"GUL SOKAK MODA MAH", 1, 100, D_ST | C_LO3, 2, "||||||0|77",
                          "ST:GUL SOKAK@0/0 LO:MODA MAH/4"},
                         {TUR, u"ATATURK CADDESI MODA MAH", 1, kRefused, 0, 0, nullptr, "", false,
                          kStreetElementOrigin},
                         {TUR, u"ATATURK CADDESI X MODA MAH", 1, kRefused, 0, 0, nullptr, ""},
                         {TUR, u"ATATURK CADDESI SOMEWHERE", 1, kRefused, 0, 0, nullptr, ""},
                         {TUR, u"MODA MAH", 1, kRefused, 0, 0, nullptr, ""},
                     });
}

// Directional, ordinal and a lane (2) or alley (4) word.
TEST(LocalityDirectionalOrdinalRulesTest, DirectionalOrdinalLane361) {
  Table().Expect(361, {
                          {TWN, u"N 2ND LANE", 1, 100, D_ST, 1, "N||2ND|LANE|||0|2", ""},
                          {TWN, u"S 2ND ALLEY", 2, 60, D_ST, 1, "S||2ND|ALLEY|||0|4", ""},
                          {TWN, u"N 2ND ROAD", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"2ND LANE", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"N LANE", 1, kRefused, 0, 0, nullptr, ""},
                          {TWN, u"N 2ND LANE A B", 1, kRefused, 0, 0, nullptr, ""},
                      });
}

}  // namespace
}  // namespace QV
