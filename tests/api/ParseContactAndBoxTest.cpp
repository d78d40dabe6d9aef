// Address lines with a contact, a post box or a rural delivery and a
// postal code, parsed end to end through the C interface (mode PARSE, no
// databases): the elements the contact, delivery-service and postal-code
// grammars find come back through the result getters.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::EngineFixture;
using Testing::Extended;

class ParseContactAndBoxTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  void Parse(const char* country, std::initializer_list<const char*> lines) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"PARSE\"/><Input "
                                        "Encoding=\"UTF-8\" ForceCountryISO3=\"") +
                            country + "\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    uint32_t i = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    uint32_t count = 0;
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    ASSERT_GE(count, 1u);
  }
  std::string Element(const char* name, const char* type = nullptr) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, type, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(ParseContactAndBoxTest, BritishContactAndPostcode) {
  Parse("GBR", {"JOHN SMITH", "10 Downing Street", "London", "SW1A 2AA"});
  EXPECT_EQ(Element("Contact", "FIRST_NAME"), "JOHN");
  EXPECT_EQ(Element("Contact", "LAST_NAME"), "SMITH");
  EXPECT_EQ(Element("PostalCode"), "SW1A 2AA");
}

TEST_F(ParseContactAndBoxTest, CanadianPostalCode) {
  Parse("CAN", {"BOX 123", "OTTAWA ON K1A 0B1"});
  EXPECT_EQ(Element("PostalCode"), "K1A 0B1");
}

TEST_F(ParseContactAndBoxTest, NewZealandRuralDelivery) {
  Parse("NZL", {"R D 2", "Wellington"});
  EXPECT_EQ(Element("DeliveryService", "DESCRIPTOR"), "R D");
  EXPECT_EQ(Element("DeliveryService", "NUMBER"), "2");
}

}  // namespace
}  // namespace QV
