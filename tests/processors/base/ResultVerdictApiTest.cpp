// Every result that leaves QV_Process with status 0 says what the run made
// of the address: a two-character ProcessStatus, a ResultPercentage and the
// twenty-character element statuses, also when the saved states of the run
// did not survive its end and when no candidate stood at all.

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

// Runs whole addresses through the public C interface and checks that each result carries its
// status fields. SetUp writes a small German reference database, initialises the engine on its
// directory and fetches the address object that the later calls use. The test then clears, sets
// parameters, enters lines and processes for each mode and input, before reading every result.
class ResultVerdictApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string path = Testing::GermanStreetReference(false).Write(temp, "DEU5BI.MD");
    // Cutting the file name off the path leaves the directory with its trailing separator, which
    // the configuration expects as Path.
    const std::string dir = path.substr(0, path.size() - std::string("DEU5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  std::string Data(const char* name, std::uint32_t result) {
    // The zeroed buffer yields an empty string if the call writes nothing, so a missing value
    // fails the checks on content and length.
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, result, name, buffer, sizeof buffer);
    return buffer;
  }

  // A member rather than a local of SetUp, so it lives until the test object is destroyed.
  Testing::TempFiles temp;
};

TEST_F(ResultVerdictApiTest, EveryResultOfAnOrdinaryInputCarriesAVerdict) {
  const std::vector<std::vector<const char*>> inputs = {
      {"Chausseestr. 5", "10115 Berlin", "Deutschland"},
      {"Invalidenstr. 20", "10115 Berlin", "Deutschland"},
      {"Torstr. 5", "10119 Berlin", "Deutschland"},
      {"Chausseestraße 5", "10117 Berlin", "Deutschland"},
      {"Chaussee 5", "Berlin", "Deutschland"},
      {"Hauptstraße 1", "99998 Nirgendwo", "Deutschland"},
  };
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    for (const std::vector<const char*>& lines : inputs) {
      // The address object is reused for all twelve runs, two modes by six inputs, so the data of
      // the previous run is cleared first.
      ASSERT_EQ(QV_ClearData(ao), 0);
      const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                              "\"/><Input Encoding=\"UTF-8\"/><Result Encoding=\"UTF-8\"/></Parameters>";
      ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
      std::uint32_t line = 1;
      for (const char* text : lines) {
        ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", line++, text), 0);
      }
      const std::string label = std::string(mode) + " " + lines[0] + ", " + lines[1];
      ASSERT_EQ(QV_Process(ao), 0) << label << " " << Extended(ao);
      std::uint32_t count = 0;
      ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
      // Even an address without a good match must give at least one result to carry the verdict.
      ASSERT_GE(count, 1u) << label;
      EXPECT_EQ(Result("ProcessStatus").size(), 2u) << label;
      // Results are numbered from 1, so the loop includes count itself.
      for (std::uint32_t r = 1; r <= count; ++r) {
        EXPECT_FALSE(Data("ResultPercentage", r).empty()) << label << " result " << r;
        EXPECT_EQ(Data("ElementResultStatus", r).size(), 20u) << label << " result " << r;
        EXPECT_EQ(Data("ElementInputStatus", r).size(), 20u) << label << " result " << r;
      }
    }
  }
}

}  // namespace
}  // namespace QV
