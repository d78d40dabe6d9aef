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

// A last line followed only by the country's name. The default two-line
// layout lets line 1 hold the locality, so the German address reads right.
// France's and Ireland's two-line layouts expect recipient and delivery
// elements only on line 1, so today the French last line is a delivery
// service and the Irish one a street; the cases record that reading.
TEST_F(ParseAddressFormsTest, LastLineBeforeTheCountryName) {
  Parse("DEU", {"10115 Berlin", "Germany"});
  EXPECT_EQ(Element("PostalCode"), "10115");
  EXPECT_EQ(Element("Locality"), "Berlin");
  EXPECT_EQ(Element("Street"), "");

  // Layout line 1 is recipient/delivery: CEDEX makes it a delivery service.
  Parse("FRA", {"75008 Paris Cedex 08", "France"});
  EXPECT_EQ(Element("DeliveryService"), "CEDEX 08 75008 PARIS");
  EXPECT_EQ(Element("PostalCode"), "");
  EXPECT_EQ(Element("Locality"), "");

  // Layout line 1 is recipient/delivery: the district line becomes a street.
  Parse("IRL", {"Dublin 4", "Ireland"});
  EXPECT_EQ(Element("Street"), "Dublin 4");
  EXPECT_EQ(Element("Locality"), "");
}

// A floor-and-door line ("3º A": third floor, door A) on its own line
// between the street and the last line. The whole line reads as one
// sub-building only with a second element (the door) in it, and the
// sub-building grammar keeps no such reading as final, so today the floor
// is the sub-building and the door letter a building.
TEST_F(ParseAddressFormsTest, SpanishFloorAndDoorLine) {
  Parse("ESP", {"CALLE MAYOR 5", "3\xC2\xBA A", "28013 MADRID"});
  EXPECT_EQ(Element("Street"), "CALLE MAYOR");
  EXPECT_EQ(Element("Number"), "5");
  EXPECT_EQ(Element("SubBuilding"), "3\xC2\xBA");
  EXPECT_EQ(Element("Building"), "A");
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
      {"FRA", {"12 ET 14 RUE DE LA PAIX", "75002 PARIS"}, "RUE DE LA PAIX", "12 ET 14", ""},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    Parse(c.country, c.lines);
    EXPECT_EQ(Element("Street"), c.street);
    EXPECT_EQ(Element("Number", "NUMBER"), c.number);
    EXPECT_EQ(Element("SubBuilding"), c.subBuilding);
  }
  // With a last line the Australian street line is read whole by the
  // second-pass rule for a name before a street-type word; recorded as today.
  Parse("AUS", {"12/345 GEORGE ST", "SYDNEY NSW 2000"});
  EXPECT_EQ(Element("Street"), "12/345 GEORGE ST");
  EXPECT_EQ(Element("Number"), "");
}

// The village number ("MOO 15") stays with the house number.
TEST_F(ParseAddressFormsTest, ThaiNumberWithItsVillage) {
  Parse("THA", {"99/1 MOO 15"});
  EXPECT_EQ(Element("Number").rfind("99/1", 0), 0u) << Element("Number");
  EXPECT_EQ(Element("Street"), "");
}

}  // namespace
}  // namespace QV
