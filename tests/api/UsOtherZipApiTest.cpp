// A US street that lies in two ZIP codes, the house number in the other one
// than the input names, through the C interface over the US demonstration
// files. A certified run moves the address to the ZIP code whose record
// holds the number (the street table of the CASS files lists the street's
// records in its other ZIP codes); a number in the input's own ZIP code, or
// in none of the street's ranges, stays where it is. No run gives a
// validated or corrected address under a ZIP code whose record does not
// hold the number.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class UsOtherZipApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string dir = QV_DEMO_DATABASE_DIR "/";
    // The CERTIFIED set first: the US CASS files are opened only so.
    const std::string config =
        "<SetConfig><General/><DataBase CountryISO3=\"USA\" Type=\"CERTIFIED\" Path=\"" + dir +
        "\"/><DataBase CountryISO3=\"USA\" Type=\"BATCH_INTERACTIVE\" Path=\"" + dir +
        "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // Processes the two lines in `mode`.
  void Process(const char* mode, const char* line1, const char* line2) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"USA\"/>"
                            "<Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, line1), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, line2), 0) << Extended(ao);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Element(const char* name) {
    std::uint32_t count = 0;
    if (QV_GetResultCount(ao, &count) != 0 || count == 0) return "<no result>";
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
};

struct Case {
  const char* street;
  const char* lastLine;
  const char* postalCode;  // the ZIP+4 of the record that holds the number; "" when none does
};

// Streets of two ZIP codes (tools/demo/usa_streets.tsv): BROADWAY 1201-1399
// in 10001 and 1400-1599 in 10018; MARKET ST 1-199 in 94105 and 1000-1399 in
// 94103; N MICHIGAN AVE 100-199 in 60601 and 400-999 in 60611.
const Case kCases[] = {
    {"1450 BROADWAY", "NEW YORK NY 10001", "10018-1401"},
    {"1250 BROADWAY", "NEW YORK NY 10018", "10001-1301"},
    {"1200 MARKET ST", "SAN FRANCISCO CA 94105", "94103-1601"},
    {"150 MARKET ST", "SAN FRANCISCO CA 94103", "94105-1501"},
    {"500 N MICHIGAN AVE", "CHICAGO IL 60601", "60611-4001"},
    {"1250 BROADWAY", "NEW YORK NY 10001", "10001-1301"},  // its own ZIP code: no move
    {"1700 BROADWAY", "NEW YORK NY 10001", ""},            // in neither range
    {"300 N MICHIGAN AVE", "CHICAGO IL 60601", ""},        // between the two ranges
};

TEST_F(UsOtherZipApiTest, CertifiedMovesToTheZipCodeWhoseRecordHoldsTheNumber) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.street) + ", " + c.lastLine);
    Process("CERTIFIED", c.street, c.lastLine);
    const std::string status = Result("ProcessStatus");
    if (c.postalCode[0] == '\0') {
      EXPECT_EQ(status[0], 'I') << status;
      EXPECT_EQ(Element("PostalCode"), std::string(c.lastLine).substr(std::string(c.lastLine).size() - 5));
      continue;
    }
    EXPECT_TRUE(status[0] == 'V' || status[0] == 'C') << status;
    EXPECT_EQ(Element("PostalCode"), c.postalCode);
  }
}

// BATCH has no move to another ZIP code of the street: it may leave the
// address unvalidated, but never validates it under the wrong ZIP code.
TEST_F(UsOtherZipApiTest, BatchNeverValidatesUnderAZipCodeWithoutTheNumber) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.street) + ", " + c.lastLine);
    Process("BATCH", c.street, c.lastLine);
    const std::string status = Result("ProcessStatus");
    if (status[0] != 'V' && status[0] != 'C') continue;
    EXPECT_NE(c.postalCode[0], '\0') << status;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << status;
  }
}

}  // namespace
}  // namespace QV
