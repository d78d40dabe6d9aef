// A company's name with its legal form above or before the street: the legal
// forms of each country's companies make the line an organisation's, not a
// building's or a person's (mode PARSE, no databases).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

// The ASCII letters of `s` in capitals: the parser may write a legal form or a
// name in its own case.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

class LegalFormParseTest : public Testing::ParseLinesFixture {};

TEST_F(LegalFormParseTest, LegalFormMakesTheLineAnOrganisation) {
  const struct {
    const char* country;
    std::vector<const char*> lines;
    const char* organization;
    const char* street;
  } cases[] = {
      {"NLD", {"Jonker B.V.", "Hendriksweg 38", "7719 KN Heggesluis"}, "Jonker B.V.", "Hendriksweg"},
      {"NLD", {"van de Pol B.V., van de Veldenstraat 64, 1093 CK Vledder"}, "van de Pol B.V.",
       "van de Veldenstraat"},
      {"NOR", {"Berg AS", "Storgata 5", "0155 Oslo"}, "Berg AS", "Storgata"},
      {"DNK", {"Vinther ApS", "Østre Alle 64", "8808 Brovst"}, "Vinther ApS", "Østre Alle"},
      {"DNK", {"Buch A/S, Agervej 40, 8833 Stenløse"}, "Buch A/S", "Agervej"},
      {"POL", {"Kowalewski Sp. z o.o.", "ul. Floriańska 14", "31-019 Kraków"},
       "Kowalewski Sp. z o.o.", "ul. Floriańska"},
      {"CZE", {"Kleinová s.r.o.", "Nádražní 5", "702 00 Ostrava"}, "Kleinová s.r.o.", "Nádražní"},
      {"SVK", {"Novák s.r.o.", "Hlavná 12", "040 01 Košice"}, "Novák s.r.o.", "Hlavná"},
      {"ROU", {"Bodea SRL", "Intrarea Siret 64", "808870 Săveni"}, "Bodea SRL", "Intrarea Siret"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.lines[0]);
    ParseInput(std::string("DefaultCountryISO3=\"") + c.country + "\"", c.lines);
    EXPECT_EQ(Upper(Element("Organization")), Upper(c.organization));
    EXPECT_EQ(Element("Building"), "");
    EXPECT_EQ(Element("Contact"), "");
    EXPECT_EQ(Upper(Element("Street")), Upper(c.street));
  }
}

// Without the country's legal form a name above the street stays what it was.
TEST_F(LegalFormParseTest, NameWithoutLegalFormIsNoOrganisation) {
  ParseInput("DefaultCountryISO3=\"NOR\"", {"Berg", "Storgata 5", "0155 Oslo"});
  EXPECT_EQ(Element("Organization"), "");
}

}  // namespace
}  // namespace QV
