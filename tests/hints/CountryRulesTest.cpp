// The rules of one country each, and the country correctors that run them.

#include <gtest/gtest.h>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using CountryRulesTest = CorrectionRuleTest;

TEST_F(CountryRulesTest, LuxembourgPackUpPostBox) {
  Prepare("PACK UP 12 1234 LUXEMBOURG", Country::kLUX);
  Set(HS_KEYWORD, D_NR, 2, 1);
  Set(HS_KEYWORD, C_PC, 3, 1);
  Set(HS_KEYWORD, D_NR, 3, 1);
  corrector->correctHints_DS_LUX(0);
  EXPECT_TRUE(Corrected(D_DS, 0, 3));
  EXPECT_FALSE(Active(HS_KEYWORD, D_NR, 3, 1));
  EXPECT_TRUE(Active(HS_KEYWORD, D_NR, 2, 1));
  // 24 adds nothing; the postal code then gives the hint over the three words.
  Prepare("PACK UP 24 1234 LUXEMBOURG", Country::kLUX);
  Set(HS_KEYWORD, D_NR, 2, 1);
  Set(HS_KEYWORD, C_PC, 3, 1);
  corrector->correctHints_DS_LUX(0);
  EXPECT_TRUE(Corrected(D_DS, 0, 3));
  EXPECT_EQ(Corrections(), 1u);
  Prepare("A PACK UP", Country::kLUX);
  corrector->correctHints_DS_LUX(1);
  EXPECT_EQ(Corrections(), 0u);
}

// A French CEDEX ending the text right after its commune, with or without
// its office number, is the commune's mark: the commune's locality hint
// takes it and its postal-code and number readings go off. Read as a postal
// code it kept the readings of the real postal code before it alive (92160
// as a house number beside a post box).
TEST_F(CountryRulesTest, FrenchCedexEndingTheTextIsItsCommunesMark) {
  struct Case {
    const char* text;
    std::int32_t cedex;  // the mark's position; the commune's hint ends before it
    std::int32_t words;  // tokens of the commune's hint; 0: none
    std::int32_t taken;  // tokens of the commune's corrected hint; 0: none
  } cases[] = {{"75002 PARIS CEDEX 02", 2, 1, 3},
               {"92160 ANTONY CEDEX", 2, 1, 2},
               {"93200 SAINT DENIS CEDEX 9", 3, 2, 4},
               // A delimiter before the mark, words after it, a number too long
               // for an office, or no commune before it.
               {"92160 ANTONY, CEDEX", 2, 1, 0},
               {"92160 ANTONY CEDEX 02 SUD", 2, 1, 0},
               {"92160 ANTONY CEDEX 1234", 2, 1, 0},
               {"92160 CEDEX 02", 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Prepare(c.text, Country::kFRA);
    const std::int32_t commune = c.cedex - c.words;
    if (c.words != 0) Set(HS_REFERENCE, C_LO1, commune, c.words);
    Set(HS_GRAMMAR, C_PC, c.cedex, 1);
    const bool office = static_cast<std::uint64_t>(c.cedex) + 1 < count;
    if (office) Set(HS_GRAMMAR, D_NR, c.cedex + 1, 1);
    for (std::uint64_t p = 0; p < count; ++p) corrector->ReadFrenchCedexWithItsCommune(p);
    if (c.taken == 0) {
      EXPECT_EQ(Corrections(), 0u);
      EXPECT_TRUE(Active(HS_GRAMMAR, C_PC, c.cedex, 1));
      continue;
    }
    EXPECT_TRUE(Corrected(C_LO1, commune, c.taken));
    EXPECT_FALSE(Active(HS_GRAMMAR, C_PC, c.cedex, 1));
    EXPECT_TRUE(Active(HS_REFERENCE, C_LO1, commune, c.words));
    if (office) {
      EXPECT_FALSE(Active(HS_GRAMMAR, D_NR, c.cedex + 1, 1));
    }
  }
}

// A Canadian box whose hint ends in its number takes its station and the
// station's name up to the end of their line; a station on another line, a
// line without a delimiter after the name, a box without a number and
// another country's box are left as they are.
TEST_F(CountryRulesTest, CanadianBoxTakesItsStationUpToTheEndOfTheLine) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::int32_t box;  // tokens of the box hint set at 0
    std::int32_t corrected;  // tokens of the D_DS correction at 0; 0: none
  } cases[] = {{"PO BOX 1234 STN ADELAIDE, TORONTO ON", Country::kCAN, 3, 5},
               {"CP 6010 SUCC CENTRE-VILLE, MONTREAL QC", Country::kCAN, 2, 5},
               {"CASE POSTALE 6010 SUCCURSALE CENTRE-VILLE, MONTREAL", Country::kCAN, 3, 6},
               {"PO BOX 1234 STATION ADELAIDE, TORONTO", Country::kCAN, 3, 5},
               {"PO BOX 500 STN B", Country::kCAN, 3, 5},
               {"PO BOX 1234, STN ADELAIDE, TORONTO", Country::kCAN, 3, 0},
               {"PO BOX 1234 STN ADELAIDE TORONTO ON", Country::kCAN, 3, 0},
               {"PO BOX 1234 KING ST, TORONTO", Country::kCAN, 3, 0},
               {"PO BOX STN ADELAIDE, TORONTO", Country::kCAN, 2, 0},
               {"PO BOX 1234 STN ADELAIDE, TORONTO", Country::kUSA, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Prepare(c.text, c.country);
    Set(HS_GRAMMAR, D_DS, 0, c.box);
    corrector->correctHints_DS_Station_CAN(0);
    if (c.corrected == 0) {
      EXPECT_EQ(Corrections(), 0u);
      continue;
    }
    EXPECT_TRUE(Corrected(D_DS, 0, c.corrected));
    EXPECT_EQ(Corrections(), 1u);
  }
}

TEST_F(CountryRulesTest, DutchNumberWithAdditionsUpToThePostalCode) {
  Prepare("DORPSTRAAT 12 HUIS 3 1234", Country::kNLD);
  ASSERT_EQ(count, 5u);
  Set(HS_KEYWORD, D_ST, 0, 1);  // ends before the number: stays
  Set(HS_GRAMMAR, D_ST, 0, 2);  // covers it: goes
  Set(HS_KEYWORD, D_NR, 1, 1);
  Set(HS_KEYWORD, C_PC, 4, 1);
  corrector->correctHints_NR_NLD(1);
  EXPECT_TRUE(Corrected(D_NR, 1, 3));
  EXPECT_TRUE(Active(HS_KEYWORD, D_ST, 0, 1));
  EXPECT_FALSE(Active(HS_GRAMMAR, D_ST, 0, 2));
  // A lone letter before the postal code becomes a number of its own.
  Prepare("12 A 1234AB", Country::kNLD);
  Set(HS_KEYWORD, C_PC, 2, 1);
  corrector->correctHints_NR_NLD2(1);
  EXPECT_TRUE(Corrected(D_NR, 1, 1));
}

TEST_F(CountryRulesTest, IrishCountyWordCo) {
  Prepare("CO CORK", Country::kIRL);
  corrector->correctHints_IRL_set_CO_as_PV(0);
  EXPECT_TRUE(Corrected(C_PV1, 0, 2));
  Prepare("CORK CO", Country::kIRL);
  corrector->correctHints_IRL_set_CO_as_PV(1);
  EXPECT_EQ(Corrections(), 0u);

  Prepare("CO CORK", Country::kIRL);
  Set(HS_KEYWORD, C_LO1, 0, 1);
  Set(HS_KEYWORD, C_LO1, 1, 1, 800000);
  corrector->correctHints_CO_plus_LO(0);
  ASSERT_TRUE(Corrected(C_PV1, 0, 2));
  const HintList& list = Store().GetList(0);
  EXPECT_EQ(list[list.Count() - 1].GetPercent(), 800000);
  EXPECT_FALSE(Active(HS_KEYWORD, C_LO1, 0, 1));
  EXPECT_FALSE(Active(HS_KEYWORD, C_LO1, 1, 1));
}

// The country correctors run their own rules in their passes around the
// base phases.
class CountryCorrectorsTest : public CorrectionRuleTest {
 protected:
  void UseCorrectorOf(std::int32_t country) {
    corrector.reset();
    own = HintCorrector::Create(country, &heap, Store(), hints->GetRange(), &count, *context,
                                *results);
  }
  void TearDown() override { HintCorrector::Destroy(own, &heap); }
  HintCorrector* own = nullptr;
};

TEST_F(CountryCorrectorsTest, DutchNumberRulesRunInEveryPass) {
  for (const auto& [country, expected] : {std::pair{Country::kNLD, true}, {Country::kBEL, false}}) {
    Prepare("12 A 1234AB", country);
    Set(HS_KEYWORD, C_PC, 2, 1);
    UseCorrectorOf(country);
    own->PhaseB(2);
    EXPECT_EQ(Corrected(D_NR, 1, 1), expected) << country;
    HintCorrector::Destroy(own, &heap);
    own = nullptr;
  }
}

TEST_F(CountryCorrectorsTest, LuxembourgPostBoxOnlyInTheFirstPass) {
  for (const std::int32_t pass : {0, 1}) {
    Prepare("PACK UP 12 1234 LUXEMBOURG", Country::kLUX);
    Set(HS_KEYWORD, D_NR, 2, 1);
    Set(HS_KEYWORD, C_PC, 3, 1);
    UseCorrectorOf(Country::kLUX);
    own->PhaseB(pass);
    EXPECT_EQ(Corrected(D_DS, 0, 3), pass == 0) << pass;
    HintCorrector::Destroy(own, &heap);
    own = nullptr;
  }
}

TEST_F(CountryCorrectorsTest, IrishCountyBeforeTheBasePhase) {
  Prepare("CO CORK", Country::kIRL);
  UseCorrectorOf(Country::kIRL);
  own->PhaseA();
  EXPECT_TRUE(Corrected(C_PV1, 0, 2));
}

// The last pass runs nothing of the base phase B and only the street after
// the house numbers of phase C.
TEST_F(CountryCorrectorsTest, LastPassOfTheBasePhases) {
  Prepare("5 A B");
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_KEYWORD, D_NR, 1, 1);
  corrector->PhaseB(2);
  EXPECT_EQ(Corrections(), 0u);
  Prepare("5 A B");
  Set(HS_KEYWORD, D_NR, 0, 1);
  corrector->PhaseC(2);
  EXPECT_TRUE(Corrected(D_ST, 1, 1));
}

}  // namespace
}  // namespace QV
