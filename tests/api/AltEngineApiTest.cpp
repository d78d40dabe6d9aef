// The alternative engine for Indian addresses through the C interface: an
// "IND5BI.MD" whose format version has a non-zero high byte selects it.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/IndReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class AltEngineApiTest : public Testing::EngineFixture {
 protected:
  void StartWith(const Testing::IndReference& reference) {
    const std::string path = reference.Build().Write(temp, "IND5BI.MD");
    const std::string dir = path.substr(0, path.size() - std::string("IND5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"IND\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void ProcessExample(const char* mode) {
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input ForceCountryISO3=\"IND\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t i = 1;
    for (const char* line :
         {"Raj Towers", "MG Road", "Bandra", "Mumbai", "400050", "Maharashtra", "India"}) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
    status = QV_Process(ao);
  }
  // A data parameter of result 1.
  std::string Data(const char* name) {
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  // An element of result 1 (default type).
  std::string Element(const char* name, std::uint32_t item = 1) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, 1, name, item, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  Testing::TempFiles temp;
  QV_STATUS status = -1;
};

// With none of the words indexed the engine hands the address to the parse
// step, whose result then carries the engine's statuses.
TEST_F(AltEngineApiTest, NoIndexedWordsHandsOverToTheParseStep) {
  Testing::IndReference reference;
  reference.words = {{"KOLKATA", {1}}};
  reference.texts = {Testing::IndRecordText({{1, "Kolkata"}})};
  StartWith(reference);
  ProcessExample("BATCH");
  EXPECT_EQ(status, 0) << Extended(ao);
  std::uint32_t count = 0;
  ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Result("ProcessStatus"), "I1");
  EXPECT_EQ(Data("MailabilityScore"), "0");
  EXPECT_EQ(Data("ElementRelevance"), "00000000000000000000");
  EXPECT_EQ(Result("CountOverflow"), "NO");
}

// With the example's words indexed, the one reference record that holds the
// address becomes the engine's own result: its texts, the country index of
// India, its score as the percentage.
TEST_F(AltEngineApiTest, IndexedRecordBecomesTheResult) {
  Testing::IndReference reference;
  reference.words = {{"BANDRA", {1}}, {"MUMBAI", {1}}, {"400050", {1}}};
  reference.texts = {Testing::IndRecordText({{5, "RAJ TOWERS"},
                                             {10, "MG ROAD"},
                                             {15, "BANDRA"},
                                             {16, "MUMBAI"},
                                             {21, "MAHARASHTRA"},
                                             {24, "400050"}})};
  StartWith(reference);
  ProcessExample("BATCH");
  EXPECT_EQ(status, 0) << Extended(ao);
  std::uint32_t count = 0;
  ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(Element("Locality"), "BANDRA");
  EXPECT_EQ(Element("Locality", 2), "MUMBAI");
  EXPECT_EQ(Element("Street"), "MG ROAD");
  EXPECT_EQ(Element("Building"), "RAJ TOWERS");
  EXPECT_EQ(Element("PostalCode"), "400050");
  EXPECT_EQ(Element("Province"), "MAHARASHTRA");
  EXPECT_EQ(Element("Country"), "INDIA");  // country index 100
  EXPECT_EQ(Data("ResultPercentage"), "100.00");
  EXPECT_EQ(Data("ElementRelevance"), "10110010000010000010");
  EXPECT_EQ(Result("CountOverflow"), "NO");
}

}  // namespace
}  // namespace QV
