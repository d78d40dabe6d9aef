// The New Zealand processor through the C interface: an engine with
// "NZL5C1.MD" configured as the certified data, CERTIFIED mode.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/NzlCertifiedDemoWriter.h"
#include "support/refdb/NzlReferenceFileWriter.h"

namespace QV {
namespace {

class NzlCertifiedApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::NzlReferenceFileWriter writer;
    writer.AddLocalityKey("$6011", {"6011"});
    const std::string path = writer.Write(temp);
    const std::string dir = path.substr(0, path.size() - std::string("NZL5C1.MD").size());
    const std::string config =
        "<SetConfig><General/><DataBase CountryISO3=\"NZL\" "
        "Type=\"CERTIFIED\" Path=\"" +
        dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Testing::Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  std::string Data(const char* name) {
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Enrichment(const char* element, const char* type) {
    char buffer[256] = {};
    QV_GetResultEnrichmentElement(ao, 1, element, type, buffer, sizeof buffer);
    return buffer;
  }
  std::string EnrichmentData(const char* name) {
    char buffer[256] = {};
    QV_GetResultEnrichmentDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
};

// Street and locality without a postcode cannot be searched: one invalid
// result with its parameters and the SendRight enrichment.
TEST_F(NzlCertifiedApiTest, StreetAndLocalityWithoutPostcode) {
  const char* xml =
      "<Parameters><Process Mode=\"CERTIFIED\" EnrichmentSendRight=\"ON\"/>"
      "<Input ForceCountryISO3=\"NZL\"/></Parameters>";
  ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Testing::Extended(ao);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "12 Willis Street"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Wellington"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Testing::Extended(ao);
  uint32_t count = 0;
  ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Result("ModeUsed"), "CERTIFIED");
  EXPECT_EQ(Result("ProcessStatus"), "I2");
  EXPECT_EQ(Data("MailabilityScore"), "1");
  EXPECT_EQ(Data("ResultPercentage"), "0.00");
  EXPECT_EQ(Data("AddressResolutionCode"), "20000000000000000000");
  EXPECT_EQ(EnrichmentData("SendRightStatus"), "ESR1");
  EXPECT_EQ(Enrichment("SendRight", "VALIDITY_CODE"), "INVALID");
  EXPECT_EQ(Enrichment("SendRight", nullptr), "INVALID");
  EXPECT_EQ(Enrichment("SendRight", "ADDRESS_TYPE"), "");
}

// With the switch OFF the status reads "ESR0".
TEST_F(NzlCertifiedApiTest, SendRightOff) {
  const char* xml =
      "<Parameters><Process Mode=\"CERTIFIED\"/><Input ForceCountryISO3=\"NZL\"/></Parameters>";
  ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Testing::Extended(ao);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Wellington"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Testing::Extended(ao);
  EXPECT_EQ(Result("ProcessStatus"), "I2");
  EXPECT_EQ(EnrichmentData("SendRightStatus"), "ESR0");
}

// The usual New Zealand form names the suburb and its town: the file of the
// demonstration writer files PONSONBY under 1011 and AUCKLAND, and
// AUCKLAND under 1011 too, so the address is found with and without its
// suburb; a town the suburb does not belong to, or a suburb without its
// town, is not.
class NzlSuburbOfTownApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::NzlCertifiedDemoWriter writer;
    writer.AddPlace("AUCKLAND", "1010");
    writer.AddPlace("WELLINGTON", "6011");
    writer.AddPlace("PONSONBY", "1011");
    writer.AddSuburb("PONSONBY", "AUCKLAND", "1011");
    writer.AddStreet("PONSONBY", "1011", "PONSONBY ROAD", 1, 400);
    const std::string path = temp.Write("NZL5C1.MD", writer.Build());
    const std::string dir = path.substr(0, path.size() - std::string("NZL5C1.MD").size());
    const std::string config =
        "<SetConfig><General/><DataBase CountryISO3=\"NZL\" Type=\"CERTIFIED\" Path=\"" + dir +
        "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Testing::Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"CERTIFIED\"/><Input ForceCountryISO3=\"NZL\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Testing::Extended(ao);
  }
  std::string Item(const char* element, std::uint32_t item) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, 1, element, item, nullptr, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
};

TEST_F(NzlSuburbOfTownApiTest, SuburbWithItsTownIsFound) {
  struct Case {
    std::vector<const char*> lines;
    const char* status;
    const char* town;
    const char* suburb;
  };
  const Case cases[] = {
      {{"100 Ponsonby Road", "Ponsonby", "Auckland 1011"}, "V4", "AUCKLAND", "PONSONBY"},
      {{"100 Ponsonby Road, Ponsonby, Auckland 1011"}, "V4", "AUCKLAND", "PONSONBY"},
      // The town alone, under the suburb's postcode.
      {{"100 Ponsonby Road", "Auckland 1011"}, "V4", "AUCKLAND", ""},
      // Not the suburb's town: the suburb and town key finds nothing.
      {{"100 Ponsonby Road", "Ponsonby", "Wellington 1011"}, "I2", "WELLINGTON", "PONSONBY"},
      // A number the street does not have.
      {{"900 Ponsonby Road", "Ponsonby", "Auckland 1011"}, "I2", "AUCKLAND", "PONSONBY"},
  };
  for (const Case& c : cases) {
    std::string text;
    std::uint32_t line = 1;
    for (const char* l : c.lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", line++, l), 0);
      text += std::string(l) + " | ";
    }
    ASSERT_EQ(QV_Process(ao), 0) << Testing::Extended(ao);
    EXPECT_EQ(Result("ProcessStatus"), c.status) << text;
    EXPECT_EQ(Item("Locality", 1), c.town) << text;
    EXPECT_EQ(Item("Locality", 2), c.suburb) << text;
    EXPECT_EQ(Item("PostalCode", 1), "1011") << text;
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

}  // namespace
}  // namespace QV
