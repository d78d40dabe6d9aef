// A US address handed in as one complete text (FormatAddressComplete
// SINGLE_LINE) in BATCH and INTERACTIVE, through the C interface over the
// US demonstration files: the hint parser's readings go to the US processor,
// whose search over the fast-completion file picks the reading the
// reference confirms, and CASS validates that one. A lone last line given
// as formatted lines reaches CASS as its city, state and ZIP code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class UsSingleLineApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string dir = QV_DEMO_DATABASE_DIR "/";
    const std::string config =
        "<SetConfig><General/><DataBase CountryISO3=\"USA\" Type=\"BATCH_INTERACTIVE\" Path=\"" +
        dir + "\"/><DataBase CountryISO3=\"USA\" Type=\"FASTCOMPLETION\" Path=\"" + dir +
        "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // Processes `text` as one complete text in `mode`.
  void Process(const char* mode, const char* text) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"USA\" "
                            "FormatAddressComplete=\"SINGLE_LINE\"/><Result Encoding=\"UTF-8\"/>"
                            "</Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressComplete(ao, text), 0) << Extended(ao);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  // Processes `lines` as formatted address lines 1, 2, ... in `mode`.
  void ProcessLines(const char* mode, const std::vector<const char*>& lines) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"USA\"/>"
                            "<Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t n = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", n++, line), 0) << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  // Processes `text` as one complete text, or else as a line of its own.
  void ProcessTextOrLine(const char* mode, const char* text, bool complete) {
    if (complete) {
      Process(mode, text);
    } else {
      ProcessLines(mode, {text});
    }
  }
  std::string Element(const char* name) {
    std::uint32_t count = 0;
    if (QV_GetResultCount(ao, &count) != 0 || count == 0) return "<no result>";
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
};

// The hint parser ranks the reading "street CHICAGO" first (its pattern of
// street, state and ZIP code is the country's; city, state and ZIP code is
// not one), yet the reference knows CHICAGO as a city with that ZIP code:
// the search of the single line makes that reading the one CASS gets. With
// a street the street reading stands.
TEST_F(UsSingleLineApiTest, TheReadingTheReferenceConfirmsReachesCass) {
  struct Case {
    const char* text;
    const char* street;
    const char* number;
    const char* locality;
    const char* postalCode;
    char statusClass;  // 0: not checked (the grade is CASS's)
  } cases[] = {
      {"CHICAGO, IL, 60613", "", "", "CHICAGO", "60613", 0},
      {"CHICAGO IL 60601", "", "", "CHICAGO", "60601", 0},
      {"SPRINGFIELD, IL, 62701", "", "", "SPRINGFIELD", "62701", 0},
      {"10 WALNUT ST, PEORIA, IL 61602", "WALNUT ST", "10", "PEORIA", "61602-1001", 'V'},
      {"123 MAIN ST SPRINGFIELD IL 62701", "MAIN ST", "123", "SPRINGFIELD", "62701-1234", 'V'},
  };
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(mode) + " " + c.text);
      Process(mode, c.text);
      EXPECT_EQ(Result("ModeUsed"), mode);
      EXPECT_EQ(Element("Street"), c.street);
      EXPECT_EQ(Element("Number"), c.number);
      EXPECT_EQ(Element("Locality"), c.locality);
      EXPECT_EQ(Element("Province"), "IL");
      EXPECT_EQ(Element("PostalCode"), c.postalCode);
      if (c.statusClass != 0) {
        EXPECT_EQ(Result("ProcessStatus")[0], c.statusClass);
      }
    }
  }
}

// City, state and ZIP code alone, on one line or cut at the comma: the
// state code WY is also a street type (WAY), and the ZIP code is not a
// house number.
TEST_F(UsSingleLineApiTest, LoneLastLineLinesAreTheCityStateAndZip) {
  const struct {
    std::vector<const char*> lines;
    const char *locality, *province, *postalCode;
  } cases[] = {
      {{"CODY, WY 82414"}, "CODY", "WY", "82414"},
      {{"CODY WY 82414"}, "CODY", "WY", "82414"},
      {{"CODY", "WY 82414"}, "CODY", "WY", "82414"},
      {{"TOMBSTONE AZ 85638"}, "TOMBSTONE", "AZ", "85638"},
  };
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(mode) + " " + c.lines.front());
      ProcessLines(mode, c.lines);
      EXPECT_EQ(Element("Street"), "");
      EXPECT_EQ(Element("Number"), "");
      EXPECT_EQ(Element("Locality"), c.locality);
      EXPECT_EQ(Element("Province"), c.province);
      EXPECT_EQ(Element("PostalCode"), c.postalCode);
    }
  }
}

// A town alone, as one complete text or as its line, is the town with its
// state and ZIP code, no street: a word of it that spells another country's
// name (ISLAND) does not take the text abroad, nor is the town read as a
// street when it is read again as a place.
TEST_F(UsSingleLineApiTest, LoneTownAsTextIsTheTownAsOnItsLine) {
  const struct {
    const char *text, *locality, *province, *postalCode;
  } cases[] = {
      {"Swans Island", "SWANS ISLAND", "ME", "04685"},
      {"Carolina Beach", "CAROLINA BEACH", "NC", "28428"},
  };
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    for (const auto& c : cases) {
      for (const bool complete : {true, false}) {
        SCOPED_TRACE(std::string(mode) + " " + c.text + (complete ? " (complete)" : " (line)"));
        ProcessTextOrLine(mode, c.text, complete);
        EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I");
        EXPECT_EQ(Element("Street"), "");
        EXPECT_EQ(Element("Locality"), c.locality);
        EXPECT_EQ(Element("Province"), c.province);
        EXPECT_EQ(Element("PostalCode"), c.postalCode);
      }
    }
  }
}

// In FASTCOMPLETION a city and its state typed as one complete text, which
// other readings take as a street, complete as on their lines: the city of
// one ZIP code with that code, the city of several without a street made of
// its name.
TEST_F(UsSingleLineApiTest, CompletedCityAsTextIsTheCityOfItsLines) {
  const struct {
    const char *text, *locality, *province, *postalCode;
  } cases[] = {
      {"TOMBST AZ", "TOMBSTONE", "AZ", "85638"},
      {"BOSTON MA", "BOSTON", "MA", ""},
  };
  for (const auto& c : cases) {
    for (const bool complete : {true, false}) {
      SCOPED_TRACE(std::string(c.text) + (complete ? " (complete)" : " (line)"));
      ProcessTextOrLine("FASTCOMPLETION", c.text, complete);
      EXPECT_EQ(Result("ProcessStatus"), "Q3");
      EXPECT_EQ(Element("Street"), "");
      EXPECT_EQ(Element("Locality"), c.locality);
      EXPECT_EQ(Element("Province"), c.province);
      EXPECT_EQ(Element("PostalCode"), c.postalCode);
    }
  }
}

// A complete text that no reading of the hint parser takes ("ROUTE 66"
// beside a ZIP code alone) reaches CASS as the lines its commas make, as a
// host's lines would: the street and its number, the ZIP code with its
// city, not one street "ROUTE 66 88401".
TEST_F(UsSingleLineApiTest, TextNoReadingTakesReachesCassAsItsCommaLines) {
  const struct {
    const char* text;
    const char* street;
  } cases[] = {
      {"900 ROUTE 66, 88401", "ROUTE 66"},
      {"900 HIGHWAY 66, 88401", "HIGHWAY 66"},
  };
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(mode) + " " + c.text);
      Process(mode, c.text);
      EXPECT_EQ(Element("Street"), c.street);
      EXPECT_EQ(Element("Number"), "900");
      EXPECT_EQ(Element("Locality"), "TUCUMCARI");
      EXPECT_EQ(Element("Province"), "NM");
      EXPECT_EQ(Element("PostalCode"), "88401");
    }
  }
}

// A recipient opening a complete text is the result's contact, as on the
// lines of the same address, and the street after it is the street; a
// complete text without one has no contact.
TEST_F(UsSingleLineApiTest, RecipientOpeningTheTextIsTheContact) {
  const struct {
    const char* text;
    const char* contact;
    const char* street;
  } cases[] = {
      {"MR JOHN SMITH, 1600 PENNSYLVANIA AVE NW, WASHINGTON DC 20500", "MR JOHN SMITH",
       "PENNSYLVANIA AVE NW"},
      {"MRS JANE DOE, 350 5TH AVE, NEW YORK NY 10118", "MRS JANE DOE", "5TH AVE"},
      {"1600 PENNSYLVANIA AVE NW, WASHINGTON DC 20500", "", "PENNSYLVANIA AVE NW"},
  };
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(mode) + " " + c.text);
      Process(mode, c.text);
      EXPECT_EQ(Element("Contact"), c.contact);
      EXPECT_EQ(Element("Street"), c.street);
    }
  }
}

}  // namespace
}  // namespace QV
