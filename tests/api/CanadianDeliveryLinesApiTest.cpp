// Canadian delivery-service lines through the C interface over the
// demonstration files, without their postal code: the run finds the box,
// route or general-delivery record under the delivery-service search word
// and adds the postal code. The delivery-service word of the record is
// matched by the Canadian delivery-term match while the record is read: a
// box word and its station are confirmed as written, general delivery is
// matched by its delivery type alone and keeps the address type G.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class CanadianDeliveryLinesApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string config = std::string("<SetConfig><General/><DataBase CountryISO3=\"CAN\" "
                                           "Type=\"BATCH_INTERACTIVE\" Path=\"") +
                               QV_DEMO_DATABASE_DIR "/\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // Processes the address lines in BATCH with Canada as the default country.
  void Process(const std::vector<const char*>& lines) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\" "
        "DefaultCountryISO3=\"CAN\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
    std::uint32_t n = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", n++, line), 0) << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Parameter(const char* name) {
    char buffer[64] = {};
    QV_GetResultParameter(ao, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Data(const char* name) {
    char buffer[64] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Element(const char* name) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(CanadianDeliveryLinesApiTest, DeliveryServiceWordsOfTheRecordAreMatched) {
  struct Case {
    std::vector<const char*> lines;
    const char* deliveryDigits;  // positions 10 and 11 of ElementResultStatus
    const char* addressType;     // "" where the case does not decide it
    const char* postalCode;
  } cases[] = {
      // Without the Canadian match the box word was near only ("7").
      {{"PO BOX 1234 STN ADELAIDE", "TORONTO ON"}, "FF", "", "M5W 1A1"},
      {{"CP 6010 SUCC CENTRE-VILLE", "MONTREAL QC"}, "FF", "", "H3C 3A8"},
      {{"PO BOX 500 STN B", "OTTAWA ON"}, "FF", "", "K1P 5R5"},
      // General delivery has no word of its own to compare: its type does.
      {{"GD", "BRANT ON"}, "F0", "G", "N0E 1K0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    Process(c.lines);
    std::uint32_t count = 0;
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    ASSERT_EQ(count, 1u);
    // The postal code added by the run, every other element as the file
    // has it: an added postal code alone keeps level 4 (V4), C4 once the
    // end of the run counts it as a correction.
    const std::string status = Parameter("ProcessStatus");
    EXPECT_TRUE(status == "V4" || status == "C4") << status;
    const std::string result = Data("ElementResultStatus");
    ASSERT_EQ(result.size(), 20u) << result;
    EXPECT_EQ(result.substr(10, 2), c.deliveryDigits) << result;
    if (*c.addressType != '\0') {
      EXPECT_EQ(Data("AddressType"), c.addressType);
    }
    EXPECT_EQ(Element("PostalCode"), c.postalCode);
  }
}

// The delivery line the result writes is the record the input names: a
// route is not written as general delivery (the route record is found by
// the type RR, general delivery by GD, and a postal code the input does
// not give opens no other type), and a type written without a name or
// number of the record stands without a trailing blank.
TEST_F(CanadianDeliveryLinesApiTest, ResultWritesTheDeliveryTypeTheInputNames) {
  struct Case {
    std::vector<const char*> lines;
    const char* deliveryService;
    const char* addressType;  // "" where the case does not decide it
  } cases[] = {
      {{"RR 3", "BRANT ON"}, "RR 3", ""},
      {{"RURAL ROUTE 3", "BRANT ON"}, "RR 3", ""},
      {{"GD", "BRANT ON"}, "GD", "G"},
      {{"GENERAL DELIVERY", "BRANT ON"}, "GD", "G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    Process(c.lines);
    std::uint32_t count = 0;
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    ASSERT_EQ(count, 1u);
    const std::string status = Parameter("ProcessStatus");
    ASSERT_FALSE(status.empty());
    EXPECT_TRUE(status[0] == 'V' || status[0] == 'C') << status;
    EXPECT_EQ(Element("DeliveryService"), c.deliveryService);
    EXPECT_EQ(Element("PostalCode"), "N0E 1K0");
    if (*c.addressType != '\0') {
      EXPECT_EQ(Data("AddressType"), c.addressType);
    }
  }
}

// A street the file lacks under a municipality of each province and
// territory, the province typed by its code: the province matches exactly
// (digit F) and the address is validated at the locality level. The word
// tables write some codes only as initials (Y~T, P~E, N~L, N~T, B~C, N~S,
// N~B), which alone gave a lesser match.
TEST_F(CanadianDeliveryLinesApiTest, EveryProvinceTypedByItsCodeMatchesExactly) {
  const struct {
    const char* area;
    const char* code;
  } cases[] = {
      {"CALGARY AB", "AB"},      {"VANCOUVER BC", "BC"},  {"WINNIPEG MB", "MB"},
      {"FREDERICTON NB", "NB"},  {"CORNER BROOK NL", "NL"}, {"YELLOWKNIFE NT", "NT"},
      {"HALIFAX NS", "NS"},      {"IQALUIT NU", "NU"},    {"TORONTO ON", "ON"},
      {"SUMMERSIDE PE", "PE"},   {"MONTREAL QC", "QC"},   {"REGINA SK", "SK"},
      {"WHITEHORSE YT", "YT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    Process({"99 NOWHERE ST", c.area});
    std::uint32_t count = 0;
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(Parameter("ProcessStatus"), "V2");
    const std::string result = Data("ElementResultStatus");
    ASSERT_EQ(result.size(), 20u) << result;
    EXPECT_EQ(result[4], 'F') << result;
    EXPECT_EQ(Element("Province"), c.code);
  }
}

}  // namespace
}  // namespace QV
