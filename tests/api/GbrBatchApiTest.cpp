// A British address through the C interface in BATCH, over the British
// reference fixture (postcode M1 1AE of MANCHESTER holds HIGH STREET 1-20).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/BritishReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class GbrBatchApiTest : public Testing::EngineFixture {
 protected:
  void Start(std::uint16_t level) {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
    const std::string path = Testing::BritishReference(level).Write(temp, "GBR5BI.MD");
    const std::string dir = path.substr(0, path.size() - std::string("GBR5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"GBR\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Process(const std::vector<const char*>& lines) {
    const std::string xml =
        "<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\" "
        "DefaultCountryISO3=\"GBR\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t i = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
    status = QV_Process(ao);
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    summary = "count " + std::to_string(count) + " " + Result("ProcessStatus") + " street \"" +
              Element("Street") + "\" locality \"" + Element("Locality") + "\" postcode \"" +
              Element("PostalCode") + "\" country \"" + Result("CountryISO3") + "\"";
  }
  std::string Element(const char* name, std::uint32_t result = 1) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, result, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
  QV_STATUS status = -1;
  std::uint32_t count = 0;
  std::string summary;
};

TEST_F(GbrBatchApiTest, HouseOnTheHighStreetOfItsPostcode) {
  for (const std::uint16_t level : {5, 6}) {
    SCOPED_TRACE(level);
    Start(level);
    Process({"12 HIGH STREET", "MANCHESTER M1 1AE"});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(Element("Street"), "HIGH STREET") << summary;
    EXPECT_EQ(Element("Locality"), "MANCHESTER") << summary;
    EXPECT_EQ(Element("PostalCode"), "M1 1AE") << summary;
  }
}

}  // namespace
}  // namespace QV
