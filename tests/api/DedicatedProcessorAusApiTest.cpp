// The dedicated Australian processor through the C interface: an engine
// with the certified Australian database pair, an address of locality only.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/AusReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

// Writes both files of the certified pair into a temporary folder, starts an engine on that folder
// and takes one address object. The helpers read values of the first result.
class DedicatedProcessorAusApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"AUS5C1.MD", "AUS5C2.MD"}) {
      Testing::AusReferenceWriter w;
      w.File().format = 514;
      dir = w.Write(temp, name);
    }
    // The last path written ends in the file name, and the configuration wants the folder: cutting
    // nine characters turns "x/AUS5C2.MD" into "x/", with the slash kept.
    dir = dir.substr(0, dir.size() - std::string("AUS5C2.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"AUS\" "
                               "Type=\"CERTIFIED\" Path=\"" + dir + "\"/></SetConfig>";
    const QV_STATUS status = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
    // Any other status ends SetUp before an object is requested, and the test body is then not
    // run.
    ASSERT_TRUE(status == 0 || status == 500 || status == 900) << status << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  std::string Data(const char* name) {
    // The buffer starts zeroed and the getter's status is dropped, so a getter that writes nothing
    // yields an empty string and the comparison fails.
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Enrichment(const char* name) {
    char buffer[256] = {};
    QV_GetResultEnrichmentDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Amas(const char* type) {
    char buffer[256] = {};
    QV_GetResultEnrichmentElement(ao, 1, "AMAS", type, buffer, sizeof buffer);
    return buffer;
  }

  // Kept as a member, not a local of SetUp, so it lasts while the engine uses the files.
  Testing::TempFiles temp;
  std::string dir;
};

TEST_F(DedicatedProcessorAusApiTest, LocalityOnlyIsReportedAsRead) {
  const std::string xml =
      "<Parameters><Process Mode=\"CERTIFIED\" EnrichmentAMAS=\"ON\"/>"
      "<Input ForceCountryISO3=\"AUS\"/></Parameters>";
  ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Country", 1, nullptr, "AUS"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "SYDNEY"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  std::uint32_t count = 0;
  ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  // A locality without a street still gives one result, whose status and scores are checked below.
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Result("ModeUsed"), "CERTIFIED");
  EXPECT_EQ(Result("ProcessStatus"), "I1");
  EXPECT_EQ(Data("MailabilityScore"), "0");
  EXPECT_EQ(Data("ResultPercentage"), "0.00");
  EXPECT_EQ(Data("AddressType"), "U");
  EXPECT_EQ(Data("AddressResolutionCode"), "20702020202000000000");
  EXPECT_EQ(Enrichment("AMASStatus"), "EAM2");
  EXPECT_EQ(Amas("ERRORCODE"), "EX");
  EXPECT_EQ(Amas("DELIVERY_POINT_ID"), "00000000");
}

}  // namespace
}  // namespace QV
