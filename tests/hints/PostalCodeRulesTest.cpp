// Postal-code validation and the percentage rule.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using PostalCodeRulesTest = CorrectionRuleTest;

TEST_F(PostalCodeRulesTest, LowPercentageHintsGiveWay) {
  Prepare("A B", Country::kFRA);
  Set(HS_KEYWORD, D_NR, 0, 1, 1000000);
  Set(HS_KEYWORD, D_NR, 0, 2, 850000);
  corrector->correctHints_Low_Percentage(0);
  EXPECT_TRUE(Store().HasMaskCount(D_NR, 0, 1));
  EXPECT_FALSE(Store().HasMaskCount(D_NR, 0, 2));
  // NLD keeps hints within 40 points.
  Prepare("A B", Country::kNLD);
  Set(HS_KEYWORD, D_NR, 0, 1, 1000000);
  Set(HS_KEYWORD, D_NR, 0, 2, 850000);
  corrector->correctHints_Low_Percentage(0);
  EXPECT_TRUE(Store().HasMaskCount(D_NR, 0, 2));
  // A strong number lowers a weak street, unless a number follows it.
  Prepare("A B C", Country::kFRA);
  Set(HS_KEYWORD, D_NR, 0, 1, 1000000);
  Set(HS_KEYWORD, D_ST, 0, 1, 600000);
  Set(HS_KEYWORD, D_ST, 0, 2, 600000);
  Set(HS_KEYWORD, D_NR, 1, 1, 1000000);
  corrector->correctHints_Low_Percentage(0);
  EXPECT_TRUE(Store().HasMaskCount(D_ST, 0, 1));   // the number at 1 follows it
  EXPECT_FALSE(Store().HasMaskCount(D_ST, 0, 2));
  // Everything below 10 %: nothing changes.
  Prepare("A B", Country::kFRA);
  Set(HS_KEYWORD, D_NR, 0, 1, 90000);
  Set(HS_KEYWORD, D_NR, 0, 2, 10000);
  corrector->correctHints_Low_Percentage(0);
  EXPECT_TRUE(Store().HasMaskCount(D_NR, 0, 2));
}

// Brazil: a street that opens with its type word and ends its line keeps
// its reading beside the type word alone, as a street with its number
// after it does; elsewhere, or not ending its line, it gives way.
TEST_F(PostalCodeRulesTest, BrazilianStreetOfItsOwnLineKeepsItsReading) {
  struct Case {
    const char* text;
    std::int32_t country;
    bool kept;
  };
  for (const Case& c : {Case{"AVENIDA PAULISTA, SAO PAULO", Country::kBRA, true},
                        Case{"AVENIDA PAULISTA SAO PAULO", Country::kBRA, false},
                        Case{"AVENIDA PAULISTA, SAO PAULO", Country::kPRT, false}}) {
    SCOPED_TRACE(c.text);
    Prepare(c.text, c.country);
    Set(HS_KEYWORD, D_ST, 0, 1, 1000000);   // the type word alone
    Set(HS_GRAMMAR, D_ST, 0, 2, 600000);    // the street grammar's reading
    corrector->correctHints_Low_Percentage(0);
    EXPECT_TRUE(Active(HS_KEYWORD, D_ST, 0, 1));
    EXPECT_EQ(Active(HS_GRAMMAR, D_ST, 0, 2), c.kept);
  }
  // A reading that does not open with a type word gives way.
  Prepare("BELA PAULISTA, SAO PAULO", Country::kBRA);
  Set(HS_REFERENCE, D_ST, 0, 1, 1000000);
  Set(HS_GRAMMAR, D_ST, 0, 2, 600000);
  corrector->correctHints_Low_Percentage(0);
  EXPECT_FALSE(Active(HS_GRAMMAR, D_ST, 0, 2));
}

// AUT consults the reference data: the known 1010 is validated; the code
// of three characters is out of the 4-5 bounds.
TEST_F(PostalCodeRulesTest, ValidatedCodeRaisesTheFlag) {
  Prepare("1010 WIEN", Country::kAUT);
  Set(HS_KEYWORD, C_PC, 0, 1, 1000000);
  corrector->correctHints_Deactivate_bad_PC();
  EXPECT_TRUE(corrector->IsPostalCodeValidated());
  EXPECT_TRUE(Store().HasMask(C_PC, 0));
  Prepare("101 WIEN", Country::kAUT);
  Set(HS_KEYWORD, C_PC, 0, 1, 1000000);
  corrector->correctHints_Deactivate_bad_PC();
  EXPECT_FALSE(corrector->IsPostalCodeValidated());
  EXPECT_TRUE(Store().HasMask(C_PC, 0));
}

}  // namespace
}  // namespace QV
