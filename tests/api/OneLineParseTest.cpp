// Addresses on one line as web forms and spreadsheets hold them, through the
// C interface (mode PARSE, no databases): parsed as their comma form is; a
// lone street line is a street, not a postal code and localities.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

// The ASCII letters of `s` in capitals (elements keep their input case).
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

class OneLineParseTest : public Testing::ParseLinesFixture {
 protected:
  void ParseLine(const char* country, const char* line) {
    ParseInput(std::string("DefaultCountryISO3=\"") + country + "\"", {line});
  }
};

TEST_F(OneLineParseTest, OneLineAsItsCommaForm) {
  const struct {
    const char* country;
    const char* line;
    const char* street, *number, *postal, *locality, *province, *sub;
  } cases[] = {
      {"USA", "350 Fifth Avenue New York NY 10118", "FIFTH AVENUE", "350", "10118", "NEW YORK",
       "NY", ""},
      {"USA", "200 S Main St Apt 4 Salt Lake City UT 84101", "S MAIN ST", "200", "84101",
       "SALT LAKE CITY", "UT", "APT 4"},
      // FL is the state, not a floor.
      {"USA", "100 Ocean Dr Miami Beach FL 33139", "OCEAN DR", "100", "33139", "MIAMI BEACH",
       "FL", ""},
      {"USA", "45 Pine St Apt #12 Portland OR 97204", "PINE ST", "45", "97204", "PORTLAND", "OR",
       "APT 12"},
      {"USA", "12 Elm St, Boston MA 02108", "ELM ST", "12", "02108", "BOSTON", "MA", ""},
      {"AUS", "12 George St Sydney NSW 2000", "GEORGE ST", "12", "2000", "SYDNEY", "NSW", ""},
      // No street type: the locality is the known place before the last line.
      {"USA", "400 Broadway Bismarck ND 58501", "BROADWAY", "400", "58501", "BISMARCK", "ND", ""},
      {"USA", "20 N Last Chance Gulch Helena MT 59601", "N LAST CHANCE GULCH", "20", "59601",
       "HELENA", "MT", ""},
      {"CAN", "180 Water Street St. John's NL A1C 1A9", "WATER STREET", "180", "A1C 1A9",
       "ST. JOHN'S", "NL", ""},
      {"ESP", "Calle Mayor 5 28013 Madrid", "CALLE MAYOR", "5", "28013", "MADRID", "", ""},
      // A comma before a last line that opens with its postal code.
      {"DEU", "Hohe Strasse 10, 50667 Koeln", "HOHE STRASSE", "10", "50667", "KOELN", "", ""},
      {"DEU", "Kurfuerstendamm 30, 10719 Berlin", "KURFUERSTENDAMM", "30", "10719", "BERLIN", "", ""},
      {"FRA", "5 RUE DES LILAS, 92160 ANTONY", "RUE DES LILAS", "5", "92160", "ANTONY", "", ""},
      // The country's name after the last line, with or without commas.
      {"GBR", "10 Downing Street, London SW1A 2AA, United Kingdom", "DOWNING STREET", "10",
       "SW1A 2AA", "LONDON", "", ""},
      {"GBR", "10 Downing Street London SW1A 2AA United Kingdom", "DOWNING STREET", "10",
       "SW1A 2AA", "LONDON", "", ""},
      {"USA", "350 Fifth Avenue, New York NY 10118, USA", "FIFTH AVENUE", "350", "10118",
       "NEW YORK", "NY", ""},
      // Seoul written with its kind word is the first level, the district the
      // locality.
      {"KOR", "152 Teheran-ro, Gangnam-gu, Seoul-si 06236", "TEHERAN-RO", "152", "06236",
       "GANGNAM-GU", "SEOUL-SI", ""},
      {"GBR", "The Red Lion 10 High Street, London SW1A 2AA", "HIGH STREET", "10", "SW1A 2AA",
       "LONDON", "", ""},
      {"GBR", "The Red Lion 10 High Street London SW1A 2AA", "HIGH STREET", "10", "SW1A 2AA",
       "LONDON", "", ""},
      {"NZL", "310 Riccarton Road", "RICCARTON ROAD", "310", "", "", "", ""},
      {"PRT", "Rua Augusta 100", "RUA AUGUSTA", "100", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.line);
    ParseLine(c.country, c.line);
    EXPECT_EQ(Result("CountryISO3"), c.country);
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Element("Number"), c.number);
    EXPECT_EQ(Element("PostalCode"), c.postal);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
    EXPECT_EQ(Element("Province"), c.province);
    EXPECT_EQ(Element("SubBuilding"), c.sub);
  }
}

// A city line above a line of a state name of several words and the ZIP
// code is the state's city ("Sioux Falls" was read as a building), and a
// state name of three words is the state, not the city (Washington was read
// as the state WA).
TEST_F(OneLineParseTest, StateNamesOfSeveralWords) {
  const struct {
    std::vector<const char*> lines;
    const char *locality, *province, *postal;
  } cases[] = {
      {{"101 N Phillips Ave", "Sioux Falls", "South Dakota 57104"}, "SIOUX FALLS", "SD", "57104"},
      {{"1600 Pennsylvania Ave NW", "Washington", "District of Columbia 20500"}, "WASHINGTON",
       "DC", "20500"},
      {{"1600 Pennsylvania Ave NW", "Washington District of Columbia 20500"}, "WASHINGTON", "DC",
       "20500"},
      {{"12 Main St", "Isle of Palms SC 29451"}, "ISLE OF PALMS", "SC", "29451"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines.front()) + " / " + c.lines.back());
    ParseInput("DefaultCountryISO3=\"USA\"", c.lines);
    EXPECT_EQ(Element("Locality"), c.locality);
    EXPECT_EQ(Element("Province"), c.province);
    EXPECT_EQ(Element("PostalCode"), c.postal);
    EXPECT_EQ(Element("Building"), "");
  }
}

// A comma after the locality only, a unit before the locality, an
// organisation's name before the street: parsed as the address is.
TEST_F(OneLineParseTest, CommaAfterTheLocalityAndNameBeforeTheStreet) {
  const struct {
    const char* country;
    const char* line;
    const char *org, *street, *number, *sub, *locality, *province, *postal;
  } cases[] = {
      {"USA", "45 Oak St Burlington, VT 05401", "", "OAK ST", "45", "", "BURLINGTON", "VT",
       "05401"},
      {"USA", "200 Main St Boise, Idaho 83702", "", "MAIN ST", "200", "", "BOISE", "ID", "83702"},
      {"USA", "200 Main St, Suite 300 Boise ID 83702", "", "MAIN ST", "200", "SUITE 300", "BOISE",
       "ID", "83702"},
      {"USA", "Acme Corp 250 Main St, Boise, ID 83702", "ACME CORP", "MAIN ST", "250", "", "BOISE",
       "ID", "83702"},
      {"USA", "Acme Corp 250 Main St Boise ID 83702", "ACME CORP", "MAIN ST", "250", "", "BOISE",
       "ID", "83702"},
      {"USA", "226 Lowe Neck Aurelialand MO 63101", "", "LOWE NECK", "226", "", "AURELIALAND",
       "MO", "63101"},
      {"CAN", "259 Bayer Glens Dickensworth, NS B3H 1A1", "", "BAYER GLENS", "259", "",
       "DICKENSWORTH", "NS", "B3H 1A1"},
      {"CAN", "100 Queen Street East Toronto, ON M5C 1S1", "", "QUEEN STREET EAST", "100", "",
       "TORONTO", "ON", "M5C 1S1"},
      {"CAN", "40 Jordane Extension North Anikamouth NB A0P 6X7", "", "JORDANE EXTENSION", "40",
       "", "NORTH ANIKAMOUTH", "NB", "A0P 6X7"},
      {"CAN", "100 Queen St, Suite 300 Toronto ON M5H 2N2", "", "QUEEN ST", "100", "SUITE 300",
       "TORONTO", "ON", "M5H 2N2"},
      {"AUS", "10 George St Sydney, NSW 2000", "", "GEORGE ST", "10", "", "SYDNEY", "NSW", "2000"},
      {"GBR", "Acme Ltd 10 High Street, London SW1A 2AA", "ACME LTD", "HIGH STREET", "10", "",
       "LONDON", "", "SW1A 2AA"},
      // The Spanish number after its own comma, a company's name before.
      {"ESP", "Carrión Paredes S.L., Avenida Adriana, 1457, 10229 Alcorcón",
       "CARRIÓN PAREDES S.L.", "AVENIDA ADRIANA", "1457", "", "ALCORCÓN", "", "10229"},
      {"ESP", "Avenida Adriana, 1457, 10229 Alcorcón", "", "AVENIDA ADRIANA", "1457", "",
       "ALCORCÓN", "", "10229"},
      // A company's name ending in its legal form before a German or
      // Spanish street line.
      {"DEU", "Müller GmbH Hauptstraße 5, 10115 Berlin", "MüLLER GMBH", "HAUPTSTRAßE", "5", "",
       "BERLIN", "", "10115"},
      {"DEU", "Müller GmbH Hauptstraße 5 10115 Berlin", "MüLLER GMBH", "HAUPTSTRAßE", "5", "",
       "BERLIN", "", "10115"},
      {"ESP", "Griego Casillas S.L. Calle Mayor 5 28013 Madrid", "GRIEGO CASILLAS S.L.",
       "CALLE MAYOR", "5", "", "MADRID", "", "28013"},
  };
  for (const auto& c : cases) {
    // As one line, then as the lines a host cuts at its commas.
    std::vector<std::string> pieces;
    for (std::string rest = c.line;;) {
      const std::size_t comma = rest.find(',');
      const std::string piece = rest.substr(0, comma);
      pieces.push_back(piece.substr(piece.find_first_not_of(' ')));
      if (comma == std::string::npos) break;
      rest = rest.substr(comma + 1);
    }
    std::vector<const char*> lines;
    for (const std::string& piece : pieces) lines.push_back(piece.c_str());
    for (const bool cut : {false, true}) {
      SCOPED_TRACE(std::string(c.country) + " " + c.line + (cut ? " (lines)" : ""));
      if (cut) {
        ParseInput(std::string("DefaultCountryISO3=\"") + c.country + "\"", lines);
      } else {
        ParseLine(c.country, c.line);
      }
      EXPECT_EQ(Upper(Element("Organization")), c.org);
      EXPECT_EQ(Upper(Element("Street")), c.street);
      EXPECT_EQ(Item("Number", 1), c.number);
      EXPECT_EQ(Upper(Element("SubBuilding")), c.sub);
      EXPECT_EQ(Upper(Element("Locality")), c.locality);
      EXPECT_EQ(Upper(Element("Province")), c.province);
      EXPECT_EQ(Element("PostalCode"), c.postal);
    }
  }
  // The same name on the street's line of two.
  ParseInput("DefaultCountryISO3=\"DEU\"", {"Müller GmbH Hauptstraße 5", "10115 Berlin"});
  EXPECT_EQ(Element("Organization"), "Müller GmbH");
  EXPECT_EQ(Element("Street"), "Hauptstraße");
  EXPECT_EQ(Item("Number", 1), "5");
  EXPECT_EQ(Element("Locality"), "Berlin");
}

// A floor, a room, a mailbox after the street ends the delivery part: the
// locality, state and ZIP code are found, and the unit leaves the street
// name, wherever it is written (after the street, before it, after the ZIP
// code, on a line of its own).
TEST_F(OneLineParseTest, FloorsAndRoomsEndTheDeliveryPart) {
  const struct {
    std::vector<const char*> lines;
    const char* sub;
    const char* postal;
  } cases[] = {
      {{"200 Main St 3rd Floor Boise ID 83702"}, "3RD FLOOR", "83702"},
      {{"200 Main St 15th Floor Boise ID 83702"}, "15TH FLOOR", "83702"},
      {{"200 Main St Floor 15 Boise ID 83702"}, "FLOOR 15", "83702"},
      {{"200 Main St Flr 3, Boise ID 83702"}, "FLR 3", "83702"},
      {{"200 Main St Room 12 Boise ID 83702"}, "ROOM 12", "83702"},
      {{"200 Main St Mailbox 12 Boise ID 83702"}, "MAILBOX 12", "83702"},
      {{"200 Main St Condo 5 Boise ID 83702"}, "CONDO 5", "83702"},
      {{"200 Main St Mail Stop 5 Boise ID 83702"}, "MAIL STOP 5", "83702"},
      {{"Suite 300 200 Main St Boise ID 83702"}, "SUITE 300", "83702"},
      {{"200 Main St Boise ID 83702 3rd Floor"}, "3RD FLOOR", "83702"},
      {{"200 main st boise id 83702-1234 ste 5"}, "STE 5", "83702-1234"},
      {{"200 Main St Boise, ID 83702, Suite 300"}, "SUITE 300", "83702"},
      {{"200 Main St", "Boise ID 83702", "Suite 300"}, "SUITE 300", "83702"},
      {{"200 main st 3rd floor boise id 83702-1234"}, "3RD FLOOR", "83702-1234"},
      {{"200 Main St 15th Floor", "Boise ID 83702"}, "15TH FLOOR", "83702"},
      {{"15th Floor", "200 Main St", "Boise ID 83702"}, "15TH FLOOR", "83702"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.front());
    ParseInput("DefaultCountryISO3=\"USA\"", c.lines);
    EXPECT_EQ(Upper(Element("Street")), "MAIN ST");
    EXPECT_EQ(Upper(Element("SubBuilding")), c.sub);
    EXPECT_EQ(Upper(Element("Locality")), "BOISE");
    EXPECT_EQ(Upper(Element("Province")), "ID");
    EXPECT_EQ(Element("PostalCode"), c.postal);
    EXPECT_EQ(Item("Number", 1), "200");
  }
  // The Australian and New Zealand units Level and Shop, before the house
  // number or after the street.
  const struct {
    const char *country, *line, *sub, *locality;
  } levels[] = {
      {"AUS", "Level 3 20 Bond Street Sydney NSW 2000", "LEVEL 3", "SYDNEY"},
      {"AUS", "20 Bond Street Level 3 Sydney NSW 2000", "LEVEL 3", "SYDNEY"},
      {"AUS", "Shop 5 20 Bond Street Sydney NSW 2000", "SHOP 5", "SYDNEY"},
      {"NZL", "Level 2 20 Bond Street Auckland 1010", "LEVEL 2", "AUCKLAND"},
  };
  for (const auto& c : levels) {
    SCOPED_TRACE(c.line);
    ParseLine(c.country, c.line);
    EXPECT_EQ(Upper(Element("Street")), "BOND STREET");
    EXPECT_EQ(Item("Number", 1), "20");
    EXPECT_EQ(Upper(Element("SubBuilding")), c.sub);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
  }
}

// A locality alone above its state and ZIP code, and a locality with its
// province alone, are last lines, not street lines.
TEST_F(OneLineParseTest, LoneLocalityLines) {
  const struct {
    const char* country;
    std::vector<const char*> lines;
    const char *locality, *province, *postal;
  } cases[] = {
      {"USA", {"TOMBSTONE", "AZ 85638"}, "TOMBSTONE", "AZ", "85638"},
      {"USA", {"TOMBSTONE, AZ 85638"}, "TOMBSTONE", "AZ", "85638"},
      {"USA", {"CHICAGO", "IL", "60613"}, "CHICAGO", "IL", "60613"},
      {"CAN", {"Smallville", "ON", "M5V 2T6"}, "SMALLVILLE", "ON", "M5V 2T6"},
      {"USA", {"smallville", "az 85638-1234"}, "SMALLVILLE", "AZ", "85638-1234"},
      {"AUS", {"MOOROOLBARK VIC"}, "MOOROOLBARK", "VIC", ""},
      {"AUS", {"MOOROOLBARK", "VIC"}, "MOOROOLBARK", "VIC", ""},
      {"AUS", {"MOOROOLBARK, VIC 3138"}, "MOOROOLBARK", "VIC", "3138"},
      {"CAN", {"Smallville", "ON M5V 2T6"}, "SMALLVILLE", "ON", "M5V 2T6"},
      {"NZL", {"Smallville", "8011"}, "SMALLVILLE", "", "8011"},
      // State codes that are also street words (Mount, Lane, Northeast).
      {"USA", {"Elliottton", "MT 59360"}, "ELLIOTTTON", "MT", "59360"},
      {"USA", {"Bahringerfield LA 70814"}, "BAHRINGERFIELD", "LA", "70814"},
      {"USA", {"Port Leanne", "NE 68037"}, "PORT LEANNE", "NE", "68037"},
      // A city and its state alone, the state code also a street type
      // (WY, Way): the comma says which.
      {"USA", {"CODY, WY"}, "CODY", "WY", ""},
      {"USA", {"CODY", "WY"}, "CODY", "WY", ""},
      {"USA", {"CODY, WY 82414"}, "CODY", "WY", "82414"},
      {"USA", {"HAWLEYVILLE CT"}, "HAWLEYVILLE", "CT", ""},
      {"USA", {"New Haven CT"}, "NEW HAVEN", "CT", ""},
      // A town's name alone, known to the lists or not.
      {"GBR", {"Kendall"}, "KENDALL", "", ""},
      {"GBR", {"Kendal"}, "KENDAL", "", ""},
      {"DEU", {"Hannovr"}, "HANNOVR", "", ""},
      // A German town whose name goes on after a shortened particle
      // (a. for am): the words after it are no second locality.
      {"DEU", {"Frankfurt a. M."}, "FRANKFURT A. M.", "", ""},
      {"DEU", {"Frankfurt a M"}, "FRANKFURT A M", "", ""},
      {"DEU", {"Frankfurt a.M."}, "FRANKFURT A.M.", "", ""},
      {"FRA", {"AIGUILLES"}, "AIGUILLES", "", ""},
      {"FRA", {"PREVESSIN-MOENS"}, "PREVESSIN-MOENS", "", ""},
      {"AUS", {"Mooroolbark"}, "MOOROOLBARK", "", ""},
      {"CAN", {"Smallville"}, "SMALLVILLE", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.lines.front());
    ParseInput(std::string("DefaultCountryISO3=\"") + c.country + "\"", c.lines);
    EXPECT_EQ(Element("Street"), "");
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
    EXPECT_EQ(Items("Locality"), 1u);
    EXPECT_EQ(Upper(Element("Province")), c.province);
    EXPECT_EQ(Element("PostalCode"), c.postal);
  }
}

// A locality name that ends in a province word ("New Victoria") with the
// address's province after it, on its line, on the next line or as a
// Province element: the whole name is the locality. Without a province
// after it the province word is cut off the name ("Smithton Victoria").
TEST_F(OneLineParseTest, ProvinceWordInsideALocalityName) {
  const struct {
    std::vector<const char*> lines;
    const char *locality, *province, *postal;
  } cases[] = {
      {{"10 Smith St", "New Victoria QLD 0218"}, "NEW VICTORIA", "QLD", "0218"},
      {{"10 Smith St, New Victoria QLD 0218"}, "NEW VICTORIA", "QLD", "0218"},
      {{"10 Smith St, New Victoria, Queensland 0218"}, "NEW VICTORIA", "QUEENSLAND", "0218"},
      {{"10 Smith St", "New Victoria", "QLD 0218"}, "NEW VICTORIA", "QLD", "0218"},
      {{"Victoria Point QLD 4165"}, "VICTORIA POINT", "QLD", "4165"},
      {{"Lake Tasmania NSW 2000"}, "LAKE TASMANIA", "NSW", "2000"},
      {{"10 Smith St", "Smithton Victoria"}, "SMITHTON", "VICTORIA", ""},
      {{"Smithton Victoria 7330"}, "SMITHTON", "VICTORIA", "7330"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines.front()) + " / " + c.lines.back());
    ParseInput("DefaultCountryISO3=\"AUS\"", c.lines);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
    EXPECT_EQ(Upper(Element("Province")), c.province);
    EXPECT_EQ(Items("Province"), 1u);
    EXPECT_EQ(Element("PostalCode"), c.postal);
    EXPECT_EQ(Element("Residue"), "");
  }

  const struct {
    const char *province, *locality, *wantedProvince;
  } elements[] = {
      {"QLD", "NEW VICTORIA", "QLD"},
      {"", "SMITHTON", "VICTORIA"},
  };
  for (const auto& e : elements) {
    SCOPED_TRACE(std::string("Province=") + e.province);
    ASSERT_EQ(QV_ClearData(ao), 0);
    ASSERT_EQ(QV_SetParametersXML(ao,
                                  "<Parameters><Process Mode=\"PARSE\"/><Input Encoding=\"UTF-8\" "
                                  "DefaultCountryISO3=\"AUS\"/><Result Encoding=\"UTF-8\"/>"
                                  "</Parameters>",
                                  0, nullptr),
              0);
    const char* locality = *e.province != 0 ? "New Victoria" : "Smithton Victoria";
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, locality), 0);
    if (*e.province != 0) {
      ASSERT_EQ(QV_SetInputAddressElement(ao, "Province", 1, nullptr, e.province), 0);
    }
    ASSERT_EQ(QV_Process(ao), 0);
    EXPECT_EQ(Upper(Element("Locality")), e.locality);
    EXPECT_EQ(Upper(Element("Province")), e.wantedProvince);
    EXPECT_EQ(Items("Province"), 1u);
  }
}

// Canadian street types that are also unit words (Extension, Flat) before a
// unit, and the province Quebec, also a city, after a locality.
TEST_F(OneLineParseTest, CanadianStreetTypesBeforeAUnitAndQuebecAfterALocality) {
  const struct {
    std::vector<const char*> lines;
    const char *street, *unit, *locality, *province;
  } cases[] = {
      {{"40 Jordane Extension Apt 314", "North Anikamouth NB A0P 6X7"}, "JORDANE EXTENSION",
       "APT 314", "NORTH ANIKAMOUTH", "NB"},
      {{"965 Stoltenberg Flat Apt 647", "South Gregghaven NL N9T 6K5"}, "STOLTENBERG FLAT",
       "APT 647", "SOUTH GREGGHAVEN", "NL"},
      {{"40 Jordane Street Apt 314", "Toronto ON M5V 2T6"}, "JORDANE STREET", "APT 314",
       "TORONTO", "ON"},
      {{"2302 Ruecker-Cummerata Wall, East Jordi, Quebec V2Z 8J1"}, "RUECKER-CUMMERATA WALL", "",
       "EAST JORDI", "QUEBEC"},
      {{"100 Main St", "Montreal", "Quebec H2X 1Y4"}, "MAIN ST", "", "MONTREAL", "QUEBEC"},
      {{"100 Main St", "Smallville Quebec V2Z 8J1"}, "MAIN ST", "", "SMALLVILLE", "QUEBEC"},
      {{"100 Main St", "Quebec QC G1R 5A1"}, "MAIN ST", "", "QUEBEC", "QC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines.front()) + " / " + c.lines.back());
    ParseInput("DefaultCountryISO3=\"CAN\"", c.lines);
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Upper(Element("SubBuilding")), c.unit);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
    EXPECT_EQ(Items("Locality"), 1u);
    EXPECT_EQ(Upper(Element("Province")), c.province);
    EXPECT_EQ(Element("Building"), "");
    EXPECT_EQ(Element("Residue"), "");
  }
}

// A Brazilian locality line of a name the lists do not know and a state code
// that is also a street type abbreviation ("MT" mount, "AL" alley, "CE"
// cove) is the locality and its state, not a second street.
TEST_F(OneLineParseTest, BrazilianLocalityAndStateLines) {
  const std::vector<std::vector<const char*>> inputs = {
      {"Rua Franco 259", "Braga do Sul - MT", "57672-706"},
      {"Rua Franco 259", "Braga do Sul - AL", "57672-706"},
      {"rua franco 259", "braga do sul - ce", "57672-706"},
      {"Rua Franco 259", "Braga do Sul - SE", "57672-706"},
  };
  for (const auto& lines : inputs) {
    SCOPED_TRACE(std::string(lines.front()) + " / " + lines.back());
    ParseInput("DefaultCountryISO3=\"BRA\"", lines);
    EXPECT_EQ(Upper(Element("Street")), "RUA FRANCO");
    EXPECT_EQ(Item("Number", 1), "259");
    EXPECT_EQ(Upper(Element("Locality")), "BRAGA DO SUL");
    EXPECT_EQ(Items("Locality"), 1u);
    EXPECT_EQ(Element("Province").size(), 2u);
    EXPECT_EQ(Element("PostalCode"), "57672-706");
  }
  // The house number after its own comma and the units after it, as a host
  // cuts the line at its commas, or as one line.
  const std::vector<std::vector<const char*>> units = {
      {"Avenida Paulista", "1000", "Bloco B", "Apto 101", "São Paulo - SP", "01310-100"},
      {"Avenida Paulista, 1000, Bloco B, Apto 101, São Paulo - SP, 01310-100"},
  };
  for (const auto& lines : units) {
    SCOPED_TRACE(std::string(lines.front()) + " / " + lines.back());
    ParseInput("DefaultCountryISO3=\"BRA\"", lines);
    EXPECT_EQ(Upper(Element("Street")), "AVENIDA PAULISTA");
    EXPECT_EQ(Item("Number", 1), "1000");
    EXPECT_EQ(Items("SubBuilding"), 2u);
    EXPECT_EQ(Element("Locality"), "SÃO PAULO");
    EXPECT_EQ(Element("Province"), "SP");
    EXPECT_EQ(Element("PostalCode"), "01310-100");
    EXPECT_EQ(Element("Residue"), "");
  }
  // The one line with its commas, the number on the street's piece.
  ParseInput("DefaultCountryISO3=\"BRA\"", {"Avenida Paulista 1000, São Paulo - SP, 01310-100"});
  EXPECT_EQ(Upper(Element("Street")), "AVENIDA PAULISTA");
  EXPECT_EQ(Item("Number", 1), "1000");
  EXPECT_EQ(Element("Locality"), "SÃO PAULO");
  EXPECT_EQ(Element("PostalCode"), "01310-100");
}

// A Brazilian city line above its CEP alone is the locality, its state and
// the CEP (not an organisation); a kilometre mark on its own line belongs to
// the highway above it, as on the highway's line (not a locality KM with a
// postal code).
TEST_F(OneLineParseTest, BrazilianCityAboveItsCepAndKilometreMarks) {
  const struct {
    std::vector<const char*> lines;
    const char *street, *number, *locality, *province, *postal;
  } cases[] = {
      {{"Registro - SP", "11900-000"}, "", "", "REGISTRO", "SP", "11900-000"},
      {{"registro - sp", "11900000"}, "", "", "REGISTRO", "SP", "11900-000"},
      {{"Braga do Sul - MT", "57672-706"}, "", "", "BRAGA DO SUL", "MT", "57672-706"},
      {{"ROD. BR-116", "KM 445", "REGISTRO - SP"}, "ROD. BR-116 KM", "445", "REGISTRO", "SP", ""},
      {{"ROD. BR-116 KM 445", "REGISTRO - SP"}, "ROD. BR-116 KM", "445", "REGISTRO", "SP", ""},
      {{"Rodovia BR-116", "km 445", "Registro - SP", "11900-000"}, "RODOVIA BR-116 KM", "445",
       "REGISTRO", "SP", "11900-000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines.front()) + " / " + c.lines.back());
    ParseInput("DefaultCountryISO3=\"BRA\"", c.lines);
    EXPECT_EQ(Element("Organization"), "");
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Item("Number", 1), c.number);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
    EXPECT_EQ(Items("Locality"), 1u);
    EXPECT_EQ(Upper(Element("Province")), c.province);
    EXPECT_EQ(Element("PostalCode"), c.postal);
  }
}

// A house number alone on the last of two lines, below its street, is the
// street's number where it is too short for a postal code of the country,
// of four digits too (not a postal code or a locality "10"); five digits
// stay a postal code.
TEST_F(OneLineParseTest, HouseNumberAloneOnTheLastLine) {
  const struct {
    const char* country;
    std::vector<const char*> lines;
    const char *street, *number, *postal;
  } cases[] = {
      {"BRA", {"Rua Chile", "10"}, "RUA CHILE", "10", ""},
      {"BRA", {"Rua Augusta", "500"}, "RUA AUGUSTA", "500", ""},
      {"BRA", {"Avenida Paulista", "1000"}, "AVENIDA PAULISTA", "1000", ""},
      {"BRA", {"Rua 7 de Setembro", "100A"}, "RUA 7 DE SETEMBRO", "100A", ""},
      {"ESP", {"Calle Mayor", "5"}, "CALLE MAYOR", "5", ""},
      {"ITA", {"Via Roma", "1000"}, "VIA ROMA", "1000", ""},
      {"BRA", {"Rua Augusta", "01305"}, "RUA AUGUSTA", "", "01305"},
      {"ESP", {"Calle Mayor", "28013"}, "CALLE MAYOR", "", "28013"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.lines.front() + " / " + c.lines.back());
    ParseInput(std::string("DefaultCountryISO3=\"") + c.country + "\"", c.lines);
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Element("Number"), c.number);
    EXPECT_EQ(Element("Locality"), "");
    EXPECT_EQ(Element("PostalCode"), c.postal);
  }
}

// A Portuguese postal code before a locality the lists do not know is kept
// whole, on its own line or on the street's.
TEST_F(OneLineParseTest, PortugueseCodeBeforeAnUnknownLocality) {
  const std::vector<std::vector<const char*>> inputs = {
      {"Ladeira Julieta Jesus 10", "1075-005 Gouveia"},
      {"ladeira julieta jesus 10", "1075-005 gouveia"},
      {"Ladeira Julieta Jesus 10, 1075-005 Gouveia"},
      {"Ladeira Julieta Jesus 10 1075-005 Gouveia"},
      // A company's line above the street's.
      {"Freitas Lda", "Ladeira Julieta Jesus 10", "1075-005 Gouveia"},
      {"Freitas Lda, Ladeira Julieta Jesus 10, 1075-005 Gouveia"},
  };
  for (const auto& lines : inputs) {
    SCOPED_TRACE(std::string(lines.front()) + " / " + lines.back());
    ParseInput("DefaultCountryISO3=\"PRT\"", lines);
    EXPECT_EQ(Upper(Element("Street")), "LADEIRA JULIETA JESUS");
    EXPECT_EQ(Item("Number", 1), "10");
    EXPECT_EQ(Element("PostalCode"), "1075-005");
    EXPECT_EQ(Upper(Element("Locality")), "GOUVEIA");
    EXPECT_EQ(Items("Locality"), 1u);
  }
}

// A British company's line ending in PLC above the street is the
// organisation, not a second street ("PLC" also abbreviates "Place").
TEST_F(OneLineParseTest, BritishPlcLineIsTheOrganisation) {
  const std::vector<std::vector<const char*>> inputs = {
      {"Rippin PLC", "64 Birch Grove", "Saint Combs", "BV87 0ZA"},
      {"rippin plc", "64 birch grove", "saint combs", "bv87 0za"},
      {"Rippin PLC, 64 Birch Grove, Saint Combs, BV87 0ZA"},
  };
  for (const auto& lines : inputs) {
    SCOPED_TRACE(lines.front());
    ParseInput("DefaultCountryISO3=\"GBR\"", lines);
    EXPECT_EQ(Upper(Element("Organization")), "RIPPIN PLC");
    EXPECT_EQ(Upper(Element("Street")), "BIRCH GROVE");
    EXPECT_EQ(Items("Street"), 1u);
    EXPECT_EQ(Item("Number", 1), "64");
    EXPECT_EQ(Upper(Element("PostalCode")), "BV87 0ZA");
  }
}

// A British unit with the house's name after it before the street line, on
// one line or cut at the comma, and a Canadian post office's station after
// the box: each keeps to the delivery part.
TEST_F(OneLineParseTest, UnitHouseNameAndStationStayInTheDeliveryPart) {
  const struct {
    const char* country;
    std::vector<const char*> lines;
    const char *sub, *building, *street, *number, *locality, *postal;
  } cases[] = {
      {"GBR", {"Flat 3 Rose House 12 High Street Oxford OX1 4AA"}, "FLAT 3", "ROSE HOUSE",
       "HIGH STREET", "12", "OXFORD", "OX1 4AA"},
      {"GBR", {"Flat 3 Rose House 12 High Street", "Oxford OX1 4AA"}, "FLAT 3", "ROSE HOUSE",
       "HIGH STREET", "12", "OXFORD", "OX1 4AA"},
      {"GBR", {"Flat 3 The Red Lion 10 High Street London SW1A 2AA"}, "FLAT 3", "THE RED LION",
       "HIGH STREET", "10", "LONDON", "SW1A 2AA"},
      {"GBR", {"Flat 3 12 High Street Oxford OX1 4AA"}, "FLAT 3", "", "HIGH STREET", "12",
       "OXFORD", "OX1 4AA"},
      {"CAN", {"PO Box 123 Station A Toronto ON M5W 1A2"}, "", "", "", "", "TORONTO",
       "M5W 1A2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.lines.front());
    ParseInput(std::string("DefaultCountryISO3=\"") + c.country + "\"", c.lines);
    EXPECT_EQ(Upper(Element("SubBuilding")), c.sub);
    EXPECT_EQ(Upper(Element("Building")), c.building);
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Element("Number"), c.number);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
    EXPECT_EQ(Element("PostalCode"), c.postal);
  }
}

// A French company's line ending in its legal form is the organisation,
// not a person's name; a person's name stays a contact.
TEST_F(OneLineParseTest, FrenchLegalFormEndsAnOrganisationLine) {
  const std::vector<std::vector<const char*>> inputs = {
      {"Baron SARL", "1 Passage de Vaugirard", "33705 Saint-Nazaire"},
      {"Baron SARL, 1 Passage de Vaugirard, 33705 Saint-Nazaire"},
      {"Dupont et Fils SAS", "1 Passage de Vaugirard", "33705 Saint-Nazaire"},
  };
  for (const auto& lines : inputs) {
    SCOPED_TRACE(lines.front());
    ParseInput("DefaultCountryISO3=\"FRA\"", lines);
    EXPECT_NE(Element("Organization"), "");
    EXPECT_EQ(Element("Contact"), "");
    EXPECT_EQ(Upper(Element("Street")), "PASSAGE DE VAUGIRARD");
    EXPECT_EQ(Item("Number", 1), "1");
    EXPECT_EQ(Element("PostalCode"), "33705");
  }
  ParseInput("DefaultCountryISO3=\"FRA\"",
             {"Jean Baron", "1 Passage de Vaugirard", "33705 Saint-Nazaire"});
  EXPECT_EQ(Element("Organization"), "");
  EXPECT_NE(Element("Contact"), "");
}

// A Spanish company's line ending in its legal form written with dots
// ("S.L.") is an organisation, not a person's name with two initials; a
// person's name with initials stays a contact.
TEST_F(OneLineParseTest, SpanishLegalFormEndsAnOrganisationLine) {
  const struct {
    const char* name;
    bool organisation;
  } cases[] = {
      {"Griego Casillas S.L.", true},
      {"Griego Casillas S. L.", true},
      {"Griego Casillas SL", true},
      {"Sr. Juan Griego", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParseInput("DefaultCountryISO3=\"ESP\"", {c.name, "Avenida Adriana, 1457", "10229 Alcorcón"});
    EXPECT_EQ(Element("Organization").empty(), !c.organisation);
    EXPECT_EQ(Element("Contact").empty(), c.organisation);
    EXPECT_EQ(Upper(Element("Street")), "AVENIDA ADRIANA");
    EXPECT_EQ(Element("PostalCode"), "10229");
  }
}

// Where the postal code leads the last line, a one-line address is cut
// before it whole (a code of a dash or of two words too), with or without
// the comma, and the single complete line is read as its lines are.
TEST_F(OneLineParseTest, PostalCodeFirstLines) {
  const struct {
    const char* country;
    const char* line;
    const char *street, *number, *postal, *locality;
  } cases[] = {
      {"PRT", "Rua Garrett 10 1200-203 Lisboa", "Rua Garrett", "10", "1200-203", "Lisboa"},
      {"PRT", "Rua Augusta 100, 1100-053 Lisboa, Portugal", "Rua Augusta", "100", "1100-053",
       "Lisboa"},
      {"POL", "ul. Floriańska 14 31-019 Kraków", "ul. Floriańska", "14", "31-019", "Kraków"},
      {"CZE", "Nádražní 5 702 00 Ostrava", "Nádražní", "5", "702 00", "Ostrava"},
      {"SWE", "Drottninggatan 53 111 21 Stockholm", "Drottninggatan", "53", "111 21",
       "Stockholm"},
      {"AUT", "Stephansplatz 1, 1010 Wien", "Stephansplatz", "1", "1010", "Wien"},
      {"DNK", "Vestergade 9 8000 Aarhus C", "Vestergade", "9", "8000", "Aarhus C"},
      {"DEU", "Hohe Straße 10, 50667 Köln", "Hohe Straße", "10", "50667", "Köln"},
      // A known place that is only the first part of the locality's name.
      {"CHE", "Rämistrasse 1339, 2234 Brig-Glis", "Rämistrasse", "1339", "2234", "Brig-Glis"},
      {"CHE", "Hauptstrasse 5 2234 Kirchdorf am Inn", "Hauptstrasse", "5", "2234",
       "Kirchdorf am Inn"},
      // No postal code, a known locality after the number.
      {"ESP", "Calle Alcalá 50 Madrid", "CALLE ALCALÁ", "50", "", "MADRID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.line);
    ParseLine(c.country, c.line);
    EXPECT_EQ(Upper(Element("Street")), Upper(c.street));
    EXPECT_EQ(Item("Number", 1), c.number);
    EXPECT_EQ(Element("PostalCode"), c.postal);
    EXPECT_EQ(Upper(Element("Locality")), Upper(c.locality));
    EXPECT_EQ(Items("Locality"), 1u);
  }
  // The single complete line, commas kept in it.
  ASSERT_EQ(QV_ClearData(ao), 0);
  ASSERT_EQ(QV_SetParametersXML(ao,
                                "<Parameters><Process Mode=\"PARSE\"/><Input Encoding=\"UTF-8\" "
                                "DefaultCountryISO3=\"DEU\" FormatAddressComplete=\"SINGLE_LINE\"/>"
                                "<Result Encoding=\"UTF-8\"/></Parameters>",
                                0, nullptr),
            0);
  ASSERT_EQ(QV_SetInputAddressComplete(ao, "Hohe Straße 10, 50667 Köln"), 0);
  ASSERT_EQ(QV_Process(ao), 0);
  EXPECT_EQ(Element("Street"), "Hohe Straße");
  EXPECT_EQ(Item("Number", 1), "10");
  EXPECT_EQ(Element("PostalCode"), "50667");
  EXPECT_EQ(Element("Locality"), "Köln");
}

// A lone street line of a name and a number is a street: a Czech one
// without a type word (a place with its district number stays a locality),
// the others by their street words.
TEST_F(OneLineParseTest, LoneStreetLines) {
  ParseLine("CZE", "Karlova 5");
  EXPECT_EQ(Element("Street"), "Karlova");
  EXPECT_EQ(Item("Number", 1), "5");
  EXPECT_EQ(Element("Locality"), "");
  ParseLine("CZE", "Praha 5");
  EXPECT_EQ(Element("Street"), "");
  EXPECT_EQ(Element("Locality"), "Praha 5");
  // The Locality element of a Slovak result is the name without its district.
  ParseLine("SVK", "Bratislava 4");
  EXPECT_EQ(Element("Street"), "");
  EXPECT_EQ(Upper(Element("Locality")), "BRATISLAVA");
  // A street name of one word without a number.
  ParseLine("GBR", "Kingsway");
  EXPECT_EQ(Upper(Element("Street")), "KINGSWAY");
  EXPECT_EQ(Element("Locality"), "");
  ParseLine("DEU", "Hauptstraße");
  EXPECT_EQ(Element("Street"), "Hauptstraße");
  EXPECT_EQ(Element("Locality"), "");
  // A number with a leading zero is a postal code, not a house's.
  ParseLine("NOR", "Oslo 0150");
  EXPECT_EQ(Element("Street"), "");
  EXPECT_EQ(Element("Number"), "");
  // A number of four digits is the house's, not a postal code.
  const struct {
    const char *country, *line, *street, *number;
  } cases[] = {
      {"DEU", "Weiherstr. 1276", "WEIHERSTR.", "1276"},
      {"CHE", "Uraniastrasse 64", "URANIASTRASSE", "64"},
      {"DNK", "Skolegade 1339", "SKOLEGADE", "1339"},
      {"ESP", "Avenida Adriana, 1457", "AVENIDA ADRIANA", "1457"},
      {"ROU", "Intrarea Siret 64", "INTRAREA SIRET", "64"},
      // Slovak streets read as the Czech do: by their adjective's or
      // genitive's ending, or a street word in them.
      {"SVK", "Betliarska 2809", "BETLIARSKA", "2809"},
      {"SVK", "Čapkova 1003", "ČAPKOVA", "1003"},
      {"SVK", "Mikovíniho 2083", "MIKOVíNIHO", "2083"},
      {"SVK", "Ivánska cesta 965", "IVáNSKA CESTA", "965"},
      // Streets without a type word where most have none, and the Polish
      // types beyond "ul.".
      {"NOR", "Østre Bjørkeskrenten 1250", "ØSTRE BJøRKESKRENTEN", "1250"},
      {"DNK", "Udsigtsbakken 1208", "UDSIGTSBAKKEN", "1208"},
      {"CHE", "Hirschengraben 80", "HIRSCHENGRABEN", "80"},
      {"CZE", "Staropramenná 2425", "STAROPRAMENNá", "2425"},
      {"POL", "wyspa Sobczak 566", "WYSPA SOBCZAK", "566"},
      {"POL", "bulw. Lipski 2419", "BULW. LIPSKI", "2419"},
      {"SWE", "Ringgärdet 467", "RINGGÄRDET", "467"},
      {"FIN", "Anneliraitti 2580", "ANNELIRAITTI", "2580"},
      {"PRT", "Quinta Ariana Gaspar 881", "QUINTA ARIANA GASPAR", "881"},
      {"PRT", "Bairro Duarte Lacerda 1733", "BAIRRO DUARTE LACERDA", "1733"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.line);
    ParseLine(c.country, c.line);
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Item("Number", 1), c.number);
    EXPECT_EQ(Element("Locality"), "");
    EXPECT_EQ(Element("PostalCode"), "");
  }
}

// An English street's name alone whose first word is a town or suburb
// ("Waterloo Road", "Karori Road") is the street, not that town with ROAD;
// a place of the lists whose last word is a street type stays the place.
TEST_F(OneLineParseTest, StreetNameAloneWhoseFirstWordIsAPlace) {
  const struct {
    const char *country, *line, *street, *locality;
  } cases[] = {
      {"GBR", "Waterloo Road", "WATERLOO ROAD", ""},
      {"NZL", "Karori Road", "KARORI ROAD", ""},
      {"NZL", "PARNELL ROAD", "PARNELL ROAD", ""},
      {"AUS", "Surry Hills", "", "SURRY HILLS"},
      {"GBR", "Burgess Hill", "", "BURGESS HILL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.line);
    ParseLine(c.country, c.line);
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
  }
}

// Text that fits no address form is left as it was: without a house number
// before the postal code the line is not cut, and its first word stays a
// residue instead of becoming a street.
TEST_F(OneLineParseTest, TextOfNoAddressFormIsNotCut) {
  ParseLine("DEU", "FOO 10115 BAR BERLIN BAZ DEUTSCHLAND");
  EXPECT_EQ(Element("Street"), "");
  EXPECT_EQ(Element("Residue"), "FOO");
}

// English forms of Hong Kong and Macau on one line: a last piece that is an
// area (a region of Hong Kong, an area of Macau) makes the pieces lines, so
// the trailing region is the province and the district before it the
// locality (the whole line was one street), Hong Kong Island included; Macau's name written once is
// its city as well as the country, an island keeps its own name, and a
// floor written "10/F" is a sub-building of Macau too.
TEST_F(OneLineParseTest, HongKongAndMacauEnglishForms) {
  const struct {
    const char* country;
    const char* line;
    const char *street, *number, *locality, *province, *sub1, *sub2;
  } cases[] = {
      {"HKG", "Flat A, 5/F, 8 Argyle Street, Mong Kok, Kowloon", "ARGYLE STREET", "8",
       "MONG KOK", "KOWLOON", "Flat A", "5/F"},
      {"HKG", "18 Sha Tin Centre Street, Sha Tin, New Territories", "SHA TIN CENTRE STREET", "18",
       "SHA TIN", "NEW TERRITORIES", "", ""},
      // Hong Kong Island begins with the country's name and is no country line.
      {"HKG", "123 Des Voeux Road Central, Central, Hong Kong Island", "DES VOEUX ROAD CENTRAL",
       "123", "CENTRAL", "HONG KONG ISLAND", "", ""},
      {"MAC", "12 Avenida de Almeida Ribeiro, Macau", "AVENIDA DE ALMEIDA RIBEIRO", "12", "MACAU",
       "", "", ""},
      {"MAC", "Flat B, 10/F, 35 Avenida do Conselheiro Ferreira de Almeida, Macau",
       "AVENIDA DO CONSELHEIRO FERREIRA DE ALMEIDA", "35", "MACAU", "", "Flat B", "10/F"},
      {"MAC", "88 Avenida Dr. Sun Yat-Sen, Taipa", "AVENIDA DR. SUN YAT-SEN", "88", "TAIPA", "",
       "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.line);
    ParseLine(c.country, c.line);
    EXPECT_EQ(Result("CountryISO3"), c.country);
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Item("Number", 1), c.number);
    EXPECT_EQ(Items("Number"), 1u);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
    EXPECT_EQ(Items("Locality"), 1u);
    EXPECT_EQ(Upper(Element("Province")), c.province);
    EXPECT_EQ(Item("SubBuilding", 1), c.sub1);
    EXPECT_EQ(Item("SubBuilding", 2), c.sub2);
  }
}

// A house's or a building's name before the street on a line without
// commas, with or without the house number, is the building: the street is
// not the name and the street run together with the locality and the
// postcode, nor is the locality the whole line.
TEST_F(OneLineParseTest, BuildingNameBeforeTheStreetWithoutCommas) {
  const struct {
    const char* country;
    const char* line;
    const char *building, *number, *street, *locality, *province, *postal;
  } cases[] = {
      {"GBR", "Rose Cottage Mill Lane Ashford TN24 8AB", "ROSE COTTAGE", "", "MILL LANE",
       "ASHFORD", "", "TN24 8AB"},
      {"GBR", "The Old Rectory Church Lane Little Gaddesden HP4 1NX", "THE OLD RECTORY", "",
       "CHURCH LANE", "LITTLE GADDESDEN", "", "HP4 1NX"},
      {"AUS", "Brighton Pavilion Esplanade Brighton VIC 3186", "BRIGHTON PAVILION", "",
       "ESPLANADE", "BRIGHTON", "VIC", "3186"},
      {"AUS", "Rialto Towers 525 Collins Street Melbourne VIC 3000", "RIALTO TOWERS", "525",
       "COLLINS STREET", "MELBOURNE", "VIC", "3000"},
      {"NZL", "Harbour Chambers 12 Lambton Quay Wellington 6011", "HARBOUR CHAMBERS", "12",
       "LAMBTON QUAY", "WELLINGTON", "", "6011"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.line);
    ParseLine(c.country, c.line);
    EXPECT_EQ(Upper(Element("Building")), c.building);
    EXPECT_EQ(Element("Number"), c.number);
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
    EXPECT_EQ(Element("Province"), c.province);
    EXPECT_EQ(Element("PostalCode"), c.postal);
    EXPECT_EQ(Element("SubBuilding"), "");
  }
}

// A building's name on a piece or a line of its own above the numbered
// street, or after the unit on the street's line, is the building, not a
// second street nor a part of the street's name.
TEST_F(OneLineParseTest, BuildingNameAboveTheStreet) {
  const struct {
    const char* country;
    std::vector<const char*> lines;
    const char *building, *number, *street, *sub, *postal;
  } cases[] = {
      {"GBR", {"The Old Mill, 12 Bridge Street, Bath BA2 4AS"}, "THE OLD MILL", "12",
       "BRIDGE STREET", "", "BA2 4AS"},
      {"GBR", {"The Old Mill", "12 Bridge Street", "Bath", "BA2 4AS"}, "THE OLD MILL", "12",
       "BRIDGE STREET", "", "BA2 4AS"},
      {"USA", {"Rand Tower, 527 Marquette Ave, Minneapolis, MN 55402"}, "RAND TOWER", "527",
       "MARQUETTE AVE", "", "55402"},
      {"USA", {"Smith Tower", "506 2nd Ave", "Seattle WA 98104"}, "SMITH TOWER", "506", "2ND AVE",
       "", "98104"},
      {"USA", {"123 Main St Apt 5 Smith Tower, Boston, MA 02108"}, "SMITH TOWER", "123", "MAIN ST",
       "APT 5", "02108"},
      {"USA", {"Wrigley Building, 410 N Michigan Ave, Chicago, IL 60611"}, "WRIGLEY BUILDING",
       "410", "N MICHIGAN AVE", "", "60611"},
      {"USA", {"Klocko Building", "1756 Mabelle Fields", "South Greta WV 26808"},
       "KLOCKO BUILDING", "1756", "MABELLE FIELDS", "", "26808"},
      // Read as a line of no delivery part, these names were in no element.
      {"USA", {"Park Plaza, 123 Main St, Boston, MA 02108"}, "PARK PLAZA", "123", "MAIN ST", "",
       "02108"},
      {"USA", {"Harbor Center", "100 Pier Rd", "Baltimore MD 21202"}, "HARBOR CENTER", "100",
       "PIER RD", "", "21202"},
      {"GBR", {"Beech Cottage, 2086 Castle Close, Inverkip AJ98 7AY"}, "BEECH COTTAGE", "2086",
       "CASTLE CLOSE", "", "AJ98 7AY"},
      {"GBR", {"Beech Cottage", "Mabelle Hill", "Hinderwell", "E73 9ZB"}, "BEECH COTTAGE", "",
       "MABELLE HILL", "", "E73 9ZB"},
      {"GBR", {"Unit 12, Schulist Business Park, Mabelle Hill, Hinderwell E73 9ZB"},
       "SCHULIST BUSINESS PARK", "", "MABELLE HILL", "UNIT 12", "E73 9ZB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.lines.front());
    ParseInput(std::string("DefaultCountryISO3=\"") + c.country + "\"", c.lines);
    EXPECT_EQ(Upper(Element("Building")), c.building);
    EXPECT_EQ(Element("Number"), c.number);
    EXPECT_EQ(Upper(Element("Street")), c.street);
    EXPECT_EQ(Items("Street"), 1u);
    EXPECT_EQ(Upper(Element("SubBuilding")), c.sub);
    EXPECT_EQ(Element("PostalCode"), c.postal);
  }
}

// A shop's name before the numbered street in Australia and New Zealand,
// a trade's word ending it (BAKERY also ends a house's name), is the
// organisation's; a building's name stays the building's.
TEST_F(OneLineParseTest, TradeNameBeforeTheStreetInAustraliaAndNewZealand) {
  const struct {
    const char* country;
    const char* line;
    const char *organisation, *building, *street;
  } cases[] = {
      {"NZL", "Nguyen Bakery 9 Victoria Street West, Auckland 1010", "NGUYEN BAKERY", "",
       "VICTORIA STREET WEST"},
      {"AUS", "Boyle Dental 1553 Jesse Avenue, Leahfield VIC 6325", "BOYLE DENTAL", "", "JESSE AVENUE"},
      {"AUS", "Rialto Towers 525 Collins Street Melbourne VIC 3000", "", "RIALTO TOWERS",
       "COLLINS STREET"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.line);
    ParseInput(std::string("DefaultCountryISO3=\"") + c.country + "\"", {c.line});
    EXPECT_EQ(Upper(Element("Organization")), c.organisation);
    EXPECT_EQ(Upper(Element("Building")), c.building);
    EXPECT_EQ(Upper(Element("Street")), c.street);
  }
}

// A unit of a business park or an estate with no street is the unit and the
// estate's name: PARK, a street type, made the name the street.
TEST_F(OneLineParseTest, UnitOfAnEstateWithoutAStreet) {
  for (const char* line : {"Unit 12 Schulist Business Park Hinderwell E73 9ZB",
                           "Unit 12, Schulist Business Park, Hinderwell E73 9ZB"}) {
    SCOPED_TRACE(line);
    ParseLine("GBR", line);
    EXPECT_EQ(Upper(Element("Building")), "SCHULIST BUSINESS PARK");
    EXPECT_EQ(Upper(Element("SubBuilding")), "UNIT 12");
    EXPECT_EQ(Element("Street"), "");
    EXPECT_EQ(Upper(Element("Locality")), "HINDERWELL");
    EXPECT_EQ(Element("PostalCode"), "E73 9ZB");
  }
}

// An organisation's or a person's line above a US street is no building.
TEST_F(OneLineParseTest, UsLineAboveTheStreetThatIsNoBuilding) {
  for (const char* line : {"Lakeview Dental Group, 3200 N Broadway, Chicago, IL 60657",
                           "Acme Corp, 3200 N Broadway, Chicago, IL 60657"}) {
    SCOPED_TRACE(line);
    ParseLine("USA", line);
    EXPECT_EQ(Element("Building"), "");
    EXPECT_NE(Element("Organization"), "");
    EXPECT_EQ(Upper(Element("Street")), "N BROADWAY");
    EXPECT_EQ(Element("Number"), "3200");
  }
}

}  // namespace
}  // namespace QV
