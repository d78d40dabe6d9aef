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


class ParseContactAndBoxTest : public Testing::ParseLinesFixture {};

TEST_F(ParseContactAndBoxTest, BritishContactAndPostcode) {
  Parse("GBR", {"JOHN SMITH", "10 Downing Street", "London", "SW1A 2AA"});
  EXPECT_EQ(Element("Contact", "FIRST_NAME"), "JOHN");
  EXPECT_EQ(Element("Contact", "LAST_NAME"), "SMITH");
  EXPECT_EQ(Element("PostalCode"), "SW1A 2AA");
}

TEST_F(ParseContactAndBoxTest, CanadianPostBoxAndPostalCode) {
  Parse("CAN", {"BOX 123", "OTTAWA ON K1A 0B1"});
  EXPECT_EQ(Element("DeliveryService", "DESCRIPTOR"), "BOX");
  EXPECT_EQ(Element("DeliveryService", "NUMBER"), "123");
  EXPECT_EQ(Element("PostalCode"), "K1A 0B1");
}

TEST_F(ParseContactAndBoxTest, NewZealandRuralDelivery) {
  Parse("NZL", {"R D 2", "Wellington"});
  EXPECT_EQ(Element("DeliveryService", "DESCRIPTOR"), "R D");
  EXPECT_EQ(Element("DeliveryService", "NUMBER"), "2");
}

}  // namespace
}  // namespace QV
