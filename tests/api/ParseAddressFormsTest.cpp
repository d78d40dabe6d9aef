// Address forms parsed end to end through the C interface (mode PARSE, no
// databases): a last line followed only by the country's name, a Spanish
// floor-and-door line, and house numbers joined with a unit number, a second
// house number or a village number on the street's line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

class ParseAddressFormsTest : public Testing::ParseLinesFixture {};

struct LastLineCase {
  const char* country;
  std::vector<const char*> lines;
  const char* postalCode;
  const char* name;
  const char* sortingCode;
};

// A last line followed only by the country's name is read as the last line
// in every country, also where the layout of a two-line address puts only
// recipient and delivery elements on line 1 (France, Ireland): the locality
// grammar splits the name from its office or district.
TEST_F(ParseAddressFormsTest, LastLineBeforeTheCountryName) {
  const LastLineCase cases[] = {
      {"DEU", {"10115 Berlin", "Germany"}, "10115", "Berlin", ""},
      {"FRA", {"75008 Paris Cedex 08", "France"}, "75008", "PARIS", "CEDEX 08"},
      {"IRL", {"Dublin 4", "Ireland"}, "", "Dublin", "4"},
  };
  for (const LastLineCase& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    Parse(c.country, c.lines);
    EXPECT_EQ(Element("PostalCode"), c.postalCode);
    EXPECT_EQ(Element("Locality", "NAME"), c.name);
    EXPECT_EQ(Element("Locality", "SORTING_CODE"), c.sortingCode);
    EXPECT_EQ(Items("Street"), 0u);
    EXPECT_EQ(Items("DeliveryService"), 0u);
  }
}

// A German last line with the town's district after the town: the town is
// the locality and stays on the formatted locality line, the district is
// the dependent locality (which that line does not write). Before, the
// whole of "Berlin Mitte" came out as the dependent locality and the
// formatted line held only the postal code.
TEST_F(ParseAddressFormsTest, GermanTownAndDistrictOnTheLastLine) {
  const struct {
    std::vector<const char*> lines;
    const char* postalCode;
    const char* town;
    const char* district;
    const char* lastLine;
  } cases[] = {
      {{"10115 Berlin Mitte"}, "10115", "Berlin", "Mitte", "10115 Berlin"},
      {{"Hauptstr. 5", "10115 Berlin Mitte"}, "10115", "Berlin", "Mitte", "10115 Berlin"},
      {{"80331 M\xC3\xBCnchen Altstadt"}, "80331", "M\xC3\xBCnchen", "Altstadt",
       "80331 M\xC3\xBCnchen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    Parse("DEU", c.lines);
    EXPECT_EQ(Element("PostalCode"), c.postalCode);
    ASSERT_EQ(Items("Locality"), 2u);
    EXPECT_EQ(Item("Locality", 1), c.town);
    EXPECT_EQ(Item("Locality", 2), c.district);
    EXPECT_EQ(Items("Residue"), 0u);
    uint32_t count = 0;
    ASSERT_EQ(QV_GetResultAddressLineCount(ao, 1, "FormattedAddressLine", &count), 0);
    ASSERT_EQ(count, c.lines.size());
    char last[512] = {};
    ASSERT_EQ(QV_GetResultAddressLine(ao, 1, "FormattedAddressLine", count, last, sizeof last), 0);
    EXPECT_STREQ(last, c.lastLine);
  }
}

// A floor-and-door line ("3º A": third floor, door A) on its own line
// between the street and the last line is one sub-building unit: the floor
// and the door come back as its two values, and no building is made.
TEST_F(ParseAddressFormsTest, SpanishFloorAndDoorLine) {
  Parse("ESP", {"CALLE MAYOR 5", "3\xC2\xBA A", "28013 MADRID"});
  EXPECT_EQ(Element("Street"), "CALLE MAYOR");
  EXPECT_EQ(Element("Number"), "5");
  ASSERT_EQ(Items("SubBuilding"), 2u);
  EXPECT_EQ(Item("SubBuilding", 1), "3\xC2\xBA");
  EXPECT_EQ(Item("SubBuilding", 2), "A");
  EXPECT_EQ(Items("Building"), 0u);
  EXPECT_EQ(Element("PostalCode"), "28013");
}

struct NumberCase {
  const char* country;
  std::vector<const char*> lines;
  const char* street;
  const char* number;
  const char* subBuilding;
};

// A unit number before the house number ("12-345", "12/345") becomes the
// sub-building; two numbers joined by "ET" are one house number.
TEST_F(ParseAddressFormsTest, HouseNumberForms) {
  const NumberCase cases[] = {
      {"CAN", {"12-345 MAIN ST"}, "MAIN ST", "345", "12"},
      {"CAN", {"12-345 MAIN ST", "OTTAWA ON K1A 0B1"}, "MAIN ST", "345", "12"},
      {"AUS", {"12/345 GEORGE ST"}, "GEORGE ST", "345", "12"},
      {"AUS", {"12/345 GEORGE ST", "SYDNEY NSW 2000"}, "GEORGE ST", "345", "12"},
      {"FRA", {"12 ET 14 RUE DE LA PAIX", "75002 PARIS"}, "RUE DE LA PAIX", "12 ET 14", ""},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    Parse(c.country, c.lines);
    EXPECT_EQ(Element("Street"), c.street);
    EXPECT_EQ(Element("Number", "NUMBER"), c.number);
    EXPECT_EQ(Element("SubBuilding"), c.subBuilding);
  }
}

// A saint's name begins a street, not a contact's salutation.
TEST_F(ParseAddressFormsTest, SaintNamesAreStreets) {
  const NumberCase cases[] = {
      {"ARG", {"SAN MART\xC3\x8DN 850", "X5000IBQ C\xC3\x93RDOBA"}, "SAN MART\xC3\x8DN", "850", ""},
      {"ITA", {"SAINT JEAN 2"}, "SAINT JEAN", "2", ""},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    Parse(c.country, c.lines);
    EXPECT_EQ(Element("Street"), c.street);
    EXPECT_EQ(Element("Number", "NUMBER"), c.number);
    EXPECT_EQ(Element("Contact"), "");
  }
}

// The village number ("MOO 15") stays with the house number.
TEST_F(ParseAddressFormsTest, ThaiNumberWithItsVillage) {
  Parse("THA", {"99/1 MOO 15"});
  EXPECT_EQ(Element("Number").rfind("99/1", 0), 0u) << Element("Number");
  EXPECT_EQ(Element("Street"), "");
}

}  // namespace
}  // namespace QV
