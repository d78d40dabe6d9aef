// The process driver on an engine with fixture databases: the mode used for
// the data found, the database statuses of the parse fall-back, and element
// input through the country processor.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/RefDbWriter.h"

namespace QV {
namespace {

using Testing::AddressFileWriter;
using Testing::Extended;

AddressFileWriter Sound() {
  AddressFileWriter w;
  w.SetIndex(0, Testing::BuildKeyIndex({"MAIN"}, 1));
  w.Section(1012) = Testing::U32s({1, 2, 3});
  return w;
}

class ProcessDriverDataTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    dir = temp.Write("probe", Testing::ByteVector{});
    dir = dir.substr(0, dir.size() - 5);
    for (const char* name :
         {"AUT5BI.MD", "CHN5BI.MD", "FRA5BI.MD", "FRA5FC.MD", "IND5FC.MD", "NZL5BI.MD",
          "JPN5BI.MD", "JPN5FC.MD"}) {
      Sound().Write(temp, name);
    }
    AddressFileWriter unsupported = Sound();
    unsupported.format = 1;  // below every accepted range
    unsupported.Write(temp, "CHE5BI.MD");
    AddressFileWriter damaged = Sound();
    damaged.Build();
    damaged.Image()[12285] ^= 1;
    damaged.Write(temp, "DEU5BI.MD");
    std::string config = "<SetConfig><General/>";
    for (const char* c : {"AUT", "DEU", "CHN", "FRA", "NZL", "CHE", "JPN"}) {
      config += std::string("<DataBase CountryISO3=\"") + c +
                "\" Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/>";
    }
    for (const char* c : {"FRA", "IND", "JPN"}) {
      config += std::string("<DataBase CountryISO3=\"") + c +
                "\" Type=\"FASTCOMPLETION\" Path=\"" + dir + "\"/>";
    }
    config += "</SetConfig>";
    const QV_STATUS status = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
    ASSERT_EQ(status, 4) << Extended(0);  // the damaged DEU and the CHE files
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Settings(const char* country, const char* mode, const std::string& input = "",
                const std::string& result = "") {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input ForceCountryISO3=\"" + country + "\" " + input +
                            "/><Result " + result + "/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
  }
  void Run(const char* country, const char* mode) {
    Settings(country, mode);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Wien"), 0);
    Process();
  }
  void Process() {
    status = QV_Process(ao);
    message = Extended(ao);
  }

  Testing::TempFiles temp;
  std::string dir;
  QV_STATUS status = 0;
  std::string message;
};

TEST_F(ProcessDriverDataTest, DamagedBatchDataGivesParseResultsAnd1501) {
  Run("DEU", "BATCH");
  EXPECT_EQ(status, 1501);
  EXPECT_EQ(message, "Status code: 1501: Error: A database file is invalid/corrupt\nCountry: DEU")
      << message;
  EXPECT_EQ(Result("ProcessStatus"), "N4");
  EXPECT_EQ(Result("ModeUsed"), "PARSE");
  EXPECT_EQ(Result("Count"), "1");
}

TEST_F(ProcessDriverDataTest, UnsupportedVersionGivesParseResultsAnd1503) {
  Run("CHE", "BATCH");
  EXPECT_EQ(status, 1503);
  EXPECT_EQ(message.rfind("Status code: 1503: Error: A database file has a not supported version\n"
                          "Country: CHE",
                          0),
            0u)
      << message;
  EXPECT_EQ(Result("ProcessStatus"), "N5");
  EXPECT_EQ(Result("ModeUsed"), "PARSE");
  EXPECT_EQ(Result("Count"), "1");
}

// New Zealand outside CERTIFIED runs on the Australian processor class.
TEST_F(ProcessDriverDataTest, NewZealandBatchRunsItsProcessor) {
  Run("NZL", "BATCH");
  EXPECT_EQ(status, 0) << message;
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
  EXPECT_EQ(Result("Count"), "1");
}

TEST_F(ProcessDriverDataTest, UsableBatchDataRunsTheCountryProcessor) {
  Run("AUT", "BATCH");
  EXPECT_EQ(status, 0) << message;
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
  EXPECT_EQ(Result("Count"), "1");
  // CERTIFIED for a country without a certified product continues as BATCH.
  Run("AUT", "CERTIFIED");
  EXPECT_EQ(status, 0) << message;
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
}

// Domestic mail: the relevance ends in "00"; the setting itself is not
// touched by the country lookup.
TEST_F(ProcessDriverDataTest, DomesticMailRelevance) {
  for (const char* origin : {"aut", "Deutschland"}) {
    Settings("AUT", "BATCH", "", std::string("CountryOfOriginISO3=\"") + origin + "\"");
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Wien"), 0);
    Process();
    ASSERT_EQ(status, 0) << message;
    char relevance[64] = {};
    ASSERT_EQ(QV_GetResultDataParameter(ao, 1, "ElementRelevance", relevance, sizeof relevance),
              0);
    // Without reference data the result is not accepted, so its relevance
    // is all '0' whatever the origin (BatchResultApiTest shows the
    // domestic rule on a verified result).
    EXPECT_STREQ(relevance, "00000000000000000000") << origin;
    std::vector<char> xml(65536);
    ASSERT_EQ(QV_GetParametersXML(ao, xml.data(), static_cast<uint32_t>(xml.size())), 0);
    EXPECT_NE(std::string(xml.data()).find(std::string("CountryOfOriginISO3=\"") + origin),
              std::string::npos);
  }
}

// A free-form Japanese text goes to the country's CJK block, which reports
// other input given beside it.
TEST_F(ProcessDriverDataTest, FreeFormJapaneseInputGoesToTheCjkBlock) {
  for (const bool withStreet : {false, true}) {
    Settings("JPN", "BATCH", "FormatAddressComplete=\"SINGLE_LINE\"");
    ASSERT_EQ(QV_SetInputAddressComplete(ao, "東京都千代田区\n千代田1-1"), 0) << Extended(ao);
    if (withStreet) {
      ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "千代田"), 0);
    }
    Process();
    EXPECT_EQ(status, withStreet ? 400 : 0) << message;
    EXPECT_EQ(Result("ModeUsed"), "BATCH");
    EXPECT_EQ(Result("Count"), "1");
  }
}

// A complete address with a Street element too: results, and warning 400.
TEST_F(ProcessDriverDataTest, FreeFormInputWithOtherInputWarns) {
  Settings("FRA", "BATCH", "FormatAddressComplete=\"SINGLE_LINE\"");
  ASSERT_EQ(QV_SetInputAddressComplete(ao, "10 rue de Rivoli\n75001 Paris"), 0) << Extended(ao);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "rue de Rivoli"), 0);
  Process();
  EXPECT_EQ(status, 400) << message;
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
  EXPECT_EQ(Result("Count"), "1");
}

TEST_F(ProcessDriverDataTest, FreeFormInputForIndiaInFastCompletion) {
  Settings("IND", "FASTCOMPLETION");
  ASSERT_EQ(QV_SetInputAddressComplete(ao, "12 MG Road\nBengaluru 560001"), 0) << Extended(ao);
  Process();
  EXPECT_EQ(status, 1701) << message;
  EXPECT_EQ(Result("ProcessStatus"), "N6");
}

// PRESERVE_INPUT is replaced for the processing of a Chinese address only.
TEST_F(ProcessDriverDataTest, PreferredScriptIsRestoredAfterProcessing) {
  Settings("CHN", "BATCH", "Encoding=\"UTF-8\"", "PreferredScript=\"PRESERVE_INPUT\"");
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr,
                                      "\xE4\xBA\xBA\xE6\xB0\x91\xE8\xB7\xAF"),
            0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Beijing"), 0);
  Process();
  EXPECT_EQ(status, 0) << message;
  EXPECT_EQ(Result("PreferredScript"), "PRESERVE_INPUT");
}

}  // namespace
}  // namespace QV
