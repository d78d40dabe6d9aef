#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineRuleFixture.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

using linetesting::LineRuleTest;
using U = std::vector<std::u16string>;
constexpr ElementHintMask kCountry = C_CO | C_ISO;

class FallbackLineRules : public LineRuleTest {};

TEST_F(FallbackLineRules, PostalCodeAloneOrWithCountry) {
  ExpectCases(994, {
                       {u"10115", 2, true, C_PC, 1, 60},               // less 40
                       {u"12", 2, true, C_PC, 1, 10},
                       {u"10115 DEUTSCHLAND", 2, true, C_PC | C_CO, 2, 100},  // full score
                       {u"4711 DEUTSCHLAND", 2, true, C_PC | C_CO, 2, 65},
                       {u"10115 FOO", 2, false, 0, 0, 0},
                       {u"FOO", 2, false, 0, 0, 0},
                   });
  const Built b = Build(994, u"10115 DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLineLocality1), u"");
}

TEST_F(FallbackLineRules, WordsReadFreely) {
  ExpectCases(990, {
                       {u"10115 QUELLDORF", 2, true, C_PC | C_LO1, 2, 65},
                       {u"QUELLDORF", 2, true, C_LO1, 1, 65},
                       // A locality run that is a plain lexicon word stays a
                       // word: BERLIN then reads as the province.
                       {u"10115 BERLIN", 2, true, C_PC | C_PV1, 2, 65},
                       {u"BERLIN", 2, true, C_PV1, 1, 40},
                       {u"4711 FOO", 2, true, C_PC | C_LO1, 1, 50},
                       {u"12 FOO", 2, true, C_PC | C_LO1, 1, 40},
                       {u"BAYERN FOO", 2, true, C_PV1 | C_LO1, 1, 40},
                       {u"FOO BAR", 2, false, 0, 0, 0},
                       // A street-type word needs a postal code scoring 70.
                       {u"STRASSE 4711", 2, false, 0, 0, 0},
                       {u"STRASSE 10115", 2, true, C_PC | C_LO1, 1, 65},
                   });
}

TEST_F(FallbackLineRules, FrenchNumberAfterThePostalCode) {
  Reset(Country::kFRA);
  ExpectCases(990, {
                       {u"10115 12 A B", 2, false, 0, 0, 0},
                       {u"12 10115 A B", 2, false, 0, 0, 0},  // no code first: "12" is one
                       {u"10115 A 12 B", 2, true, C_PC | C_LO1, 1, 65},
                       {u"10115 12 A", 2, true, C_PC | C_LO1, 1, 65},  // only two words left
                   });
}

TEST_F(FallbackLineRules, LocalityAndProvinceWordsOfSeychelles) {
  Reset(Country::kSYC);
  ExpectCases(992, {
                       {u"BAYERN FOO", 2, true, C_PV1 | C_LO1, 2, 40},
                       {u"QUELLDORF BAYERN", 2, true, C_LO1 | C_PV1, 2, 40},
                       {u"QUELLDORF", 2, true, C_LO1, 1, 40},
                       {u"FOO BAR", 2, false, 0, 0, 0},
                       // No locality run and a street-type word.
                       {u"HAVEN BAYERN", 2, false, 0, 0, 0},
                   });
}

TEST_F(FallbackLineRules, BestPostalCodeAndLocalityAnywhere) {
  ExpectCases(991, {
                       // (100 + 100) / 2 less 20.
                       {u"FOO 10115 BERLIN", 2, true, C_PC | C_LO1, 2, 80},
                       {u"10115 BERLIN DEUTSCHLAND", 2, true, C_PC | C_LO1 | kCountry, 2, 80},
                       {u"FOO HAVEN", 2, true, C_LO1, 1, 30},       // 70 less 40
                       {u"FOO 4711", 2, true, C_PC | C_LO1, 1, 25},  // more than the code
                       {u"4711", 2, true, C_PC, 1, 25},
                       {u"FOO 12", 2, true, C_PC | C_LO1, 1, 10},    // 50 and below
                       {u"NORD", 2, true, C_PC, 1, 30},  // code and locality overlap
                       // The best pair overlaps: the next code pairs, (65 + 80) / 2 less 20.
                       {u"NORD 4711", 2, true, C_PC | C_LO1, 2, 52},
                       {u"FOO BAR", 2, false, 0, 0, 0},
                       {u"10115 BERLIN-HAUS", 2, false, 0, 0, 0},
                       {u"10115 BERLIN HAUS", 2, true, C_PC | C_LO1, 2, 80},
                       // A street-type word joined by a hyphen ends a street's
                       // name, even one whose first part is a place.
                       {u"BERLIN-STRASSE", 2, false, 0, 0, 0},
                       {u"BERLIN-FOO-ALLEE", 2, false, 0, 0, 0},
                       {u"10115 FOO-WEG", 2, false, 0, 0, 0},
                       {u"BERLIN-FOO", 2, true, C_LO1, 1, 60},  // 100 less 40
                       {u"BERLIN STRASSE", 2, true, C_LO1, 1, 60},
                   });
  Reset(Country::kGBR);
  ExpectCases(991, {{u"10115 BERLIN", 2, false, 0, 0, 0}});
  Reset(Country::kIRL);
  ExpectCases(991, {{u"BERLIN 10115 STREET", 2, false, 0, 0, 0},
                    {u"BERLIN 10115", 2, true, C_PC | C_LO1, 2, 80}});
}

TEST_F(FallbackLineRules, BestPairBuild) {
  Built b = Build(991, u"FOO 10115 BAR BERLIN BAZ DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(Texts(b.results->LocalityList), (U{u"FOO", u"BAR", u"BAZ"}));
  EXPECT_EQ(Texts(b.results->CountryList), U{u"DEUTSCHLAND"});
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 0u);

  // A code in two digit parts widens; a short part before it is residue.
  b = Build(991, u"AB 4711 12");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"4711 12");
  EXPECT_EQ(Texts(b.results->ResidueList), U{u"AB"});
  EXPECT_EQ(b.results->LocalityList.Count(), 0u);
  b = Build(991, u"ABC 4711 XY");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"4711");
  EXPECT_EQ(Texts(b.results->LocalityList), (U{u"ABC", u"XY"}));

  b = Build(991, u"FOO HAVEN BAR");
  EXPECT_EQ(b.Slot(kLineLocality1), u"HAVEN");
  EXPECT_EQ(Texts(b.results->LocalityList), (U{u"FOO", u"BAR"}));
  b = Build(991, u"FOO BAR");
  EXPECT_TRUE(b.value->IsEmpty());
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"FOO BAR"});
}

TEST_F(FallbackLineRules, PostalCodeLocalityAndDistrictNumber) {
  ExpectCases(993, {
                       {u"11000 PRAHA 1", 2, true, C_PC | C_LO1, 2, 45},
                       {u"11000 PRAHA 1", 1, true, C_PC | C_LO1, 2, 100},
                       {u"11000 NOVE MESTO 12", 2, true, C_PC | C_LO1, 2, 45},
                       {u"11000 22 1", 2, false, 0, 0, 0},  // a number between
                       {u"11000 PRAHA", 2, false, 0, 0, 0},  // no district number
                       {u"11000 PRAHA 1234", 2, false, 0, 0, 0},
                       {u"11000 1", 2, false, 0, 0, 0},
                   });
  const Built b = Build(993, u"11000 PRAHA 1");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"11000");
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"PRAHA 1"});
}

TEST_F(FallbackLineRules, ThaiPostalCodeAndProvince) {
  Reset(Country::kTHA);
  ExpectCases(995, {
                       {u"BANGKOK 10110", 2, true, C_PC | C_PV1, 2, 60},
                       {u"BANGKOK 10110 DEUTSCHLAND", 2, true, C_PC | C_PV1 | kCountry, 3, 60},
                       {u"10110 BANGKOK", 1, true, C_PC | C_PV1, 2, 100},
                       {u"BANGKOK 4711", 2, true, C_PC | C_PV1, 2, 60},
                       {u"4711 BANGKOK", 2, false, 0, 0, 0},  // a leading code needs 80
                       {u"10110", 2, false, 0, 0, 0},
                   });
  const Built b = Build(995, u"4711 BANG KOK DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"4711");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BANG KOK");
  EXPECT_EQ(b.Slot(kLineCountry), u"");
  EXPECT_EQ(b.value->Trailing[kProvinceLevelsWord], 1u);
}

// The shared build (the build of rules 990 and 992) without a rule's
// guidance.
TEST_F(FallbackLineRules, SharedBuildSplit) {
  // Unknown words next to the locality join it; others are residue.
  Built b = Build(990, u"BERLIN FOO 10115 BAR BAZ QUX");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN FOO");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(Texts(b.results->ResidueList), U{u"BAR BAZ QUX"});

  b = Build(990, u"BAYERN QUELLDORF");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineLocality1), u"QUELLDORF");

  // A second postal code goes to the result set's list.
  b = Build(990, u"10115 QUELLDORF 10110");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(Texts(b.results->PostalCodeList), U{u"10110"});
  EXPECT_EQ(b.Slot(kLineLocality1), u"QUELLDORF");

  // At most ten unknown pieces: the eleventh, the longest, is dropped.
  b = Build(990, u"XQA 12 XQB 12 XQC 12 XQD 12 XQE 12 XQF 12 XQG 12 XQH 12 XQI 12 XQJ 12 XQKKK");
  EXPECT_EQ(b.Slot(kLineLocality1), u"XQA");
  EXPECT_EQ(Texts(b.results->ResidueList),
            (U{u"XQB", u"XQC", u"XQD", u"XQE", u"XQF", u"XQG"}));
}

// A line that only the free-form rule reads: the shared build keeps the
// postal code, makes the longer run of unknown words the locality and
// leaves the other as residue.
TEST_F(FallbackLineRules, SharedBuildThroughTheGermanTrialOrder) {
  const Built b = StartWithTrialOrder(Country::kDEU, u"FOO 10115 BAR BAZ");
  EXPECT_EQ(b.value->GetRuleId(C_CSLL), 990);
  EXPECT_EQ(b.value->GetHintMask(), C_PC | C_LO1);
  EXPECT_EQ(Texts(b.results->PostalCodeList), U{u"10115"});
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"BAR BAZ"});
  EXPECT_EQ(Texts(b.results->ResidueList), U{u"FOO"});
}

}  // namespace
}  // namespace QV
