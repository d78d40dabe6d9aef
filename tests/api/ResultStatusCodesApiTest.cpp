// The status codes of the best result through the C interface on the German
// fixture: the postal-code and locality digits of results the matching did
// not settle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/GermanStreetReference.h"

namespace QV {
namespace {

using Testing::Extended;

class ResultStatusCodesApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
    const std::string path = Testing::GermanStreetReference(false).Write(temp, "DEU5BI.MD");
    const std::string dir = path.substr(0, path.size() - std::string("DEU5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Process(const std::vector<const char*>& lines, const char* mode = "BATCH") {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\"/><Result Encoding=\"UTF-8\"/>"
                            "</Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t i = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
    status = QV_Process(ao);
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  }
  std::string Data(const char* name, std::uint32_t result = 1) {
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, result, name, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
  QV_STATUS status = -1;
  std::uint32_t count = 0;
};

// Results the matching leaves weak get their locality digit from the
// reference index: not found 3; found at full length 4 (Berlin's entry was
// already matched by the search, so it is not matched again); no locality
// in the input, no digit. The street results keep theirs.
TEST_F(ResultStatusCodesApiTest, LocalityDigitOfWeakResults) {
  struct Case {
    const char* street;
    const char* lastLine;
    char locality;
  };
  for (const Case& c : {Case{"Hauptstraße 1", "99998 Nirgendwo", '3'},
                        Case{"Hauptstraße 1", "99998 Berlin", '4'},
                        Case{"Hauptstraße 1", "10115", '0'},
                        Case{"Chausseestraße 10", "10115 Berlin", '0'}}) {
    SCOPED_TRACE(std::string(c.street) + ", " + c.lastLine);
    Process({c.street, c.lastLine, "Deutschland"});
    EXPECT_EQ(status, 0) << Extended(ao);
    ASSERT_EQ(count, 1u);
    const std::string codes = Data("AddressResolutionCode");
    ASSERT_EQ(codes.size(), 20u);
    EXPECT_EQ(codes[2], c.locality);
    EXPECT_EQ(Data("ExtElementStatus"), std::string(20, '0'));
  }
}

}  // namespace
}  // namespace QV
