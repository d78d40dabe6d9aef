// The locality rules that take a Chinese (and a Turkish, Italian and
// Mexican) locality apart: a locality with its country, province,
// building, postal code or plain words, a comma-separated element, and a
// whole address split around its district word.
#include <gtest/gtest.h>

#include "support/RuleListSupport.h"
#include "tests/parse/grammars/locality/LocalityRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using localitytest::BuildWith;
using localitytest::Built;
using localitytest::CheckRule;
using localitytest::Child;
using C = localitytest::Children;
using T = localitytest::Texts;
using localitytest::TextsOf;

constexpr std::uint32_t kNoLevel = 0x80000000u;
constexpr std::int32_t kAnyScore = -1;
constexpr ElementHintMask kAllLevels = C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6;

TEST(ChineseLocalityRulesTest, TurkishLocalityAndCountryName) {
  // The weight becomes 2; the score is not set by the rule.
  CheckRule({{Country::kTUR, 9, u"ISTANBUL T\u00DCRKIYE", C_LO1 | C_ISO | C_CO, 2, kAnyScore},
             {Country::kTUR, 9, u"ISTANBUL", 0},
             {Country::kTUR, 9, u"ISTANBUL GERMANY", 0},
             {Country::kTUR, 9, u"NOWHEREVILLE TURKEY", 0}});
  const Built b = BuildWith(Country::kTUR, 9, u"ISTANBUL T\u00DCRKIYE");
  EXPECT_EQ(b.name, u"ISTANBUL");
  EXPECT_EQ(b.level, 1u);
  ASSERT_EQ(b.countries.size(), 1u);
  EXPECT_EQ(b.countries[0].text, u"T\u00DCRKIYE");
  EXPECT_EQ(b.countries[0].level, kNoLevel);
}

TEST(ChineseLocalityRulesTest, CommaSplitOfASuppliedElement) {
  struct Line {
    std::u16string text;
    std::uint32_t flags;
    bool accepted;
  };
  for (const Line& c : {Line{u"CHAOYANG, BEIJING", 32, true}, Line{u"CHAOYANG, BEIJING", 1, false},
                        Line{u"CHAOYANG BEIJING,", 32, false}}) {
    localitytest::CountryParser cp(Country::kCHN, 12);
    TextSegment s = cp.Add(c.text, 2, c.flags);
    EXPECT_EQ(s.TryRuleOfGrammar9(12, 1, true), c.accepted) << c.flags;
    if (c.accepted) {
      EXPECT_EQ(s.GetHintMask(), C_LO1 | C_LO2);
    }
  }
  // With the recognise's hints the part after the comma is level 2, the
  // part before it a child without a level.
  const Built b = BuildWith(Country::kCHN, 12, u"CHAOYANG, BEIJING", C_LO1 | C_LO2, false, 2, 32);
  EXPECT_EQ(b.name, u"BEIJING");
  EXPECT_EQ(b.level, 2u);
  ASSERT_EQ(b.localities.size(), 1u);
  EXPECT_EQ(b.localities[0].level, kNoLevel);
  // A recorded third level gives the child that level and hint.
  const Built three =
      BuildWith(Country::kCHN, 12, u"CHAOYANG, BEIJING", C_LO2 | C_LO3, false, 2, 32);
  EXPECT_EQ(three.level, 2u);
  ASSERT_EQ(three.localities.size(), 1u);
  EXPECT_EQ(three.localities[0].level, 4u);
  EXPECT_EQ(three.localities[0].hints, C_LO3);
  // Not a supplied element: nothing is written.
  EXPECT_EQ(BuildWith(Country::kCHN, 12, u"CHAOYANG, BEIJING", C_LO1 | C_LO2).name, u"");
}

TEST(ChineseLocalityRulesTest, LocalityWithCountryBuildingOrProvince) {
  CheckRule({
      {Country::kCHN, 23, u"BEIJING CHINA", C_CO | kAllLevels, 2},
      // The locality's hints (rule 29's) with the building's.
      {Country::kCHN, 31, u"HAIDIAN DISTRICT TOWER B-12", C_LO2 | D_BLDG},
      {Country::kCHN, 31, u"HAIDIAN DISTRICT NOWHERE 5", 0},
      {Country::kITA, 40, u"ROMA LAZIO", C_LO1 | C_PV1, 2},
      {Country::kITA, 40, u"ROMA LAZIO FOO", 0},
      {Country::kITA, 40, u"NOWHEREVILLE LAZIO", 0},
  });
  const Built country = BuildWith(Country::kCHN, 23, u"BEIJING CHINA");
  EXPECT_EQ(country.name, u"");
  EXPECT_EQ(TextsOf(country.localities), T{u"BEIJING"});
  EXPECT_EQ(TextsOf(country.countries), T{u"CHINA"});
  EXPECT_EQ(country.localities[0].level, kNoLevel);
  const Built building = BuildWith(Country::kCHN, 31, u"HAIDIAN DISTRICT TOWER B-12");
  EXPECT_EQ(building.name, u"");
  EXPECT_EQ(TextsOf(building.localities), T{u"HAIDIAN DISTRICT"});
  EXPECT_EQ(TextsOf(building.buildings), T{u"TOWER B-12"});
  const Built province = BuildWith(Country::kITA, 40, u"ROMA LAZIO");
  EXPECT_EQ(province.name, u"ROMA");
  EXPECT_EQ(province.level, 1u);
  EXPECT_EQ(TextsOf(province.provinces), T{u"LAZIO"});
  EXPECT_EQ(province.provinces[0].level, 1u);
}

TEST(ChineseLocalityRulesTest, LocalityWithPlainWordsOrPostalCode) {
  CheckRule({
      {Country::kCHN, 43, u"BEIJING FOO", C_LO1 | C_LO2, 2},
      {Country::kCHN, 43, u"FOO BEIJING", C_LO1 | C_LO2, 2},
      {Country::kCHN, 43, u"BEIJING 12", 0},  // the rest holds a digit
      {Country::kCHN, 43, u"FOO BAR", 0},
      {Country::kCHN, 41, u"FOO BAR 100080", C_LO1 | C_PC},
      {Country::kCHN, 41, u"NO 100080", 0},
      {Country::kCHN, 41, u"FOO 12 100080", 0},  // not plain
      {Country::kCHN, 41, u"FOO BAR", 0},        // no postal code
  });
  const Built front = BuildWith(Country::kCHN, 43, u"BEIJING FOO");
  EXPECT_EQ(front.name, u"BEIJING");
  EXPECT_EQ(front.level, 1u);
  EXPECT_EQ(front.localities, (C{{u"FOO", 2, C_LO2}}));
  const Built back = BuildWith(Country::kCHN, 43, u"FOO BEIJING");
  EXPECT_EQ(back.name, u"BEIJING");
  EXPECT_EQ(back.level, 2u);
  EXPECT_EQ(back.localities, (C{{u"FOO", 1, C_LO1}}));
  const Built code = BuildWith(Country::kCHN, 41, u"FOO BAR 100080");
  EXPECT_EQ(code.name, u"");
  EXPECT_EQ(TextsOf(code.postalCodes), T{u"100080"});
  EXPECT_EQ(code.postalCodes[0].level, 1u);
  EXPECT_EQ(code.localities, (C{{u"FOO BAR", 1, C_LO1}}));
  EXPECT_TRUE(code.countries.empty());
  EXPECT_FALSE(BuildWith(Country::kCHN, 41, u"FOO BAR").built);
}

TEST(ChineseLocalityRulesTest, WholeAddressAroundItsDistrict) {
  // Each part found adds its hint with weight 1; the split reads a
  // trailing number as a house number.
  CheckRule({{Country::kCHN, 39, u"FOO BAR, HAIDIAN DISTRICT", C_LO2 | C_LO1, 2},
             {Country::kCHN, 39, u"FOO BAR, HAIDIAN DISTRICT 12", C_LO2 | C_LO1 | D_NR, 3},
             {Country::kCHN, 39, u"HAIDIAN DISTRICT", C_LO2, 1},
             {Country::kCHN, 39, u"FOO BAR BAZ", 0}});
  // Part of an input part only: refused even though it would split.
  localitytest::CountryParser cp(Country::kCHN, 39);
  TextSegment line = cp.Add(u"HAIDIAN DISTRICT FOO BAR");
  TextSegment part = TextSegment::ConstructSub(line, 0, 2);
  EXPECT_FALSE(part.TryRuleOfGrammar9(39, 1, true));

  const Built b = BuildWith(Country::kCHN, 39, u"FOO BAR, HAIDIAN DISTRICT 12");
  EXPECT_EQ(b.name, u"HAIDIAN DISTRICT");
  EXPECT_EQ(b.level, 2u);
  EXPECT_EQ(b.houseNumbers, (C{{u"12", kNoLevel, 0}}));
  EXPECT_EQ(b.localities, (C{{u"FOO BAR", 1, C_LO1}}));
}

TEST(ChineseLocalityRulesTest, MexicanBuildingThenLocality) {
  // Building rule 102 marks D_BLDG and D_SBLDG.
  CheckRule({{Country::kMEX, 72, u"MZ 5 LT 3 TLALPAN", kAllLevels | D_BLDG | D_SBLDG, 0, kAnyScore},
             {Country::kMEX, 72, u"MZ 5 LT 3", 0},  // a building alone
             {Country::kMEX, 72, u"TLALPAN", 0}});
  const Built b = BuildWith(Country::kMEX, 72, u"MZ 5 LT 3 TLALPAN");
  EXPECT_TRUE(b.built);
  EXPECT_EQ(b.name, u"");
  EXPECT_EQ(TextsOf(b.buildings), T{u"MZ 5 LT 3"});
  EXPECT_EQ(TextsOf(b.localities), T{u"TLALPAN"});
  EXPECT_EQ(b.localities[0].level, kNoLevel);
}

TEST(ChineseLocalityRulesTest, PlaceholderAcceptsNothing) {
  CheckRule({{Country::kCHN, 42, u"BEIJING", 0}, {Country::kCHN, 42, u"FOO BAR", 0}});
  EXPECT_FALSE(BuildWith(Country::kCHN, 42, u"BEIJING").built);
}

TEST(ChineseLocalityRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  constexpr std::uint32_t kAny = rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityGrammar,
      {R{9, 4, kAny, 2, kAny, 1}, R{12, 4, kAny, 2, kAny, 1}, R{23, 4, kAny, 2, kAny, 1},
       R{31, 8, kAny, 4, kAny, 1}, R{39, 10, 100, 2, 10, 1}, R{40, 6, kAny, 2, kAny, 1},
       R{41, 1, kAny, 2, kAny, 1}, R{42, 1, kAny, 2, kAny, 1}, R{43, 6, kAny, 2, kAny, 1},
       R{72, 1, kAny, 1, 10, 1}});
}

}  // namespace
}  // namespace QV
