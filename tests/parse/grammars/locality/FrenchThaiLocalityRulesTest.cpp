// The French locality rules of the alternate lists, which read only
// separately supplied parts (parts 5 and up), and the Thai locality rules
// of designators and keyword tables.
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

constexpr bool kAlternate = true;
constexpr std::int32_t kSecondPass = 60;

TEST(FrenchThaiLocalityRulesTest, SuppliedPartsFromFiveOn) {
  CheckRule(
      {
          {Country::kFRA, 406, u"PARIS 75008 CEDEX 08", C_LO1, 1},
          {Country::kFRA, 406, u"PARIS 75008 CEDEX", C_LO1, 1},  // no number
          {Country::kFRA, 406, u"PARIS 75008 CEDEX 1234", 0},    // four digits
          {Country::kFRA, 406, u"PARIS 75008 CEDEX, 08", 0},     // comma before the number
          {Country::kFRA, 406, u"PARIS CEDEX 08", 0},            // no postal code
          {Country::kFRA, 414, u"LYON CEDEX 03", C_LO1, 1, kSecondPass},
          {Country::kFRA, 414, u"LYON CEDEX", C_LO1, 1, kSecondPass},
          {Country::kFRA, 414, u"LYON CEDEX 1234", 0},
          {Country::kFRA, 414, u"LYON CEDEX, 03", 0},
          {Country::kFRA, 414, u"LYON 03", 0},        // no qualifier word
          {Country::kFRA, 414, u"12 LYON CEDEX", 0},  // digits in front
          {Country::kFRA, 410, u"LYON PLAGE 03", C_LO2, 1, kSecondPass},
          {Country::kFRA, 410, u"LYON", C_LO2, 1, kSecondPass},
          {Country::kFRA, 410, u"LYON 03", 0},         // a number without a qualifier
          {Country::kFRA, 410, u"BP 12 LYON", 0},      // a delivery word
          {Country::kFRA, 410, u"LYON CEDEX 03", 0},   // "CEDEX" is one too
          {Country::kFRA, 411, u"RUE DE LA PAIX", 0},  // a street alone
          {Country::kFRA, 402, u"SORMIOU", C_LO2, 1},
          {Country::kFRA, 402, u"PARIS", 0},
      },
      kAlternate, 5);
  // Part 4 is refused by all four; part 6 by the two that read only part 5.
  CheckRule({{Country::kFRA, 406, u"PARIS 75008 CEDEX 08", 0},
             {Country::kFRA, 414, u"LYON CEDEX 03", 0},
             {Country::kFRA, 410, u"LYON PLAGE 03", 0},
             {Country::kFRA, 402, u"SORMIOU", C_LO2, 1}},
            kAlternate, 4);
  CheckRule({{Country::kFRA, 414, u"LYON CEDEX 03", C_LO1, 1, kSecondPass},
             {Country::kFRA, 410, u"LYON PLAGE 03", 0}},
            kAlternate, 6);
}

TEST(FrenchThaiLocalityRulesTest, SuppliedPartsBuild) {
  const Built code = BuildWith(Country::kFRA, 406, u"PARIS 75008 CEDEX 08", 0, kAlternate, 5);
  EXPECT_EQ(code.name, u"PARIS");
  EXPECT_EQ(code.district, u"CEDEX 08");
  EXPECT_EQ(code.level, 1u);
  EXPECT_EQ(TextsOf(code.postalCodes), T{u"75008"});
  const Built marker = BuildWith(Country::kFRA, 414, u"LYON CEDEX 03", 0, kAlternate, 5);
  EXPECT_EQ(marker.name, u"LYON");
  EXPECT_EQ(marker.district, u"CEDEX 03");
  EXPECT_EQ(marker.level, 1u);
  const Built part5 = BuildWith(Country::kFRA, 410, u"LYON PLAGE 03", 0, kAlternate, 5);
  EXPECT_EQ(part5.name, u"LYON");
  EXPECT_EQ(part5.district, u"PLAGE 03");
  EXPECT_EQ(part5.level, 2u);
  EXPECT_EQ(part5.extra, 1);
}

TEST(FrenchThaiLocalityRulesTest, DependentLocalityBeforeAStreet) {
  localitytest::CountryParser cp(Country::kFRA, 411, kAlternate);
  TextSegment s = cp.Add(u"LYON 12 RUE DE LA PAIX", 5);
  ASSERT_TRUE(s.TryRuleOfGrammar9(411, 2, true));
  // The street's hints (street and house number) with C_LO2.
  EXPECT_EQ(s.GetHintMask(), C_LO2 | D_ST | D_NR);
  const Built b = BuildWith(Country::kFRA, 411, u"LYON 12 RUE DE LA PAIX", 0, kAlternate, 5);
  EXPECT_EQ(b.name, u"LYON");
  EXPECT_EQ(b.level, 2u);
  EXPECT_EQ(b.extra, 1);
  EXPECT_EQ(TextsOf(b.streets), T{u"12 RUE DE LA PAIX"});
}

// "ตำบลบางรัก" and "เขตบางรัก": a Thai name after the designator of a
// locality (tambon) and of a dependent locality (khet).
const std::u16string kTambon = u"\u0E15\u0E33\u0E1A\u0E25\u0E1A\u0E32\u0E07\u0E23\u0E31\u0E01";
const std::u16string kKhet = u"\u0E40\u0E02\u0E15\u0E1A\u0E32\u0E07\u0E23\u0E31\u0E01";

TEST(FrenchThaiLocalityRulesTest, ThaiDesignatorsAndKeywords) {
  CheckRule({
      {Country::kTHA, 800, kTambon, C_LO1, 1},
      {Country::kTHA, 800, kKhet, C_LO2, 1},
      {Country::kDEU, 800, kTambon, 0},             // not THA
      {Country::kTHA, 800, u"TAMBON BANG RAK", 0},  // no Thai script
      {Country::kTHA, 802, kTambon, 0},             // in no keyword table
      {Country::kTHA, 803, kKhet, 0},
      // Two Thai localities: the first read at level 2, the second handed on.
      {Country::kTHA, 801, kTambon + u" " + kKhet, C_LO1 | C_LO2, 2},
      {Country::kTHA, 801, kTambon, 0},
  });
  EXPECT_EQ(BuildWith(Country::kTHA, 800, kKhet).level, 2u);
  const Built two = BuildWith(Country::kTHA, 801, kTambon + u" " + kKhet);
  EXPECT_EQ(two.name, kTambon);
  EXPECT_EQ(two.level, 2u);
  EXPECT_EQ(two.localities, (C{{kKhet, 1, C_LO1}}));
}

TEST(FrenchThaiLocalityRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  constexpr std::uint32_t kAny = rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityGrammar,
      {R{402, 1, kAny, 1, 10, 1}, R{406, 4, kAny, 2, kAny, 1}, R{410, 1, kAny, 1, kAny, 2},
       R{411, 1, kAny, 1, kAny, 2}, R{414, 4, kAny, 2, kAny, 2},
       R{802, 1, 50, 1, 1, 1, RULE_KIND_LETTERS}, R{803, 1, 50, 1, 2, 1, RULE_KIND_LETTERS},
       R{801, 4, 50, 2, 6, 1}, R{800, 4, 50, 1, 2, 1}});
}

}  // namespace
}  // namespace QV
