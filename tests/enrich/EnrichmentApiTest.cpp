// Enrichments through the C interface: an engine configured with a
// geocoding table, a German address parsed and positioned.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/AddressCodeFileWriter.h"
#include "support/refdb/SupplementaryFileWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::Extended;

class EnrichmentApiTest : public Testing::EngineFixture {
 protected:
  // An engine with German databases of `types` in the folder of `path`.
  void Configure(const std::string& path, std::initializer_list<const char*> types) {
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    std::string config = "<SetConfig><General/>";
    for (const char* type : types) {
      config += std::string("<DataBase CountryISO3=\"DEU\" Type=\"") + type + "\" Path=\"" + dir +
                "\"/>";
    }
    config += "</SetConfig>";
    const QV_STATUS status = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(status == 0 || status == 500 || status == 900) << status << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  std::string Element(const char* enrichment, const char* type) {
    char buffer[256] = {};
    QV_GetResultEnrichmentElement(ao, 1, enrichment, type, buffer, sizeof buffer);
    return buffer;
  }
  // ADDRESSCODELOOKUP of the AGS 0815 with the German codes switched on.
  void LookUpAgs0815() {
    const char* xml =
        "<Parameters><Process Mode=\"ADDRESSCODELOOKUP\" EnrichmentSupplementaryDE=\"ON\"/>"
        "</Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressCode(ao, "0815", "DEU_AGS"), 0) << Extended(ao);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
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
  Configure(w.Write(temp, "DEU5GC.MD"), {"GEOCODING"});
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

// An address-code lookup whose result's locality key is in the German
// supplementary table: its codes are added; without the table "EDEN".
TEST_F(EnrichmentApiTest, AddressCodeResultGetsGermanCodes) {
  Testing::CodeFile().Write(temp, "DEU5AC.MD");
  Testing::SupplementaryFileWriter w;
  w.country = Country::kDEU;
  w.sizeLists[1] = "5;5;20;20;0;0";  // postal code and locality whole
  w.AddTable(0, {"10115BERLIN"}, {"11000000;11000000000"}, 5);
  Configure(w.Write(temp, "DEU5E1.MD"), {"ADDRESS_CODE_LOOKUP", "SUPPLEMENTARY"});
  LookUpAgs0815();
  EXPECT_EQ(Status("SupplementaryDEStatus"), "EDE1");
  EXPECT_EQ(Element("SupplementaryDE", "LOCALITY_ID"), "11000000");
  EXPECT_EQ(Element("SupplementaryDE", "AGS"), "11000000000");
}

TEST_F(EnrichmentApiTest, AddressCodeResultWithoutSupplementaryTable) {
  Configure(Testing::CodeFile().Write(temp, "DEU5AC.MD"), {"ADDRESS_CODE_LOOKUP"});
  LookUpAgs0815();
  EXPECT_EQ(Status("SupplementaryDEStatus"), "EDEN");
}

}  // namespace
}  // namespace QV
