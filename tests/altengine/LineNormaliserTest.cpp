// The line normaliser, the word-table rewrite and the landmark and
// company-word commas.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

class LineNormaliserTest : public EngineFixture {
 protected:
  std::string Normalize(const std::string& line, std::int32_t number) {
    UniString text = Text(line);
    Engine().NormalizeLine(text, number);
    return Narrow(text);
  }
  // A formatted line in the working record enables the Nagar table.
  void WithFormattedLine() { Input().m_FormattedAddressLines.Append(Text("x"), 3); }
};

TEST_F(LineNormaliserTest, LinesLeftAlone) {
  const struct {
    const char* line;
    std::int32_t number;
  } cases[] = {
      {"", 2},
      {"ABC Ltd", 2},                 // organisation
      {"Mr A Kumar", 2},              // recipient
      {"Post Master", 2},             // official
      {"ravi kumar sharma", 1},       // line 1, no digit, no street/building/flat
      {"2 km from station", 2},       // a distance
      {"main road-400050", 2},        // a hyphen and a PIN code at the end
      {"GALI NO 5 karol bagh", 2},    // begins with the lane number
      {"12 STENO lane", 2},           // "TEN" after the start
      {"Rajiv Quarters 5", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Normalize(c.line, c.number), c.line) << c.line;
}

TEST_F(LineNormaliserTest, RewrittenLines) {
  const struct {
    const char* line;
    std::int32_t number;
    const char* out;
  } cases[] = {
      {"ravi kumar sharma", 2, "Ravi Kumar Sharma"},
      {"TEN DOWNING STREET", 2, "Ten Downing Street"},
      {"12 GALI NO 5 KAROL BAGH", 2, "12 , Gali No 5 Karol Bagh"},
      {"12 GALI NO 5 PREM NAGAR", 2, "12 Gali No 5 Prem Nagar"},
      {"SECTOR-5 GURGAON", 2, "Sector 5, Gurgaon"},
      {"SECTOR-5 NOIDA", 2, "SECTOR-5 NOIDA"},  // its hyphen stands eight from the end
      {"BLOCK-C 12 KALKAJI", 2, "Block C, 12, Kalkaji"},
      {"BLOCK-C 12 VASANT KUNJ", 2, "Block - C 12, Vasant Kunj"},  // six words: no block step
      {"10 TH FLOOR", 2, "10th Floor"},
      {"12th floor", 2, "12th Floor"},
      {"MUMBAI 400 050", 2, "Mumbai 400 050"},     // a PIN code in two halves: no digit commas
      {"MUMBAI 400, 050", 2, "Mumbai 400050"},     // joined again
      {"Raj Towers MG Road", 1, "Raj Towers, Mg Road"},
  };
  for (const auto& c : cases) EXPECT_EQ(Normalize(c.line, c.number), c.out) << c.line;
}

TEST_F(LineNormaliserTest, NagarCommasNeedAnAddressLine) {
  const char* line = "12 GANDHI NAGAR ROAD NEAR TEMPLE";
  EXPECT_EQ(Normalize(line, 2), "12, Gandhi Nagar Road, Near Temple");
  WithFormattedLine();
  EXPECT_EQ(Normalize("12 GANDHI NAGAR MARKET SQUARE HALL", 2),
            "12, Gandhi Nagar Market Square Hall");
  EXPECT_EQ(Normalize("GANDHI NAGAR BANDRA WEST", 2), "Gandhi Nagar, Bandra West");
}

TEST_F(LineNormaliserTest, RewriteBuildingWordsKeepsTheCasingStyle) {
  const struct {
    const char* line;
    const char* out;
  } cases[] = {
      {"RAJ TOWERS MG ROAD", "RAJ TOWERS, MG ROAD"},
      {"Raj Towers mg road", "Raj Towers, Mg Road"},
      {"BANDRA WEST", "BANDRA WEST"},            // no row occurs
      {"2ND AND 3RD FLOORS", "2ND AND 3RD FLOORS"},
      {"RAJ TOWERS OPP", "RAJ TOWERS OPP"},
      {"2 FLOOR RAJ BHAVAN", "2ND FLOOR, RAJ BHAVAN"},
  };
  for (const auto& c : cases) {
    UniString text = Text(c.line);
    Engine().RewriteBuildingWords(text);
    EXPECT_EQ(Narrow(text), c.out) << c.line;
  }
}

TEST_F(LineNormaliserTest, LandmarkCommas) {
  const struct {
    const char* line;
    const char* out;
  } cases[] = {
      {"LINK ROAD NEAR BUS STAND", "LINK ROAD, NEAR BUS STAND"},
      {"ROAD NEAR BUS STAND", "ROAD NEAR BUS STAND"},           // no blank before the street
      {"Link Rd Opp. Mall", "Link Rd, Opp Mall"},
      {"MG ROAD OFFICE COMPLEX", "MG ROAD, OFFICE COMPLEX"},    // "OFF" has no blank after it
      {"a;b", "a,b"},                                            // no guard word
      {"link road near mall", "link road near mall"},            // lower case gets none
      {"Hill Road next to bank", "Hill Road, next to bank"},
  };
  for (const auto& c : cases) {
    UniString text = Text(c.line);
    Engine().InsertLandmarkCommas(text);
    EXPECT_EQ(Narrow(text), c.out) << c.line;
  }
  UniString unchecked = Text("Link Rd Opp. Mall");
  Engine().InsertLandmarkCommasUnchecked(unchecked);
  EXPECT_EQ(Narrow(unchecked), "Link Rd Opp. Mall");  // without the " Opp. " pair
}

TEST_F(LineNormaliserTest, CompanyWordCommas) {
  const struct {
    const char* line;
    const char* out;
  } cases[] = {
      {"ACME LTD, BANDRA", "ACME LTD,, BANDRA"},
      {"CITY HOSPITAL MG ROAD", "CITY HOSPITAL MG ROAD"},
      {"CITY HOSPITAL BANDRA", "CITY HOSPITAL, BANDRA"},
      {"STATE BANK OF INDIA FORT", "STATE BANK OF INDIA FORT"},
      {"City Hospital Bandra", "City Hospital, Bandra"},
  };
  for (const auto& c : cases) {
    UniString text = Text(c.line);
    Engine().AddCompanyWordCommas(text);
    EXPECT_EQ(Narrow(text), c.out) << c.line;
  }
}

}  // namespace
}  // namespace QV
