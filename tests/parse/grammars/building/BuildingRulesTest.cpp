// The building rules run one at a time on real tokens of the shipped
// lexicon (BLOCK, TOWER, HOUSE, COURT, PLAZA are building words; NO is a
// number word), and their builds through the grammar's start function.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;

using keywordtest::Narrow;

struct RuleCase {
  std::int32_t country;
  std::int32_t rule;
  std::u16string text;
  std::int32_t score;  // 0: refused
};

// Runs the building grammar with only `rule` listed (no house-number rule
// listed, unless `houseNumbers` is given) and the pass flags the rule
// needs to run as a plain id.
std::int32_t ScoreOf(const RuleCase& c, std::initializer_list<std::int32_t> houseNumbers = {}) {
  ParserOnRegion p(c.country);
  p.SetList(BuildingGrammar, {c.rule});
  p.SetList(HouseNumberGrammar, houseNumbers);
  TextSegment s = p.AddText(c.text);
  const GrammarRule* rule = BuiltInGrammarRuleTables().Find(BuildingGrammar, c.rule);
  if (rule == nullptr) return -1;
  if (!s.MatchSubGrammar0(rule->passMode, true)) return 0;
  EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(D_BLDG)) << Narrow(c.text);
  EXPECT_EQ(s.GetWeight(), 1) << Narrow(c.text);
  return s.GetScore();
}

void ExpectCases(std::initializer_list<RuleCase> cases) {
  for (const RuleCase& c : cases) {
    EXPECT_EQ(ScoreOf(c), c.score) << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

TEST(BuildingRulesTest, RecordsOfTheRules) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      BuildingGrammar,
      {{1, 3, 20, 1, 4, 1},       {2, 4, kAny, 2, 3, 1},      {3, 4, kAny, 2, kAny, 1},
       {4, 1, kAny, 1, kAny, 1},  {5, 4, kAny, 2, kAny, 1},   {7, 1, kAny, 1, kAny, 1},
       {11, 4, kAny, 2, kAny, 1}, {21, 1, kAny, 1, kAny, 1},  {201, 5, kAny, 1, 4, 2},
       {202, 1, kAny, 1, kAny, 2}, {203, 6, kAny, 3, kAny, 2}, {215, 1, kAny, 1, kAny, 2}});
}

TEST(BuildingRulesTest, BuildingWordWithNumberOrLetters) {
  ExpectCases({
      {Country::kGBR, 1, u"BLOCK 12", 90},
      {Country::kGBR, 1, u"BLOCK NO 5", 90},    // the number word is skipped
      {Country::kGBR, 1, u"BLOCK # 5", 90},
      {Country::kGBR, 1, u"BLOCK 12.3", 90},
      {Country::kGBR, 1, u"BLOCK 12/3", 0},     // a slash between the numbers
      {Country::kGBR, 1, u"BLOCK 12 / 3", 0},
      {Country::kGBR, 1, u"BLOCK 12 (3)", 0},   // a bracket before a number
      {Country::kGBR, 1, u"BLOCK", 0},          // nothing after the word
      {Country::kGBR, 1, u"BLOCK NO", 0},       // a marker and no number
      {Country::kGBR, 1, u"BLOCK 12 A", 0},
      {Country::kGBR, 1, u"MAIN 12", 0},        // not a building word
      {Country::kGBR, 1, u"BLOCK 1 2 3 4", 0},  // five units
      {Country::kDEU, 2, u"BLOCK B", 90},
      {Country::kDEU, 2, u"BLOCK BC", 90},
      {Country::kDEU, 2, u"BLOCK ABC", 0},      // three letters
      {Country::kDEU, 2, u"BLOCK LA", 0},       // a name particle
      {Country::kDEU, 2, u"BLOCK ST", 0},       // a dictionary word
      {Country::kDEU, 2, u"BLOCK 1", 0},
      {Country::kDEU, 3, u"HAUS 1A", 100},
      {Country::kDEU, 3, u"HAUS 12", 0},        // digits only
      {Country::kDEU, 3, u"HAUS 1A B", 0},      // something after the unit
  });
}

TEST(BuildingRulesTest, ShortDesignatorAfterTheWord) {
  ExpectCases({
      {Country::kSGP, 4, u"BLK 12", 100},
      {Country::kSGP, 4, u"BLK12", 100},
      {Country::kSGP, 4, u"TOWER 2A", 100},
      {Country::kSGP, 4, u"BLK Q", 100},
      {Country::kSGP, 4, u"BLK NO 12", 100},
      {Country::kSGP, 4, u"BLK 12345", 0},  // five characters
      {Country::kSGP, 4, u"BLK 2 A", 0},    // a separator inside the designator
      {Country::kSGP, 4, u"BLK ABC", 0},    // three letters
      {Country::kSGP, 4, u"BLK OF", 0},
      {Country::kSGP, 4, u"BLK-12", 0},     // a hyphen after the word
      {Country::kSGP, 4, u"BLK", 0},
  });
}

TEST(BuildingRulesTest, NumberAndWordForms) {
  ExpectCases({
      {Country::kZAF, 5, u"12 SUNSET TOWER", 90},
      {Country::kZAF, 5, u"12 TOWER", 90},   // nothing between
      {Country::kZAF, 5, u"SUNSET TOWER", 0},
      {Country::kZAF, 5, u"12 SUNSET", 0},
      {Country::kTUR, 11, u"5 BLOCK", 90},
      {Country::kTUR, 11, u"5 BLOCK A", 0},
      {Country::kTUR, 11, u"BLOCK 5", 0},
      {Country::kIND, 21, u"BLOCK 12-3", 100},
      {Country::kIND, 21, u"PLOT 5 & 6", 100},
      {Country::kIND, 21, u"PLOT # 7", 100},
      {Country::kIND, 21, u"PLOT 12", 100},
      {Country::kIND, 21, u"HALL 12", 0},    // a unit starting with H is no prefix
      {Country::kIND, 21, u"HOUSE 12", 100}, // unless it is a building word
      {Country::kIND, 21, u"PLOT 5 6", 0},   // two numbers without a hyphen
      {Country::kIND, 21, u"PLOT 5 / 6", 0},
      {Country::kIND, 21, u"PLOT A", 0},
  });
}

TEST(BuildingRulesTest, LineOfBuildingWordsOnly) {
  ExpectCases({
      {Country::kGBR, 7, u"TOWER", 100},
      {Country::kGBR, 7, u"PLAZA TOWER", 100},
      {Country::kGBR, 7, u"TOWER-PLAZA", 0},   // a hyphen after a word
      {Country::kGBR, 7, u"GARDEN TOWER", 0},  // GARDEN is no building word
  });
}

TEST(BuildingRulesTest, GenericBuildingWordRules) {
  ExpectCases({
      {Country::kGBR, 202, u"TOWER 12 B", 60},
      {Country::kESP, 202, u"EDIFICIO LAS PALMAS", 60},
      {Country::kGBR, 202, u"TOWER A", 60},
      {Country::kGBR, 202, u"TOWER 7", 60},
      {Country::kGBR, 202, u"TOWER A 1", 60},
      {Country::kGBR, 202, u"TOWER", 0},        // no remainder
      {Country::kGBR, 202, u"TOWER A B", 0},    // two letters at the end
      {Country::kGBR, 202, u"TOWER 1 2", 0},    // two numbers at the end
      {Country::kGBR, 202, u"TOWER 1 2 A", 0},  // a number before the last two
      {Country::kGBR, 202, u"TOWER OF", 0},     // a name particle
      {Country::kGBR, 202, u"TOWER ROAD", 0},   // ends in a street word
      {Country::kGBR, 202, u"TOWER 2ND", 0},    // ends in an ordinal
      {Country::kGBR, 202, u"TOWER APT 5", 0},  // begins with a marker
      {Country::kGBR, 202, u"TOWER GREEN, ROSE", 0},  // a comma inside the remainder
      {Country::kGBR, 202, u"TOWER GREEN ROSE", 60},
      {Country::kGBR, 201, u"SUNRISE TOWER", 30},
      {Country::kGBR, 201, u"TOWER", 0},
      {Country::kGBR, 201, u"SUNRISE 2 TOWER", 0},  // a digit in the name
      {Country::kMYS, 201, u"SUNRISE 2 TOWER", 30},
      {Country::kGBR, 201, u"THE TOWER", 0},        // a particle as the name
      {Country::kTUR, 201, u"PLAZA TOWER", 0},      // a building word in the name
      {Country::kGBR, 215, u"SUNRISE TOWER 2", 35},
      {Country::kGBR, 215, u"SUNRISE TOWER # 2", 35},
      {Country::kGBR, 215, u"TOWER 2", 0},          // no name
      {Country::kGBR, 215, u"SUNRISE TOWER, 2", 0}, // a comma before the number
      {Country::kGBR, 215, u"SUNRISE 3 TOWER 2", 0},
      {Country::kGBR, 215, u"SUNRISE TOWER", 0},
      {Country::kGBR, 203, u"TOWER SOL PLAZA", 60},
      {Country::kGBR, 203, u"TOWER 12 PLAZA", 0},   // a digit in the middle
      {Country::kGBR, 203, u"TOWER PLAZA", 0},
  });
}

TEST(BuildingRulesTest, RuleTwoHundredTwoRefusesWhatHouseNumbersTake) {
  // With the plain house-number rule listed, "12 B" reads as a house number
  // and the remainder refuses; a single letter stays.
  EXPECT_EQ(ScoreOf({Country::kGBR, 202, u"TOWER 12 B", 0}, {7}), 0);
  EXPECT_EQ(ScoreOf({Country::kGBR, 202, u"TOWER 7", 0}, {7}), 0);
  EXPECT_EQ(ScoreOf({Country::kGBR, 202, u"TOWER A", 0}, {7}), 60);
}

// The value each rule's build gives.
TEST(BuildingRulesTest, BuildsFillTheValue) {
  struct Case {
    std::int32_t country, rule;
    std::u16string text, name, number, pre, post;
    std::int32_t attribute;
    std::uint32_t level;
  } cases[] = {
      {Country::kGBR, 1, u"BLOCK NO 5", u"", u"NO 5", u"BLOCK", u"", 0x20, 0},
      {Country::kDEU, 2, u"BLOCK B", u"", u"B", u"BLOCK", u"", 0x20, 0},
      {Country::kDEU, 3, u"HAUS 1A", u"", u"1A", u"HAUS", u"", 0x20, 0},
      {Country::kSGP, 4, u"BLK 2A", u"", u"2A", u"", u"BLK", 0x20, 0},
      {Country::kZAF, 5, u"12 SUNSET TOWER", u"SUNSET", u"12", u"", u"TOWER", 0x10, 0},
      {Country::kZAF, 5, u"12 TOWER", u"", u"12", u"", u"TOWER", 0x10, 0},
      {Country::kGBR, 7, u"PLAZA TOWER", u"PLAZA", u"", u"", u"TOWER", 0, 0},
      {Country::kTUR, 11, u"5 BLOCK", u"", u"5", u"BLOCK", u"", 0, 0},
      {Country::kIND, 21, u"PLOT 5 & 6", u"", u"5 & 6", u"PLOT", u"", 0, 1},
      {Country::kGBR, 201, u"SUNRISE TOWER", u"SUNRISE", u"", u"", u"TOWER", 0, 0},
      {Country::kGBR, 202, u"TOWER 12 B", u"12 B", u"", u"TOWER", u"", 0, 0},
      {Country::kGBR, 203, u"TOWER SOL PLAZA", u"TOWER SOL", u"", u"", u"PLAZA", 0, 0},
      {Country::kGBR, 215, u"SUNRISE TOWER # 2", u"SUNRISE", u"# 2", u"", u"TOWER", 0x20, 0},
  };
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(BuildingGrammar, {c.rule});
    p.SetList(HouseNumberGrammar, {});
    TextSegment s = p.AddText(c.text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    BuildingValue value(a, s);
    ASSERT_TRUE(StartSubGrammar0(*p.parser, s, value, nullptr, &results)) << Narrow(c.text);
    EXPECT_EQ(value.GetRuleId(D_BLDG), c.rule) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text1()), c.name) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text2()), c.number) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text3()), c.pre) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text4()), c.post) << Narrow(c.text);
    EXPECT_EQ(value.Attribute, c.attribute) << Narrow(c.text);
    EXPECT_EQ(value.Level, c.level) << Narrow(c.text);
    EXPECT_EQ(value.ExtraAttribute, 0) << "not the default build: " << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
