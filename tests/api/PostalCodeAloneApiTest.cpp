// A postal code typed alone, through the C interface over the demonstration
// files: the completion run gives the code's place, and a British batch run
// verifies the postcode at the town level with the town added. A US ZIP
// code comes in as a lone formatted line that the US parse has read as the
// ZIP code; a ZIP code that no street of the file lies in reaches its city
// through the code's own key.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class PostalCodeAloneApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string dir = QV_DEMO_DATABASE_DIR "/";
    std::string config = "<SetConfig><General/>";
    for (const char* country : {"USA", "GBR"}) {
      for (const char* type : {"BATCH_INTERACTIVE", "FASTCOMPLETION"}) {
        config += std::string("<DataBase CountryISO3=\"") + country + "\" Type=\"" + type +
                  "\" Path=\"" + dir + "\"/>";
      }
    }
    config += "</SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // Processes `line` as the one formatted address line in `mode`.
  void Process(const char* mode, const char* country, const char* line) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"" + country +
                            "\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, line), 0) << Extended(ao);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Parameter(const char* name) {
    char buffer[64] = {};
    QV_GetResultParameter(ao, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Element(const char* name) {
    std::uint32_t count = 0;
    if (QV_GetResultCount(ao, &count) != 0 || count == 0) return "<no result>";
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(PostalCodeAloneApiTest, TheCodeGivesItsPlace) {
  struct Case {
    const char* mode;
    const char* country;
    const char* code;
    char statusClass;      // the first letter of ProcessStatus
    const char* locality;  // of the first result
    const char* province;  // of the first result ("" not checked)
  } cases[] = {
      // A ZIP code of streets of the file, and one without any.
      {"FASTCOMPLETION", "USA", "94105", 'Q', "SAN FRANCISCO", "CA"},
      {"FASTCOMPLETION", "USA", "62701", 'Q', "SPRINGFIELD", "IL"},
      {"FASTCOMPLETION", "USA", "62702", 'Q', "SPRINGFIELD", "IL"},
      {"FASTCOMPLETION", "GBR", "SW1A 2AA", 'Q', "LONDON", ""},
      {"BATCH", "GBR", "SW1A 2AA", 'V', "LONDON", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.code);
    Process(c.mode, c.country, c.code);
    const std::string status = Parameter("ProcessStatus");
    ASSERT_EQ(status.size(), 2u) << status;
    EXPECT_EQ(status[0], c.statusClass) << status;
    // A completion that found the place says so (Q0 is no completion).
    if (c.statusClass == 'Q') {
      EXPECT_NE(status, "Q0");
    }
    EXPECT_EQ(Element("Locality"), c.locality);
    if (*c.province != '\0') {
      EXPECT_EQ(Element("Province"), c.province);
    }
    EXPECT_EQ(Element("PostalCode"), c.code);
  }
}

}  // namespace
}  // namespace QV
