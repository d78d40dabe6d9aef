// CJK addresses parsed through the C interface (mode PARSE, no databases):
// a Japanese address given as elements goes through the Japanese CJK block,
// a Chinese one in Chinese script through the Chinese block, and Chinese in
// Latin letters through the general parser.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::EngineFixture;
using Testing::Extended;

class CjkParseTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  void Begin(const char* country) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"PARSE\"/><Input Encoding=\"UTF-8\" ForceCountryISO3=\"") +
                            country +
                            "\"/><Result Encoding=\"UTF-8\" FormatWithCountry=\"ON\" CountryType=\"ISO3\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
  }
  // `value` in UTF-8.
  void Set(const char* element, const char* value) {
    ASSERT_EQ(QV_SetInputAddressElement(ao, element, 1, nullptr, value), 0) << Extended(ao);
  }
  std::string Data(const char* name) {
    char buffer[128] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Element(const char* name, const char* type = nullptr) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, type, buffer, sizeof buffer);
    return buffer;
  }
  std::string Status(const char* name) {
    char buffer[128] = {};
    QV_GetResultParameter(ao, name, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(CjkParseTest, JapaneseElementsGoThroughTheJapaneseBlock) {
  Begin("JPN");
  Set("PostalCode", "100-0001");
  Set("Province", "\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD");  // 東京都
  Set("Locality", "\xE5\x8D\x83\xE4\xBB\xA3\xE7\x94\xB0\xE5\x8C\xBA");  // 千代田区
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  uint32_t count = 0;
  ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Status("ProcessStatus"), "S4");
  EXPECT_EQ(Element("Country", "ISO3"), "JPN");
  // The CJK path's input status: nothing recognised yet in its eighteen
  // positions; the last two are the input's.
  const std::string status = Data("ElementInputStatus");
  ASSERT_EQ(status.size(), 20u) << status;
  EXPECT_EQ(status.substr(0, 18), std::string(18, '0'));
}

TEST_F(CjkParseTest, ChineseInLatinLettersGoesToTheGeneralParser) {
  Begin("CHN");
  Set("Locality", "\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82");  // 北京市
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  const std::string cjk = Data("ElementInputStatus");
  EXPECT_EQ(cjk.substr(0, 18), std::string(18, '0'));
  EXPECT_EQ(Status("ProcessStatus"), "S4");

  Begin("CHN");
  Set("Locality", "BEIJING");
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  const std::string general = Data("ElementInputStatus");
  ASSERT_EQ(general.size(), 20u);
  EXPECT_NE(general.substr(0, 18), std::string(18, '0'));  // the parser found the locality
}

// A one-line address: the checks measure a district against the whole line,
// so the district of a city comes out as its dependent locality (item 2); a
// municipality (北京市) is the city of its districts as well as the province.
TEST_F(CjkParseTest, DistrictOfAOneLineAddressIsTheDependentLocality) {
  struct Case {
    const char* country;
    const char* line;
    const char* locality;  // item 1
    const char* district;  // item 2
    const char* street;
  };
  const Case cases[] = {
      {"CHN", "广东省广州市天河区天河路208号", "广州市", "天河区", "天河路"},
      {"CHN", "北京市朝阳区建国路88号", "北京市", "朝阳区", "建国路"},
      {"TWN", "臺北市信義區市府路1號", "臺北市", "信義區", "市府路"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Begin(c.country);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, c.line), 0) << Extended(ao);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, 1, "Locality", 1, nullptr, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.locality);
    QV_GetResultAddressElement(ao, 1, "Locality", 2, nullptr, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.district);
    QV_GetResultAddressElement(ao, 1, "Street", 1, nullptr, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.street);
  }
}

}  // namespace
}  // namespace QV
