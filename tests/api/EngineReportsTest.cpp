// The engine reports: configuration, default parameters and enrichment
// support, in both forms.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;
using Testing::SetConfig;

// Reads the reports of an engine that SetUp starts and TearDown stops, so the tests contain only
// report calls. No address object is involved, which is why errors are looked up under handle 0.
// Both the char functions and their UTF-16 counterparts ending in W are called, with buffers that
// fit and buffers that are too small.
class EngineReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string config = SetConfig(general);
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 900);
  }
  // Also runs when the start in SetUp failed; the status is ignored, as there is then no engine to
  // stop.
  void TearDown() override { QV_DeInitialize(); }

  // Read by SetUp, which runs before the test body, so a value assigned in the body would come too
  // late.
  std::string general;
};

TEST_F(EngineReportsTest, ConfigurationReportOfTheDefaults) {
  std::vector<char> buffer(65536);
  ASSERT_EQ(QV_GetConfigSettingsXML(buffer.data(), 65536), 0);
  const std::string text = buffer.data();
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u);
  EXPECT_NE(text.find("MaxThreadCount=\"1\""), std::string::npos);
  EXPECT_NE(text.find("CacheSize=\"LARGE\""), std::string::npos);
  EXPECT_NE(text.find("PreloadingMethod=\"MAP\""), std::string::npos);
  char small[16];
  // A report that does not fit is not cut short: the call fails and leaves an empty string.
  EXPECT_EQ(QV_GetConfigSettingsXML(small, sizeof small), 1901);
  EXPECT_EQ(small[0], '\0');
  EXPECT_EQ(QV_GetLastError(0), 1901);
  EXPECT_EQ(QV_GetConfigSettingsXML(small, 0), 1901);
  EXPECT_NE(Extended(0).find("kulConfigXMLOutputBufferSize"), std::string::npos);
  // The UTF-16 form needs a UTF-16 WriteXMLEncoding.
  std::vector<QV_WCHAR> wide(65536);
  EXPECT_EQ(QV_GetConfigSettingsXMLW(wide.data(), 65536), 1201);
  // The encoding is still the wrong one, but a size of 1 gives 1901: the buffer size is reported
  // ahead of the encoding.
  EXPECT_EQ(QV_GetConfigSettingsXMLW(wide.data(), 1), 1901);
}

TEST_F(EngineReportsTest, EnrichmentSupportChecksAndTexts) {
  char buffer[64];
  // Three different faults share status 1100 and only the extended text tells them apart. The type
  // is case-sensitive, and DEU is a known country that merely has no entry for this type.
  EXPECT_EQ(QV_GetEnrichmentSupportInfo("USA", "Certified", buffer, sizeof buffer), 1100);
  EXPECT_NE(Extended(0).find("\nIllegal Type"), std::string::npos);
  EXPECT_EQ(QV_GetEnrichmentSupportInfo("XYZ", "CERTIFIED", buffer, sizeof buffer), 1100);
  EXPECT_NE(Extended(0).find("\nIllegal CountryISO3 name"), std::string::npos);
  EXPECT_EQ(QV_GetEnrichmentSupportInfo("DEU", "CERTIFIED", buffer, sizeof buffer), 1100);
  EXPECT_NE(Extended(0).find("\nFound no corresponding EnrichmentSupportInfo element"),
            std::string::npos);
  EXPECT_EQ(QV_GetEnrichmentSupportInfo(nullptr, "CERTIFIED", buffer, sizeof buffer), 1000);
  EXPECT_EQ(QV_GetEnrichmentSupportInfo("USA", "CERTIFIED", buffer, 0), 1901);

  ASSERT_EQ(QV_GetEnrichmentSupportInfo("USA", "CERTIFIED", buffer, sizeof buffer), 0);
  const std::string text = buffer;
  ASSERT_FALSE(text.empty());
  // The UTF-16 form gives the whole text, terminated, within its size.
  std::vector<QV_WCHAR> wide(129, 0xFFFF);
  ASSERT_EQ(QV_GetEnrichmentSupportInfoW("USA", "CERTIFIED", wide.data(), 129), 0);
  EXPECT_EQ(std::string(wide.begin(), wide.begin() + text.size()), text);
  EXPECT_EQ(wide[text.size()], 0);
  std::vector<QV_WCHAR> cut(3, 0xFFFF);
  // Unlike the XML reports, this text is cut to fit: a size of 3 holds two characters and the
  // terminator, and status 200 signals the loss.
  EXPECT_EQ(QV_GetEnrichmentSupportInfoW("USA", "CERTIFIED", cut.data(), 3), 200);
  EXPECT_EQ(cut[2], 0);
  EXPECT_EQ(std::string(cut.begin(), cut.begin() + 2), text.substr(0, 2));
}

TEST_F(EngineReportsTest, DefaultParametersReport) {
  std::vector<char> buffer(16384);
  ASSERT_EQ(QV_GetParametersSettingsXML(buffer.data(), 16384), 0);
  const std::string text = buffer.data();
  // SetUp passes no parameter XML, so these are built-in values. Each pair is searched for
  // separately, leaving the attribute order free.
  for (const char* expected : {"Mode=\"BATCH\"", "MaxResultCount=\"20\"", "CountryType=\"NAME_EN\"",
                               "PreferredScript=\"DATABASE\"", "GlobalMaxLength=\"1024\""}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

}  // namespace
}  // namespace QV
