// The building rules of Thai-script lines: rule 810 (a house number, then
// a building) and rule 800 (a line that begins with a Thai building word
// and holds no street).
#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"
#include "CombinedBuildingTesting.h"

namespace QV {
namespace {

using buildingtest::Build;
using buildingtest::kThaiBuilding;
using buildingtest::kThaiStreet;
using buildingtest::Narrow;
using buildingtest::Read;
using buildingtest::ScoreOf;

// The condominium and flat words.
const std::u16string kCondoWord = u"\u0E04\u0E2D\u0E19\u0E42\u0E14";
const std::u16string kFlatWord = u"\u0E41\u0E1F\u0E25\u0E15";
const std::u16string kThaiName = u"\u0E2A\u0E34\u0E23\u0E34";

TEST(ThaiBuildingRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(BuildingGrammar,
                                  {{800, 4, kAny, 1, kAny, 1}, {810, 6, kAny, 2, kAny, 1}});
}

TEST(ThaiBuildingRulesTest, Recognition) {
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t score;  // 0: refused
  } cases[] = {
      {Country::kTHA, 810, u"12 " + kThaiBuilding, 90},
      {Country::kMYS, 810, u"12 " + kThaiBuilding, 0},    // not THA
      {Country::kTHA, 810, u"12 SUNRISE TOWER", 0},       // no Thai character
      // Without a number the nested call would read the whole line again.
      {Country::kTHA, 810, kThaiBuilding, 0},
      {Country::kTHA, 810, u"12 " + kThaiName, 0},        // no building after it
      {Country::kTHA, 800, kCondoWord + u" " + kThaiName, 100},
      {Country::kTHA, 800, kFlatWord + kThaiName, 100},
      {Country::kMYS, 800, kCondoWord + u" " + kThaiName, 0},
      {Country::kTHA, 800, kThaiName + u" " + kCondoWord, 0},  // the word not first
      // The last token alone is a street.
      {Country::kTHA, 800, kCondoWord + u" " + kThaiName + u" " + kThaiStreet, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreOf(c.country, c.rule, c.text), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text) << " country " << c.country;
  }
}

TEST(ThaiBuildingRulesTest, HintsAndWeights) {
  const struct {
    std::int32_t rule;
    std::u16string text;
    ElementHintMask hints;
    std::int32_t weight;
  } cases[] = {
      {810, u"12 " + kThaiBuilding, D_NR | D_BLDG, 2},
      {800, kCondoWord + u" " + kThaiName, D_BLDG, 1},
  };
  for (const auto& c : cases) {
    const auto r = Read(Country::kTHA, c.rule, c.text);
    ASSERT_TRUE(r.accepted) << c.rule;
    EXPECT_EQ(r.hints, c.hints) << "rule " << c.rule;
    EXPECT_EQ(r.weight, c.weight) << "rule " << c.rule;
  }
}

// Rule 810 hands both parts on and writes no string; rule 800 splits the
// line after the building word as written, the rest kept untrimmed.
TEST(ThaiBuildingRulesTest, Builds) {
  const struct {
    std::int32_t rule;
    std::u16string text, name, preDescriptor;
    std::uint32_t level;
    std::int32_t entryFlags;
    std::string handed;
  } cases[] = {
      {810, u"12 " + kThaiBuilding, u"", u"", 0, 0, "BL:" + Narrow(kThaiBuilding) + "/0x80000000 HN:12"},
      {800, kCondoWord + u" " + kThaiName, u" " + kThaiName, kCondoWord, 1, 1, ""},
      {800, kFlatWord + kThaiName, kThaiName, kFlatWord, 1, 1, ""},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    const auto b = Build(Country::kTHA, c.rule, c.text);
    ASSERT_TRUE(b.built) << label;
    EXPECT_EQ(b.name, c.name) << label;
    EXPECT_EQ(b.preDescriptor, c.preDescriptor) << label;
    EXPECT_EQ(b.number, u"") << label;
    EXPECT_EQ(b.level, c.level) << label;
    EXPECT_EQ(b.entryFlags, c.entryFlags) << label;
    EXPECT_EQ(b.handed, c.handed) << label;
  }
}

}  // namespace
}  // namespace QV
