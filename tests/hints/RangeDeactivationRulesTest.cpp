// Range deactivation rules on hints set by hand.

#include <gtest/gtest.h>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using RangeDeactivationRulesTest = CorrectionRuleTest;

TEST_F(RangeDeactivationRulesTest, PostalCodeRangeWaitsForAValidatedCode) {
  Prepare("A B C D");
  Set(HS_KEYWORD, C_PC, 1, 1);
  Set(HS_KEYWORD, C_LO1, 1, 1);
  corrector->correctHints_Deactivate_ALL_wenn_in_PC_range(1);
  EXPECT_TRUE(Active(HS_KEYWORD, C_LO1, 1, 1));  // flag 0: nothing
  corrector->SetPostalCodeValidated(1);
  corrector->correctHints_Deactivate_ALL_wenn_in_PC_range(1);
  EXPECT_FALSE(Active(HS_KEYWORD, C_LO1, 1, 1));
  EXPECT_TRUE(Active(HS_KEYWORD, C_PC, 1, 1));
  // A street right after the code, or a certain code reaching past p:
  // nothing, outside ARG.
  for (const auto& [country, off] : {std::pair{Country::kDEU, false}, {Country::kARG, true}}) {
    Prepare("A B C D", country);
    corrector->SetPostalCodeValidated(1);
    Set(HS_KEYWORD, C_PC, 1, 1);
    Set(HS_KEYWORD, C_LO1, 1, 1);
    Set(HS_KEYWORD, D_ST, 2, 2);
    corrector->correctHints_Deactivate_ALL_wenn_in_PC_range(1);
    EXPECT_EQ(!Active(HS_KEYWORD, C_LO1, 1, 1), off) << country;
  }
  Prepare("A B C D");
  corrector->SetPostalCodeValidated(1);
  Set(HS_KEYWORD, C_PC, 1, 2);
  Set(HS_KEYWORD, C_LO1, 1, 1);
  corrector->correctHints_Deactivate_ALL_wenn_in_PC_range(1);
  EXPECT_TRUE(Active(HS_KEYWORD, C_LO1, 1, 1));
}

// Inside a certain two-token code: a locality on its second token and one
// ending inside it go; one spanning past both ends stays.
TEST_F(RangeDeactivationRulesTest, CertainPostalCodeClearsItsSpan) {
  Prepare("A B C D E");
  Set(HS_KEYWORD, C_PC, 2, 2);
  Set(HS_KEYWORD, C_LO1, 3, 1);
  Set(HS_KEYWORD, C_LO1, 1, 2);
  Set(HS_KEYWORD, C_LO1, 1, 4);
  corrector->correctHints_Deactivate_ALL_wenn_in_PC_range_2nd(2);
  EXPECT_FALSE(Active(HS_KEYWORD, C_LO1, 3, 1));
  EXPECT_FALSE(Active(HS_KEYWORD, C_LO1, 1, 2));
  EXPECT_TRUE(Active(HS_KEYWORD, C_LO1, 1, 4));
}

TEST_F(RangeDeactivationRulesTest, SubHintsOfACertainLocality) {
  Prepare("A B C");
  Set(HS_KEYWORD, C_LO1, 0, 2);
  Set(HS_REFERENCE, C_LO1, 0, 2);           // a second 100 % one of the span
  Set(HS_GRAMMAR, C_LO1, 1, 1, 700000);
  Set(HS_GRAMMAR, C_LO1, 0, 1, 700000);
  Set(HS_GRAMMAR, C_LO1, 2, 1, 700000);
  corrector->correctHints_Deactivate_sub_hints(0);
  EXPECT_TRUE(Active(HS_REFERENCE, C_LO1, 0, 2));
  EXPECT_TRUE(Active(HS_KEYWORD, C_LO1, 0, 2));
  EXPECT_FALSE(Active(HS_GRAMMAR, C_LO1, 0, 1));
  EXPECT_FALSE(Active(HS_GRAMMAR, C_LO1, 1, 1));
  EXPECT_TRUE(Active(HS_GRAMMAR, C_LO1, 2, 1));  // outside the span
}

TEST_F(RangeDeactivationRulesTest, LastLineLeftOfAHouseNumber) {
  Prepare("A B C D");
  Set(HS_KEYWORD, D_ST, 0, 2);   // ends before the number: stays
  Set(HS_KEYWORD, D_ST, 1, 2);   // covers it: goes
  Set(HS_KEYWORD, C_LO1, 0, 1);
  Set(HS_KEYWORD, D_NR, 2, 1);
  corrector->correctHints_Deactivate_CAL_left_to_NR(2);
  EXPECT_TRUE(Active(HS_KEYWORD, D_ST, 0, 2));
  EXPECT_FALSE(Active(HS_KEYWORD, D_ST, 1, 2));
  EXPECT_FALSE(Active(HS_KEYWORD, C_LO1, 0, 1));
  // Right of a number at position 0: nothing.
  Prepare("A B C");
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_KEYWORD, D_ST, 1, 1);
  corrector->correctHints_Deactivate_DAL_right_to_NR(0);
  EXPECT_TRUE(Active(HS_KEYWORD, D_ST, 1, 1));
  Prepare("A B C");
  Set(HS_KEYWORD, D_NR, 1, 1);
  Set(HS_KEYWORD, D_ST, 2, 1);
  corrector->correctHints_Deactivate_DAL_right_to_NR(1);
  EXPECT_FALSE(Active(HS_KEYWORD, D_ST, 2, 1));
}

// Right of a house number the street hints go; a sub-building's go too,
// except in Brazil, where the flat is written after the number.
TEST_F(RangeDeactivationRulesTest, SubBuildingRightOfTheNumberStaysInBrazil) {
  for (const auto& [country, kept] : {std::pair{Country::kBRA, true}, {Country::kMEX, false}}) {
    Prepare("RUA AUGUSTA 500 APTO 12", country);
    Set(HS_KEYWORD, D_NR, 2, 1);
    Set(HS_KEYWORD, D_SBLDG, 3, 2);
    Set(HS_KEYWORD, D_ST, 3, 1);
    corrector->correctHints_Deactivate_DAL_right_to_NR(2);
    EXPECT_EQ(Active(HS_KEYWORD, D_SBLDG, 3, 2), kept) << country;
    EXPECT_FALSE(Active(HS_KEYWORD, D_ST, 3, 1)) << country;
  }
}

// A Brazilian highway up to its kilometre holds its numbers: a number
// inside it does not switch the highway's street off, and the kilometre's
// words lose their postal-code and town readings, the town after it keeps
// its own. A street without the kilometre stays a street left of a number.
TEST_F(RangeDeactivationRulesTest, HighwayUpToItsKilometreHoldsItsNumbers) {
  Prepare("ROD BR-116 KM 445, REGISTRO - SP", Country::kBRA);
  Set(HS_GRAMMAR, D_ST, 0, 5);
  Set(HS_KEYWORD, D_NR, 2, 1);
  Set(HS_KEYWORD, D_NR, 4, 1);
  Set(HS_KEYWORD, C_LO1, 3, 1);
  Set(HS_KEYWORD, C_PC, 4, 1);
  Set(HS_REFERENCE, C_LO1, 5, 1);
  corrector->correctHints_Deactivate_CAL_left_to_NR(4);
  EXPECT_TRUE(Active(HS_GRAMMAR, D_ST, 0, 5));
  corrector->DeactivateInsideKilometreHighway(0);
  EXPECT_FALSE(Active(HS_KEYWORD, C_LO1, 3, 1));
  EXPECT_FALSE(Active(HS_KEYWORD, C_PC, 4, 1));
  EXPECT_TRUE(Active(HS_KEYWORD, D_NR, 4, 1));
  EXPECT_TRUE(Active(HS_REFERENCE, C_LO1, 5, 1));

  Prepare("ROD BR-116 445, REGISTRO - SP", Country::kBRA);
  Set(HS_GRAMMAR, D_ST, 0, 4);
  Set(HS_KEYWORD, D_NR, 3, 1);
  Set(HS_KEYWORD, C_PC, 3, 1);
  corrector->DeactivateInsideKilometreHighway(0);
  EXPECT_TRUE(Active(HS_KEYWORD, C_PC, 3, 1));
  corrector->correctHints_Deactivate_CAL_left_to_NR(3);
  EXPECT_FALSE(Active(HS_GRAMMAR, D_ST, 0, 4));
}

// "S/N" read whole as the house number: its letters lose their other
// readings (a street word, a number of one letter), the whole number's
// readings and the hints outside it stay. A number of one word, or one not
// read with certainty, leaves the hints alone.
TEST_F(RangeDeactivationRulesTest, WordsOfAWholeNumberHoldNoOtherReading) {
  Prepare("RUA CHILE S N SALVADOR", Country::kBRA);
  Set(HS_KEYWORD, D_ST, 0, 2);
  Set(HS_KEYWORD, D_NR, 2, 2);
  Set(HS_GRAMMAR, D_NR, 2, 2);
  Set(HS_KEYWORD, D_ST, 2, 1);
  Set(HS_KEYWORD, D_ST, 3, 1);
  Set(HS_KEYWORD, D_NR, 3, 1);
  Set(HS_REFERENCE, C_LO1, 4, 1);
  corrector->DeactivateInsideWholeNumber(2);
  EXPECT_TRUE(Active(HS_KEYWORD, D_NR, 2, 2));
  EXPECT_TRUE(Active(HS_GRAMMAR, D_NR, 2, 2));
  EXPECT_FALSE(Active(HS_KEYWORD, D_ST, 2, 1));
  EXPECT_FALSE(Active(HS_KEYWORD, D_ST, 3, 1));
  EXPECT_FALSE(Active(HS_KEYWORD, D_NR, 3, 1));
  EXPECT_TRUE(Active(HS_KEYWORD, D_ST, 0, 2));
  EXPECT_TRUE(Active(HS_REFERENCE, C_LO1, 4, 1));

  for (const auto& [count, percent] : {std::pair{1, 1000000}, {2, 900000}}) {
    Prepare("RUA CHILE S N SALVADOR", Country::kBRA);
    Set(HS_KEYWORD, D_NR, 2, count, percent);
    Set(HS_KEYWORD, D_ST, 2, 1);
    Set(HS_KEYWORD, D_ST, 3, 1);
    corrector->DeactivateInsideWholeNumber(2);
    EXPECT_TRUE(Active(HS_KEYWORD, D_ST, 2, 1)) << count << " " << percent;
    EXPECT_TRUE(Active(HS_KEYWORD, D_ST, 3, 1)) << count << " " << percent;
  }
}

TEST_F(RangeDeactivationRulesTest, GoodLocalityNeedsTheWholeSequence) {
  Prepare("A B C D E");
  Set(HS_KEYWORD, C_LO1, 0, 1);
  Set(HS_KEYWORD, D_ST, 1, 1);
  Set(HS_KEYWORD, D_NR, 2, 1);
  Set(HS_KEYWORD, C_PC, 3, 1);
  Set(HS_KEYWORD, C_LO1, 4, 1);
  corrector->correctHints_Deavtivate_ALL_wenn_good_LO(2);
  EXPECT_TRUE(Active(HS_KEYWORD, C_LO1, 0, 1));
  corrector->correctHints_Deavtivate_ALL_wenn_good_LO(4);
  EXPECT_FALSE(Active(HS_KEYWORD, C_LO1, 0, 1));
  EXPECT_TRUE(Active(HS_KEYWORD, C_LO1, 4, 1));
}

}  // namespace
}  // namespace QV
