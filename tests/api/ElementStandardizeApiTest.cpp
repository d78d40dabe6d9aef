// Casing and length of result elements through the C interface: the
// AddressElementStandardize settings shape the values a host reads.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::EngineFixture;
using Testing::Extended;

// Every test here runs on the fixture's one address object, ao, through the same cycle: load a
// parameter XML, set input elements, process, then read result 1 back. ParseGerman covers the
// steps up to processing and Element does the reading. The place-name test builds its own XML,
// because it varies PreferredLanguage and keeps the casing at NOCHANGE. Table-driven tests clear
// ao after each row.
class ElementStandardizeApiTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  // Parses a German address with `standardize` inside
  // AddressElementStandardize.
  void ParseGerman(const std::string& standardize, const char* street, const char* locality) {
    // `standardize` is pasted in as markup, unescaped, so it must be well-formed XML by itself.
    const std::string xml =
        "<Parameters><Process Mode=\"PARSE\"/><Input ForceCountryISO3=\"DEU\"/>"
        "<Result GlobalCasing=\"NATIVE\" GlobalMaxLength=\"1024\"/>"
        "<AddressElementStandardize>" + standardize + "</AddressElementStandardize></Parameters>";
    // A failed ASSERT leaves only this helper, which has to return void for that; the calling test
    // carries on to its own checks.
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, street), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, "10115"), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, locality), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    // Element reads result 1, so there must be exactly one.
    ASSERT_EQ(Result("Count"), "1");
  }
  std::string Element(const char* name) {
    // Zero-filled, so a call that fails without writing gives an empty string. EXPECT is used
    // below because ASSERT does not compile in a function that returns a value.
    char buffer[512] = {};
    EXPECT_EQ(QV_GetResultAddressElement(ao, 1, name, 1, nullptr, buffer, sizeof buffer), 0)
        << Extended(ao);
    return buffer;
  }
};

// The NOCHANGE row uses "bERLIN", a spelling that none of the other three casings would produce.
TEST_F(ElementStandardizeApiTest, LocalityCasing) {
  const struct {
    const char* casing;
    const char* locality;
    const char* out;
  } cases[] = {{"UPPER", "Berlin", "BERLIN"},
               {"LOWER", "Berlin", "berlin"},
               {"MIXED", "BERLIN", "Berlin"},
               {"NOCHANGE", "bERLIN", "bERLIN"}};
  for (const auto& c : cases) {
    ParseGerman(std::string("<Locality Casing=\"") + c.casing + "\"/>", "Hauptstrasse 5",
                c.locality);
    EXPECT_EQ(Element("Locality"), c.out) << c.casing;
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

// "LUDWIGSHAFENER RHEINUFERPROMENADE" has 33 characters, 13 of them vowels; dropping them all
// leaves exactly 20. The house number is not part of the Street value.
TEST_F(ElementStandardizeApiTest, StreetMaxLength) {
  // 20 is the smallest MaxLength a Street accepts.
  ParseGerman("<Street Casing=\"UPPER\" MaxLength=\"20\"/>",
              "Ludwigshafener Rheinuferpromenade 5", "Berlin");
  // No dictionary word to abbreviate: vowels go from the end.
  EXPECT_EQ(Element("Street"), "LDWGSHFNR RHNFRPRMND");
}

// Even under NOCHANGE the English name follows the case of the input: "MUENCHEN" gives "MUNICH".
// MUENCHENBERNSDORF shows that the whole name must match, not just its start.
TEST_F(ElementStandardizeApiTest, EnglishPlaceNames) {
  const struct {
    const char *language, *locality, *localityOut;
  } cases[] = {
      {"ENGLISH", "M\xFCnchen", "Munich"},
      {"ENGLISH", "MUENCHEN", "MUNICH"},
      {"ENGLISH", "MUENCHENBERNSDORF", "MUENCHENBERNSDORF"},
      {"DATABASE", "MUENCHEN", "MUENCHEN"},
  };
  for (const auto& c : cases) {
    const std::string xml =
        std::string("<Parameters><Process Mode=\"PARSE\"/><Input ForceCountryISO3=\"DEU\"/>"
                    "<Result GlobalCasing=\"NOCHANGE\" PreferredLanguage=\"") +
        c.language + "\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, c.locality), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    EXPECT_EQ(Element("Locality"), c.localityOut) << c.language << c.locality;
    // Read twice, the names are the same.
    EXPECT_EQ(Element("Locality"), c.localityOut) << c.language << c.locality;
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

}  // namespace
}  // namespace QV
