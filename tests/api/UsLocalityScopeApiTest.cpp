// A US last line without a street, in the locality matching scope, through
// the C interface over the US demonstration files: every ZIP code has its
// post office's general-delivery record, through which the line is matched
// at the city level. INTERACTIVE gives what BATCH gives, as its one result,
// but for a misspelt city: the interactive offer of the general-delivery
// record scores the candidate's locality a second time, which finds the
// corrected city listed with the ZIP code (the general-delivery pair), and the
// locality-scope grade takes a listed pair as verified (V3, the city still
// corrected); BATCH grades the correction C.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class UsLocalityScopeApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string config = std::string("<SetConfig><General/><DataBase CountryISO3=\"USA\" ") +
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + QV_DEMO_DATABASE_DIR +
                               "/\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Process(const char* mode, const char* lastLine) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\" MatchingScope=\"LOCALITY_LEVEL\"/><Input Encoding=\"UTF-8\" "
                            "ForceCountryISO3=\"USA\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "CountrySpecificLocalityLine", 1, lastLine), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Element(const char* name, const char* type = nullptr) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, type, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(UsLocalityScopeApiTest, LastLineAloneIsMatchedAtTheCityLevelInEveryMode) {
  struct Case {
    const char* lastLine;
    const char* batch;        // the start of ProcessStatus in BATCH
    const char* interactive;  // and in INTERACTIVE
    const char* city;
    const char* zip;
  } const cases[] = {
      {"CHICAGO IL 60613", "V", "V", "CHICAGO", "60613"},
      {"SPRINGFEILD IL 62701", "C", "V3", "SPRINGFIELD", "62701"},  // misspelt city
      {"62701", "C", "C", "SPRINGFIELD", "62701"},                  // ZIP code alone
      {"SPRINGFIELD IL", "C", "C", "SPRINGFIELD", "62701"},         // the city's first ZIP code
  };
  for (const Case& c : cases) {
    for (const char* mode : {"BATCH", "INTERACTIVE"}) {
      SCOPED_TRACE(std::string(mode) + " " + c.lastLine);
      Process(mode, c.lastLine);
      const std::string expected = std::strcmp(mode, "BATCH") == 0 ? c.batch : c.interactive;
      const std::string status = Result("ProcessStatus");
      EXPECT_EQ(status.substr(0, expected.size()), expected) << status;
      std::uint32_t count = 0;
      ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
      EXPECT_EQ(count, 1u);
      EXPECT_EQ(Element("Locality", "NAME"), c.city);
      EXPECT_EQ(Element("Province"), "IL");
      EXPECT_EQ(Element("PostalCode"), c.zip);
    }
  }
}

}  // namespace
}  // namespace QV
