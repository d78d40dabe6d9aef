// Ordinary addresses parsed through the C interface (mode PARSE, no
// databases): cities are read as localities, words of the lines do not name
// foreign countries, and a country named in full is no residue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class ParsePlacesAndCountriesTest : public Testing::ParseLinesFixture {
 protected:
  // Parses the lines; `input` holds further Input attributes.
  void Parse(const std::string& input, const std::vector<const char*>& lines,
             const char* mode = "PARSE") {
    ParseInput(input, lines, mode);
  }
  std::string Data(const char* name) {
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

TEST_F(ParsePlacesAndCountriesTest, OrdinaryAddressesKeepTheirCityAndCountry) {
  const struct {
    const char* defaultCountry;
    std::vector<const char*> lines;
    const char* iso3;
    const char* locality;  // null: not checked
  } cases[] = {
      {"ESP", {"Calle de Alcal\u00e1 50", "28014 Madrid"}, "ESP", "Madrid"},
      {"ESP", {"Calle Mayor 5", "28013 Madrid"}, "ESP", "Madrid"},
      {"ITA", {"Via del Corso 12", "00186 Roma"}, "ITA", "Roma"},
      {"USA", {"12 Main St", "Boston MA"}, "USA", nullptr},
      {"USA", {"1005 Gravenstein Hwy", "Sebastopol CA"}, "USA", nullptr},
      {"DEU", {"Am Falkplatz 5", "10437 Berlin"}, "DEU", "Berlin"},
      {"FRA", {"Rue de Paris", "75001 Paris"}, "FRA", nullptr},
      // A Brazilian city alone on the last line, though a country's name in
      // another language (Salvador).
      {"BRA", {"Rua Chile 10", "Salvador"}, "BRA", "Salvador"},
      {"BRA", {"Rua Augusta 1800", "S\u00e3o Paulo"}, "BRA", "S\u00c3O PAULO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines[0]) + " / " + c.lines[1]);
    Parse(std::string("DefaultCountryISO3=\"") + c.defaultCountry + "\"", c.lines);
    EXPECT_EQ(Result("CountryISO3"), c.iso3);
    if (c.locality != nullptr) {
      // Some countries' results are upper case.
      EXPECT_EQ(Upper(Element("Locality")), Upper(c.locality));
    }
    // A parse result carries no result status of its own.
    EXPECT_EQ(Data("ElementResultStatus"), "");
  }
}

// A Brazilian block (BLOCO) on a line of its own is a part of the building,
// not a second street.
TEST_F(ParsePlacesAndCountriesTest, ABrazilianBlockLineIsASubBuilding) {
  Parse("DefaultCountryISO3=\"BRA\"",
        {"Avenida Paulista 1000", "Bloco B", "S\u00e3o Paulo - SP", "01310-100"});
  EXPECT_EQ(Upper(Element("Street")), "AVENIDA PAULISTA");
  EXPECT_EQ(Upper(Element("SubBuilding")), "BLOCO B");
}

TEST_F(ParsePlacesAndCountriesTest, CountryNamedInFullIsNoResidue) {
  Parse("DefaultCountryISO3=\"GBR\"", {"10 Downing Street", "London", "United Kingdom"});
  EXPECT_EQ(Result("CountryISO3"), "GBR");
  EXPECT_EQ(Element("Residue"), "");
}

// A second locality of a level the country holds once (a Korean district
// beside its city, both city level) is not lost: the finished result keeps
// it as the necessary part of a residue, the first as the locality.
TEST_F(ParsePlacesAndCountriesTest, ASecondLocalityOfOneLevelIsKeptAsResidue) {
  const struct {
    const char* country;
    std::vector<const char*> lines;
    const char *locality, *residue;
  } cases[] = {
      {"KOR", {"241 Hyowon-ro", "Paldal-gu", "Suwon-si", "Gyeonggi-do 16490"}, "SUWON-SI",
       "Paldal-gu"},
      {"KOR", {"55 Jungang-ro", "Danwon-gu", "Ansan-si", "Gyeonggi-do 15355"}, "ANSAN-SI",
       "Danwon-gu"},
      {"FRA", {"14 Avenue Jean Jaurès", "POSTFACH 10 20 30", "69007 Lyon"}, "LYON", "POSTFACH"},
      {"CZE", {"TOWER B", "Nádražní 5", "702 00 Ostrava"}, "OSTRAVA", "Nádražní 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.lines[1]);
    Parse(std::string("DefaultCountryISO3=\"") + c.country + "\"", c.lines);
    EXPECT_EQ(Upper(Element("Locality")), c.locality);
    EXPECT_EQ(Item("Locality", 2), "");
    EXPECT_EQ(Element("Residue", "NECESSARY"), c.residue);
  }
}

TEST_F(ParsePlacesAndCountriesTest, NetherlandsAntillesResolveToTheirSuccessor) {
  Parse("", {"X 1", "Willemstad", "Curacao", "Netherlands Antilles"});
  EXPECT_EQ(Result("CountryISO3"), "CUW");
}

TEST_F(ParsePlacesAndCountriesTest, TwoLetterCodeEndingTheLastLine) {
  Parse("", {"Rue de Rivoli 10", "75001 Paris FR"});
  EXPECT_EQ(Result("CountryISO3"), "FRA");
}

// An Italian province code that is another country's code ends the
// locality line as the province; the default country holds. A code the
// country's own addresses end in still names its country.
TEST_F(ParsePlacesAndCountriesTest, ProvinceCodeEndingTheLastLine) {
  const struct {
    const char* line;
    const char* province;
  } cases[] = {{"16124 Genova GE", "GE"}, {"40124 Bologna BO", "BO"}, {"10123 Torino TO", "TO"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Parse("DefaultCountryISO3=\"ITA\"", {"Via Garibaldi 7", c.line});
    EXPECT_EQ(Result("CountryISO3"), "ITA");
    EXPECT_EQ(Element("Province"), c.province);
  }
  Parse("DefaultCountryISO3=\"ITA\"", {"Rue de Rivoli 10", "75001 Paris FR"});
  EXPECT_EQ(Result("CountryISO3"), "FRA");
}

// A code left out of the country dictionary still names its country as a
// Country element of its own.
TEST_F(ParsePlacesAndCountriesTest, CountryElementThatIsALeftOutCode) {
  ASSERT_EQ(QV_ClearData(ao), 0);
  ASSERT_EQ(QV_SetParametersXML(ao,
                                "<Parameters><Process Mode=\"COUNTRYRECOGNITION\"/></Parameters>",
                                0, nullptr),
            0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Country", 1, nullptr, "DE"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  EXPECT_EQ(Result("CountryISO3"), "DEU");
  EXPECT_EQ(Result("ProcessStatus"), "RB");
}

}  // namespace
}  // namespace QV
