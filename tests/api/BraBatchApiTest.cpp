// A Brazilian address through the C interface in BATCH, over the Brazilian
// reference fixture (CAMPINAS in the state SP holds RUA AUGUSTA 1-2000):
// the state name written as a second locality line is read as the state,
// not as a second city. The reference search over this fixture does not
// find CAMPINAS yet (a lone "CAMPINAS" is I1 too), so the state stays the
// input's name instead of the file's "SP".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/BrazilianReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class BraBatchApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
    const std::string path = Testing::BrazilianReference().Write(temp, "BRA5BI.MD");
    const std::string dir = path.substr(0, path.size() - std::string("BRA5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"BRA\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Process(const std::vector<const char*>& lines) {
    const std::string xml =
        "<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\" "
        "DefaultCountryISO3=\"BRA\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t i = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
    status = QV_Process(ao);
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    summary = "count " + std::to_string(count) + " " + Result("ProcessStatus") + " street \"" +
              Element("Street") + "\" number \"" + Element("HouseNumber") + "\" locality \"" +
              Element("Locality") + "\" province \"" + Element("Province") + "\"";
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

TEST_F(BraBatchApiTest, TheStateNameLineBecomesTheProvince) {
  Process({"RUA AUGUSTA 1500", "CAMPINAS", "S\xC3\x83O PAULO"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Element("Locality"), "CAMPINAS") << summary;
  EXPECT_EQ(Element("Province"), "S\xC3\x83O PAULO") << summary;
}

}  // namespace
}  // namespace QV
