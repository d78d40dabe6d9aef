// Street lines of several countries parsed end to end through the C
// interface (mode PARSE, no databases): the street rules' parts come back
// through the result getters as the builds write them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::EngineFixture;
using Testing::Extended;

class StreetRuleParseTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  void Parse(const char* country, std::initializer_list<const char*> lines) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"PARSE\"/><Input "
                                        "Encoding=\"UTF-8\" ForceCountryISO3=\"") +
                            country + "\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    uint32_t i = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    uint32_t count = 0;
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    ASSERT_GE(count, 1u);
  }
  std::string Element(const char* name, const char* type = nullptr) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, type, buffer, sizeof buffer);
    return buffer;
  }
};

// A Brazilian block and its number: the whole line is the street's name (the
// result's casing is the formatter's).
TEST_F(StreetRuleParseTest, BrazilianBlockLine) {
  Parse("BRA", {"Quadra 5"});
  EXPECT_EQ(Element("Street", "NAME"), "QUADRA 5");
  EXPECT_EQ(Element("Number", "NUMBER"), "");
}

// A German street type glued to the name: name and post-descriptor apart,
// the house number linked to the street.
TEST_F(StreetRuleParseTest, GermanGluedStreetType) {
  Parse("DEU", {"Hauptstra\u00DFe 5"});
  EXPECT_EQ(Element("Street", "NAME"), "Haupt");
  EXPECT_EQ(Element("Street", "POST_DESCRIPTOR"), "Stra\u00DFe");
  EXPECT_EQ(Element("Number", "NUMBER"), "5");
}

// A Costa Rican direction description before the reference place (a line
// of its own, above the locality).
TEST_F(StreetRuleParseTest, CostaRicanDirections) {
  Parse("CRI", {"100 N 50 E Iglesia", "San Jose"});
  EXPECT_EQ(Element("Street", "PRE_DIRECTIONAL"), "100 N 50 E");
  EXPECT_EQ(Element("Street", "NAME"), "Iglesia");
}

}  // namespace
}  // namespace QV
