// The locality level through the C interface over the demonstration files:
// a town misspelt by one letter under a street the file lacks, with no
// postal code to lead to it, is found and corrected, its one code added;
// and in INTERACTIVE a town name that two places hold gives both places as
// candidates, neither verified.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class LocalityLevelLookupApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    std::string config = "<SetConfig><General/>";
    for (const char* country : {"CAN", "DEU", "FRA", "GBR", "NZL"}) {
      config += std::string("<DataBase CountryISO3=\"") + country +
                "\" Type=\"BATCH_INTERACTIVE\" Path=\"" QV_DEMO_DATABASE_DIR "/\"/>";
    }
    config += "</SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // One run of the comma-separated `address` as formatted lines 1, 2, ...
  void Process(const char* mode, const char* country, const std::string& address) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"" + country +
                            "\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t n = 1;
    std::string::size_type start = 0;
    while (start <= address.size()) {
      std::string::size_type end = address.find(',', start);
      if (end == std::string::npos) end = address.size();
      std::string line = address.substr(start, end - start);
      while (!line.empty() && line.front() == ' ') line.erase(0, 1);
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", n++, line.c_str()), 0)
          << Extended(ao);
      start = end + 1;
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Element(std::uint32_t result, const char* name) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, result, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  std::uint32_t Count() {
    std::uint32_t count = 0;
    EXPECT_EQ(QV_GetResultCount(ao, &count), 0);
    return count;
  }
};

TEST_F(LocalityLevelLookupApiTest, TownMisspeltByOneLetterIsCorrectedWithoutItsCode) {
  struct Case {
    const char* country;
    const char* address;
    const char* locality;
    const char* postalCode;
  } cases[] = {
      {"CAN", "5 MAIN ST, PONOKE AB", "PONOKA", "T4J 1A1"},          // a letter changed
      {"CAN", "5 MAIN ST, YELOWKNIFE NT", "YELLOWKNIFE", "X1A 1A1"},  // a letter left out
      {"DEU", "Unbekanntestraße 5, Hannovr", "Hannover", "30159"},
      {"FRA", "5 RUE INCONNUE, ANTONI", "ANTONY", "92160"},
      {"NZL", "5 Unknown Street, Hokitka", "HOKITIKA", "7810"},
      // A short prefix of the word (KEN) is a key of another name.
      {"GBR", "5 Unknown Street, Kendl", "KENDAL", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.country) + " " + k.address);
    Process("BATCH", k.country, k.address);
    ASSERT_GE(Count(), 1u);
    EXPECT_EQ(Result("ProcessStatus"), "C2");
    EXPECT_EQ(Element(1, "Locality"), k.locality);
    EXPECT_EQ(Element(1, "PostalCode"), k.postalCode);
  }
}

TEST_F(LocalityLevelLookupApiTest, TownFarFromEveryNameStaysUnfound) {
  // Two letters away from HOKITIKA: no place is made up.
  Process("BATCH", "NZL", "5 Unknown Street, Hokikta");
  ASSERT_GE(Count(), 1u);
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I");
  EXPECT_EQ(Element(1, "PostalCode"), "");
}

TEST_F(LocalityLevelLookupApiTest, InteractiveNamesakesAreEachACandidate) {
  Process("INTERACTIVE", "CAN", "5 MAIN ST, CORNWALL");
  ASSERT_EQ(Count(), 2u);
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I");
  std::set<std::string> provinces;
  for (std::uint32_t r = 1; r <= 2; ++r) {
    EXPECT_EQ(Element(r, "Locality"), "CORNWALL");
    provinces.insert(Element(r, "Province"));
  }
  EXPECT_EQ(provinces, (std::set<std::string>{"ON", "PE"}));
  // With its province the place is one, and verified.
  Process("INTERACTIVE", "CAN", "5 MAIN ST, CORNWALL ON");
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "V");
  EXPECT_EQ(Element(1, "Province"), "ON");
}

TEST_F(LocalityLevelLookupApiTest, BatchPicksNoneOfTwoNamesakes) {
  // One result only, and nothing tells CORNWALL ON from CORNWALL PE: no
  // place is verified and no province is chosen. With its province the
  // place is one, and verified.
  Process("BATCH", "CAN", "5 MAIN ST, CORNWALL");
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I");
  EXPECT_EQ(Element(1, "Locality"), "CORNWALL");
  EXPECT_EQ(Element(1, "Province"), "");
  Process("BATCH", "CAN", "5 MAIN ST, CORNWALL PE");
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "V");
  EXPECT_EQ(Element(1, "Province"), "PE");
}

}  // namespace
}  // namespace QV
