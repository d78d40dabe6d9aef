// The locality rules that read a locality by its words rather than by a
// name table: settlement-type and locality-type words, district words,
// sections, blocks, industrial zones, district numbers and Korean endings.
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

TEST(LocalityWordRulesTest, SettlementAndLocalityTypeWords) {
  CheckRule({
      {Country::kMEX, 34, u"SECTOR", C_LO2, 1},
      {Country::kMEX, 34, u"SECTOR 5", C_LO2, 1},
      {Country::kMEX, 34, u"SUPERMANZANA 12", C_LO2, 1},
      {Country::kMEX, 34, u"SECTOR NORTE", 0},    // a word after it
      {Country::kMEX, 34, u"SECTOR 5 NORTE", 0},  // more after the number
      {Country::kMEX, 34, u"ZONA SECTOR", 0},     // not the first word
      // Rule 82 runs in the second pass (score 60).
      {Country::kMEX, 82, u"FRACC LAS FLORES", C_LO2, 1, 60},
      {Country::kDEU, 82, u"FRACC LAS FLORES", 0},  // "FRACC" only in Mexico
      {Country::kIND, 82, u"BASTI RAMPUR", C_LO2, 1, 60},
      {Country::kMEX, 82, u"LAS FLORES", 0},
  });
}

TEST(LocalityWordRulesTest, DistrictAndLocalityWordAtTheEnd) {
  CheckRule({
      {Country::kCHN, 29, u"HAIDIAN DISTR", C_LO2, 1},
      {Country::kCHN, 29, u"HAIDIAN DISTRICT", C_LO2, 1},
      {Country::kCHN, 29, u"HAIDIAN ROAD DIST", 0},  // a street-type word in it
      {Country::kCHN, 29, u"HAIDIAN TOWN", 0},
      {Country::kCHN, 24, u"HAIDIAN TOWN", C_LO2, 1},
      {Country::kCHN, 24, u"HAIDIAN, TOWN", 0},      // a comma inside
      {Country::kCHN, 24, u"HAIDIAN ROAD TOWN", 0},  // a street-type word
      {Country::kCHN, 24, u"HAIDIAN DISTRICT", 0},   // no locality word last
  });
  const Built b = BuildWith(Country::kCHN, 24, u"Haidian Town");
  EXPECT_EQ(b.name, u"Haidian Town");
  EXPECT_EQ(b.level, 2u);
}

TEST(LocalityWordRulesTest, MalaysianSections) {
  CheckRule({
      {Country::kMYS, 33, u"SEKSYEN", C_LO3, 1},
      {Country::kMYS, 33, u"SEKSYEN 13", C_LO3, 1},
      {Country::kMYS, 33, u"SEKSYEN BARU", C_LO3, 1},  // only a number ends it
      {Country::kMYS, 33, u"SEKSYEN 13 BARU", 0},
      {Country::kMYS, 32, u"SHAH ALAM SEKSYEN 7", C_LO1 | C_LO3, 2},
      {Country::kMYS, 32, u"SHAH ALAM SEKSYEN", C_LO1 | C_LO3, 2},
      {Country::kMYS, 32, u"SHAH ALAM 7", 0},
  });
  const Built b = BuildWith(Country::kMYS, 32, u"SHAH ALAM SEKSYEN 7");
  EXPECT_EQ(b.name, u"SHAH ALAM");
  EXPECT_EQ(b.level, 1u);
  EXPECT_EQ(b.localities, (C{{u"SEKSYEN 7", 4, C_LO3}}));
  const Built alone = BuildWith(Country::kMYS, 32, u"SHAH ALAM SEKSYEN");
  EXPECT_EQ(alone.localities, (C{{u"SEKSYEN", 4, C_LO3}}));
}

TEST(LocalityWordRulesTest, IndianBlock) {
  CheckRule({
      {Country::kIND, 30, u"2ND BLOCK MANIPAL", C_LO2 | C_LO3, 2},
      {Country::kIND, 30, u"BLOCK MANIPAL", C_LO2 | C_LO3, 2},
      {Country::kIND, 30, u"2ND BLOCK", 0},
      {Country::kIND, 30, u"2ND STREET MANIPAL", 0},
  });
  const Built b = BuildWith(Country::kIND, 30, u"2nd Block Manipal");
  EXPECT_EQ(b.name, u"Manipal");
  EXPECT_EQ(b.level, 2u);
  EXPECT_EQ(b.localities, (C{{u"2nd Block", 4, C_LO3}}));
}

TEST(LocalityWordRulesTest, IndustrialZoneAndDictionaryLocality) {
  CheckRule({
      {Country::kMEX, 35, u"ZONA INDUSTRIAL VALLEJO", C_LO3, 1},
      {Country::kMEX, 35, u"Z. IND. VALLEJO", C_LO3, 1},
      {Country::kMEX, 35, u"VALLEJO ZONA INDUSTRIAL", 0},
      {Country::kGBR, 38, u"LONDON", 0},  // no dictionary word of that kind
  });
}

TEST(LocalityWordRulesTest, DistrictNumberAfterALocality) {
  // Second pass only: score 60.
  CheckRule({
      {Country::kCZE, 50, u"PRAHA 4", C_LO1, 1, 60},
      {Country::kCHE, 50, u"ZURICH 8", C_LO1, 1, 60},
      {Country::kCZE, 50, u"PRAHA 123", C_LO1, 1, 60},
      {Country::kCZE, 50, u"PRAHA 1234", 0},  // four digits
      {Country::kCZE, 50, u"123456 4", 0},    // the rest is digits only
      {Country::kCZE, 50, u"PRAHA", 0},
      {Country::kCZE, 50, u"TOWN CENTRE 4", 0},  // a locality word of the lexicon
  });
  const Built b = BuildWith(Country::kCZE, 50, u"Praha 4");
  EXPECT_EQ(b.name, u"Praha");
  EXPECT_EQ(b.district, u"4");
  EXPECT_EQ(b.level, 0u);  // not written
}

TEST(LocalityWordRulesTest, KoreanCityAndTown) {
  CheckRule({
      {Country::kKOR, 300, u"JONGNO GU", C_LO1, 1},
      {Country::kKOR, 300, u"SINDANG MYEON", C_LO2, 1},
      {Country::kKOR, 300, u"GU", 0},
      {Country::kKOR, 300, u"JONGNO 2 GU", 0},
  });
  EXPECT_EQ(BuildWith(Country::kKOR, 300, u"JONGNO GU").level, 1u);
  const Built town = BuildWith(Country::kKOR, 300, u"SINDANG MYEON");
  EXPECT_EQ(town.level, 2u);
  EXPECT_EQ(town.name, u"SINDANG MYEON");
  EXPECT_FALSE(BuildWith(Country::kKOR, 300, u"SEOUL").built);
}

TEST(LocalityWordRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  constexpr std::uint32_t kAny = rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityGrammar,
      {R{34, 6, kAny, 1, kAny, 1}, R{82, 6, kAny, 2, kAny, 2},
       R{29, 6, kAny, 2, kAny, 1, RULE_KIND_LETTERS}, R{24, 6, kAny, 2, kAny, 1, RULE_KIND_LETTERS},
       R{30, 4, kAny, 2, kAny, 1}, R{32, 9, kAny, 2, kAny, 1}, R{33, 6, kAny, 1, kAny, 1},
       R{35, 6, kAny, 3, 5, 1}, R{38, 4, 8, 1, 4, 1}, R{50, 6, kAny, 2, kAny, 2},
       R{300, 1, kAny, 1, 10, 1}});
}

}  // namespace
}  // namespace QV
