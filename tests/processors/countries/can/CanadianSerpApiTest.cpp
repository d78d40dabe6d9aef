// The SERP category of a Canadian address through the C interface:
// CERTIFIED on a "CAN5C1.MD" that holds Ottawa and its code K1A0A9 with
// one street, WELLINGTON ST.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/CanadianReference.h"

namespace QV {
namespace {

class CanadianSerpApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::ReferenceDataWriter writer = Testing::CanadianReference();
    const std::string path = writer.Write(temp, "CAN5C1.MD");
    const std::string dir = path.substr(0, path.size() - std::string("CAN5C1.MD").size());
    const std::string config =
        "<SetConfig><General/><DataBase CountryISO3=\"CAN\" Type=\"CERTIFIED\" Path=\"" + dir +
        "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Testing::Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  std::string Enrichment(const char* element, const char* type) {
    char buffer[256] = {};
    QV_GetResultEnrichmentElement(ao, 1, element, type, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
};

// The street the input names decides the category: one the file holds is
// valid, one it lacks leaves the address not valid even where the
// municipality and its code are verified (V2, C2). A postal code the file
// lacks is replaced by the municipality's one code, as in BATCH.
TEST_F(CanadianSerpApiTest, OnlyAConfirmedStreetIsValid) {
  struct Case {
    const char* street;
    const char* postalCode;
    const char* statusDigit;
    const char* category;
  } const cases[] = {
      {"111 WELLINGTON ST", "K1A0A9", "", "V"},
      {"1 NOWHERE ST", "K1A0A9", "2", "N"},
      {"1 NOWHERE ST", "K1A0B1", "2", "N"},
  };
  ASSERT_EQ(QV_SetParametersXML(ao,
                                "<Parameters><Process Mode=\"CERTIFIED\" EnrichmentSERP=\"ON\"/>"
                                "<Input ForceCountryISO3=\"CAN\"/></Parameters>",
                                0, nullptr),
            0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.street) + " " + c.postalCode);
    ASSERT_EQ(QV_ClearData(ao), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, c.street), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "OTTAWA"), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Province", 1, nullptr, "ON"), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, c.postalCode), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Testing::Extended(ao);
    const std::string status = Result("ProcessStatus");
    ASSERT_EQ(status.size(), 2u);
    ASSERT_TRUE(status[0] == 'V' || status[0] == 'C') << status;
    if (*c.statusDigit != 0) {
      EXPECT_EQ(status[1], *c.statusDigit) << status;
    }
    EXPECT_EQ(Enrichment("SERP", "CATEGORY"), c.category) << status;
    // A code the file lacks gives way to the municipality's one code.
    char code[32] = {};
    ASSERT_EQ(QV_GetResultAddressElement(ao, 1, "PostalCode", 1, nullptr, code, sizeof code), 0);
    EXPECT_STREQ(code, "K1A 0A9");
  }
}

TEST_F(CanadianSerpApiTest, UnknownAddressIsNotValid) {
  ASSERT_EQ(QV_SetParametersXML(ao,
                                "<Parameters><Process Mode=\"CERTIFIED\" EnrichmentSERP=\"ON\"/>"
                                "<Input ForceCountryISO3=\"CAN\"/></Parameters>",
                                0, nullptr),
            0)
      << Testing::Extended(ao);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "1 NOWHERE ST"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "OTTAWA"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Province", 1, nullptr, "ON"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, "K1A0B1"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Testing::Extended(ao);
  std::uint32_t count = 0;
  ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Enrichment("SERP", "CATEGORY"), "N");
  EXPECT_EQ(Enrichment("SERP", "EXCLUDED_FLAG"), "");
}

}  // namespace
}  // namespace QV
