// Street rules that find a line's structure from one word: a building word
// before a street (61, CHN/HKG), number, building word, number, name (82,
// CHN), a block word at the end (1, BRA), "COL"/"COLONIA" before the
// neighbourhood (73, MEX). The words are the shipped dictionary's.
#include <gtest/gtest.h>

#include "parse/ElementHints.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleCaseTable.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using streettest::kRefused;
using streettest::StreetRuleTable;

constexpr std::int32_t CHN = Country::kCHN;
constexpr std::int32_t BRA = Country::kBRA;
constexpr std::int32_t MEX = Country::kMEX;

StreetRuleTable Table() { return StreetRuleTable({61, 82, 1, 73}, {}); }

TEST(KeywordAndDictionarySplitRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar, {{61, 4, kAny, 4, kAny, 2},
                                                  {82, 4, kAny, 2, kAny, 1},
                                                  {1, 1, kAny, 1, kAny, 1},
                                                  {73, 4, kAny, 2, kAny, 1}});
}

// The first building word splits the line; the rest must end in a
// street-type word and, for the recognise only, hold two units.
TEST(KeywordAndDictionarySplitRulesTest, BuildingWordThenStreet61) {
  Table().Expect(
      61, {
              {CHN, u"GOLDEN TOWER NANJING ROAD", 2, 60, D_BLDG | D_ST, 2, "||||||0|77",
               "ST:NANJING ROAD@0/0 BL:GOLDEN TOWER/80000000"},
              {CHN, u"TOWER NANJING ROAD", 3, 100, D_BLDG | D_ST, 2, "||||||0|77",
               "ST:NANJING ROAD@0/0 BL:TOWER/80000000"},
              {CHN, u"GOLDEN TOWER ROAD", 2, kRefused, 0, 0, "||||||0|77",
               "ST:ROAD@0/0 BL:GOLDEN TOWER/80000000"},
              {CHN, u"GOLDEN TOWER NANJING XYZ", 2, kRefused, 0, 0, "-", ""},
              {CHN, u"GOLDEN NANJING ROAD", 2, kRefused, 0, 0, "-", ""},
          });
}

// A numbered building, the house number, then the name.
TEST(KeywordAndDictionarySplitRulesTest, NumberedBuildingNumberName82) {
  Table().Expect(82, {
                         {CHN, u"5 BLOCK 12 NANJING ROAD", 1, 100, D_BLDG | D_ST | D_NR, 3,
                          "||NANJING ROAD||||0|77", "NR:12@7/80000000 BL:5 BLOCK/80000000"},
                         {CHN, u"5 BLOCK 12", 1, kRefused, 0, 0, "-", ""},
                         {CHN, u"A BLOCK 12 NANJING ROAD", 1, kRefused, 0, 0, "-", ""},
                         {CHN, u"5 BLOCK B NANJING ROAD", 1, kRefused, 0, 0, "-", ""},
                         {CHN, u"5 NANJING 12 ROAD", 1, kRefused, 0, 0, "-", ""},
                     });
}

// The last word of two characters or more that is no number must be a
// block word; a leading street keyword becomes the pre-descriptor and the
// rest, block word included, the name.
TEST(KeywordAndDictionarySplitRulesTest, BlockWordAtTheEnd1) {
  Table().Expect(1, {
                        {BRA, u"QUADRA 5 BLOCO A", 1, 100, D_ST, 1, "|QUADRA|5 BLOCO A||||0|77",
                         ""},
                        {BRA, u"CONJUNTO 7 BL 12", 1, 100, D_ST, 1, "|CONJUNTO|7 BL 12||||0|77",
                         ""},
                        {BRA, u"RESIDENCIAL BLOCOS", 2, 60, D_ST, 1,
                         "||RESIDENCIAL BLOCOS||||0|77", ""},
                        {BRA, u"QUADRA 5 BLOCO AB", 1, kRefused, 0, 0, "-", ""},
                        {BRA, u"5 A 7", 1, kRefused, 0, 0, "-", ""},
                    });
}

// The street before the first "COL"/"COLONIA" after the line's start and
// the neighbourhood from it (link 2) go to the result set.
TEST(KeywordAndDictionarySplitRulesTest, StreetThenColonia73) {
  constexpr ElementHintMask kHints = D_ST | C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6;
  Table().Expect(73, {
                         {MEX, u"INSURGENTES SUR COL ROMA", 1, 100, kHints, 2, "||||||0|77",
                          "ST:INSURGENTES SUR@0/0 LO:COL ROMA/2"},
                         {MEX, u"COL REFORMA COLONIA ROMA", 1, 100, kHints, 2, "||||||0|77",
                          "ST:COL REFORMA@0/0 LO:COLONIA ROMA/2"},
                         {MEX, u"COLONIA ROMA", 1, kRefused, 0, 0, "-", ""},
                         {MEX, u"INSURGENTES SUR", 1, kRefused, 0, 0, "-", ""},
                     });
}

}  // namespace
}  // namespace QV
