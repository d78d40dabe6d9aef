// A Canadian civic line with a unit after the street, parsed end to end
// through the C interface (mode PARSE, no databases): the street, its
// directional, the unit and the house number come back apart.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

class CanadianUnitStreetParseTest : public Testing::ParseLinesFixture {};

TEST_F(CanadianUnitStreetParseTest, StreetDirectionalAndUnit) {
  Parse("CAN", {"12 MAIN ST W APT 5"});
  EXPECT_EQ(Element("Street", "NAME"), "MAIN");
  EXPECT_EQ(Element("Street", "POST_DESCRIPTOR"), "ST");
  EXPECT_EQ(Element("Street", "POST_DIRECTIONAL"), "W");
  EXPECT_EQ(Element("Number", "NUMBER"), "12");
  EXPECT_EQ(Element("SubBuilding"), "APT 5");
}

}  // namespace
}  // namespace QV
