// A municipality written with its province code and no comma ("BRANT ON"),
// through the C interface over the Canadian demonstration files. The parse
// leaves the whole text as the locality; the candidate rule that reads the
// last two letters as the province must keep the name without the blank
// before them. A general-delivery or rural-route record holds no locality
// of its own, so the result keeps the candidate's name as it stands: it
// must not end in a blank, and the last line must hold single blanks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class ProvinceSuffixLocalityApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"CAN\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" QV_DEMO_DATABASE_DIR
                               "/\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // One BATCH run of `lines` as formatted address lines 1, 2, ...
  void Process(const std::vector<const char*>& lines) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const char* xml = "<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\" "
                      "DefaultCountryISO3=\"CAN\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
    std::uint32_t n = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", n++, line), 0) << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Element(const char* name) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  std::string LastLine() {
    std::uint32_t count = 0;
    if (QV_GetResultAddressLineCount(ao, 1, "FormattedAddressLine", &count) != 0 || count == 0) {
      return "<no line>";
    }
    char buffer[512] = {};
    QV_GetResultAddressLine(ao, 1, "FormattedAddressLine", count, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(ProvinceSuffixLocalityApiTest, MunicipalityKeepsNoBlankOfTheProvinceLetters) {
  struct Case {
    std::vector<const char*> lines;
    const char* lastLine;
  } cases[] = {
      {{"GD", "BRANT ON"}, "BRANT ON N0E 1K0"},
      {{"RR 3", "BRANT ON"}, "BRANT ON N0E 1K0"},
  };
  for (const Case& k : cases) {
    const std::string input = std::string(k.lines[0]) + " / " + k.lines.back();
    SCOPED_TRACE(input);
    Process(k.lines);
    std::uint32_t count = 0;
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(Element("Locality"), "BRANT");
    EXPECT_EQ(Element("Province"), "ON");
    EXPECT_EQ(Element("PostalCode"), "N0E 1K0");
    EXPECT_EQ(LastLine(), k.lastLine);
  }
}

}  // namespace
}  // namespace QV
