// PARSE results through the C interface that the country finishing steps
// and candidate checks shape: an Indian address with its state and PIN
// code, an Australian care-of line, and a Chinese address asked for in
// the Latin script.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

class CountryChecksParseTest : public Testing::ParseLinesFixture {
 protected:
  // The element's value of item `item`, default type.
  std::string Item(const char* name, uint32_t item) {
    char buffer[1024] = {};
    QV_GetResultAddressElement(ao, 1, name, item, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  uint32_t Items(const char* name) {
    uint32_t count = 0;
    QV_GetResultAddressElementItemCount(ao, 1, name, &count);
    return count;
  }
};

// True when the UTF-8 text holds a character of the CJK ideograph blocks.
bool HasIdeograph(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0xE0 || b >= 0xF0 || i + 2 >= utf8.size()) continue;
    const std::uint32_t cp = ((b & 0x0Fu) << 12) |
                             ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                             (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
    if ((cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF)) return true;
  }
  return false;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(CountryChecksParseTest, IndianStateAndPinCode) {
  Parse("IND", {"12 MG ROAD", "BANGALORE 560001", "KARNATAKA"});
  // The formatter writes the places in their standard spelling
  // ("Karnataka", "Bangalore").
  EXPECT_EQ(Upper(Element("Province")), "KARNATAKA");
  EXPECT_EQ(Element("PostalCode"), "560001");
  EXPECT_EQ(Upper(Element("Locality")), "BANGALORE");
  EXPECT_EQ(Items("Locality"), 1u);
  EXPECT_EQ(Items("Province"), 1u);
}

TEST_F(CountryChecksParseTest, AustralianCareOfLineIsADeliveryService) {
  Parse("AUS", {"CARE OF JOHN SMITH", "SYDNEY NSW 2000"});
  EXPECT_EQ(Element("DeliveryService"), "CARE OF JOHN SMITH");
  EXPECT_EQ(Items("Contact"), 0u);
  EXPECT_EQ(Element("Contact"), "");
}

TEST_F(CountryChecksParseTest, ChineseAddressInTheLatinScript) {
  ASSERT_EQ(QV_ClearData(ao), 0);
  const char* xml =
      "<Parameters><Process Mode=\"PARSE\"/><Input Encoding=\"UTF-8\" ForceCountryISO3=\"CHN\"/>"
      "<Result Encoding=\"UTF-8\" PreferredScript=\"LATIN\"/></Parameters>";
  ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Testing::Extended(ao);
  ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1,
                                   "\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82\xE6\x9C\x9D\xE9\x98\xB3"
                                   "\xE5\x8C\xBA\xE5\xBB\xBA\xE5\x9B\xBD\xE8\xB7\xAF" "88"
                                   "\xE5\x8F\xB7"),
            0);
  ASSERT_EQ(QV_Process(ao), 0) << Testing::Extended(ao);
  std::string all;
  for (const char* name : {"Contact", "Organization", "Department", "Function", "Building",
                           "SubBuilding", "Street", "HouseNumber", "DeliveryService", "Locality",
                           "PostalCode", "Province", "Country", "Residue"}) {
    for (uint32_t item = 1; item <= Items(name); ++item) {
      const std::string value = Item(name, item);
      EXPECT_FALSE(HasIdeograph(value)) << name << " " << item << ": " << value;
      all += value;
    }
  }
  EXPECT_FALSE(all.empty());
}

}  // namespace
}  // namespace QV
