// Results over the demonstration files never put a record of the reference
// in place of what the input names: a street the file lacks stays as
// written (verified at the locality level with its municipality, not
// verified without it), a numbered rural route is not written as general
// delivery, and New Zealand rural delivery written with a blank is the
// file's record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class InputElementsKeptApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    std::string config = "<SetConfig><General/>";
    for (const char* country : {"CAN", "NZL"}) {
      config += std::string("<DataBase CountryISO3=\"") + country +
                "\" Type=\"BATCH_INTERACTIVE\" Path=\"" QV_DEMO_DATABASE_DIR "/\"/>";
    }
    config += "</SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // Processes the address lines in BATCH with `country` as the default.
  void Process(const char* country, const std::vector<const char*>& lines) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string(
                                "<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\" "
                                "DefaultCountryISO3=\"") +
                            country + "\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t n = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", n++, line), 0) << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Status() {
    char buffer[64] = {};
    QV_GetResultParameter(ao, "ProcessStatus", buffer, sizeof buffer);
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

TEST_F(InputElementsKeptApiTest, ResultKeepsWhatTheInputNames) {
  struct Case {
    const char* country;
    std::vector<const char*> lines;
    const char* statusClasses;  // first letters accepted
    const char* element;
    const char* value;
  } cases[] = {
      // The file has no ELM ST: the postal code's one street, KING ST W,
      // is not put in its place.
      {"CAN", {"100 ELM ST", "TORONTO ON M5V 2T6"}, "V", "Street", "ELM ST"},
      {"CAN", {"100 ELM ST", "M5V 2T6"}, "I", "Street", "ELM ST"},
      // Route 7 is no route of N0E 1K0: it does not become general
      // delivery with the route's number.
      {"CAN", {"RR 7", "BRANT ON N0E 1K0"}, "VI", "DeliveryService", "RR 7"},
      {"NZL", {"R D 2", "Kaikoura 7300"}, "V", "DeliveryService", "RD 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lines[0]) + ", " + c.lines[1]);
    Process(c.country, c.lines);
    const std::string status = Status();
    ASSERT_EQ(status.size(), 2u);
    EXPECT_NE(std::string(c.statusClasses).find(status[0]), std::string::npos) << status;
    EXPECT_EQ(Element(c.element), c.value);
  }
}

// "R D 2" is the record RD 2 by the rural-delivery equivalence, as "RD 2"
// and "R.D. 2" are: the delivery-service digit is a reference match, not a
// service accepted without one.
TEST_F(InputElementsKeptApiTest, RuralDeliveryWithABlankMatchesItsRecord) {
  for (const char* line : {"R D 2", "RD 2", "R.D. 2"}) {
    SCOPED_TRACE(line);
    Process("NZL", {line, "Kaikoura 7300"});
    const std::string result = Data("ElementResultStatus");
    ASSERT_EQ(result.size(), 20u) << result;
    EXPECT_GE(result[10], 'C') << result;
    EXPECT_LE(result[10], 'F') << result;
  }
}

}  // namespace
}  // namespace QV
