// Street lines of several countries parsed end to end through the C
// interface (mode PARSE, no databases): the street rules' parts come back
// through the result getters as the builds write them.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {


class StreetRuleParseTest : public Testing::ParseLinesFixture {};

// A Brazilian block and its number: the whole line is the street's name (the
// result's casing is the formatter's).
TEST_F(StreetRuleParseTest, BrazilianBlockLine) {
  Parse("BRA", {"Quadra 5"});
  EXPECT_EQ(Element("Street", "NAME"), "QUADRA 5");
  EXPECT_EQ(Element("Number", "NUMBER"), "");
}

// A German street type glued to the name: name and post-descriptor apart,
// the house number linked to the street.
TEST_F(StreetRuleParseTest, GermanGluedStreetType) {
  Parse("DEU", {"Hauptstra\u00DFe 5"});
  EXPECT_EQ(Element("Street", "NAME"), "Haupt");
  EXPECT_EQ(Element("Street", "POST_DESCRIPTOR"), "Stra\u00DFe");
  EXPECT_EQ(Element("Number", "NUMBER"), "5");
}

// A Costa Rican direction description before the reference place (a line
// of its own, above the locality).
TEST_F(StreetRuleParseTest, CostaRicanDirections) {
  Parse("CRI", {"100 N 50 E Iglesia", "San Jose"});
  EXPECT_EQ(Element("Street", "PRE_DIRECTIONAL"), "100 N 50 E");
  EXPECT_EQ(Element("Street", "NAME"), "Iglesia");
}

}  // namespace
}  // namespace QV
