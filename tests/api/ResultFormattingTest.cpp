// Result formatting through the C interface: a PARSE result of a German
// address read as formatted lines, complete address and elements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::EngineFixture;
using Testing::Extended;

// Lines and Complete read result 1 of the inherited handle ao, so ParseGerman has to run before
// them.
class ResultFormattingTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  // Parses a German address with the given Result attributes besides one
  // casing for every element, a large MaxLength and no FormatMaxLines
  // switch: given as elements, or as formatted input lines.
  void ParseGerman(const std::string& resultAttributes, bool asLines = false) {
    // resultAttributes lands inside the Result tag, so it must be name="value" pairs and must not
    // repeat the three set here: XML forbids duplicate attributes.
    const std::string xml =
        "<Parameters><Process Mode=\"PARSE\"/><Input ForceCountryISO3=\"DEU\"/>"
        "<Result FormatMaxLines=\"0\" GlobalCasing=\"UPPER\" GlobalMaxLength=\"1024\" " +
        resultAttributes + "/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    if (asLines) {
      const char* lines[] = {"Hans Meier", "Hauptstrasse 5", "10115 Berlin"};
      for (uint32_t k = 0; k < 3; ++k) {
        ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", k + 1, lines[k]), 0)
            << Extended(ao);
      }
    } else {
      ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Hauptstrasse 5"), 0);
      ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, "10115"), 0);
      ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Berlin"), 0);
      ASSERT_EQ(QV_SetInputAddressElement(ao, "Country", 1, nullptr, "Deutschland"), 0);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    ASSERT_EQ(Result("Count"), "1");
  }
  std::vector<std::string> Lines() {
    // Starts at 99 so that a getter that leaves the count unwritten cannot pass for an empty
    // result.
    uint32_t count = 99;
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(QV_GetResultAddressLineCount(ao, 1, "FormattedAddressLine", &count), 0)
        << Extended(ao);
    std::vector<std::string> lines;
    // Result lines are numbered from 1, so the loop includes count itself.
    for (uint32_t k = 1; k <= count; ++k) {
      char buffer[512] = {};
      EXPECT_EQ(QV_GetResultAddressLine(ao, 1, "FormattedAddressLine", k, buffer, sizeof buffer), 0)
          << Extended(ao);
      lines.push_back(buffer);
    }
    return lines;
  }
  std::string Complete() {
    char buffer[2048] = {};
    EXPECT_EQ(QV_GetResultAddressComplete(ao, 1, buffer, sizeof buffer), 0) << Extended(ao);
    return buffer;
  }
  // Puts the delimiter between lines only: "A" and "B" with "|" give "A|B", and an empty list
  // gives an empty string.
  static std::string Join(const std::vector<std::string>& lines, const std::string& delimiter) {
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (k > 0) text += delimiter;
      text += lines[k];
    }
    return text;
  }
};

TEST_F(ResultFormattingTest, CompleteAddressJoinsTheLinesWithTheDelimiter) {
  struct Case {
    const char* delimiter;
    const char* text;
  };
  for (const Case& c : {Case{"PIPE", "|"}, Case{"CRLF", "\r\n"}}) {
    ParseGerman(std::string("FormatDelimiter=\"") + c.delimiter + "\"", true);
    const std::vector<std::string> lines = Lines();
    // With a single line the joined text would hold no delimiter, and the comparison below would
    // prove nothing about it.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Complete(), Join(lines, c.text)) << c.delimiter;
    // ParseGerman does not clear the object, so the input of this pass must go before the next one
    // sets its own.
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

TEST_F(ResultFormattingTest, CountryLineUnlessTheOriginIsGermany) {
  // The address without a country line is the baseline for both later runs.
  ParseGerman("FormatWithCountry=\"OFF\"");
  const std::vector<std::string> without = Lines();
  ASSERT_EQ(QV_ClearData(ao), 0);
  ParseGerman("FormatWithCountry=\"ON\" CountryType=\"ISO3\"");
  const std::vector<std::string> with = Lines();
  ASSERT_EQ(with.size(), without.size() + 1);
  // CountryType decides the spelling: the input said "Deutschland", the line reads "DEU".
  EXPECT_EQ(with.back(), "DEU");
  ASSERT_EQ(QV_ClearData(ao), 0);
  ParseGerman("FormatWithCountry=\"ON\" CountryType=\"ISO3\" CountryOfOriginISO3=\"DEU\"");
  // FormatWithCountry is still ON here; an origin equal to the address's own country is enough to
  // bring back the baseline lines.
  EXPECT_EQ(Lines(), without);
}

}  // namespace
}  // namespace QV
