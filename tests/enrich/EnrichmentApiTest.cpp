// Enrichments through the C interface: an engine configured with a
// geocoding table, a German address parsed and positioned.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/SupplementaryFileWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::Extended;

class EnrichmentApiTest : public Testing::EngineFixture {
 protected:
  void Configure(Testing::SupplementaryFileWriter& w, const char* type, const char* name) {
    const std::string path = w.Write(temp, name);
    const std::string dir = path.substr(0, path.size() - std::string(name).size());
    const std::string config = std::string("<SetConfig><General/><DataBase CountryISO3=\"DEU\" ") +
                               "Type=\"" + type + "\" Path=\"" + dir + "\"/></SetConfig>";
    const QV_STATUS status = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(status == 0 || status == 500 || status == 900) << status << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  std::string Element(const char* enrichment, const char* type) {
    char buffer[256] = {};
    QV_GetResultEnrichmentElement(ao, 1, enrichment, type, buffer, sizeof buffer);
    return buffer;
  }
  std::string Status(const char* name) {
    char buffer[256] = {};
    QV_GetResultEnrichmentDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
};

TEST_F(EnrichmentApiTest, ParsedGermanAddressIsPositionedAtItsHouseNumber) {
  Testing::SupplementaryFileWriter w;
  w.country = Country::kDEU;
  // The street key: the street whole, no postal code or locality digits.
  w.sizeLists[0] = "5;5;0;20;20;0";
  w.unitText = "DEGREES";
  w.AddTable(2, {"HAUPTSTRASSE"}, {"#@9,5;48,1|1-9@9,5;48,1;1000;0"}, 5);
  Configure(w, "GEOCODING", "DEU5GC.MD");
  const char* xml =
      "<Parameters><Process Mode=\"PARSE\" EnrichmentGeoCoding=\"ON\"/>"
      "<Input ForceCountryISO3=\"DEU\"/></Parameters>";
  ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Hauptstrasse 5"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  EXPECT_EQ(Status("GeoCodingStatus"), "EGC8");
  EXPECT_EQ(Element("GeoCoding", "LATITUDE"), "48.100000");
  EXPECT_EQ(Element("GeoCoding", "LONGITUDE"), "9.500400");
  EXPECT_EQ(Element("GeoCoding", "LAT_LONG_UNIT"), "DEGREES");
  EXPECT_EQ(Element("GeoCoding", "COMPLETE"), "48.100000, 9.500400 DEGREES");
  // Parse calls write only the tags of the other modules.
  EXPECT_EQ(Status("SupplementaryDEStatus"), "EDE0");

  // Switched off, no position and "EGCN" stored (read as the default).
  ASSERT_EQ(QV_ClearData(ao), 0);
  ASSERT_EQ(QV_SetParametersXML(ao, "<Parameters><Process Mode=\"PARSE\"/>"
                                    "<Input ForceCountryISO3=\"DEU\"/></Parameters>",
                                0, nullptr),
            0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Hauptstrasse 5"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  EXPECT_EQ(Element("GeoCoding", "LATITUDE"), "");
}

}  // namespace
}  // namespace QV
