// An engine over one country's reference file written by a test writer,
// and BATCH runs of address lines against it through the C interface.
//
//     StartWithFile("GBR", Testing::BritishReference(6).Build());
//     ProcessLines("GBR", {"12 HIGH STREET", "MANCHESTER M1 1AE"});
//     EXPECT_EQ(Element("Street"), "HIGH STREET") << summary;

#ifndef QV_TESTS_SUPPORT_COUNTRYFILEBATCHFIXTURE_H
#define QV_TESTS_SUPPORT_COUNTRYFILEBATCHFIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/RefDbWriter.h"

namespace QV::Testing {

class CountryFileBatchFixture : public EngineFixture {
 protected:
  // A fresh engine whose one database is `bytes`, written as
  // "<iso3>5BI.MD" into a folder of its own.
  void StartWithFile(const std::string& iso3, const ByteVector& bytes) {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
    const std::string name = iso3 + "5BI.MD";
    const std::string path = temp.Write(name, bytes);
    const std::string dir = path.substr(0, path.size() - name.size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"" + iso3 +
                               "\" Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // One run of the lines (formatted address lines 1, 2, ...) in `mode`
  // with default country `iso3`; status, count and a summary line are kept.
  void ProcessLines(const std::string& iso3, const std::vector<const char*>& lines) {
    const std::string most =
        maxResults > 0 ? " MaxResultCount=\"" + std::to_string(maxResults) + "\"" : std::string();
    const std::string xml = "<Parameters><Process Mode=\"" + mode + "\"/><Input Encoding=\"UTF-8\" "
                            "DefaultCountryISO3=\"" + iso3 +
                            "\"/><Result Encoding=\"UTF-8\"" + most + "/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t i = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
    status = QV_Process(ao);
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    summary = "count " + std::to_string(count) + " " + Result("ProcessStatus");
    for (const char* element : {"Street", "HouseNumber", "Locality", "Province", "PostalCode"}) {
      summary += std::string(" ") + element + " \"" + Element(element) + "\"";
    }
  }
  // Result data parameter `name` of the first result.
  std::string Data(const char* name) {
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Element(const char* name, std::uint32_t result = 1) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, result, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }

  TempFiles temp;
  std::string mode = "BATCH";  // the Process Mode of ProcessLines
  int maxResults = 0;          // its MaxResultCount; 0 leaves the default
  QV_STATUS status = -1;
  std::uint32_t count = 0;
  std::string summary;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_COUNTRYFILEBATCHFIXTURE_H
