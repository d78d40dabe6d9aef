// The Canadian processor through the C interface: an engine with
// "CAN5C1.MD" configured as the certified data, CERTIFIED mode, and one of
// the built-in addresses.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/CanadianReference.h"

namespace QV {
namespace {

// Runs the Canadian processor from end to end through the exported C calls. SetUp writes the
// reference data to a temporary file, initialises the engine from a configuration that names its
// directory, and takes the address object which the later calls of the test share. Wyecroft sets
// the parameters, then the input elements, then processes. Data and Enrichment read from result 1,
// so they have meaning only after it has run.
class CanadianCertifiedApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::ReferenceDataWriter writer = Testing::CanadianReference();
    const std::string path = writer.Write(temp, "CAN5C1.MD");
    // Cuts the nine characters of the file name off the path but keeps the separator before them,
    // since the configuration takes a directory: /tmp/x/CAN5C1.MD becomes /tmp/x/.
    const std::string dir = path.substr(0, path.size() - std::string("CAN5C1.MD").size());
    const std::string config =
        "<SetConfig><General/><DataBase CountryISO3=\"CAN\" "
        "Type=\"CERTIFIED\" Path=\"" +
        dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Testing::Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  std::string Data(const char* name) {
    // The buffer starts zeroed and the return code is not looked at, so an empty value and a call
    // that wrote nothing look the same to the caller.
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Enrichment(const char* element, const char* type) {
    char buffer[256] = {};
    QV_GetResultEnrichmentElement(ao, 1, element, type, buffer, sizeof buffer);
    return buffer;
  }
  void Wyecroft(const char* serp) {
    const std::string xml = std::string("<Parameters><Process Mode=\"CERTIFIED\" EnrichmentSERP=\"") +
                            serp + "\"/><Input ForceCountryISO3=\"CAN\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Testing::Extended(ao);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "2370 WYECROFT RD"), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "OAKVILLE"), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Province", 1, nullptr, "ON"), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, "L6L6M1"), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Testing::Extended(ao);
  }

  Testing::TempFiles temp;
};

TEST_F(CanadianCertifiedApiTest, BuiltInStreetAddressGetsItsPresetResult) {
  // ON switches the SERP enrichment here; the province ON is set inside the helper.
  Wyecroft("ON");
  std::uint32_t count = 0;
  ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Result("ProcessStatus"), "I4");
  EXPECT_EQ(Data("MailabilityScore"), "2");
  // The processor writes the first eighteen digits; the process driver
  // gives every result the country's two digits of the input record.
  EXPECT_EQ(Data("ElementInputStatus"), "60606060600000000060");
  EXPECT_EQ(Data("ElementResultStatus"), "000000000000000000F0");
  EXPECT_EQ(Data("ElementRelevance"), "00000000000000000000");
  EXPECT_EQ(Data("AddressResolutionCode"), "00000000000000200000");
  EXPECT_EQ(Data("ResultPercentage"), "00.00");
  EXPECT_EQ(Data("AddressType"), "U");
  EXPECT_EQ(Data("LanguageISO3"), "ENG");
  EXPECT_EQ(Enrichment("SERP", "CATEGORY"), "N");
}

TEST_F(CanadianCertifiedApiTest, SerpOffLeavesTheCategoryEmpty) {
  Wyecroft("OFF");
  // The status is the same I4 as with the enrichment on: the switch changes the category, not this
  // outcome.
  EXPECT_EQ(Result("ProcessStatus"), "I4");
  EXPECT_EQ(Enrichment("SERP", "CATEGORY"), "");
}

}  // namespace
}  // namespace QV
