// US addresses parsed through the C interface (mode PARSE, no databases):
// the US line parser's elements, status texts and lines.

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::EngineFixture;
using Testing::Extended;

class UsParseTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  void Begin() {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"PARSE\"/><Input ForceCountryISO3=\"USA\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
  }
  void Run() {
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    uint32_t count = 0;
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    ASSERT_EQ(count, 1u);
  }
  void Lines(const char* delivery, const char* locality) {
    Begin();
    ASSERT_EQ(QV_SetInputAddressLine(ao, "DeliveryAddressLine", 1, delivery), 0);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "CountrySpecificLocalityLine", 1, locality), 0);
    Run();
  }
  std::string Element(const char* name, const char* type = nullptr) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, type, buffer, sizeof buffer);
    return buffer;
  }
  std::string Data(const char* name) {
    char buffer[128] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Enrichment(const char* name) {
    char buffer[128] = {};
    QV_GetResultEnrichmentDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Status(const char* name) {
    char buffer[128] = {};
    QV_GetResultParameter(ao, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Line(const char* name, uint32_t i) {
    char buffer[512] = {};
    QV_GetResultAddressLine(ao, 1, name, i, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(UsParseTest, WhiteHouse) {
  Lines("1600 Pennsylvania Ave NW", "Washington DC 20500");
  EXPECT_EQ(Element("Number", "NUMBER"), "1600");
  EXPECT_EQ(Element("Street", "NAME"), "PENNSYLVANIA");
  EXPECT_EQ(Element("Street", "POST_DESCRIPTOR"), "AVE");
  EXPECT_EQ(Element("Street", "POST_DIRECTIONAL"), "NW");
  EXPECT_EQ(Element("Locality", "NAME"), "WASHINGTON");
  EXPECT_EQ(Element("Province", "ABBREVIATION"), "DC");
  EXPECT_EQ(Element("PostalCode"), "20500");
  EXPECT_EQ(Enrichment("CASSStatus"), "ECA0");
  EXPECT_EQ(Data("LanguageISO3"), "ENG");
  EXPECT_EQ(Data("AddressType"), "U");
  EXPECT_EQ(Data("ResultPercentage"), "0.00");
  EXPECT_EQ(Data("ElementInputStatus").substr(0, 18), "303030303000000000");
  EXPECT_EQ(Status("ProcessStatus"), "S4");
  EXPECT_EQ(Line("DeliveryAddressLine", 1), "1600 PENNSYLVANIA AVE NW");
}

TEST_F(UsParseTest, StreetBoxRouteAndMilitaryLines) {
  Lines("123 N MAIN ST APT 4", "SPRINGFIELD IL 62701-1234");
  EXPECT_EQ(Element("Number", "NUMBER"), "123");
  EXPECT_EQ(Element("Street", "PRE_DIRECTIONAL"), "N");
  EXPECT_EQ(Element("Street", "NAME"), "MAIN");
  EXPECT_EQ(Element("Street", "POST_DESCRIPTOR"), "ST");
  EXPECT_EQ(Element("SubBuilding", "DESCRIPTOR"), "APT");
  EXPECT_EQ(Element("SubBuilding", "NUMBER"), "4");
  EXPECT_EQ(Element("PostalCode"), "62701-1234");

  Lines("PO BOX 12", "SPRINGFIELD IL 62701");
  EXPECT_EQ(Element("DeliveryService", "COMPLETE"), "PO BOX 12");
  EXPECT_EQ(Element("DeliveryService", "NUMBER"), "12");

  Lines("RR 2 BOX 15", "SPRINGFIELD IL 62701");
  EXPECT_EQ(Element("Street", "NAME"), "RR 2");
  EXPECT_EQ(Element("Number", "NUMBER"), "15");

  Lines("PSC 1234 BOX 56", "APO AE 09012");
  EXPECT_EQ(Element("Street", "NAME"), "PSC 1234");
  EXPECT_EQ(Element("Number", "NUMBER"), "56");
  EXPECT_EQ(Element("Locality"), "APO");
  EXPECT_EQ(Element("Province"), "AE");
}

TEST_F(UsParseTest, FormattedLines) {
  Begin();
  uint32_t i = 1;
  for (const char* line : {"123 MAIN ST", "SPRINGFIELD", "IL"}) {
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0);
  }
  Run();
  EXPECT_EQ(Element("Number", "NUMBER"), "123");
  EXPECT_EQ(Element("Street", "NAME"), "MAIN");
  EXPECT_EQ(Element("Locality"), "SPRINGFIELD");
  EXPECT_EQ(Element("Province"), "IL");
}

// One formatted line with commas, or one complete text: "city, state, ZIP"
// with no street before the city is a last line; a street before it is still
// cut off as the delivery line.
TEST_F(UsParseTest, OneLineCityStateAndZip) {
  const struct {
    const char* text;
    const char* street;
    const char* number;
    const char* locality;
    const char* province;
    const char* zip;
  } cases[] = {
      {"CHICAGO, IL, 60613", "", "", "CHICAGO", "IL", "60613"},
      {"SPRINGFIELD, IL, 62701", "", "", "SPRINGFIELD", "IL", "62701"},
      {"BOSTON, MA, 02108", "", "", "BOSTON", "MA", "02108"},
      {"New York, NY 10001", "", "", "NEW YORK", "NY", "10001"},
      {"10 WALNUT ST, PEORIA, IL 61602", "WALNUT", "10", "PEORIA", "IL", "61602"},
      {"123 MAIN ST, SPRINGFIELD, IL 62701", "MAIN", "123", "SPRINGFIELD", "IL", "62701"},
      // A street without a number before a whole last line: not a city of
      // the street's and the city's words.
      {"BROADWAY, NEW YORK NY 10001", "BROADWAY", "", "NEW YORK", "NY", "10001"},
      {"MAIN ST, SPRINGFIELD IL", "MAIN", "", "SPRINGFIELD", "IL", ""},
      {"BROADWAY, NEW YORK, NY 10001", "BROADWAY", "", "NEW YORK", "NY", "10001"},
      {"MAIN ST, SPRINGFIELD, IL", "MAIN", "", "SPRINGFIELD", "IL", ""},
  };
  for (const auto& c : cases) {
    for (const bool complete : {false, true}) {
      Begin();
      if (complete) {
        ASSERT_EQ(QV_SetInputAddressComplete(ao, c.text), 0);
      } else {
        ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, c.text), 0);
      }
      Run();
      const std::string what = std::string(c.text) + (complete ? " (complete)" : " (line)");
      EXPECT_EQ(Element("Street", "NAME"), c.street) << what;
      EXPECT_EQ(Element("Number", "NUMBER"), c.number) << what;
      EXPECT_EQ(Element("Locality"), c.locality) << what;
      EXPECT_EQ(Element("Province"), c.province) << what;
      EXPECT_EQ(Element("PostalCode"), c.zip) << what;
    }
  }
}

}  // namespace
// A road named by its class and number keeps its number as the street's,
// written as lines, as one complete text or as the Street element; a unit
// after it stays the unit, and the lines write the road as it was given.
TEST_F(UsParseTest, NumberedRoadKeepsItsNumber) {
  const struct {
    const char* delivery;
    const char* street;
    const char* unit;
  } cases[] = {
      {"4000 Ranch Road 620", "RANCH ROAD 620", ""},
      {"9000 Farm to Market Road 1960", "FARM TO MARKET ROAD 1960", ""},
      {"12 Twp Rd 12", "TWP RD 12", ""},
      {"12 Co Rd 5", "CO RD 5", ""},
      {"4000 Ranch Road 620 Apt 4", "RANCH ROAD 620", "APT 4"},
      // Read whole by the US line parser already.
      {"75 County Rd 12", "COUNTY RD 12", ""},
      // A street of a name of its own keeps its unit.
      {"1000 Market St 1400", "MARKET ST", "1400"},
  };
  enum Form { kLines, kComplete, kElement };
  for (const auto& c : cases) {
    for (const Form form : {kLines, kComplete, kElement}) {
      Begin();
      if (form == kLines) {
        ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, c.delivery), 0);
        ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, "Austin TX 78734"), 0);
      } else if (form == kComplete) {
        const std::string text = std::string(c.delivery) + " Austin TX 78734";
        ASSERT_EQ(QV_SetInputAddressComplete(ao, text.c_str()), 0);
      } else {
        ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, c.delivery), 0);
        ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Austin"), 0);
      }
      Run();
      const std::string what = std::string(c.delivery) + " (form " + std::to_string(form) + ")";
      EXPECT_EQ(Element("Street"), c.street) << what;
      EXPECT_EQ(Element("SubBuilding"), c.unit) << what;
      EXPECT_EQ(Element("Locality"), "AUSTIN") << what;
      std::string upper(c.delivery);
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(Line("DeliveryAddressLine", 1), upper) << what;
    }
  }
}

// A "|" or a markup code character in the host's text is text: the formatted
// line and the complete text hold it as given (upper-cased), however the
// line is cut into elements.
TEST_F(UsParseTest, FormattedLineKeepsSeparatorAndCodeCharacters) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"BOSTON|MA 02108", "BOSTON|MA 02108"},
      {"10 Main St|Chicago", "10 MAIN ST|CHICAGO"},
      {"10 MAIN ST||X", "10 MAIN ST||X"},
      {"10 MAIN ST|", "10 MAIN ST|"},
      {"10 MAIN|#5 ST", "10 MAIN|#5 ST"},
      {"10 MAIN|[ST|~N", "10 MAIN|[ST|~N"},
      {"10 MAIN|=X|]Y|}Z", "10 MAIN|=X|]Y|}Z"},
      {"10 MAIN|%A|*B|_C|+D|{E", "10 MAIN|%A|*B|_C|+D|{E"},
  };
  for (const auto& c : cases) {
    Begin();
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, c.text), 0);
    Run();
    EXPECT_EQ(Line("FormattedAddressLine", 1), c.line) << c.text;
    char complete[512] = {};
    ASSERT_EQ(QV_GetResultAddressComplete(ao, 1, complete, sizeof complete), 0);
    EXPECT_EQ(std::string(complete), c.line) << c.text;
  }
}

// A "|" parts words as a blank does: a line whose words are a street line
// and a last line is cut there into the two, as without the bars (the city,
// state and ZIP code were read as part of the street's name).
TEST_F(UsParseTest, BarsBetweenStreetAndLastLineCutTheLine) {
  for (const char* text : {"10 MAIN ST|CHICAGO|IL 60613", "10 Main St|Chicago IL 60613"}) {
    Begin();
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, text), 0);
    Run();
    EXPECT_EQ(Element("Number", "NUMBER"), "10") << text;
    EXPECT_EQ(Element("Street", "NAME"), "MAIN") << text;
    EXPECT_EQ(Element("Locality"), "CHICAGO") << text;
    EXPECT_EQ(Element("Province"), "IL") << text;
    EXPECT_EQ(Element("PostalCode"), "60613") << text;
    EXPECT_EQ(Line("FormattedAddressLine", 1), "10 MAIN ST") << text;
    EXPECT_EQ(Line("FormattedAddressLine", 2), "CHICAGO IL 60613") << text;
  }
}

// Where the host declares "|" its line delimiter, "|" still cuts the input
// into lines.
TEST_F(UsParseTest, PipeDelimiterOfTheHostSplitsLines) {
  ASSERT_EQ(QV_ClearData(ao), 0);
  const char* xml =
      "<Parameters><Process Mode=\"PARSE\"/>"
      "<Input ForceCountryISO3=\"USA\" FormatDelimiter=\"PIPE\"/></Parameters>";
  ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
  ASSERT_EQ(QV_SetInputAddressComplete(ao, "10 MAIN ST|CHICAGO IL 60613"), 0);
  Run();
  EXPECT_EQ(Element("Number", "NUMBER"), "10");
  EXPECT_EQ(Element("Street", "NAME"), "MAIN");
  EXPECT_EQ(Element("Locality"), "CHICAGO");
  EXPECT_EQ(Element("Province"), "IL");
  EXPECT_EQ(Element("PostalCode"), "60613");
  EXPECT_EQ(Line("FormattedAddressLine", 1), "10 MAIN ST");
  EXPECT_EQ(Line("FormattedAddressLine", 2), "CHICAGO IL 60613");
}

}  // namespace QV
