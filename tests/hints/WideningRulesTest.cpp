// Widening and completing rules on tagged inputs whose own hints are switched
// off, with the hints a case needs set by hand.

#include <gtest/gtest.h>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using WideningRulesTest = CorrectionRuleTest;

TEST_F(WideningRulesTest, LocalityToTheEndUnlessALastLineElementFollows) {
  Prepare("A B C D");
  Set(HS_KEYWORD, C_LO1, 1, 1);
  corrector->correctHints_Expand_LO_to_the_right(1);
  EXPECT_TRUE(Corrected(C_LO1, 1, 3));
  Prepare("A B C D");
  Set(HS_KEYWORD, C_LO1, 1, 1);
  Set(HS_KEYWORD, C_PV1, 3, 1);
  corrector->correctHints_Expand_LO_to_the_right(1);
  EXPECT_EQ(Corrections(), 0u);
  // At the last position the hint itself comes back as a correction.
  Prepare("A B C D");
  Set(HS_KEYWORD, C_LO1, 3, 1);
  corrector->correctHints_Expand_LO_to_the_right(3);
  EXPECT_TRUE(Corrected(C_LO1, 3, 1));
}

TEST_F(WideningRulesTest, LocalityNeverTakesTheLinesAfterIt) {
  // "15 RUE DE LA REPUBLIQUE, LYON": RUE is also a commune; widened to the
  // end it read the street's line and the commune's as one locality.
  Prepare("15 RUE DE LA REPUBLIQUE, LYON");
  ASSERT_EQ(count, 6u);
  Set(HS_REFERENCE, C_LO1, 1, 1);
  corrector->correctHints_Expand_LO_to_the_right(1);
  EXPECT_EQ(Corrections(), 0u);
  // The locality of the last line still takes the words after it.
  Prepare("15 RUE DE LA REPUBLIQUE, SAINT MARTIN D HERES");
  Set(HS_REFERENCE, C_LO1, 5, 1);
  corrector->correctHints_Expand_LO_to_the_right(5);
  EXPECT_TRUE(Corrected(C_LO1, 5, 4));
}

TEST_F(WideningRulesTest, LocalityBackToThePostalCodeNeverToPositionZero) {
  Prepare("A B C D E");
  Set(HS_KEYWORD, C_PC, 1, 1);
  Set(HS_KEYWORD, C_LO1, 3, 1);
  corrector->correctHints_Expand_LO_to_the_left(3);
  EXPECT_TRUE(Corrected(C_LO1, 2, 2));
  for (const std::uint64_t p : {1u, 3u}) {
    Prepare("A B C D E");
    Set(HS_KEYWORD, C_PC, 0, 1);
    Set(HS_KEYWORD, C_LO1, static_cast<std::int32_t>(p), 1);
    corrector->correctHints_Expand_LO_to_the_left(p);
    EXPECT_EQ(Corrections(), 0u) << p;
  }
}

TEST_F(WideningRulesTest, StreetUpToTheLastLine) {
  Prepare("A B C D E");
  Set(HS_KEYWORD, D_ST, 1, 1);
  Set(HS_KEYWORD, C_PC, 4, 1);
  corrector->correctHints_Expand_ST_to_PC_or_LO(0);
  EXPECT_TRUE(Corrected(D_ST, 1, 3));
  // Called at a position holding a street: nothing at all.
  Prepare("A B C D E");
  Set(HS_KEYWORD, D_ST, 1, 1);
  Set(HS_KEYWORD, D_ST, 2, 1);
  Set(HS_KEYWORD, C_PC, 4, 1);
  corrector->correctHints_Expand_ST_to_PC_or_LO(1);
  EXPECT_EQ(Corrections(), 0u);
  // A street at 0 is never widened; a locality reaching into the span stops
  // the rule.
  Prepare("A B C D E");
  Set(HS_KEYWORD, D_ST, 0, 1);
  Set(HS_KEYWORD, C_PC, 4, 1);
  corrector->correctHints_Expand_ST_to_PC_or_LO(2);
  EXPECT_EQ(Corrections(), 0u);
  Prepare("A B C D E");
  Set(HS_KEYWORD, C_LO1, 0, 2);
  Set(HS_KEYWORD, D_ST, 1, 1);
  Set(HS_KEYWORD, C_PC, 4, 1);
  corrector->correctHints_Expand_ST_to_PC_or_LO(0);
  EXPECT_EQ(Corrections(), 0u);
}

TEST_F(WideningRulesTest, StreetOfItsOwnLineTakesAWordThatAlsoNamesACommune) {
  // Positions: 0 the number, 1 the type word, 2-3 the name, 4 the postal
  // code after the delimiter, 5 the commune.
  struct Case {
    const char* text;
    std::int32_t commune;  // the street word that also names a commune
    std::int32_t length;
  };
  for (const Case& c : {Case{"10 RUE DE PAIX, 75002 PARIS", 1, 1},
                        Case{"20 BOULEVARD SAINT MICHEL, 75005 PARIS", 2, 2},
                        Case{"5 RUE DU MOULIN, 93000 BOBIGNY", 3, 1}}) {
    Prepare(c.text, Country::kFRA);
    ASSERT_EQ(count, 6u) << c.text;
    Set(HS_KEYWORD, D_ST, 1, 1);
    Set(HS_REFERENCE, C_LO1, c.commune, c.length);
    Set(HS_KEYWORD, C_PC, 4, 1);
    Set(HS_REFERENCE, C_LO1, 5, 1);
    // As the pass runs it: at every position.
    for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
    EXPECT_TRUE(Corrected(D_ST, 1, 3)) << c.text;
  }
  // Without a delimiter the postal code ends the street's line all the
  // same: a French last line opens with it.
  Prepare("10 RUE DE PAIX 75002 PARIS", Country::kFRA);
  Set(HS_KEYWORD, D_ST, 1, 1);
  Set(HS_REFERENCE, C_LO1, 1, 1);
  Set(HS_KEYWORD, C_PC, 4, 1);
  for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
  EXPECT_TRUE(Corrected(D_ST, 1, 3));
  // The commune word stops the street where neither a delimiter nor the
  // postal code ends the street's line there, and where the street's first
  // word is no type word.
  Prepare("10 RUE DE PAIX PARIS", Country::kFRA);
  Set(HS_KEYWORD, D_ST, 1, 1);
  Set(HS_REFERENCE, C_LO1, 1, 1);
  Set(HS_REFERENCE, C_LO1, 4, 1);
  for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
  EXPECT_EQ(Corrections(), 0u);
  Prepare("10 RUE DE PAIX, 75002 PARIS", Country::kFRA);
  Set(HS_REFERENCE, D_ST, 1, 1);
  Set(HS_REFERENCE, C_LO1, 1, 1);
  Set(HS_KEYWORD, C_PC, 4, 1);
  for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
  EXPECT_EQ(Corrections(), 0u);
}

// A French street line followed by a commune no hint reaches ("DIJOM"
// misspelt): the street starting with its type word takes the words up to
// its delimiter, which leaves the last line to the commune. So does the
// street line opening the text without a house number ("RUE SAINTE
// CATHERINE, BORDAUX"): left at its type word, the commune after the
// delimiter was read as the street and RUE as the commune.
TEST_F(WideningRulesTest, FrenchStreetLineBeforeAnUnreadCommuneEndsAtItsDelimiter) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::int32_t source;  // of the street hint at its type word
    std::int32_t street;  // the type word's position
    bool widened;         // over the type word and the two words after it
  };
  for (const Case& c :
       {Case{"1 RUE DES ECOLES, DIJOM", Country::kFRA, HS_KEYWORD, 1, true},
        Case{"1 RUE DES ECOLES, SAINT MALLO", Country::kFRA, HS_KEYWORD, 1, true},
        Case{"RUE SAINTE CATHERINE, BORDAUX", Country::kFRA, HS_KEYWORD, 0, true},
        Case{"RUE DES ECOLES, DIJOM", Country::kFRA, HS_KEYWORD, 0, true},
        // No delimiter ends the street's line.
        Case{"1 RUE DES ECOLES DIJOM", Country::kFRA, HS_KEYWORD, 1, false},
        Case{"RUE SAINTE CATHERINE BORDAUX", Country::kFRA, HS_KEYWORD, 0, false},
        // The street's first word is no type word.
        Case{"1 RUE DES ECOLES, DIJOM", Country::kFRA, HS_REFERENCE, 1, false},
        // Elsewhere the rule keeps to a postal code or locality, and a street
        // at the text's start is never widened.
        Case{"1 RUE DES ECOLES, DIJOM", Country::kESP, HS_KEYWORD, 1, false},
        Case{"RUE SAINTE CATHERINE, BORDAUX", Country::kESP, HS_KEYWORD, 0, false}}) {
    Prepare(c.text, c.country);
    Set(c.source, D_ST, c.street, 1);
    Set(HS_REFERENCE, C_LO1, c.street, 1);  // RUE also names a commune
    for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
    EXPECT_EQ(Corrected(D_ST, c.street, 3), c.widened) << c.text << " " << c.country;
    if (!c.widened) {
      EXPECT_EQ(Corrections(), 0u) << c.text << " " << c.country;
    }
  }
  // The commune's own line is never part of the street.
  Prepare("DIJOM, 1 RUE DES ECOLES", Country::kFRA);
  Set(HS_KEYWORD, D_ST, 2, 1);
  for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
  EXPECT_EQ(Corrections(), 0u);
  // Before a commune the hints reach, the street line at the text's start
  // takes its whole line too ("RUE NATIONALE, LILLE": left at RUE, NATIONALE
  // was read as a province); a street at the start that is no whole line of
  // its own stays at its type word.
  Prepare("RUE SAINTE CATHERINE, BORDEAUX", Country::kFRA);
  Set(HS_KEYWORD, D_ST, 0, 1);
  Set(HS_REFERENCE, C_LO1, 3, 1);
  for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
  EXPECT_TRUE(Corrected(D_ST, 0, 3));
  EXPECT_EQ(Corrections(), 1u);
  Prepare("RUE SAINTE CATHERINE BORDEAUX", Country::kFRA);
  Set(HS_KEYWORD, D_ST, 0, 1);
  Set(HS_REFERENCE, C_LO1, 3, 1);
  for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
  EXPECT_EQ(Corrections(), 0u);
}

// A French street line opening the text before the postal code of the last
// line takes its whole line though it starts at position 0, with or without
// a delimiter before the code: left at its type word, its other words were
// read as a commune ("SAINTE CATHERINE") beside the one after the code.
// Elsewhere the street at position 0 stays as it is.
TEST_F(WideningRulesTest, FrenchStreetLineOpeningTheTextBeforeThePostalCode) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::int32_t words;  // the street line's words, the postal code after them
    bool widened;
  };
  for (const Case& c : {Case{"RUE SAINTE CATHERINE, 33000 BORDEAUX", Country::kFRA, 3, true},
                        Case{"RUE NATIONALE, 59000 LILLE", Country::kFRA, 2, true},
                        Case{"RUE SAINTE CATHERINE 33000 BORDEAUX", Country::kFRA, 3, true},
                        Case{"RUE SAINTE CATHERINE, 33000 BORDEAUX", Country::kESP, 3, false}}) {
    Prepare(c.text, c.country);
    Set(HS_KEYWORD, D_ST, 0, 1);
    Set(HS_REFERENCE, C_LO1, 1, c.words - 1);  // a commune inside the street's line
    Set(HS_REFERENCE, C_PC, c.words, 1);
    Set(HS_REFERENCE, C_LO1, c.words + 1, 1);
    for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
    EXPECT_EQ(Corrected(D_ST, 0, c.words), c.widened) << c.text << " " << c.country;
    EXPECT_EQ(Active(HS_REFERENCE, C_LO1, 1, c.words - 1), !c.widened || c.country != Country::kFRA)
        << c.text;
    EXPECT_TRUE(Active(HS_REFERENCE, C_LO1, c.words + 1, 1)) << c.text;
  }
}

// A misspelt commune whose shortened word names another commune (TOUL of
// "TOULOUZE") had that locality reading switched off, no postal code before
// it; a filler is refused where a reading of its kind was switched off, so
// the commune after the widened street line gets its locality reading from
// the rule. A commune no hint reaches at all is left to the filler.
TEST_F(WideningRulesTest, FrenchCommuneAfterAWidenedStreetLineIsTheLocality) {
  struct Case {
    const char* text;
    std::int32_t street;   // the type word's position
    std::int32_t commune;  // the commune's position, the last
    bool switchedOff;      // a locality reading there was switched off
  };
  for (const Case& c : {Case{"PLACE DU CAPITOLE, TOULOUZE", 0, 3, true},
                        Case{"5 RUE DES LILAS, ANTONYY", 1, 4, true},
                        Case{"RUE SAINTE CATHERINE, BORDAUX", 0, 3, false}}) {
    Prepare(c.text, Country::kFRA);
    ASSERT_EQ(count, static_cast<std::uint64_t>(c.commune) + 1) << c.text;
    Set(HS_KEYWORD, D_ST, c.street, 1);
    if (c.switchedOff) {
      const std::int64_t i = Store().SetHint(HS_CORRECTION, C_LO1, c.commune, 1, 950000);
      ASSERT_GE(i, 0);
      Store().GetList(static_cast<std::uint64_t>(c.commune))[static_cast<std::uint64_t>(i)].Deactivate();
    }
    for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
    EXPECT_TRUE(Corrected(D_ST, c.street, 3)) << c.text;
    EXPECT_EQ(Corrected(C_LO1, c.commune, 1), c.switchedOff) << c.text;
  }
  // A line after the commune's: the commune is not the rest of the text.
  Prepare("PLACE DU CAPITOLE, TOULOUZE, CEDEX", Country::kFRA);
  Set(HS_KEYWORD, D_ST, 0, 1);
  const std::int64_t i = Store().SetHint(HS_CORRECTION, C_LO1, 3, 1, 950000);
  ASSERT_GE(i, 0);
  Store().GetList(3)[static_cast<std::uint64_t>(i)].Deactivate();
  for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
  EXPECT_FALSE(Corrected(C_LO1, 3, 1));
  EXPECT_FALSE(Corrected(C_LO1, 3, 2));
}

// In France a commune word after the type word of a street that takes its
// whole line is the street's: its locality hint goes off ("SAINT HONORE" of
// RUE SAINT HONORE, PARIS, which read as a second locality); the type word's
// own commune hint (RUE) and the commune after the delimiter stay.
TEST_F(WideningRulesTest, FrenchCommuneWordInsideAStreetLineIsTheStreets) {
  for (const std::int32_t country : {Country::kFRA, Country::kESP}) {
    Prepare("5 RUE SAINT HONORE, PARIS", country);
    ASSERT_EQ(count, 5u);
    Set(HS_KEYWORD, D_ST, 1, 1);
    Set(HS_REFERENCE, C_LO1, 1, 1);
    Set(HS_REFERENCE, C_LO1, 2, 2);
    Set(HS_REFERENCE, C_LO1, 4, 1);
    for (std::uint64_t p = 0; p < count; ++p) corrector->correctHints_Expand_ST_to_PC_or_LO(p);
    EXPECT_TRUE(Corrected(D_ST, 1, 3)) << country;
    EXPECT_EQ(Active(HS_REFERENCE, C_LO1, 2, 2), country != Country::kFRA) << country;
    EXPECT_TRUE(Active(HS_REFERENCE, C_LO1, 1, 1)) << country;
    EXPECT_TRUE(Active(HS_REFERENCE, C_LO1, 4, 1)) << country;
  }
}

TEST_F(WideningRulesTest, StreetUpToTheFirstShortNumberOrCode) {
  Prepare("A 12345 B 1234 C");
  Set(HS_KEYWORD, D_ST, 0, 1);
  Set(HS_KEYWORD, D_NR, 1, 1);  // five characters: passed over
  Set(HS_KEYWORD, C_PC, 3, 1);
  corrector->correctHints_Expand_ST_to_NR(0);
  EXPECT_TRUE(Corrected(D_ST, 0, 3));
  EXPECT_EQ(Corrections(), 1u);
}

TEST_F(WideningRulesTest, StreetBeforeALoneNumberAndWhenOnlyNumbersWereFound) {
  Prepare("A B 5");
  Set(HS_KEYWORD, D_NR, 2, 1);
  corrector->correctHints_add_ST_if_NR_is_on_the_right(2);
  EXPECT_TRUE(Corrected(D_ST, 0, 2));
  Prepare("A B 5");
  Set(HS_KEYWORD, D_SBLDG, 0, 1);
  Set(HS_KEYWORD, D_NR, 2, 1);
  corrector->correctHints_add_ST_if_NR_is_on_the_right(2);
  EXPECT_EQ(Corrections(), 0u);

  Prepare("5 A B");
  Set(HS_KEYWORD, D_NR, 0, 1);
  corrector->correctHints_NR_plus_ST();
  EXPECT_TRUE(Corrected(D_ST, 1, 1));
  EXPECT_EQ(Store().GetList(1)[Store().GetList(1).Count() - 1].GetPercent(), 500000);
  Prepare("5 6");  // every token a number: nothing
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_KEYWORD, D_NR, 1, 1);
  corrector->correctHints_NR_plus_ST();
  EXPECT_EQ(Corrections(), 0u);
  Prepare("5 A B");
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_GRAMMAR, D_ST, 2, 1);
  corrector->correctHints_NR_plus_ST();
  EXPECT_EQ(Corrections(), 0u);
}

TEST_F(WideningRulesTest, ProvinceBetweenLocalityAndPostalCode) {
  Prepare("BERLIN BB 10115");
  Set(HS_KEYWORD, C_LO1, 0, 1);
  Set(HS_KEYWORD, C_PC, 2, 1);
  corrector->correctHints_add_PV_between_LO_PC(1);
  EXPECT_TRUE(Corrected(C_PV1, 1, 1));
  Prepare("BERLIN 12 10115");  // digits only: no province
  Set(HS_KEYWORD, C_LO1, 0, 1);
  Set(HS_KEYWORD, C_PC, 2, 1);
  corrector->correctHints_add_PV_between_LO_PC(1);
  EXPECT_EQ(Corrections(), 0u);
}

class WideningWordRulesTest : public CorrectionRuleTest {
 protected:
  void SetUp() override {
    Testing::HintReference r = Reference();
    r.streetWords = {{"MAINSTREET", "MAIN STREET\xA4S1"}};
    r.localityWords = {{"BERLIN", "BERLIN\xA4L1"}};
    Open(r);
  }
};

// A keyword number, then words up to a street keyword that together are a
// known street; a number read from the reference does not start it.
TEST_F(WideningWordRulesTest, NumberThenKnownStreetWords) {
  Prepare("12 MAIN STREET");
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_KEYWORD, D_ST, 2, 1);
  corrector->correctHints_Expand_STnum_to_STdesc(0);
  EXPECT_TRUE(Corrected(D_ST, 1, 2));
  Prepare("12 MAIN STREET");
  Set(HS_REFERENCE, D_NR, 0, 1);
  Set(HS_KEYWORD, D_ST, 2, 1);
  corrector->correctHints_Expand_STnum_to_STdesc(0);
  EXPECT_EQ(Corrections(), 0u);
  // The number before p: the span starts at p.
  Prepare("12 MAIN STREET");
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_KEYWORD, D_ST, 2, 1);
  corrector->correctHints_Expand_STnum_to_STdesc(1);
  EXPECT_TRUE(Corrected(D_ST, 1, 2));
}

TEST_F(WideningWordRulesTest, WordsFoundByShorteningTheToken) {
  Prepare("BERLINXY 10115");
  corrector->correctHints_add_missing_hints_over_truncation(0);
  EXPECT_TRUE(Corrected(C_LO1, 0, 1));
  // An active hint at p: nothing.
  Prepare("BERLINXY 10115");
  Set(HS_GRAMMAR, D_ST, 0, 1);
  corrector->correctHints_add_missing_hints_over_truncation(0);
  EXPECT_EQ(Corrections(), 0u);
}

TEST_F(WideningWordRulesTest, HintOverAnEmptyPositionAfterIt) {
  Prepare("MAIN STREET X");
  Set(HS_REFERENCE, D_ST, 0, 1);
  HintList& next = Store().GetList(1);
  while (next.Count() > 0) next.RemoveAt(0);
  corrector->correctHints_Expand_if_empty(1);
  EXPECT_TRUE(Corrected(D_ST, 0, 2));
  // A position holding any record, switched off or a marker: nothing.
  Prepare("MAIN STREET X");
  Set(HS_REFERENCE, D_ST, 0, 1);
  Set(HS_GRAMMAR, D_NR, 1, 1);
  Store().GetList(1)[Store().GetList(1).Count() - 1].Deactivate();
  corrector->correctHints_Expand_if_empty(1);
  EXPECT_EQ(Corrections(), 0u);
}

}  // namespace
}  // namespace QV
