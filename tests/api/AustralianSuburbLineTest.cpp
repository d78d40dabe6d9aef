// Australian last lines whose locality the place lists know as a section of
// a city (Paddington, Braddon, South Brisbane): in Australia the suburb is
// the locality of the address, so the line gives Locality 1, the state and
// the postcode, after a street line and in the comma form alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

class AustralianSuburbLineTest : public Testing::ParseLinesFixture {
 protected:
  void ParseAus(const std::vector<const char*>& lines) {
    ParseInput("DefaultCountryISO3=\"AUS\"", lines);
  }
};

TEST_F(AustralianSuburbLineTest, SuburbIsTheLocality) {
  const struct {
    std::vector<const char*> lines;
    const char *locality, *province, *postal;
  } cases[] = {
      // Before the mend the whole last line was lost: no element, no residue.
      {{"12 X St", "Paddington NSW 2021"}, "PADDINGTON", "NSW", "2021"},
      {{"10 Northbourne Ave", "Braddon ACT 2612"}, "BRADDON", "ACT", "2612"},
      {{"Unit 7", "100 Grey St", "South Brisbane QLD 4101"}, "SOUTH BRISBANE", "QLD", "4101"},
      {{"40 Pittwater Road", "Manly NSW 2095 Australia"}, "MANLY", "NSW", "2095"},
      // These gave the suburb as a dependent locality, Locality item 2.
      {{"12 X St, Paddington, NSW 2021"}, "PADDINGTON", "NSW", "2021"},
      {{"10 Northbourne Ave", "Braddon ACT"}, "BRADDON", "ACT", ""},
      // A locality the lists hold as a town keeps parsing as before.
      {{"12 George St", "Sydney NSW 2000"}, "SYDNEY", "NSW", "2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines.front()) + " / " + c.lines.back());
    ParseAus(c.lines);
    EXPECT_EQ(Result("CountryISO3"), "AUS");
    EXPECT_EQ(Items("Locality"), 1u);
    EXPECT_EQ(Item("Locality", 1), c.locality);
    EXPECT_EQ(Element("Province"), c.province);
    EXPECT_EQ(Element("PostalCode"), c.postal);
    EXPECT_EQ(Element("Residue"), "");
  }
}

// The locality, the state and the postcode each on a line of their own: the
// lone locality line is the locality, not a street (it was Street SYDNEY, or
// a building beside a delivery-service element), while a street line above
// the state and postcode lines stays a street.
TEST_F(AustralianSuburbLineTest, LocalityStateAndPostcodeOnLinesOfTheirOwn) {
  const struct {
    std::vector<const char*> lines;
    const char *street, *locality;
  } cases[] = {
      {{"SYDNEY", "NSW", "2000"}, "", "SYDNEY"},
      {{"Mansfield", "Victoria", "3722"}, "", "MANSFIELD"},
      {{"12 George St", "Sydney", "NSW", "2000"}, "GEORGE ST", "SYDNEY"},
      {{"George St", "NSW", "2000"}, "GEORGE ST", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines.front()) + " / " + c.lines.back());
    ParseAus(c.lines);
    EXPECT_EQ(Element("Street"), c.street);
    EXPECT_EQ(Element("Locality"), c.locality);
    EXPECT_EQ(Element("Building"), "");
    EXPECT_EQ(Element("Province").empty(), false);
    EXPECT_EQ(Element("PostalCode"), c.lines.back());
  }
}

}  // namespace
}  // namespace QV
