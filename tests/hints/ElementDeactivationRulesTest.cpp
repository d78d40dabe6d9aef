// Deactivation rules by element on hints set by hand.

#include <gtest/gtest.h>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using ElementDeactivationRulesTest = CorrectionRuleTest;

// A text, the count of the hint set at position 0, the country and whether
// the rule keeps the hint.
struct KeptCase {
  const char* text;
  std::int32_t count;
  std::int32_t country;
  bool kept;
};

TEST_F(ElementDeactivationRulesTest, ProvinceCodeBeatsProvinceNames) {
  Prepare("BY BAYERN");
  Set(HS_REFERENCE, C_PV1, 0, 1);
  Set(HS_REFERENCE, C_PV1, 1, 1);
  Set(HS_GRAMMAR, C_PV1, 1, 1);
  corrector->correctHints_Deactivate_all_PV_wenn_PViso_found(0);
  EXPECT_FALSE(Active(HS_REFERENCE, C_PV1, 1, 1));
  EXPECT_TRUE(Active(HS_GRAMMAR, C_PV1, 1, 1));
  EXPECT_TRUE(Active(HS_REFERENCE, C_PV1, 0, 1));

  Prepare("A BY");
  Set(HS_REFERENCE, C_PV1, 1, 1);
  Set(HS_REFERENCE, D_ST, 1, 1);
  Set(HS_REFERENCE, D_BLDG, 1, 1);
  Set(HS_KEYWORD, D_BLDG, 1, 1);  // a keyword building keeps the reference one
  corrector->correctHints_Deactivate_ST_BLDG_wenn_PV_found(1);
  EXPECT_FALSE(Active(HS_REFERENCE, D_ST, 1, 1));
  EXPECT_TRUE(Active(HS_REFERENCE, D_BLDG, 1, 1));
}

TEST_F(ElementDeactivationRulesTest, NumbersInsideACertainPostalCode) {
  for (const auto& [percent, cleared] : {std::pair{999989, false}, {999990, true}}) {
    Prepare("A 10 115");
    Set(HS_REFERENCE, C_PC, 1, 2, percent);
    Set(HS_KEYWORD, D_NR, 1, 1);
    Set(HS_KEYWORD, D_NR, 2, 1);
    corrector->correctHints_Deactivate_NR_wenn_in_good_PC_range(1);
    EXPECT_EQ(!Active(HS_KEYWORD, D_NR, 1, 1), cleared) << percent;
    EXPECT_EQ(!Active(HS_KEYWORD, D_NR, 2, 1), cleared) << percent;
  }
  // Second form: only the last certain code of the text clears its span.
  Prepare("10115 12345");
  Set(HS_REFERENCE, C_PC, 0, 1);
  Set(HS_REFERENCE, C_PC, 1, 1);
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_KEYWORD, D_NR, 1, 1);
  corrector->correctHints_Deactivate_NR_wenn_in_good_PC_range_SecondForm(0);
  EXPECT_TRUE(Active(HS_KEYWORD, D_NR, 0, 1));
  corrector->correctHints_Deactivate_NR_wenn_in_good_PC_range_SecondForm(1);
  EXPECT_FALSE(Active(HS_KEYWORD, D_NR, 1, 1));
}

// A certain code right after a house number gives up its own number reading
// where the country's house number stands after the street.
TEST_F(ElementDeactivationRulesTest, PostalCodeAfterAHouseNumber) {
  for (const auto& [country, cleared] : {std::pair{Country::kDEU, true}, {Country::kUSA, false}}) {
    Prepare("A 5 10115", country);
    Set(HS_KEYWORD, D_NR, 1, 1);
    Set(HS_KEYWORD, C_PC, 2, 1);
    Set(HS_KEYWORD, D_NR, 2, 1);
    corrector->correctHints_Deactivate_NR_wenn_PC_and_NR_exists(2);
    EXPECT_EQ(!Active(HS_KEYWORD, D_NR, 2, 1), cleared) << country;
    EXPECT_TRUE(Active(HS_KEYWORD, D_NR, 1, 1));
  }
}

// A German joining particle shortened to its letter between two words of a
// town's name ("Frankfurt a. M.") is no street type word: the street readings
// over it go, a street before it stays. Anywhere else the letter keeps them.
TEST_F(ElementDeactivationRulesTest, ShortenedParticleInsideATownName) {
  const struct {
    const char* text;
    std::int32_t country;
    bool cleared;
  } cases[] = {
      {"FRANKFURT A M", Country::kDEU, true},
      {"FRANKFURT A. M.", Country::kDEU, true},
      {"FREIBURG I BREISGAU", Country::kCHE, true},
      {"FRANKFURT A M", Country::kUSA, false},
      {"FRANKFURT A, M", Country::kDEU, false},      // the letter ends its line
      {"HAUPTSTRASSE A 5", Country::kDEU, false},    // a street's letter before a number
      {"FRANKFURT X M", Country::kDEU, false},       // no particle
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Prepare(c.text, c.country);
    Set(HS_KEYWORD, D_ST, 1, 1);
    Set(HS_GRAMMAR, D_ST, 0, 2);
    Set(HS_GRAMMAR, D_ST, 0, 1);
    corrector->DeactivateStreetOnShortenedParticle(1);
    EXPECT_EQ(!Active(HS_KEYWORD, D_ST, 1, 1), c.cleared);
    EXPECT_EQ(!Active(HS_GRAMMAR, D_ST, 0, 2), c.cleared);
    EXPECT_TRUE(Active(HS_GRAMMAR, D_ST, 0, 1));
  }
  // Nothing before the letter: no town's name it could shorten.
  Prepare("A M");
  Set(HS_KEYWORD, D_ST, 0, 1);
  corrector->DeactivateStreetOnShortenedParticle(0);
  EXPECT_TRUE(Active(HS_KEYWORD, D_ST, 0, 1));
}

TEST_F(ElementDeactivationRulesTest, NumbersAndStreetsOnASubBuildingWord) {
  Prepare("APT 5 MAIN");
  Set(HS_KEYWORD, D_SBLDG, 0, 1);
  Set(HS_GRAMMAR, D_NR, 0, 2);
  Set(HS_GRAMMAR, D_NR, 1, 1);
  Set(HS_GRAMMAR, D_ST, 0, 3);
  corrector->correctHints_Deactivate_NR_with_SBLDGdesc(0);
  corrector->correctHints_Deactivate_NR_with_SBLDGdesc(1);
  corrector->correctHints_Deactivate_ST_with_SBLDGdesc(0);
  EXPECT_FALSE(Active(HS_GRAMMAR, D_NR, 0, 2));
  EXPECT_TRUE(Active(HS_GRAMMAR, D_NR, 1, 1));
  EXPECT_FALSE(Active(HS_GRAMMAR, D_ST, 0, 3));
}

TEST_F(ElementDeactivationRulesTest, TheFirstOfTwoAdjacentCertainPostalCodesGoes) {
  Prepare("1010 1020");
  Set(HS_KEYWORD, C_PC, 0, 1);
  Set(HS_KEYWORD, C_PC, 1, 1);
  corrector->correctHints_Deactivate_Only_one_PC100_perc(0);
  corrector->correctHints_Deactivate_Only_one_PC100_perc(1);
  EXPECT_FALSE(Active(HS_KEYWORD, C_PC, 0, 1));
  EXPECT_TRUE(Active(HS_KEYWORD, C_PC, 1, 1));
}

TEST_F(ElementDeactivationRulesTest, LastLineElementsBeforeAnyPostalCode) {
  Prepare("BERLIN BB 10115");
  Set(HS_REFERENCE, C_LO1, 0, 1);  // certain reference locality: kept
  Set(HS_KEYWORD, C_LO1, 0, 1);
  Set(HS_REFERENCE, C_PV1, 1, 1);
  corrector->correctHints_Deactivate_LO_before_PC(0);
  corrector->correctHints_Deactivate_PV_before_PC(1);
  EXPECT_TRUE(Active(HS_REFERENCE, C_LO1, 0, 1));
  EXPECT_FALSE(Active(HS_KEYWORD, C_LO1, 0, 1));
  EXPECT_FALSE(Active(HS_REFERENCE, C_PV1, 1, 1));
  Prepare("10115 BERLIN");  // a code before: kept
  Set(HS_KEYWORD, C_PC, 0, 1);
  Set(HS_KEYWORD, C_LO1, 1, 1);
  corrector->correctHints_Deactivate_LO_before_PC(1);
  EXPECT_TRUE(Active(HS_KEYWORD, C_LO1, 1, 1));
}

TEST_F(ElementDeactivationRulesTest, TheWeakerOfNeighbouringNumberReadings) {
  Prepare("12 A");
  Set(HS_KEYWORD, D_NR, 0, 1, 500000);
  Set(HS_REFERENCE, D_NR, 0, 1, 900000);
  Set(HS_GRAMMAR, D_NR, 0, 1, 700000);
  corrector->correctHints_Deactivate_NR_wenn_better_NR(0);
  EXPECT_FALSE(Active(HS_KEYWORD, D_NR, 0, 1));
  EXPECT_TRUE(Active(HS_REFERENCE, D_NR, 0, 1));
  EXPECT_FALSE(Active(HS_GRAMMAR, D_NR, 0, 1));
}

TEST_F(ElementDeactivationRulesTest, LongNumbersGiveWayToANumberAndAPostalCode) {
  Prepare("5 10115 BERLIN");
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_GRAMMAR, D_NR, 0, 2);
  Set(HS_KEYWORD, C_PC, 1, 1);
  corrector->correctHints_Seperate_STnum_PCnum(0);
  EXPECT_FALSE(Active(HS_GRAMMAR, D_NR, 0, 2));
  EXPECT_TRUE(Active(HS_KEYWORD, D_NR, 0, 1));
  Prepare("5 10115 BERLIN");  // a code below 100 %: nothing
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_GRAMMAR, D_NR, 0, 2);
  Set(HS_KEYWORD, C_PC, 1, 1, 900000);
  corrector->correctHints_Seperate_STnum_PCnum(0);
  EXPECT_TRUE(Active(HS_GRAMMAR, D_NR, 0, 2));
}

TEST_F(ElementDeactivationRulesTest, OneLetterEndingOutsideTheUsaEndsTheOrientationRule) {
  Prepare("12 N");
  Set(HS_GRAMMAR, D_NR, 0, 2);
  corrector->correctHints_Deactivate_NR_plus_Letter_wenn_Orientation(0);
  EXPECT_TRUE(Active(HS_GRAMMAR, D_NR, 0, 2));
}

// In the USA a number read with a one-letter ending loses that reading when
// the letter is a compass word or is followed by a street type (the letter
// then names the street: 566 K ST NW); other endings stay house-number
// additions.
TEST_F(ElementDeactivationRulesTest, UsaNumberWithALetterBeforeAStreetTypeIsNoNumber) {
  const KeptCase cases[] = {
      {"566 K ST NW", 2, Country::kUSA, false},  {"12 I ST", 2, Country::kUSA, false},
      {"12 N MAIN ST", 2, Country::kUSA, false}, {"12 B MAIN ST", 2, Country::kUSA, true},
      {"12 KA ST", 2, Country::kUSA, true},      {"566 K ST NW", 1, Country::kUSA, true},
      {"12 A STR", 2, Country::kDEU, true},
  };
  for (const auto& c : cases) {
    Prepare(c.text, c.country);
    Set(HS_GRAMMAR, D_NR, 0, c.count);
    corrector->correctHints_Deactivate_NR_plus_Letter_wenn_Orientation(0);
    EXPECT_EQ(Active(HS_GRAMMAR, D_NR, 0, c.count), c.kept) << c.text << " " << c.count;
  }
}

TEST_F(ElementDeactivationRulesTest, DeliveryServiceHintsMustBeGeneralDeliveryOrNumbered) {
  const KeptCase cases[] = {
      {"GENDEL", 1, Country::kUSA, true},   {"GEN DEL", 2, Country::kUSA, true},
      {"BOX 12", 2, Country::kUSA, true},   {"BOX", 1, Country::kUSA, false},
      {"BOX A", 2, Country::kUSA, false},   {"BOX", 1, Country::kLUX, true},
  };
  for (const auto& c : cases) {
    Prepare(c.text, c.country);
    Set(HS_KEYWORD, D_DS, 0, c.count);
    corrector->correctHints_Deactivate_wrong_DS_hint(0);
    EXPECT_EQ(Active(HS_KEYWORD, D_DS, 0, c.count), c.kept) << c.text;
  }
}

}  // namespace
}  // namespace QV
