// Whole addresses whose last line, unit or house-number form depends on the
// lines around it, parsed end to end through the C interface (mode PARSE, no
// databases): a last line followed only by the country's name, a Spanish
// floor-and-door unit on its own line, and house numbers joined with a unit
// or a second number on the street's line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

class ParseAddressFormsTest : public Testing::ParseLinesFixture {
 protected:
  uint32_t Items(const char* name) {
    uint32_t count = 0;
    QV_GetResultAddressElementItemCount(ao, 1, name, &count);
    return count;
  }
};

TEST_F(ParseAddressFormsTest, FrenchLastLineBeforeTheCountryName) {
  Parse("FRA", {"75008 Paris Cedex 08", "France"});
  EXPECT_EQ(Element("PostalCode"), "75008");
  EXPECT_EQ(Element("Locality", "NAME"), "PARIS");
  EXPECT_EQ(Element("Locality", "SORTING_CODE"), "CEDEX 08");
  EXPECT_EQ(Items("DeliveryService"), 0u);
}

TEST_F(ParseAddressFormsTest, IrishDistrictBeforeTheCountryName) {
  Parse("IRL", {"Dublin 4", "Ireland"});
  EXPECT_EQ(Element("Locality", "NAME"), "Dublin");
  EXPECT_EQ(Element("Locality", "SORTING_CODE"), "4");
  EXPECT_EQ(Items("Street"), 0u);
}

TEST_F(ParseAddressFormsTest, SpanishFloorAndDoorBesideTheStreet) {
  Parse("ESP", {"CALLE MAYOR 5", "3\xC2\xBA A", "28013 MADRID"});
  EXPECT_EQ(Element("Street", "COMPLETE"), "CALLE MAYOR");
  EXPECT_EQ(Element("Number", "NUMBER"), "5");
  EXPECT_EQ(Items("Building"), 0u);
  EXPECT_EQ(Element("PostalCode"), "28013");
}

struct NumberCase {
  const char* country;
  const char* line;
  const char* number;
  const char* subBuilding;
};

TEST_F(ParseAddressFormsTest, HouseNumberForms) {
  const NumberCase cases[] = {
      {"CAN", "12-345 MAIN ST", "345", "12"},
      {"AUS", "12/345 GEORGE ST", "345", "12"},
      {"FRA", "12 ET 14 RUE DE LA PAIX", "12 ET 14", ""},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.line);
    Parse(c.country, {c.line});
    EXPECT_EQ(Element("Number", "NUMBER"), c.number);
    EXPECT_EQ(Element("SubBuilding"), c.subBuilding);
  }
}

TEST_F(ParseAddressFormsTest, ThaiNumberWithItsVillage) {
  Parse("THA", {"99/1 MOO 15"});
  EXPECT_EQ(Element("Number").rfind("99/1", 0), 0u) << Element("Number");
}

}  // namespace
}  // namespace QV
