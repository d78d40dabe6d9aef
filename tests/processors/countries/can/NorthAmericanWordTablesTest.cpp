// The North-American word tables: sizes, the rows that break a column's rule,
// the accented cells and the shared block under its North-American names.

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "processors/countries/can/NorthAmericanWordTables.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using namespace NorthAmericanWordTables;
using ProcessorTesting::Text;

// Pins the constant word tables to literal expectations: their sizes through two totals, single
// cells through row numbers and named columns, and the province and street-type tables through
// loops that apply one rule to each row and name or count the exceptions. The tests share no state
// and only read the tables. Since cells are addressed by literal row numbers, inserting or
// reordering rows breaks expectations even when the words themselves are unchanged.
TEST(NorthAmericanWordTablesTest, BlocksHoldTheirStrings) {
  EXPECT_EQ(kNorthAmericanStringCount, 485u);
  // The ordinal table counts twice because each row holds two strings, a word and a number.
  const std::size_t shared = 2 * std::size(s_akusOrdinalWords) + 2 * std::size(s_akusNumberWords) +
                             std::size(s_akusStreetWords) + std::size(s_akusBlockWords) +
                             std::size(s_akusBoxRouteDesignators) +
                             std::size(s_akusRuralRouteWords) +
                             std::size(s_akusRuralRoutePhrases) + std::size(s_akusBoxWords) +
                             std::size(s_akusWordEndings) + 16;
  // The shared part has to come to 204, since 204 + 485 = 689. One more ordinal row raises the sum
  // by two, one more street word by one.
  EXPECT_EQ(shared + kNorthAmericanStringCount, 689u);
  // The shared names are the shared arrays, not copies.
  EXPECT_EQ(&s_akusBoxRouteDesignators[0], &kRouteBoxPrefixes[0]);
  EXPECT_STREQ(s_akusOrdinalWords[8].word, "NINETH");
  EXPECT_STREQ(s_akusOrdinalWords[8].number, "9TH");
}

TEST(NorthAmericanWordTablesTest, ProvinceRowsAsStored) {
  // The accent has to be one character: Q, U, É, B, E, C make 6, with É at index 2. An accent held
  // as two separately read bytes would give 7.
  const UniString quebec = Text(s_akusCanadianProvinces[7][kProvinceFrench]);
  EXPECT_EQ(quebec.GetCharLength(), 6u);
  EXPECT_EQ(quebec.CodePointAt(2), 0xC9u);
  // The literal is split because a hex escape swallows all hex digits that follow, and B, E and C
  // are hex digits.
  EXPECT_TRUE(quebec.EqualsAscii("QU\xC9" "BEC"));
  EXPECT_STREQ(s_akusCanadianProvinces[7][kProvinceEnglish], "QUEBEC");
  EXPECT_STREQ(s_akusCanadianProvinces[9][kProvincePattern],
               "NEW BRUNSWICK|NOUVEAU BRUNSWICK^N~B");
  EXPECT_STREQ(s_akusCanadianProvinces[2][kProvinceFrenchKey],
               "__NEWFOUNDLAND|LABRADOR^NFLD|LAB^__");
  EXPECT_STREQ(s_akusCanadianProvinces[0][kProvinceFrenchKey], "__ILE DU PRINCE EDOUARD^^__");
  EXPECT_STREQ(s_akusCanadianProvinces[11][kProvinceSecondForm], "YUKON TERRITORY");

  // Column 6 is empty exactly for MB, SK, ON, AB, QC, NB, NU; column 1 holds the
  // code where the French name does not differ.
  for (const auto& row : s_akusCanadianProvinces) {
    // The view makes the comparisons below compare characters; on plain pointers == would compare
    // addresses.
    const std::string_view code = row[kProvinceCode];
    const bool noKey = code == "MB" || code == "SK" || code == "ON" || code == "AB" ||
                       code == "QC" || code == "NB" || code == "NU";
    // Comparing two truth values checks both directions: a listed code with a key fails, and so
    // does an unlisted code without one.
    EXPECT_EQ(std::strlen(row[kProvinceFrenchKey]) == 0, noKey) << code;
    const bool sameFrench = code == "MB" || code == "SK" || code == "ON" || code == "AB" ||
                            code == "NU";
    // QC and NB lack a key but are not listed here, because they do have a French name of their
    // own.
    EXPECT_EQ(code == row[kProvinceFrench], sameFrench) << code;
    // Every pattern but New Brunswick's closes its last section.
    const std::string_view pattern = row[kProvincePattern];
    // New Brunswick's pattern ends in "^N~B", so its last character is B. Calling back() requires
    // a pattern that is not empty.
    EXPECT_EQ(pattern.back() == '^', code != "NB") << code;
  }
}

TEST(NorthAmericanWordTablesTest, UnitAndStreetTypeCells) {
  EXPECT_STREQ(s_akusCanadianUnitWords[5], "UNIT\xC9");
  EXPECT_EQ(Text(s_akusCanadianUnitWords[5]).CodePointAt(4), 0xC9u);
  EXPECT_STREQ(s_akusCanadianUnitWords[6], "UNITE");
  EXPECT_STREQ(s_akusCanadianUnitWords[58], "UPPR");

  // Rows outside the listed exceptions follow "FULL^ABBR^" with columns 1 and 2 equal.
  int exceptions = 0;
  for (const auto& row : s_akusCanadianStreetTypes) {
    // For example, "CENTRE" with "CTR" gives "CENTRE^CTR^".
    const std::string rule = std::string(row[kStreetTypeFull]) + "^" +
                             row[kStreetTypeAbbreviation] + "^";
    // A row that breaks both conditions still counts once.
    if (rule != row[kStreetTypePattern] ||
        std::strcmp(row[kStreetTypeAbbreviation], row[kStreetTypeSecondShort]) != 0) {
      ++exceptions;
    }
  }
  // Only the number of exceptions is checked, so one row repaired and another broken would still
  // give 7.
  EXPECT_EQ(exceptions, 7);
  EXPECT_STREQ(s_akusCanadianStreetTypes[48][kStreetTypeSecondShort], "RUE");
  EXPECT_STREQ(s_akusCanadianStreetTypes[5][kStreetTypePattern], "CENTRE^CTR^");
  EXPECT_STREQ(s_akusCanadianStreetTypes[55][kStreetTypeAbbreviation], "VILLGE");
}

TEST(NorthAmericanWordTablesTest, CompassAndDeliveryRows) {
  EXPECT_STREQ(s_akusCompassWords[4][kCompassWord], "SOUTH EAST");
  EXPECT_STREQ(s_akusCompassWords[4][kCompassJoined], "SOUTHEAST");
  EXPECT_STREQ(s_akusCompassWords[4][kCompassAbbreviation], "SE");
  EXPECT_STREQ(s_akusCompassWords[4][kCompassPattern], "SOUTH EAST|SOUTH~EAST^S~E^");
  EXPECT_STREQ(s_akusCompassWords[0][kCompassPattern], "NORTH^N|?NTH|?NRTH^");
  // O stands for the French "ouest", which is why the north-west pattern below accepts N~O beside
  // N~W.
  EXPECT_STREQ(s_akusBilingualCompassWords[3][kBilingualCompassFrenchAbbreviation], "O");
  EXPECT_STREQ(s_akusBilingualCompassWords[7][kBilingualCompassPattern],
               "NORTH WEST|NORD OUEST^N~W|N~O^");
  // The three general-delivery rows share one pattern.
  EXPECT_STREQ(s_akusDeliveryInstallations[3][kDeliveryPattern],
               s_akusDeliveryInstallations[5][kDeliveryPattern]);
  EXPECT_STREQ(s_akusDeliveryInstallations[4][kDeliveryShortForm], "PR");
  EXPECT_STREQ(s_akusDeliveryInstallations[5][kDeliveryFirstForm], "MR");
  EXPECT_STREQ(s_akusDeliveryInstallations[0][kDeliveryShortForm], "CP");
  EXPECT_STREQ(s_akusStationWords[0][2], "STATION^STN|SUCC^");
}

}  // namespace
}  // namespace QV
