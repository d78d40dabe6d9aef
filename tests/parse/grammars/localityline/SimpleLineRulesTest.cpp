// The unlisted simple rules of the 500 and 600 ranges: postal code,
// locality, province and country in short lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineRuleFixture.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using linetesting::LineRuleTest;
using U = std::vector<std::u16string>;

TEST(SimpleLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar,
      {{505, 2, kAny, 2, kAny, 1}, {507, 1, kAny, 1, kAny, 1}, {508, 1, kAny, 1, kAny, 1},
       {509, 1, kAny, 1, kAny, 1}, {519, 4, kAny, 2, kAny, 1}, {594, 1, kAny, 1, kAny, 2},
       {607, 1, kAny, 1, kAny, 1}, {608, 1, kAny, 1, kAny, 1}, {609, 1, kAny, 1, kAny, 1}});
}

class SimpleLineRules : public LineRuleTest {};

TEST_F(SimpleLineRules, PostalCodeAndKnownLocality) {
  ExpectCases(505, {
      {u"10115 BERLIN", 1, true, C_PC | C_LO1, 2, 100},
      {u"10115 BERLIN DEUTSCHLAND", 2, true, C_PC | C_LO1 | C_CO, 3, 60},
      {u"1011 BERLIN", 1, false, 0, 0, 0},
      {u"10115 HAVEN", 1, false, 0, 0, 0},
      {u"10115 BERLIN HAVEN", 1, false, 0, 0, 0},
  });
  const Built b = Build(505, u"10115 BERLIN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
}

TEST_F(SimpleLineRules, LocalityAndCountryAppendValues) {
  for (std::int32_t id : {507, 607}) {
    ExpectCases(id, {
        {u"BERLIN", 1, true, C_LO1, 1, 100},
        {u"M\u00DCNCHEN", 1, true, C_LO1, 1, 90},  // the locality's own score
        {u"M\u00DCNCHEN", 2, true, C_LO1, 1, 50},
        {u"BERLIN DEUTSCHLAND", 1, true, C_LO1 | C_CO, 2, 100},
        {u"HAVEN", 1, false, 0, 0, 0},
        {u"BERLIN HAVEN", 1, false, 0, 0, 0},
    });
    const Built b = Build(id, u"BERLIN DEUTSCHLAND");
    EXPECT_TRUE(b.value->IsEmpty());
    EXPECT_EQ(Texts(b.results->LocalityList), U{u"BERLIN"});
    EXPECT_EQ(b.results->LocalityList[0].Level, 1u);
    EXPECT_EQ(b.results->LocalityList[0].GetHintMask(), static_cast<ElementHintMask>(C_LO1));
    EXPECT_EQ(Texts(b.results->CountryList), U{u"DEUTSCHLAND"});
    EXPECT_EQ(b.results->CountryList[0].Level, 1u);  // not the slots' 0x80000000
  }
}

TEST_F(SimpleLineRules, PostalCodeWithOptionalCountry) {
  for (std::int32_t id : {508, 608}) {
    ExpectCases(id, {
        {u"10115", 1, true, C_PC, 1, 100},
        {u"10115", 2, true, C_PC, 1, 60},
        {u"10115 DEUTSCHLAND", 1, true, C_PC | C_CO, 2, 100},
        {u"4711", 1, false, 0, 0, 0},  // scores 65
        {u"10115 HAVEN", 1, false, 0, 0, 0},
    });
    const Built b = Build(id, u"10115 DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
    EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  }
  // Rule 594 takes a postal code of any score: alone its score less 40, with
  // a country its own.
  ExpectCases(594, {
      {u"4711", 2, true, C_PC, 1, 25},
      {u"4711 DEUTSCHLAND", 2, true, C_PC | C_CO, 2, 65},
      {u"10115", 2, true, C_PC, 1, 60},
      {u"HAVEN", 2, false, 0, 0, 0},
  });
  const Built b = Build(594, u"4711 DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"4711");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
}

TEST_F(SimpleLineRules, ProvinceWithOptionalCountry) {
  for (std::int32_t id : {509, 609}) {
    ExpectCases(id, {
        {u"BAYERN", 1, true, C_PV1, 1, 100},
        {u"BAYERN DEUTSCHLAND", 2, true, C_PV1 | C_CO | C_ISO, 2, 60},
        {u"OBERBAYERN", 1, false, 0, 0, 0},  // a second-level province
        {u"BERLIN", 1, false, 0, 0, 0},      // also a known locality
        {u"BAYERN HAVEN", 1, false, 0, 0, 0},
    });
    const Built b = Build(id, u"BAYERN DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
    EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
    EXPECT_EQ(b.value->Trailing[kProvinceLevelsWord], 1u);
  }
}

TEST_F(SimpleLineRules, LocalityThenPostalCode) {
  ExpectCases(519, {
      {u"BERLIN 10115", 1, true, C_PC | C_LO1, 2, 100},
      {u"BERLIN 10115 DEUTSCHLAND", 1, true, C_PC | C_LO1 | C_CO | C_ISO, 3, 100},
      {u"BERLIN 4711", 1, false, 0, 0, 0},
      {u"HAVEN 10115", 1, false, 0, 0, 0},
  });
  const Built b = Build(519, u"BERLIN 10115 DEUTSCHLAND");
  EXPECT_TRUE(b.value->IsEmpty());
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"BERLIN"});
  EXPECT_EQ(Texts(b.results->PostalCodeList), U{u"10115"});
  EXPECT_EQ(b.results->PostalCodeList[0].Level, 1u);
  EXPECT_EQ(Texts(b.results->CountryList), U{u"DEUTSCHLAND"});
}

}  // namespace
}  // namespace QV
