// A province given as a discrete element through the C interface comes back
// in the parse result, next to the other elements of the same input.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::EngineFixture;
using Testing::Extended;

class ProvinceElementParseTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  std::string Element(uint32_t index, const char* name) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, index, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  void Parse(const char* province);
};

// A long name and a short form take different ways through the parser.
TEST_F(ProvinceElementParseTest, DiscreteProvinceReadsBack) {
  for (const char* province : {"Bayern", "BY"}) {
    SCOPED_TRACE(province);
    ASSERT_EQ(QV_ClearData(ao), 0);
    Parse(province);
  }
}

void ProvinceElementParseTest::Parse(const char* province) {
  const std::string params =
      "<Parameters><Process Mode=\"PARSE\"/><Input DefaultCountryISO3=\"DEU\"/></Parameters>";
  ASSERT_EQ(QV_SetParametersXML(ao, params.c_str(), 0, nullptr), 0) << Extended(ao);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Hauptstrasse 5"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, "80331"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Muenchen"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Province", 1, nullptr, province), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  uint32_t count = 0;
  ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(Element(1, "Province"), province);
  EXPECT_EQ(Element(1, "Locality"), "Muenchen");
  EXPECT_EQ(Element(1, "PostalCode"), "80331");
  EXPECT_EQ(Element(1, "Street"), "Hauptstrasse");
}

}  // namespace
}  // namespace QV
