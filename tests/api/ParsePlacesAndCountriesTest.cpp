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

using Testing::EngineFixture;
using Testing::Extended;

class ParsePlacesAndCountriesTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  // Parses the lines; `input` holds further Input attributes.
  void Parse(const std::string& input, const std::vector<const char*>& lines,
             const char* mode = "PARSE") {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\" " + input +
                            "/><Result Encoding=\"UTF-8\"/></Parameters>";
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

TEST_F(ParsePlacesAndCountriesTest, CountryNamedInFullIsNoResidue) {
  Parse("DefaultCountryISO3=\"GBR\"", {"10 Downing Street", "London", "United Kingdom"});
  EXPECT_EQ(Result("CountryISO3"), "GBR");
  EXPECT_EQ(Element("Residue"), "");
}

TEST_F(ParsePlacesAndCountriesTest, NetherlandsAntillesResolveToTheirSuccessor) {
  Parse("", {"X 1", "Willemstad", "Curacao", "Netherlands Antilles"});
  EXPECT_EQ(Result("CountryISO3"), "CUW");
}

TEST_F(ParsePlacesAndCountriesTest, TwoLetterCodeEndingTheLastLine) {
  Parse("", {"Rue de Rivoli 10", "75001 Paris FR"});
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
