// Locality-line rules that read a fixed sequence of nested-grammar pieces:
// 20, 21, 27, 29, 30, 34 and 41 (28 is tested with its repeat 628).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineRuleFixture.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using linetesting::AcceptListed;
using linetesting::LineRuleTest;

// The record of rule 28 is checked here although its cases stand with those of 628. The record of
// 520, whose cases are below, is checked with the province rules.
TEST(SequenceLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar,
      {{20, 6, kAny, 3, kAny, 1}, {21, 1, kAny, 1, kAny, 1}, {27, 4, kAny, 2, kAny, 1},
       {28, 1, kAny, 1, kAny, 1}, {29, 1, kAny, 1, kAny, 1}, {30, 1, kAny, 1, kAny, 1},
       {34, 1, kAny, 1, kAny, 1}, {41, 2, kAny, 2, kAny, 1}});
}

class SequenceLineRules : public LineRuleTest {};

constexpr ElementHintMask kCountry = C_CO | C_ISO;

TEST_F(SequenceLineRules, LocalityPostalCodeProvince) {
  // Both rules read locality, code, province and an optional country, and the line must end there:
  // HAVEN after the country is refused. With a country in pass 2 the count is 4 and the score 100
  // - 40 = 60.
  for (std::int32_t id : {20, 520}) {
    ExpectCases(id, {
        {u"BERLIN 10115 BAYERN", 1, true, C_PC | C_LO1 | C_PV1, 3, 100},
        {u"BERLIN 10115 BAYERN DEUTSCHLAND", 2, true, C_PC | C_LO1 | C_PV1 | kCountry, 4, 60},
        {u"BERLIN 10115", 1, false, 0, 0, 0},
        {u"BERLIN 1011 BAYERN", 1, false, 0, 0, 0},
        {u"BERLIN 10115 BAYERN DEUTSCHLAND HAVEN", 1, false, 0, 0, 0},
    });
  }
  const Built b = Build(520, u"BERLIN 10115 BAYERN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  // One level was read of each kind, so both levels words hold 1.
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 1u);
  EXPECT_EQ(b.value->Trailing[kProvinceLevelsWord], 1u);
}

TEST_F(SequenceLineRules, TwoProvinceLevels) {
  // Rule 21 wants a first-level province followed by a second-level one. BAYERN twice is refused,
  // since the second position does not take another first level. The locality must be a known
  // place, which HAVEN is not.
  ExpectCases(21, {
      {u"BERLIN BAYERN OBERBAYERN", 1, true, C_LO1 | C_PV1 | C_PV2, 3, 100},
      {u"BERLIN BAYERN OBERBAYERN DEUTSCHLAND", 1, true, C_LO1 | C_PV1 | C_PV2 | kCountry, 4,
       100},
      {u"BERLIN BAYERN BAYERN", 1, false, 0, 0, 0},  // two first levels
      {u"HAVEN BAYERN OBERBAYERN", 1, false, 0, 0, 0},
  });
  const Built b = Build(21, u"BERLIN BAYERN OBERBAYERN");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  // Two levels in one line need both province slots. Rule 127, which reads a second level only,
  // uses the first slot for it.
  EXPECT_EQ(b.Slot(kLineProvince2), u"OBERBAYERN");
}

TEST_F(SequenceLineRules, PostalCodeAndProvince) {
  // No locality is read, so C_LO1 is missing from the mask and the count is 2, or 3 with a
  // country. Only a first-level province will do; "10115 OBERBAYERN" is a line for rule 127.
  ExpectCases(27, {
      {u"10115 BAYERN", 1, true, C_PC | C_PV1, 2, 100},
      {u"10115 BAYERN DEUTSCHLAND", 1, true, C_PC | C_PV1 | kCountry, 3, 100},
      {u"1011 BAYERN", 1, false, 0, 0, 0},
      {u"10115 OBERBAYERN", 1, false, 0, 0, 0},
  });
  const Built b = Build(27, u"10115 BAYERN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
}

TEST_F(SequenceLineRules, ProvinceFirst) {
  // The country may stand only at the end: between province and locality it makes rule 29 refuse
  // the line.
  ExpectCases(29, {
      {u"BAYERN BERLIN", 1, true, C_LO1 | C_PV1, 2, 100},
      {u"BAYERN BERLIN DEUTSCHLAND", 2, true, C_LO1 | C_PV1 | kCountry, 3, 60},
      {u"BAYERN HAVEN", 1, false, 0, 0, 0},
      {u"BAYERN DEUTSCHLAND BERLIN", 1, false, 0, 0, 0},
  });
  // Rule 30 adds a required code to the order of rule 29, so "BAYERN BERLIN" is accepted by 29 and
  // refused by 30.
  ExpectCases(30, {
      {u"BAYERN BERLIN 10115", 1, true, C_PC | C_LO1 | C_PV1, 3, 100},
      {u"BAYERN BERLIN 10115 DEUTSCHLAND", 1, true, C_PC | C_LO1 | C_PV1 | kCountry, 4, 100},
      {u"BAYERN BERLIN", 1, false, 0, 0, 0},
  });
  Built b = Build(29, u"BAYERN BERLIN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  b = Build(30, u"BAYERN BERLIN 10115");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
}

TEST_F(SequenceLineRules, DigitsThenLocality) {
  // Rule 34 looks only at whether the first word is all digits, so 10115A fails. The digits do not
  // count as a postal code in the answer: the mask is C_LO1 alone and the count 1.
  ExpectCases(34, {
      {u"4711 BERLIN", 1, true, C_LO1, 1, 100},
      {u"99999 HAVEN", 1, true, C_LO1, 1, 100},  // any digits, any locality
      {u"10115A BERLIN", 1, false, 0, 0, 0},
      {u"BERLIN", 1, false, 0, 0, 0},
  });
  const Built b = Build(34, u"99999 HAVEN");
  EXPECT_EQ(b.Slot(kLineLocality1), u"HAVEN");
  // The build does keep the digits as the postal code, although the recognised hints have no C_PC.
  EXPECT_EQ(b.Slot(kLinePostalCode), u"99999");
  // The levels word stays 0, unlike the 1 that rule 520 writes for its locality.
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 0u);
}

TEST_F(SequenceLineRules, PostalCodeAndDependentLocalityName) {
  Reset(Country::kNZL);
  // 1011 is listed at 79 and so is known to the grammar. Its refusal below shows that rule 41 asks
  // for a higher score than that.
  rules->Add(PostalCodeGrammar, 1, AcceptListed({{u"1010", 100}, {u"1011", 79}}, C_PC));
  rules->Add(LocalityGrammar, 1, AcceptListed({{u"MOUNT EDEN", 100}, {u"HAVEN", 70}}, C_LO1));
  ExpectCases(41, {
      {u"1010 MOUNT EDEN", 1, true, C_PC | C_LO1, 2, 100},
      {u"1010 MOUNT EDEN DEUTSCHLAND", 1, true, C_PC | C_LO1 | C_CO, 3, 100},
      {u"1010 HAVEN", 1, false, 0, 0, 0},
      {u"1011 MOUNT EDEN", 1, false, 0, 0, 0},
  });
  const Built b = Build(41, u"1010 MOUNT EDEN");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"1010");
  EXPECT_EQ(b.Slot(kLineLocality1), u"MOUNT EDEN");
  // The name sits in the first locality slot and is hinted C_LO1; the 2 in the levels word is what
  // marks it as a dependent locality.
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 2u);
}

}  // namespace
}  // namespace QV
