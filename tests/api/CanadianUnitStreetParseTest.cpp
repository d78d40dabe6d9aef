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

// A street type before the name and a directional after it, with or
// without the house number: the directional is the post-directional, not the
// name's last word; after a particle it stays in the name.
TEST_F(CanadianUnitStreetParseTest, LeadingTypeAndTrailingDirectional) {
  const struct {
    const char *line, *preDescriptor, *name, *postDirectional, *number;
  } cases[] = {
      {"Rue Sainte-Catherine O", "RUE", "SAINTE-CATHERINE", "O", ""},
      {"950 Rue Sainte-Catherine O", "RUE", "SAINTE-CATHERINE", "O", "950"},
      {"RUE PRINCIPALE E", "RUE", "PRINCIPALE", "E", ""},
      {"Avenue Royale", "AVENUE", "ROYALE", "", ""},
      {"Rue du Nord", "RUE", "DU NORD", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Parse("CAN", {c.line, "Montréal QC"});
    EXPECT_EQ(Element("Street", "PRE_DESCRIPTOR"), c.preDescriptor);
    EXPECT_EQ(Element("Street", "NAME"), c.name);
    EXPECT_EQ(Element("Street", "POST_DIRECTIONAL"), c.postDirectional);
    EXPECT_EQ(Element("Number", "NUMBER"), c.number);
  }
}

}  // namespace
}  // namespace QV
