// Setting rules on tagged inputs whose own hints are switched off, with the
// hints a case needs set by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using SettingRulesTest = CorrectionRuleTest;

// A one-token number at 0 and a postal code at 3: the street runs from 1
// through the code and one token beyond, never past the end.
TEST_F(SettingRulesTest, StreetBetweenNumberAndLastLine) {
  const struct {
    const char* text;
    std::int32_t street;
  } cases[] = {{"A B C D E F G H", 4}, {"A B C D E", 4}, {"A B C D", 3}};
  for (const auto& c : cases) {
    Prepare(c.text);
    Set(HS_KEYWORD, D_NR, 0, 1);
    Set(HS_KEYWORD, C_PC, 3, 1);
    corrector->correctHints_Set_ST_between_NR_and_PC_PV_or_LO(0);
    EXPECT_TRUE(Corrected(D_ST, 1, c.street)) << c.text;
    EXPECT_EQ(Corrections(), 1u) << c.text;
  }
}

// A first line of words alone before a line that opens with a house number
// and its street is a house name: one sub-building hint over the line.
TEST_F(SettingRulesTest, HouseNameBeforeTheNumberedStreet) {
  struct Case {
    const char* text;
    std::int32_t number;  // position of the house number, the street after it
    std::int32_t name;    // tokens of the house name; 0: no hint
  };
  for (const Case& c : {Case{"ROSE COTTAGE, 12 HIGH STREET, MANCHESTER M1 1AE", 2, 2},
                        Case{"THE OLD RECTORY, 16 ROYAL CRESCENT, BATH", 3, 3},
                        Case{"FLAT 3, 12 HIGH STREET, MANCHESTER", 2, 0},   // digits: no name
                        Case{"ROSE COTTAGE 12 HIGH STREET, MANCHESTER", 2, 0},  // one line
                        Case{"12 MARKET COURT, HIGH STREET, MANCHESTER", 0, 0}}) {
    Prepare(c.text, Country::kGBR);
    Set(HS_GRAMMAR, D_NR, c.number, 1);
    Set(HS_GRAMMAR, D_ST, c.number + 1, 2);
    corrector->SetHouseNameBeforeNumberedStreet();
    if (c.name == 0) {
      EXPECT_EQ(Corrections(), 0u) << c.text;
    } else {
      EXPECT_TRUE(Corrected(D_SBLDG, 0, c.name)) << c.text;
      EXPECT_EQ(Corrections(), 1u) << c.text;
    }
  }
  // The line after the name must open with the number and its street.
  Prepare("ROSE COTTAGE, HIGH STREET, MANCHESTER", Country::kGBR);
  Set(HS_GRAMMAR, D_ST, 2, 2);
  corrector->SetHouseNameBeforeNumberedStreet();
  EXPECT_EQ(Corrections(), 0u);
  // A first line that is a place of the file is the town written first.
  for (const ElementHintMask place : {C_LO1, C_PV1}) {
    Prepare("GREATER MANCHESTER, 12 HIGH STREET, M1 1AE", Country::kGBR);
    Set(HS_REFERENCE, place, 0, 2);
    Set(HS_GRAMMAR, D_NR, 2, 1);
    Set(HS_GRAMMAR, D_ST, 3, 2);
    corrector->SetHouseNameBeforeNumberedStreet();
    EXPECT_EQ(Corrections(), 0u) << place;
  }
}

TEST_F(SettingRulesTest, LocalityAfterThePostalCode) {
  Prepare("10115 BERLIN MITTE");
  Set(HS_KEYWORD, C_PC, 0, 1);
  corrector->correctHints_Set_LO_wenn_missing_and_no_hints(0);
  EXPECT_TRUE(Corrected(C_LO1, 1, 2));
  Prepare("10115 BERLIN MITTE");
  Set(HS_KEYWORD, C_PC, 0, 1);
  Set(HS_KEYWORD, D_ST, 2, 1);
  corrector->correctHints_Set_LO_wenn_missing_and_no_hints(0);
  EXPECT_EQ(Corrections(), 0u);
  Prepare("BERLIN 10115");  // the code is the last token
  Set(HS_KEYWORD, C_PC, 1, 1);
  corrector->correctHints_Set_LO_wenn_missing_and_no_hints(1);
  EXPECT_EQ(Corrections(), 0u);
}

TEST_F(SettingRulesTest, StreetsToEachLaterLocalityAtHalfPercent) {
  Prepare("5 A B C D");
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_KEYWORD, C_LO1, 2, 1);
  Set(HS_KEYWORD, C_LO1, 4, 1);
  corrector->correctHints_Set_ST_between_NR_and_LO(0);
  EXPECT_TRUE(Corrected(D_ST, 1, 1));
  EXPECT_TRUE(Corrected(D_ST, 1, 3));
  EXPECT_EQ(Corrections(), 2u);
  EXPECT_EQ(Store().GetList(1)[Store().GetList(1).Count() - 1].GetPercent(), 500000);
}

TEST_F(SettingRulesTest, StreetUpToTheFirstNumber) {
  Prepare("A B C D E F 7");
  Set(HS_KEYWORD, D_ST, 2, 3);
  Set(HS_KEYWORD, D_NR, 5, 1);
  corrector->correctHints_Set_ST_wenn_missing_and_have_NT(2);
  EXPECT_EQ(Corrections(), 0u);
  Prepare("A B C D E F 7");
  Set(HS_KEYWORD, D_NR, 5, 1);
  corrector->correctHints_Set_ST_wenn_missing_and_have_NT(2);
  EXPECT_TRUE(Corrected(D_ST, 2, 3));
}

TEST_F(SettingRulesTest, OrdinalNumberWithItsSuffix) {
  const struct {
    const char* text;
    bool applies;
  } cases[] = {{"42ND MAIN X", true}, {"42ST MAIN X", false}, {"11ST MAIN X", true},
               {"42TH MAIN X", true}, {"42 ND MAIN X", false}};
  for (const auto& c : cases) {
    Prepare(c.text);
    Set(HS_KEYWORD, D_NR, 0, 1);
    Set(HS_KEYWORD, D_ST, 2, 1);
    corrector->correctHints_Ordinal_Number(0);
    EXPECT_EQ(Corrected(D_ST, 0, 3), c.applies) << c.text;
    EXPECT_EQ(Store().HasDeactivated(D_NR, 0) && !Store().HasMask(D_NR, 0), c.applies) << c.text;
  }
}

// In Canada a house number that ends in a street's ordinal ("52 2ND" of
// 52 2ND AVE) is switched off with the ordinal's own number readings; a
// number before the ordinal stays. Elsewhere the longer number stays.
TEST_F(SettingRulesTest, CanadianHouseNumberNeverEndsInAnOrdinal) {
  const struct {
    std::int32_t country;
    bool longNumberStays;
  } cases[] = {{Country::kCAN, false}, {Country::kGBR, true}};
  for (const auto& c : cases) {
    Prepare("52 2ND AVE X", c.country);
    Set(HS_KEYWORD, D_NR, 0, 3);
    Set(HS_KEYWORD, D_NR, 0, 1);
    Set(HS_GRAMMAR, D_NR, 1, 1);
    Set(HS_KEYWORD, D_ST, 3, 1);
    corrector->correctHints_Ordinal_Number(1);
    EXPECT_EQ(Active(HS_KEYWORD, D_NR, 0, 3), c.longNumberStays) << c.country;
    EXPECT_TRUE(Active(HS_KEYWORD, D_NR, 0, 1)) << c.country;
    EXPECT_TRUE(Corrected(D_ST, 1, 3)) << c.country;
  }
}

TEST_F(SettingRulesTest, StreetOnTheSecondTokenOfTwo) {
  Prepare("A B");
  Set(HS_KEYWORD, D_NR, 0, 1);
  corrector->correctHints_Set_ST_wenn_NR_pressent_LEN2(0);
  EXPECT_TRUE(Store().Has(HS_CORRECTION, D_ST, 1, 1));
  Prepare("A B C");
  Set(HS_KEYWORD, D_NR, 0, 1);
  corrector->correctHints_Set_ST_wenn_NR_pressent_LEN2(0);
  EXPECT_EQ(Corrections(), 0u);
  Set(HS_KEYWORD, D_NR, 1, 1);
  corrector->correctHints_Set_ST_wenn_NR_pressent_LEN3(1);  // a flag set: nothing
  EXPECT_EQ(Corrections(), 0u);
  corrector->correctHints_Set_ST_wenn_NR_pressent_LEN3(0);
  EXPECT_TRUE(Store().Has(HS_CORRECTION, D_ST, 2, 1));
}

// A Brazilian date with its day in digits inside a line ("25 DE MARCO")
// names a street: the day loses its house-number and postal-code readings
// and the month its town's, so that no rule cuts the day off the street
// that holds the date; where no street holds it, it becomes one. Not a day,
// not a month, a delimiter inside or another country: nothing changes.
TEST_F(SettingRulesTest, BrazilianDateInDigitsIsAStreetsName) {
  const struct {
    const char* text;
    std::int32_t country;
    std::int32_t day;     // the day's position
    bool typed;           // a street type word before the day, read with it
    bool date;            // read as a date
  } cases[] = {
      {"16 DE NOVEMBRO 700, CURITIBA - PR", Country::kBRA, 0, false, true},
      {"RUA 25 DE MARCO 100, SAO PAULO - SP", Country::kBRA, 1, true, true},
      {"RUA 25 DE MAR\xC7O 100, SAO PAULO - SP", Country::kBRA, 1, true, true},
      {"AV 7 DE SETEMBRO 100, SALVADOR - BA", Country::kBRA, 1, true, true},
      {"RUA 32 DE MARCO 100, SAO PAULO - SP", Country::kBRA, 1, true, false},
      {"RUA 25 DE FUNDOS 100, SAO PAULO - SP", Country::kBRA, 1, true, false},
      {"RUA 25, DE MARCO 100, SAO PAULO - SP", Country::kBRA, 1, true, false},
      {"16 DE NOVEMBRO 700, CURITIBA - PR", Country::kPRT, 0, false, false},
  };
  for (const auto& c : cases) {
    Prepare(c.text, c.country);
    const std::int32_t d = c.day;
    if (c.typed) Set(HS_GRAMMAR, D_ST, 0, 4, 600000);
    Set(HS_GRAMMAR, D_NR, d, 1, 900000);
    Set(HS_KEYWORD, C_PC, d, 1, 400000);
    Set(HS_REFERENCE, C_LO1, d + 2, 1);
    Set(HS_GRAMMAR, D_NR, d + 3, 1, 900000);
    for (std::int32_t p = 0; p <= d + 3; ++p) corrector->ReadBrazilianDateAsStreetName(p);
    EXPECT_EQ(Active(HS_GRAMMAR, D_NR, d, 1), !c.date) << c.text << " " << c.country;
    EXPECT_EQ(Active(HS_KEYWORD, C_PC, d, 1), !c.date) << c.text;
    EXPECT_EQ(Active(HS_REFERENCE, C_LO1, d + 2, 1), !c.date) << c.text;
    EXPECT_TRUE(Active(HS_GRAMMAR, D_NR, d + 3, 1)) << c.text;
    EXPECT_EQ(Corrected(D_ST, d, 3), c.date && !c.typed) << c.text;
    EXPECT_EQ(Corrections(), c.date && !c.typed ? 1u : 0u) << c.text;
    // The street with its type keeps the date through the rule that
    // switches off a street over a house number.
    if (c.typed) {
      corrector->correctHints_Deactivate_CAL_left_to_NR(static_cast<std::uint64_t>(d));
      EXPECT_EQ(Active(HS_GRAMMAR, D_ST, 0, 4), c.date) << c.text;
    }
  }
}

// A Brazilian number sign ("Nº", "N°") with the digits after it, with or
// without a blank, is one house number: the sign alone read as the number
// and the digits read as a postal code give way. Without the sign's second
// character, with a delimiter inside or in another country nothing changes.
TEST_F(SettingRulesTest, BrazilianNumberSignAndItsDigitsAreOneNumber) {
  const struct {
    const char* text;
    std::int32_t country;
    bool whole;
  } cases[] = {
      {"AVENIDA PAULISTA N\xBA 1000, SAO PAULO - SP", Country::kBRA, true},
      {"AVENIDA PAULISTA N\xB0" "1000, SAO PAULO - SP", Country::kBRA, true},
      {"AVENIDA PAULISTA N 1000, SAO PAULO - SP", Country::kBRA, false},
      {"AVENIDA PAULISTA N\xBA, 1000, SAO PAULO - SP", Country::kBRA, false},
      {"AVENIDA PAULISTA N\xBA CASA, SAO PAULO - SP", Country::kBRA, false},
      {"AVENIDA PAULISTA N\xBA 1000, SAO PAULO - SP", Country::kPRT, false},
  };
  for (const auto& c : cases) {
    Prepare(c.text, c.country);
    // The sign at 2, what follows it at 3 or 4.
    const std::int32_t digits = std::string(c.text).find("N 1000") != std::string::npos ? 3 : 4;
    Set(HS_KEYWORD, D_NR, 2, 2);
    Set(HS_KEYWORD, C_PC, digits, 1, 800000);
    Set(HS_GRAMMAR, D_NR, digits, 1, 900000);
    for (std::int32_t p = 0; p <= digits; ++p) corrector->ReadBrazilianNumberSignWithNumber(p);
    EXPECT_EQ(Corrected(D_NR, 2, 3), c.whole) << c.text << " " << c.country;
    EXPECT_EQ(Corrections(), c.whole ? 1u : 0u) << c.text;
    EXPECT_EQ(Active(HS_KEYWORD, D_NR, 2, 2), !c.whole) << c.text;
    EXPECT_EQ(Active(HS_KEYWORD, C_PC, digits, 1), !c.whole) << c.text;
    EXPECT_EQ(Active(HS_GRAMMAR, D_NR, digits, 1), !c.whole) << c.text;
  }
}

// A complement word behind a dash after a Brazilian house number: the
// sub-building over the number and the dash gives way to the complement's
// own words. Without the dash, with a delimiter or in another country
// nothing changes.
TEST_F(SettingRulesTest, BrazilianComplementAfterADashIsItsOwnSubBuilding) {
  const struct {
    const char* text;
    std::int32_t country;
    std::int32_t words;  // of the complement; 0: no correction
  } cases[] = {
      {"RUA AUGUSTA, 500 - APTO 12, SAO PAULO - SP", Country::kBRA, 2},
      {"RUA AUGUSTA, 500 - SALA 3, SAO PAULO - SP", Country::kBRA, 2},
      {"RUA AUGUSTA, 500 - FUNDOS, SAO PAULO - SP", Country::kBRA, 1},
      {"RUA AUGUSTA 500 - APTO 12, SAO PAULO - SP", Country::kBRA, 2},
      {"RUA AUGUSTA, 500 -, APTO 12, SAO PAULO - SP", Country::kBRA, 0},
      {"RUA AUGUSTA, 500 APTO 12, SAO PAULO - SP", Country::kBRA, 0},
      {"RUA AUGUSTA, 500 - CENTRO, SAO PAULO - SP", Country::kBRA, 0},
      {"RUA AUGUSTA, 500, APTO 12, SAO PAULO - SP", Country::kBRA, 0},
      {"RUA AUGUSTA, 500 - APTO 12, SAO PAULO - SP", Country::kPRT, 0},
  };
  for (const auto& c : cases) {
    Prepare(c.text, c.country);
    Set(HS_GRAMMAR, D_SBLDG, 2, 2);
    for (std::int32_t p = 0; p < 4; ++p) corrector->ReadBrazilianComplementAfterDash(p);
    EXPECT_EQ(Corrected(D_SBLDG, 3, c.words), c.words != 0) << c.text << " " << c.country;
    EXPECT_EQ(Corrections(), c.words != 0 ? 1u : 0u) << c.text;
    EXPECT_EQ(Active(HS_GRAMMAR, D_SBLDG, 2, 2), c.words == 0) << c.text;
  }
}

// A French date that ends the line of a street opened by its type word
// ("5 AVENUE DU 8 MAI 1945, LYON") names the street: the day loses its
// house-number reading and the year its postal-code reading (1945 was read
// as the postal code), and the street takes the whole line. Not a day, not a
// month, a delimiter inside, a date that does not end the line, a line
// without its type word or another country: nothing changes.
TEST_F(SettingRulesTest, FrenchDateEndingAStreetLineIsTheStreetsName) {
  const struct {
    const char* text;
    std::int32_t country;
    std::int32_t type;  // the type word's position
    std::int32_t day;   // the day's position
    std::int32_t year;  // the position of a year or another word after the month
    std::int32_t end;   // past the date's last word; 0: no date read
  } cases[] = {
      {"5 AVENUE DU 8 MAI 1945, LYON", Country::kFRA, 1, 3, 5, 6},
      {"AVENUE DU 8 MAI 1945, LYON", Country::kFRA, 0, 2, 4, 5},
      {"RUE DU 11 NOVEMBRE, DIJOM", Country::kFRA, 0, 2, 4, 4},
      {"PLACE DU 1ER MAI, DIJOM", Country::kFRA, 0, 2, 5, 5},
      {"RUE DU 32 NOVEMBRE, DIJOM", Country::kFRA, 0, 2, 4, 0},
      {"RUE DU 11 ECOLES, DIJOM", Country::kFRA, 0, 2, 4, 0},
      {"RUE DU 11, NOVEMBRE 1918, DIJOM", Country::kFRA, 0, 2, 4, 0},
      {"RUE DU 11 NOVEMBRE 1918 DIJOM", Country::kFRA, 0, 2, 4, 0},
      {"DU 11 NOVEMBRE 1918, DIJOM", Country::kFRA, 0, 1, 3, 0},
      {"AVENUE DU 8 MAI 1945, LYON", Country::kBEL, 0, 2, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Prepare(c.text, c.country);
    if (c.type != c.day - 1) Set(HS_KEYWORD, D_ST, c.type, 1);
    Set(HS_GRAMMAR, D_NR, c.day, 1, 900000);
    Set(HS_KEYWORD, C_PC, c.year, 1, 800000);
    for (std::uint64_t p = 0; p < count; ++p) corrector->ReadFrenchDateAsStreetName(p);
    const bool date = c.end != 0;
    EXPECT_EQ(Active(HS_GRAMMAR, D_NR, c.day, 1), !date);
    // The year loses its postal-code reading; the commune after the date
    // keeps its own.
    EXPECT_EQ(Active(HS_KEYWORD, C_PC, c.year, 1), !date || c.end <= c.year);
    EXPECT_EQ(Corrections(), date ? 1u : 0u);
    if (date) {
      EXPECT_TRUE(Corrected(D_ST, c.type, c.end - c.type));
    }
  }
}

}  // namespace
}  // namespace QV
