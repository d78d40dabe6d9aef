// The US processor through the C interface over the US sample database
// (the CASS fixture "USA5BI.MD" and the fast-completion file "USA5FC.MD"):
// a single-line US address in BATCH reaches CASS through the processor's one
// record; FASTCOMPLETION runs the processor alone.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/usa/UsaSampleDatabase.h"

namespace QV {
namespace {

using Testing::Extended;

class UsaProcessorApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string dir = Testing::WriteUsaSampleDatabase(temp);
    const std::string config =
        "<SetConfig><General/><DataBase CountryISO3=\"USA\" Type=\"BATCH_INTERACTIVE\" Path=\"" +
        dir + "\"/><DataBase CountryISO3=\"USA\" Type=\"FASTCOMPLETION\" Path=\"" + dir +
        "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Parameters(const char* mode, const char* input = "") {
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input " + input + "/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
  }
  std::string Element(const char* name, const char* type = nullptr) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, type, buffer, sizeof buffer);
    return buffer;
  }
  std::uint32_t Count() {
    std::uint32_t n = 0;
    EXPECT_EQ(QV_GetResultCount(ao, &n), 0);
    return n;
  }

  Testing::TempFiles temp;
};

TEST_F(UsaProcessorApiTest, SingleLineBatchAddressReachesCassThroughTheProcessor) {
  Parameters("BATCH", "FormatAddressComplete=\"SINGLE_LINE\"");
  ASSERT_EQ(QV_SetInputAddressComplete(ao, "123 MAIN ST SPRINGFIELD IL 62701"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Country", 1, nullptr, "USA"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(Element("PostalCode"), "62701-1234");
  EXPECT_EQ(Element("Street", "NAME"), "MAIN");
}

TEST_F(UsaProcessorApiTest, FastCompletionElementsRunTheProcessor) {
  Parameters("FASTCOMPLETION");
  const char* elements[][2] = {{"Street", "MAIN ST"}, {"Locality", "SPRINGFIELD"},
                               {"Province", "IL"}, {"Country", "USA"}};
  for (const auto& [name, value] : elements) {
    ASSERT_EQ(QV_SetInputAddressElement(ao, name, 1, nullptr, value), 0) << name;
  }
  EXPECT_EQ(QV_Process(ao), 0) << Extended(ao);
  EXPECT_EQ(Result("ModeUsed"), "FASTCOMPLETION");
  EXPECT_GE(Count(), 1u);
}

// A lone line that the US parse reads as a city completes as that city: the
// line is not also taken for a street, which would leave nothing to
// complete (Q0).
TEST_F(UsaProcessorApiTest, FastCompletionLoneCityLineCompletesTheCity) {
  for (const char* line : {"SPRINGFIELD", "san francisco"}) {
    SCOPED_TRACE(line);
    ASSERT_EQ(QV_ClearData(ao), 0);
    Parameters("FASTCOMPLETION", "DefaultCountryISO3=\"USA\"");
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, line), 0);
    EXPECT_EQ(QV_Process(ao), 0) << Extended(ao);
    const std::string status = Result("ProcessStatus");
    EXPECT_EQ(status.substr(0, 1), "Q");
    EXPECT_NE(status, "Q0");
    ASSERT_GE(Count(), 1u);
    std::string upper(line);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(Element("Locality"), upper);
    EXPECT_EQ(Element("Street"), "");
  }
}

}  // namespace
}  // namespace QV
