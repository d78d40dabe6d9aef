// A country word in the last line against the default country: a state code
// that is also a country code ("IL", "MA", "CO"), a state named like a
// country ("Rhode Island"), a locality named like one ("Salvador") yields to
// the default when the line is written the way the default country writes
// it; so does a country word inside a street line of the default ("50 Cuba
// Street"), and so does a locality that only looks like a country's name
// once its accents are dropped ("Libáň") or holds the name as one of its
// words ("Moldova Nouă"), and so does a country word above a line of the
// postal code alone ("Viña del Mar" / "2520000"), and so does a line alone
// that is a place of the default country ("Island Bay"); a country named in
// its own right still wins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

class DefaultCountryWordsTest : public Testing::ParseLinesFixture {
 protected:
  // The country PARSE gives `text` as one complete text under the default
  // country `defaultCountry`.
  std::string CountryOfCompleteText(const char* defaultCountry, const char* text) {
    EXPECT_EQ(QV_ClearData(ao), 0);
    const std::string parameters =
        std::string("<Parameters><Process Mode=\"PARSE\"/><Input Encoding=\"UTF-8\" "
                    "DefaultCountryISO3=\"") +
        defaultCountry +
        "\" FormatAddressComplete=\"SINGLE_LINE\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    EXPECT_EQ(QV_SetParametersXML(ao, parameters.c_str(), 0, nullptr), 0);
    EXPECT_EQ(QV_SetInputAddressComplete(ao, text), 0);
    QV_Process(ao);
    return Result("CountryISO3");
  }
};

TEST_F(DefaultCountryWordsTest, CountryWordAgainstTheDefaultCountry) {
  const struct {
    const char* defaultCountry;
    std::vector<const char*> lines;
    const char* iso3;
    const char* province;  // null: not checked
  } cases[] = {
      {"USA", {"1060 W Addison St", "Chicago", "IL 60613"}, "USA", "IL"},
      {"USA", {"12 Elm St", "Boston", "MA 02108"}, "USA", "MA"},
      {"USA", {"5 Main St", "Denver", "CO 80202"}, "USA", "CO"},
      {"USA", {"77 Lake Rd", "Lebanon", "NH 03766"}, "USA", "NH"},
      {"USA", {"12 Oak St", "Franklin", "TN 12345"}, "USA", "TN"},
      {"USA", {"12 Oak St", "Los Angeles", "CA"}, "USA", "CA"},
      {"USA", {"12 Oak St", "Indianapolis IN"}, "USA", "IN"},
      {"USA", {"44 Shore Dr", "Rhode Island"}, "USA", "RI"},
      {"USA", {"77 Lake Rd", "Lebanon", "New Hampshire 03766"}, "USA", "NH"},
      {"USA", {"701 Main St", "Baton Rouge", "Louisiana 70802"}, "USA", "LA"},
      {"USA", {"100 Peachtree St", "Atlanta", "Georgia 30303"}, "USA", nullptr},
      // A country named in its own right, or a postal code of its shape.
      {"USA", {"10 Rue de Rivoli", "75001 Paris", "France"}, "FRA", nullptr},
      {"USA", {"10 Rustaveli Ave", "Tbilisi", "Georgia"}, "GEO", nullptr},
      {"USA", {"1 Av Reforma", "Mexico 06600"}, "MEX", nullptr},
      {"USA", {"10 Herzl St", "Tel Aviv", "IL 6100000"}, "ISR", nullptr},
      // Without a default the word is read as the country, as before.
      {"", {"12 Elm St", "Boston", "MA 02108"}, "MAR", nullptr},
      {"BRA", {"RUA CHILE 10", "SALVADOR - BA", "40020-000"}, "BRA", "BA"},
      {"BRA", {"RUA SETE DE SETEMBRO 10", "VITORIA - ES"}, "BRA", "ES"},
      {"BRA", {"Rua das Flores 5", "Santiago", "Chile"}, "CHL", nullptr},
      {"CAN", {"4910 50 Ave", "Yellowknife", "NT"}, "CAN", "NT"},
      {"AUS", {"12 Smith St", "Darwin", "NT"}, "AUS", "NT"},
      {"ITA", {"Via dei Calzaiuoli 30", "50122 Firenze FI"}, "ITA", "FI"},
      {"ITA", {"Corso Italia 5", "22100 Como CO"}, "ITA", "CO"},
      // A locality after its postal code whose accents no name of the
      // country carries ("Libáň" is not "Liban"); one written as a name of
      // the country is that country.
      {"CZE", {"Rackova Zahrada 1765", "379 52 Libáň"}, "CZE", nullptr},
      {"CZE", {"Rackova Zahrada 1765, 379 52 libáň"}, "CZE", nullptr},
      {"CZE", {"Rackova Zahrada 1765", "379 52 Liban"}, "LBN", nullptr},
      {"CZE", {"Karlova 5", "1010 Österreich"}, "AUT", nullptr},
      // A country's name as one word of a locality after its postal code;
      // a locality that ends in a country's name keeps that country.
      {"ROU", {"Intrarea Sergent Turturica 20", "623223 Moldova Nouă"}, "ROU", nullptr},
      {"ROU", {"Intrarea Sergent Turturica 20 623223 Moldova Nouă"}, "ROU", nullptr},
      {"ROU", {"Strada Mare 5", "2001 Chisinau Moldova"}, "MDA", nullptr},
      // A country word inside a street line of the default country is part
      // of the street's name; the country named on a line of its own wins.
      {"NZL", {"50 Cuba Street", "Wellington 6011"}, "NZL", nullptr},
      {"NZL", {"50 Cuba Street"}, "NZL", nullptr},
      {"AUS", {"12 Canada Street"}, "AUS", nullptr},
      {"ITA", {"Strada Alcina 98, 11603 San Costanzo"}, "ITA", nullptr},
      {"ITA", {"Strada Alcina 98 11603 San Costanzo"}, "ITA", nullptr},
      {"ITA", {"Strada Alcina 98, 11603 San Costanzo, Cina"}, "CHN", nullptr},
      {"USA", {"50 Cuba Street"}, "USA", nullptr},
      {"CAN", {"50 Cuba Street Apt 3"}, "CAN", nullptr},
      {"GBR", {"50 Cuba Street", "Smallville"}, "GBR", nullptr},
      {"CAN", {"40 Jordane Street Apt 314", "Smallville"}, "CAN", nullptr},
      {"USA", {"10 Main St", "Havana", "Cuba"}, "CUB", nullptr},
      {"GBR", {"1 Canada Square London E14 5AB"}, "GBR", nullptr},
      {"GBR", {"Flat 5 1 Canada Square London E14 5AB"}, "GBR", nullptr},
      {"USA", {"50 Cuba Street Boise ID 83702"}, "USA", nullptr},
      {"USA", {"10 Main St Havana Cuba"}, "CUB", nullptr},
      {"NZL", {"50 Cuba Street", "Cuba"}, "CUB", nullptr},
      {"NZL", {"Cuba"}, "CUB", nullptr},
      // A street's name alone, its last word a street type of the default
      // country, is a street of it; the name alone or with a town of the
      // country named still names that country.
      {"NZL", {"Cuba Street"}, "NZL", nullptr},
      {"NZL", {"Cuba Quay"}, "NZL", nullptr},
      {"USA", {"Jamaica Road"}, "USA", nullptr},
      {"NZL", {"Havana Cuba"}, "CUB", nullptr},
      {"NZL", {"Cuba Street", "Cuba"}, "CUB", nullptr},
      // A country word above a line of the postal code alone, a country's
      // code ending a locality ("Mar") or its name in a Chilean street
      // line; a country's name alone on such a line still names it.
      {"CHL", {"Avenida Libertad 1348", "Viña del Mar", "2520000"}, "CHL", nullptr},
      {"CHL", {"Avenida Alemania 0671", "Temuco", "4780000"}, "CHL", nullptr},
      {"CHL", {"Avenida Alemania 0671"}, "CHL", nullptr},
      {"CHL", {"10 Main St", "Paris", "France", "75001"}, "FRA", nullptr},
      // A line alone that the default country's place lists hold whole is
      // that place, a word of it spelling another country ("ISLAND" is
      // Iceland's own name) or not; a country's name alone still names it.
      {"NZL", {"Island Bay"}, "NZL", nullptr},
      {"GBR", {"HAYLING ISLAND"}, "GBR", nullptr},
      {"CAN", {"Fort Frances"}, "CAN", nullptr},
      {"NZL", {"Island Bay Iceland"}, "ISL", nullptr},
      {"AUS", {"Iceland"}, "ISL", nullptr},
  };
  for (const auto& c : cases) {
    std::string trace = c.defaultCountry;
    for (const char* l : c.lines) trace += std::string(" / ") + l;
    SCOPED_TRACE(trace);
    const std::string input = *c.defaultCountry
                                  ? std::string("DefaultCountryISO3=\"") + c.defaultCountry + "\""
                                  : std::string();
    ParseInput(input, c.lines);
    EXPECT_EQ(Result("CountryISO3"), c.iso3);
    if (c.province != nullptr) {
      EXPECT_EQ(Element("Province"), c.province);
    }
  }
}

// A country's name right after a street type that leads the name, name
// particles between or not, or right before an English type that ends it,
// is the street's name: the address stays in the default country, with or
// without a house number or a place after it, as lines and as one complete
// text. The same country named anywhere else in the line or on a line of
// its own still names it.
TEST_F(DefaultCountryWordsTest, StreetNamedAfterACountry) {
  const struct {
    const char* defaultCountry;
    std::vector<const char*> lines;
    const char* iso3;
  } cases[] = {
      {"BRA", {"Rua Chile", "10"}, "BRA"},
      {"BRA", {"Rua Chile"}, "BRA"},
      {"BRA", {"Rua Chile 10", "Centro"}, "BRA"},
      {"BRA", {"R. Chile 10", "Centro"}, "BRA"},
      {"BRA", {"Avenida Argentina", "20", "Centro"}, "BRA"},
      {"BRA", {"Rua Japão", "5"}, "BRA"},
      {"ESP", {"Calle Peru", "10"}, "ESP"},
      {"FRA", {"Rue de Belgique", "Paris"}, "FRA"},
      {"FRA", {"Rue de Belgique"}, "FRA"},
      {"FRA", {"Avenue du Pérou", "Paris"}, "FRA"},
      {"FRA", {"10 Rue d'Espagne", "Paris"}, "FRA"},
      {"GBR", {"France Street", "London"}, "GBR"},
      // Named again in its own right.
      {"BRA", {"Rua Chile 10", "Santiago", "Chile"}, "CHL"},
      {"BRA", {"Rua Chile 10, Santiago Chile"}, "CHL"},
      {"FRA", {"Rue de Belgique", "Bruxelles", "Belgique"}, "BEL"},
      {"GBR", {"France Street", "Paris", "France"}, "FRA"},
      // A country's name after a word that is no street type.
      {"BRA", {"Santiago Chile"}, "CHL"},
  };
  for (const auto& c : cases) {
    std::string trace = c.defaultCountry;
    for (const char* l : c.lines) trace += std::string(" / ") + l;
    SCOPED_TRACE(trace);
    ParseInput(std::string("DefaultCountryISO3=\"") + c.defaultCountry + "\"", c.lines);
    EXPECT_EQ(Result("CountryISO3"), c.iso3);
  }
  const struct {
    const char* defaultCountry;
    const char* text;
    const char* iso3;
  } texts[] = {
      {"BRA", "Rua Chile 10, Centro", "BRA"},
      {"BRA", "Rua Chile, 10", "BRA"},
      {"FRA", "Rue de Belgique, Paris", "FRA"},
      {"FRA", "Rue du Chili, Paris", "FRA"},
      {"GBR", "France Street, London", "GBR"},
      {"BRA", "Rua Chile 10, Santiago, Chile", "CHL"},
      {"FRA", "Rue de Belgique, Bruxelles, Belgique", "BEL"},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(std::string(t.defaultCountry) + " " + t.text);
    EXPECT_EQ(CountryOfCompleteText(t.defaultCountry, t.text), t.iso3);
  }
}

// One complete text: the part after its last comma is its last line. A
// state code set off from its locality by a dash, a CEP, or a locality of
// the country's lists alone keeps the default country against a country's
// name in the street ("Rua Chile") or a state code that is also a
// country's ("ES"); a country written in its own right, or a province code
// after a comma without a dash, still wins.
TEST_F(DefaultCountryWordsTest, CompleteTextAgainstTheDefaultCountry) {
  const struct {
    const char* text;
    const char* iso3;
  } cases[] = {
      {"Rua Chile 10, Salvador - BA", "BRA"},
      {"Rua Chile 10, Salvador - BA, 40020-000", "BRA"},
      {"Rua Peru 5, Salvador - BA", "BRA"},
      {"Rua Chile 10, Salvador", "BRA"},
      {"Rua Chile 10, Salvador, 40020-000", "BRA"},
      {"Rua Chile 10, 40020-000", "BRA"},
      {"Rua Sete de Setembro 10, Vitória - ES", "BRA"},
      {"Rua Sete de Setembro 10, Vitória - ES, 29015-000", "BRA"},
      {"Rua das Flores 5, Santiago, Chile", "CHL"},
      {"Avenida Providencia 100, Santiago - RM, Chile", "CHL"},
      {"Calle Mayor 5, Madrid ES", "ESP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(QV_ClearData(ao), 0);
    ASSERT_EQ(QV_SetParametersXML(ao,
                                  "<Parameters><Process Mode=\"PARSE\"/><Input Encoding=\"UTF-8\" "
                                  "DefaultCountryISO3=\"BRA\" FormatAddressComplete=\"SINGLE_LINE\"/>"
                                  "<Result Encoding=\"UTF-8\"/></Parameters>",
                                  0, nullptr),
              0);
    ASSERT_EQ(QV_SetInputAddressComplete(ao, c.text), 0);
    QV_Process(ao);
    EXPECT_EQ(Result("CountryISO3"), c.iso3);
  }
}

// One complete text whose locality and province code stand after commas
// of their own: the two are the last line, as on lines of their own, so the
// default country's territory code ("NT", also a historic country's) or a
// state code that is another country's ("ES") keeps the default; a code
// that is no province of the default still names its country.
TEST_F(DefaultCountryWordsTest, CompleteTextWithTheProvinceCodeAfterItsOwnComma) {
  const struct {
    const char* defaultCountry;
    const char* text;
    const char* iso3;
  } cases[] = {
      {"AUS", "50 Smith St, Darwin, NT", "AUS"},
      {"AUS", "Darwin, NT", "AUS"},
      {"BRA", "Calle Mayor 5, Madrid, ES", "BRA"},
      {"AUS", "Calle Mayor 5, Madrid, ES", "ESP"},
      {"AUS", "10 Main St, Paris, FR", "FRA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.defaultCountry) + " " + c.text);
    EXPECT_EQ(CountryOfCompleteText(c.defaultCountry, c.text), c.iso3);
  }
}

// One complete text whose last comma part is a locality with a province
// code of the default country after it: that part is the last line, as on a
// line of its own, so a locality spelt like a country ("PERU", "MEXICO")
// keeps the default; a code that is itself a country's key ("ES"), or a
// country's name alone, still names its country, but for a German Land's
// code after a German town ("MÜNCHEN BY" is no Belarusian place).
TEST_F(DefaultCountryWordsTest, CompleteTextWithTheProvinceCodeAfterTheLocality) {
  const struct {
    const char* defaultCountry;
    const char* text;
    const char* iso3;
  } cases[] = {
      {"USA", "123 MAIN ST, PERU IL", "USA"},
      {"USA", "5 MAIN ST, MEXICO NY", "USA"},
      {"USA", "123 MAIN ST, PERU", "PER"},
      {"BRA", "123 MAIN ST, PERU IL", "PER"},
      {"BRA", "Calle Mayor 5, Madrid ES", "ESP"},
      // A German town before its Land's code, which also names a country.
      {"DEU", "Leopoldstraße 10, München BY", "DEU"},
      {"DEU", "Leopoldstraße 10, 80802 München BY", "DEU"},
      {"DEU", "Chausseestraße 10, 10115 Berlin BE", "DEU"},
      {"DEU", "Calle Mayor 5, Madrid ES", "ESP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.defaultCountry) + " " + c.text);
    EXPECT_EQ(CountryOfCompleteText(c.defaultCountry, c.text), c.iso3);
  }
}

// One complete text ending in the default country's own code after a
// comma: a country name the window search glues together out of the last
// words ("MAIN DE" read as INDE) does not outrank it; a country named in
// its own right, or another country's code ending the text, still wins.
TEST_F(DefaultCountryWordsTest, CompleteTextEndingInTheDefaultCountrysCode) {
  const struct {
    const char* defaultCountry;
    const char* text;
    const char* iso3;
  } cases[] = {
      {"DEU", "Zeil 10, 60313 Frankfurt am Main, DE", "DEU"},
      {"DEU", "Zeil 10, 60313 Frankfurt am Main, DEU", "DEU"},
      {"DEU", "Frankfurt am Main, DE", "DEU"},
      {"DEU", "Zeil 10, 60313 Frankfurt am Main, India", "IND"},
      {"DEU", "Zeil 10, 60313 Frankfurt am Main, FR", "FRA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.defaultCountry) + " " + c.text);
    EXPECT_EQ(CountryOfCompleteText(c.defaultCountry, c.text), c.iso3);
  }
}

// The recognition serves every mode: a batch run without reference data
// fails for want of a database, but under the default country.
TEST_F(DefaultCountryWordsTest, BatchKeepsTheDefaultCountry) {
  ASSERT_EQ(QV_ClearData(ao), 0);
  ASSERT_EQ(QV_SetParametersXML(ao,
                                "<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\" "
                                "DefaultCountryISO3=\"USA\"/><Result Encoding=\"UTF-8\"/>"
                                "</Parameters>",
                                0, nullptr),
            0);
  const char* lines[] = {"10 WALNUT ST", "PEORIA", "IL 61602"};
  for (uint32_t i = 0; i < 3; ++i)
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i + 1, lines[i]), 0);
  QV_Process(ao);
  EXPECT_EQ(Result("CountryISO3"), "USA");
}

}  // namespace
}  // namespace QV
