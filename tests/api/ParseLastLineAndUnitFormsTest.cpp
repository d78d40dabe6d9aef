// Country forms of last lines, house numbers and building units parsed end
// to end through the C interface (mode PARSE, no databases): a French last
// line with its delivery marker word, an Irish postal district, a French
// number sign written with its letter and a Mexican block-and-lot
// designation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

class ParseLastLineAndUnitFormsTest : public Testing::ParseLinesFixture {};

struct Lines {
  const char* name;
  std::vector<const char*> lines;
};

// The marker word and its office number stay in the locality (the
// formatter shows them as its sorting code); no delivery service is made.
TEST_F(ParseLastLineAndUnitFormsTest, FrenchLastLineKeepsCedexInTheLocality) {
  const Lines cases[] = {
      {"last line alone", {"75008 Paris Cedex 08"}},
      {"whole address", {"10 Rue de Rivoli", "75008 Paris Cedex 08", "France"}},
  };
  for (const Lines& c : cases) {
    SCOPED_TRACE(c.name);
    Parse("FRA", c.lines);
    EXPECT_EQ(Element("PostalCode"), "75008");
    EXPECT_EQ(Element("Locality", "COMPLETE"), "PARIS CEDEX 08");
    EXPECT_EQ(Element("Locality", "NAME"), "PARIS");
    EXPECT_EQ(Element("Locality", "SORTING_CODE"), "CEDEX 08");
    EXPECT_EQ(Items("DeliveryService"), 0u);
  }
}

// A district of at most three characters stays with its locality; four
// digits are no district.
TEST_F(ParseLastLineAndUnitFormsTest, IrishPostalDistrict) {
  const Lines cases[] = {
      {"last line alone", {"Dublin 4"}},
      {"whole address", {"12 Main Street", "Dublin 4", "Ireland"}},
  };
  for (const Lines& c : cases) {
    SCOPED_TRACE(c.name);
    Parse("IRL", c.lines);
    EXPECT_EQ(Element("Locality", "NAME"), "Dublin");
    EXPECT_EQ(Element("Locality", "SORTING_CODE"), "4");
    EXPECT_EQ(Items("Street"), c.lines.size() > 1 ? 1u : 0u);
  }
  Parse("IRL", {"12 Main Street", "Dublin 1000", "Ireland"});
  EXPECT_EQ(Element("Locality", "NAME"), "Dublin");
  EXPECT_EQ(Element("Locality", "SORTING_CODE"), "");
}

// "N°" before the number is its marker, whichever case the letter has.
TEST_F(ParseLastLineAndUnitFormsTest, FrenchNumberSignWithItsLetter) {
  for (const char* line : {"N\xC2\xB0" "12 RUE DE LA PAIX", "n\xC2\xB0" "12 rue de la Paix"}) {
    SCOPED_TRACE(line);
    Parse("FRA", {line, "75002 PARIS"});
    EXPECT_EQ(Element("Street", "COMPLETE"), "RUE DE LA PAIX");
    EXPECT_EQ(Element("Number", "NUMBER"), "12");
    EXPECT_EQ(Element("Number", "DESCRIPTOR"), "N\xC2\xB0");
    EXPECT_EQ(Element("PostalCode"), "75002");
  }
}

// The block (manzana) becomes the building, the lot the sub-building, the
// number before them the house number.
TEST_F(ParseLastLineAndUnitFormsTest, MexicanBlockAndLot) {
  Parse("MEX", {"CALLE HIDALGO 12 Mz 5 Lt 3", "06000 CIUDAD DE MEXICO"});
  EXPECT_EQ(Element("Number", "NUMBER"), "12");
  EXPECT_EQ(Element("Building", "DESCRIPTOR"), "MZ");
  EXPECT_EQ(Element("Building", "NUMBER"), "5");
  EXPECT_EQ(Element("SubBuilding", "DESCRIPTOR"), "LT");
  EXPECT_EQ(Element("SubBuilding", "NUMBER"), "3");
  EXPECT_EQ(Element("PostalCode"), "06000");
}

// A British floor word before a street type on a line without a house
// number opens the street's name ("Upper Street", "Upper Road"), as the
// line with its number is read; a floor word with a unit's letter, or
// after a number on a line of its own, stays the sub-building.
TEST_F(ParseLastLineAndUnitFormsTest, BritishFloorWordOpeningAStreet) {
  const struct {
    std::vector<const char*> lines;
    const char* street;  // COMPLETE
    const char* subBuilding;
  } cases[] = {
      {{"UPPER ST", "LONDON"}, "UPPER ST", ""},
      {{"UPPER RD", "LONDON"}, "UPPER RD", ""},
      {{"UPPER A", "10 HIGH STREET", "LONDON"}, "HIGH STREET", "UPPER A"},
      {{"10 UPPER", "10 HIGH STREET", "LONDON"}, "HIGH STREET", "10 UPPER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    Parse("GBR", c.lines);
    EXPECT_EQ(Element("Street", "COMPLETE"), c.street);
    EXPECT_EQ(Element("SubBuilding", "COMPLETE"), c.subBuilding);
    EXPECT_EQ(Element("Locality"), "LONDON");
  }
}

}  // namespace
}  // namespace QV
