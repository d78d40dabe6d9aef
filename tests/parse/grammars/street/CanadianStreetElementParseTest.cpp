// Canadian Street elements parsed end to end through the C interface (mode
// PARSE, default country CAN, no databases): the whole street list of CAN
// chooses among its rules, so a trailing number after the street goes to
// the reading the first accepting rule gives it. Rural roads named by a
// class and a number, or numbered by their type, keep the number as their
// name; a street with a name of its own keeps it as its unit.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

class CanadianStreetElementParseTest : public Testing::ParseLinesFixture {
 protected:
  void ParseStreet(const char* street) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"PARSE\"/><Input Encoding=\"UTF-8\" "
        "DefaultCountryISO3=\"CAN\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Testing::Extended(ao);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, street), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Sherwood Park"), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Province", 1, nullptr, "AB"), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Testing::Extended(ao);
  }
};

TEST_F(CanadianStreetElementParseTest, TrailingNumberAfterTheStreet) {
  struct Case {
    const char* input;
    const char* street;
    const char* number;
    const char* subBuilding;  // the delivery service is empty in every case
  };
  const Case cases[] = {
      {"52022 Range Road 232", "RANGE ROAD 232", "52022", ""},
      {"52022 Rge Rd 232", "RGE RD 232", "52022", ""},
      {"4 Township Road 530", "TOWNSHIP ROAD 530", "4", ""},
      {"2100 County Road 12", "COUNTY ROAD 12", "2100", ""},
      {"23 Sideroad 10", "SIDEROAD 10", "23", ""},
      {"12 Concession 5", "CONCESSION 5", "12", ""},
      {"3500 Rang 5", "RANG 5", "3500", ""},
      {"1200 Hwy 2", "HWY 2", "1200", ""},
      {"2007 Kathy Street 570", "KATHY STREET", "2007", "570"},
      {"100 Queen St W", "QUEEN ST W", "100", ""},
  };
  for (const Case& c : cases) {
    ParseStreet(c.input);
    EXPECT_EQ(Element("Street"), c.street) << c.input;
    EXPECT_EQ(Element("Number"), c.number) << c.input;
    EXPECT_EQ(Element("SubBuilding"), c.subBuilding) << c.input;
    EXPECT_EQ(Element("DeliveryService"), "") << c.input;
  }
}

}  // namespace
}  // namespace QV
