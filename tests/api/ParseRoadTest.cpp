// Free address lines parsed end to end through the C interface (mode PARSE,
// no databases): the elements the grammars find come back through the
// result getters.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {


class ParseRoadTest : public Testing::ParseLinesFixture {};

TEST_F(ParseRoadTest, GermanLinesGiveNumberPostalCodeLocalityAndCountry) {
  Parse("DEU", {"Berliner Straße 12", "10115 Berlin", "Deutschland"});
  EXPECT_EQ(Element("Number", "NUMBER"), "12");
  EXPECT_EQ(Element("PostalCode"), "10115");
  EXPECT_EQ(Element("Locality"), "Berlin");
  EXPECT_EQ(Element("Country", "ISO3"), "DEU");
  EXPECT_EQ(Element("Residue"), "");
  // The street's texts keep the input's spelling.
  EXPECT_EQ(Element("Street", "NAME"), "Berliner");
  EXPECT_EQ(Element("Street", "POST_DESCRIPTOR"), "Stra\u00DFe");
}

// One free line of each kind, in a British address: the element it gives
// and the text read back.
TEST_F(ParseRoadTest, FreeLinesGiveTheirElements) {
  struct Case {
    std::initializer_list<const char*> lines;
    const char* element;
    const char* text;
  };
  const Case cases[] = {
      {{"PO BOX 123", "London", "United Kingdom"}, "DeliveryService", "PO BOX 123"},
      {{"10 Downing Street", "London"}, "Street", "DOWNING STREET"},
      {{"10 Downing Street", "London"}, "Locality", "LONDON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    Parse("GBR", c.lines);
    EXPECT_EQ(Element(c.element), c.text);
  }
}

// Web and mail names of three labels or more beside an address are residue.
TEST_F(ParseRoadTest, WebAndMailNamesComeBackAsResidue) {
  for (const char* name : {"www.example.com", "info@mail.example.de"}) {
    SCOPED_TRACE(name);
    Parse("DEU", {name, "Hauptstrasse 5", "10115 Berlin"});
    EXPECT_EQ(Element("Residue", "SUPERFLUOUS"), name);
    EXPECT_EQ(Element("Street"), "Hauptstrasse");
    EXPECT_EQ(Element("Locality"), "Berlin");
  }
}

}  // namespace
}  // namespace QV
