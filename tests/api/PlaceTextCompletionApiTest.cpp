// A town typed alone in FASTCOMPLETION, through the C interface over the
// demonstration files: as one complete text (FormatAddressComplete
// SINGLE_LINE) it is completed as its line is, though the text also reads
// as a street. The town keeps the postal code its one entry gives, and the
// places named like it stay beside it; a street of another town whose name
// the town's begins comes after the town, not in its place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class PlaceTextCompletionApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string dir = QV_DEMO_DATABASE_DIR "/";
    std::string config = "<SetConfig><General/>";
    for (const char* country : {"NZL", "AUS", "BRA", "DEU", "GBR", "USA"}) {
      config += std::string("<DataBase CountryISO3=\"") + country +
                "\" Type=\"FASTCOMPLETION\" Path=\"" + dir + "\"/>";
    }
    config += "</SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // Processes `text` in FASTCOMPLETION as one complete text, or else as the
  // one formatted address line.
  void Process(const char* country, const char* text, bool complete) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml =
        std::string("<Parameters><Process Mode=\"FASTCOMPLETION\"/><Input Encoding=\"UTF-8\" "
                    "DefaultCountryISO3=\"") +
        country + "\"" + (complete ? " FormatAddressComplete=\"SINGLE_LINE\"" : "") +
        "/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    if (complete) {
      ASSERT_EQ(QV_SetInputAddressComplete(ao, text), 0) << Extended(ao);
    } else {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, text), 0) << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Element(std::uint32_t result, const char* name) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, result, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  // Each result as its locality (with its state for the USA, whose towns of
  // one name the state tells apart), then its postal code when it has one.
  std::vector<std::string> Places(bool withProvince) {
    std::uint32_t count = 0;
    EXPECT_EQ(QV_GetResultCount(ao, &count), 0);
    std::vector<std::string> places;
    for (std::uint32_t i = 1; i <= count; ++i) {
      std::string place = Element(i, "Locality");
      if (withProvince) place += " " + Element(i, "Province");
      const std::string code = Element(i, "PostalCode");
      if (!code.empty()) place += " " + code;
      if (!Element(i, "Street").empty()) place += " / " + Element(i, "Street");
      places.push_back(place);
    }
    return places;
  }
  std::string Status() {
    char buffer[64] = {};
    QV_GetResultParameter(ao, "ProcessStatus", buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(PlaceTextCompletionApiTest, TownAsTextIsCompletedAsItsLine) {
  const struct {
    const char* country;
    const char* text;
    std::vector<std::string> places;
    // What the complete text lists after the line's results: the streets
    // of other towns it also completes into.
    std::vector<std::string> streetsAfter;
    // What the complete text lists before those streets where it is not the
    // line's results (a text read as a street too lists only the towns
    // whose first word it is, not the longer names it begins).
    std::vector<std::string> textPlaces = {};
  } cases[] = {
      // A town of one entry: its postcode is added.
      {"NZL", "Gisborne", {"GISBORNE 4010"}, {}},
      {"BRA", "Sobral", {"SOBRAL 60421-000"}, {}},
      // A town beside places whose names hold it: they are listed with it,
      // in the same order; where no state tells places apart, each with the
      // postcode its one entry gives.
      {"NZL", "Nelson", {"NELSON 7010", "NELSON SOUTH 3755"}, {}},
      {"AUS", "Dubbo", {"DUBBO", "DUBBO DC", "DUBBO EAST", "DUBBO GROVE", "DUBBO WEST"}, {}},
      // A town whose name begins a street of another town: the town first,
      // the street after it, never in its place.
      {"DEU", "Berlin", {"Berlin"}, {"Düsseldorf 40212 / Berliner Allee"}},
      {"GBR", "Oxford", {"OXFORD"}, {"MANCHESTER M1 7ED / OXFORD ROAD", "MANCHESTER M1 7ED / OXFORD ROAD"}},
      // The same for a town beside other towns its name begins, of one
      // word or of two.
      {"GBR",
       "CHURCH",
       {"CHURCH", "CHURCH FENTON", "CHURCH STRETTON", "CHURCHDOWN", "CHURCHILL"},
       {"LIVERPOOL L1 1DA / CHURCH STREET", "LIVERPOOL L1 1DA / CHURCH STREET"},
       {"CHURCH", "CHURCH FENTON", "CHURCH STRETTON"}},
      // A town whose own streets the text's street reading looks up by its
      // first letters (BOYLSTON ST of Boston, BROAD STREET of Birmingham):
      // the town alone, as its line, not the town completed into them.
      {"USA",
       "BOSTON MA",
       {"BOSTON MA", "BOSTON GA", "BOSTON IN", "BOSTON KY", "BOSTON NY", "BOSTON VA"},
       {}},
      {"GBR", "BIRMINGHAM", {"BIRMINGHAM"}, {}},
  };
  for (const auto& c : cases) {
    for (const bool complete : {true, false}) {
      SCOPED_TRACE(std::string(c.country) + " " + c.text + (complete ? " (complete)" : " (line)"));
      Process(c.country, c.text, complete);
      EXPECT_EQ(Status(), "Q3");
      std::vector<std::string> expected = complete && !c.textPlaces.empty() ? c.textPlaces : c.places;
      if (complete) expected.insert(expected.end(), c.streetsAfter.begin(), c.streetsAfter.end());
      EXPECT_EQ(Places(std::string(c.country) == "USA"), expected);
    }
  }
}

}  // namespace
}  // namespace QV
