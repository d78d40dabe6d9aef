// The process driver through the C interface, on an engine without
// databases: country identification and its statuses, the mode actually
// used, the parse fall-back with its database status, enrichment statuses,
// the parse step's results and statuses.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Quorvat5.h"
#include "api/Engine.h"
#include "api/ProcessModes.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::EngineFixture;
using Testing::Extended;

// Each test sets its parameters with Params, feeds input, calls QV_Process on the shared handle
// `ao` and reads the outcome through the helpers below. What the C getters give is read with
// Result, Data, Element, Enrichment and Count; Object reaches into the engine for state such as
// the country index and the input record.
class ProcessDriverTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  // Both arguments are raw attribute text pasted into the elements, so callers bring their own
  // quotes: Params("Mode=\"PARSE\"") sends <Parameters><Process Mode="PARSE"/><Input
  // /></Parameters>. An ASSERT failing in a helper leaves only the helper, not the test that
  // called it.
  void Params(const std::string& process, const std::string& input = "") {
    const std::string xml = "<Parameters><Process " + process + "/><Input " + input +
                            "/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
  }
  // Looks the handle up in the running engine instead of going through the C interface. It uses
  // EXPECT because the ASSERT macros need a function that returns void.
  const AddressObject& Object() {
    AddressObject* object = nullptr;
    EXPECT_EQ(EnginePointer.load()->LookupAddressObject(ao, &object), 0);
    return *object;
  }
  std::string Data(uint32_t index, const char* name) {
    // Zeroed first, so a getter that writes nothing reads back as an empty string; the tests
    // compare texts and do not look at the getter's own status. Enrichment and Element work the
    // same way.
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, index, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Enrichment(uint32_t index, const char* name) {
    char buffer[256] = {};
    QV_GetResultEnrichmentDataParameter(ao, index, name, buffer, sizeof buffer);
    return buffer;
  }
  uint32_t Count() {
    // Starts at a number that no exact check in these tests expects, so a count the getter leaves
    // unset fails those comparisons instead of passing for "no results".
    uint32_t count = 99;
    QV_GetResultCount(ao, &count);
    return count;
  }
  std::string Element(uint32_t index, const char* name) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, index, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  void Formatted(std::initializer_list<const char*> lines) {
    uint32_t i = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
  }
};

TEST_F(ProcessDriverTest, NoInputIsNotProcessed) {
  // Params is not called first, so this runs on the settings the object starts with, and ModeUsed
  // shows that mode as BATCH. With nothing to process there is no fall-back either: the call
  // returns 0 and not the 1500 that a missing database gives elsewhere.
  ASSERT_EQ(QV_Process(ao), 0);
  EXPECT_EQ(Result("ProcessStatus"), "N1");
  EXPECT_EQ(Result("Count"), "0");
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
  EXPECT_EQ(Result("CountOverflow"), "NO");
  ASSERT_EQ(QV_ClearData(ao), 0);
  Params("Mode=\"COUNTRYRECOGNITION\"");
  ASSERT_EQ(QV_Process(ao), 0);
  // The status for empty input depends on the mode: recognition answers R0 where BATCH answered
  // N1.
  EXPECT_EQ(Result("ProcessStatus"), "R0");
  EXPECT_EQ(Result("ModeUsed"), "COUNTRYRECOGNITION");
}

// Country recognition: the source of the country and its status texts.
TEST_F(ProcessDriverTest, CountryRecognitionSources) {
  struct Case {
    const char* input;   // Input attributes
    const char* element;  // element name, or null
    const char* value;
    const char* status;
    const char* resultDigits;  // positions 18-19 of the input's result status
    const char* iso3;
  };
  // The status tells the source: R8 for a country name, RB for a two-letter code, RA for the
  // forced country and R9 for the default. The third row sets three different countries at once,
  // and the forced FRA wins over both the element "Germany" and the default AUT. The fifth shows
  // that a named country also beats the default.
  const Case cases[] = {
      {"", "Country", "Deutschland", "R8", "E0", "DEU"},
      {"", "Country", "DE", "RB", "E0", "DEU"},
      {"ForceCountryISO3=\"FRA\" DefaultCountryISO3=\"AUT\"", "Country", "Germany", "RA", "F0",
       "FRA"},
      {"DefaultCountryISO3=\"AUT\"", nullptr, nullptr, "R9", "40", "AUT"},
      {"DefaultCountryISO3=\"AUT\"", "Country", "Deutschland", "R8", "E0", "DEU"},
  };
  for (const Case& c : cases) {
    // The row without an element has a null value, so its Input attributes label the trace
    // instead.
    SCOPED_TRACE(c.value != nullptr ? c.value : c.input);
    // One object serves all rows, so the input of the row before has to be cleared; otherwise its
    // Country element could decide this one.
    ASSERT_EQ(QV_ClearData(ao), 0);
    Params("Mode=\"COUNTRYRECOGNITION\"", c.input);
    if (c.element != nullptr) {
      ASSERT_EQ(QV_SetInputAddressElement(ao, c.element, 1, nullptr, c.value), 0)
          << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    EXPECT_EQ(Result("ProcessStatus"), c.status);
    EXPECT_EQ(Result("CountryISO3"), c.iso3);
    EXPECT_EQ(Count(), 1u);
    const AddressObject& object = Object();
    // The status has 20 digits: 18 zeros, then the two that show the source, such as E0 for a
    // Country element, F0 for a forced country or 40 for the default.
    EXPECT_EQ(std::string(object.InputRecord().elementResultStatus),
              std::string("000000000000000000") + c.resultDigits);
    // Unlike the result status, the input status ends in the same 60 whatever the source was.
    EXPECT_STREQ(object.InputRecord().elementInputStatus, "00000000000000000060");
  }
}

TEST_F(ProcessDriverTest, IdeographsWithoutCountryGiveTheScriptCountry) {
  // The locality below is given as UTF-8 bytes, three to a character, so the input encoding has to
  // be named for them to be read as ideographs.
  Params("Mode=\"COUNTRYRECOGNITION\"", "Encoding=\"UTF-8\"");
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr,
                                      "\xE6\xB1\x9F\xE9\x97\xA8\xE5\xB8\x82"),
            0)
      << Extended(ao);
  ASSERT_EQ(QV_Process(ao), 0);
  // A country inferred from the script of an element has its own status R2 and digits 60, which
  // keeps it apart from a named country (R8, E0) and from the default (R9, 40).
  EXPECT_EQ(Result("ProcessStatus"), "R2");
  EXPECT_EQ(Result("CountryISO3"), "CHN");
  EXPECT_STREQ(Object().InputRecord().elementResultStatus, "00000000000000000060");
}

// One-line addresses in ideographs, kana or Hangul: a country named in the
// address wins over the default; the country its writing shows is taken only
// without a default.
TEST_F(ProcessDriverTest, CjkWritingYieldsToTheDefaultCountry) {
  struct Case {
    const char* line;
    const char* defaultCountry;  // or ""
    const char* iso3;
    const char* status;
  };
  // R9 means the default was taken, R8 that the text decided. The same Beijing line gives MAC
  // under the default MAC, but CHN without a default or under DEU, because only a default whose
  // own addresses are written this way can hold against the writing. A country named in the line
  // wins even over such a default, as HKG does over CHN.
  const Case cases[] = {
      {"臺北市信義區市府路1號", "TWN", "TWN", "R9"},
      {"臺北市信義區市府路1號", "", "TWN", "R8"},
      {"大阪府大阪市北区梅田3-1-1", "JPN", "JPN", "R9"},
      {"大阪府大阪市北区梅田3-1-1", "", "JPN", "R8"},
      {"北京市朝阳区建国路88号", "MAC", "MAC", "R9"},
      {"北京市朝阳区建国路88号", "", "CHN", "R8"},
      {"澳門新馬路12號", "", "MAC", "R8"},
      {"서울특별시 강남구 테헤란로 152", "", "KOR", "R8"},
      {"서울특별시 강남구 테헤란로 152", "JPN", "JPN", "R9"},
      // Named in words: the default gives way.
      {"香港九龍彌敦道100號", "CHN", "HKG", "R8"},
      {"彌敦道100號, 九龍, 香港", "TWN", "HKG", "R8"},
      {"日本東京都千代田区丸の内1-9-1", "KOR", "JPN", "R8"},
      // Under a default that is not written so, the writing still decides.
      {"北京市朝阳区建国路88号", "DEU", "CHN", "R8"},
      {"서울특별시 강남구 테헤란로 152", "USA", "KOR", "R8"},
      // Other writing is not touched.
      {"10 Rue de Rivoli", "FRA", "FRA", "R9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " / " + c.defaultCountry);
    ASSERT_EQ(QV_ClearData(ao), 0);
    // The default attribute is left out altogether when the row has none, so these rows test a
    // missing default and not an empty one.
    Params("Mode=\"COUNTRYRECOGNITION\"",
           std::string("Encoding=\"UTF-8\"") +
               (*c.defaultCountry != 0 ? std::string(" DefaultCountryISO3=\"") +
                                             c.defaultCountry + "\""
                                       : std::string()));
    Formatted({c.line});
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    EXPECT_EQ(Result("CountryISO3"), c.iso3);
    EXPECT_EQ(Result("ProcessStatus"), c.status);
  }
}

TEST_F(ProcessDriverTest, CountryNamedInALine) {
  // No default or forced country is set, so FRA can come only from the address lines.
  Params("Mode=\"COUNTRYRECOGNITION\"");
  ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, "10 Rue de Rivoli"), 0);
  ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, "75001 Paris"), 0);
  ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 3, "France"), 0);
  ASSERT_EQ(QV_Process(ao), 0);
  EXPECT_EQ(Result("ProcessStatus"), "R8");
  EXPECT_EQ(Result("CountryISO3"), "FRA");
  // In FASTCOMPLETION the lines are not searched: only the default is left.
  ASSERT_EQ(QV_ClearData(ao), 0);
  Params("Mode=\"FASTCOMPLETION\"", "DefaultCountryISO3=\"AUT\"");
  ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, "75001 Paris"), 0);
  ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, "France"), 0);
  // Returns 1500 because the engine has no database for the country that is left, the default.
  EXPECT_EQ(QV_Process(ao), 1500);
  // Index 16 together with the digits 40 shows that the default AUT was used and that the line
  // "France" had no say.
  EXPECT_EQ(Object().CountryIndex(), 16);
  EXPECT_STREQ(Object().InputRecord().elementResultStatus, "00000000000000000040");
}

TEST_F(ProcessDriverTest, HistoricCountryGivesNoResult) {
  Params("Mode=\"COUNTRYRECOGNITION\"");
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Country", 1, nullptr, "Yugoslavia"), 0);
  ASSERT_EQ(QV_Process(ao), 0);
  EXPECT_EQ(Result("ProcessStatus"), "R0");
  EXPECT_EQ(Result("Count"), "0");
  ASSERT_EQ(QV_ClearData(ao), 0);
  Params("Mode=\"BATCH\"");
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Country", 1, nullptr, "Yugoslavia"), 0);
  // Returns 0 and not 1500: a historic country ends the run as unprocessed input does, without a
  // missing database being reported.
  ASSERT_EQ(QV_Process(ao), 0);
  EXPECT_EQ(Result("ProcessStatus"), "N1");
  EXPECT_EQ(Result("Count"), "0");
  // The country was recognized all the same, and its index stays readable although there is no
  // result.
  EXPECT_EQ(Object().CountryIndex(), 250);
}

TEST_F(ProcessDriverTest, TerritoryIsProcessedUnderItsMainCountry) {
  Params("Mode=\"COUNTRYRECOGNITION\"");
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Country", 1, nullptr, "Puerto Rico"), 0);
  ASSERT_EQ(QV_Process(ao), 0);
  // Two indexes are kept: the country whose processing applies (224) and the one the input named
  // (173). CountryISO3 reports the named one, so a caller still sees PRI.
  EXPECT_EQ(Object().CountryIndex(), 224);
  EXPECT_EQ(Object().RecognizedCountry(), 173);
  EXPECT_EQ(Result("CountryISO3"), "PRI");
}

TEST_F(ProcessDriverTest, ParseWithForcedCountry) {
  Params("Mode=\"PARSE\"", "ForceCountryISO3=\"DEU\"");
  // The house number is given inside the Street value and no Number element is set, so the parse
  // itself has to split the two.
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Hauptstrasse 5"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  // The input record holds just the recognition digits at its end; the positions of the parsed
  // elements appear in the status of result 1, checked below.
  EXPECT_STREQ(Object().InputRecord().elementInputStatus, "00000000000000000030");
  EXPECT_EQ(Result("ProcessStatus"), "S4");
  EXPECT_EQ(Result("ModeUsed"), "PARSE");
  EXPECT_EQ(Count(), 1u);
  // The street's and the house number's positions say both were parsed.
  EXPECT_EQ(Data(1, "ElementInputStatus"), "00000030300000000030");
  // A parse result carries no result status: the country digits ("F0") are
  // the input record's.
  EXPECT_EQ(Data(1, "ElementResultStatus"), "");
  EXPECT_EQ(std::string(Object().InputRecord().elementResultStatus).substr(18), "F0");
}

// Every data mode without a database falls back to PARSE and reports 1500,
// with the parse results delivered.
TEST_F(ProcessDriverTest, DataModesWithoutDatabaseFallBackToParse) {
  for (const char* mode : {"CERTIFIED", "BATCH", "INTERACTIVE", "FASTCOMPLETION"}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(QV_ClearData(ao), 0);
    Params(std::string("Mode=\"") + mode + "\"", "ForceCountryISO3=\"DEU\"");
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Berlin"), 0);
    ASSERT_EQ(QV_Process(ao), 1500);
    EXPECT_EQ(Extended(ao),
              "Status code: 1500: Error: A database file has not been found\nCountry: DEU");
    // N2 belongs to a database that was not found. The tests with fixture files expect N4 with
    // 1501 for a damaged file and N5 with 1503 for an unsupported version, so the three causes
    // stay distinguishable.
    EXPECT_EQ(Result("ProcessStatus"), "N2");
    EXPECT_EQ(Result("ModeUsed"), "PARSE");
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(Data(1, "ElementResultStatus"), "");
  }
}

TEST_F(ProcessDriverTest, EnrichmentStatusesAfterParse) {
  // Enrichment is asked for on a run that falls back to PARSE. Its statuses must still be filled
  // in: each tag ends in N when the enrichment is on but has no data, and in 0 when it is off.
  Params("Mode=\"BATCH\" EnrichmentGeoCoding=\"ON\" EnrichmentCAMEO=\"ON\" "
         "EnrichmentSupplementaryDE=\"ON\"",
         "ForceCountryISO3=\"DEU\"");
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Berlin"), 0);
  ASSERT_EQ(QV_Process(ao), 1500);
  EXPECT_EQ(Enrichment(1, "GeoCodingStatus"), "EGCN");
  EXPECT_EQ(Enrichment(1, "CAMEOStatus"), "ECON");
  EXPECT_EQ(Enrichment(1, "SupplementaryDEStatus"), "EDEN");
  // Switched off, the getters give the default tags.
  ASSERT_EQ(QV_ClearData(ao), 0);
  // Names no enrichment, so the ON settings of the first half must not carry over into this run.
  Params("Mode=\"BATCH\"", "ForceCountryISO3=\"DEU\"");
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Berlin"), 0);
  ASSERT_EQ(QV_Process(ao), 1500);
  EXPECT_EQ(Enrichment(1, "GeoCodingStatus"), "EGC0");
  EXPECT_EQ(Enrichment(1, "CAMEOStatus"), "ECO0");
  EXPECT_EQ(Enrichment(1, "SupplementaryDEStatus"), "EDE0");
}

TEST_F(ProcessDriverTest, AddressCodeLookup) {
  Params("Mode=\"ADDRESSCODELOOKUP\"");
  // Neither a parameter nor a Country element names a country here, so the AUT in the error
  // message has to come from the list name AUT_PAC_ID.
  ASSERT_EQ(QV_SetInputAddressCode(ao, "12345", "AUT_PAC_ID"), 0) << Extended(ao);
  EXPECT_EQ(QV_Process(ao), 1500);
  EXPECT_NE(Extended(ao).find("\nCountry: AUT"), std::string::npos) << Extended(ao);
  EXPECT_EQ(Result("ProcessStatus"), "N2");
  ASSERT_EQ(QV_ClearData(ao), 0);
  // With the code cleared there is nothing to look up, and the run ends as N1 with 0 before a
  // database is missed.
  ASSERT_EQ(QV_Process(ao), 0);
  EXPECT_EQ(Result("ProcessStatus"), "N1");
}

// ---- The parse step

TEST_F(ProcessDriverTest, ElementsComeBackAsOneParseResult) {
  Params("Mode=\"PARSE\"", "DefaultCountryISO3=\"DEU\"");
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Hauptstrasse 5"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, "10115"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Berlin"), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  EXPECT_EQ(Result("ProcessStatus"), "S4");
  EXPECT_EQ(Result("ModeUsed"), "PARSE");
  EXPECT_EQ(Result("CountOverflow"), "NO");
  ASSERT_EQ(Count(), 1u);
  // Postal code (0), locality (2), street (6) and house number (8) were
  // parsed; the last two digits are the recognition's.
  EXPECT_EQ(Data(1, "ElementInputStatus"), "30300030300000000030");
  EXPECT_EQ(Element(1, "PostalCode"), "10115");
  EXPECT_EQ(Element(1, "Locality"), "Berlin");
  EXPECT_EQ(Element(1, "Street"), "Hauptstrasse");
  EXPECT_EQ(Element(1, "Number"), "5");
}

TEST_F(ProcessDriverTest, FormattedLinesBecomeValues) {
  Params("Mode=\"PARSE\"", "DefaultCountryISO3=\"DEU\"");
  Formatted({"Hauptstrasse 5", "10115 Berlin"});
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  const std::string status = Result("ProcessStatus");
  // Either status is accepted for free lines; the test pins only that a result comes back and that
  // its last two digits are the recognition's 30.
  EXPECT_TRUE(status == "S4" || status == "S3") << status;
  ASSERT_GE(Count(), 1u);
  EXPECT_EQ(Data(1, "ElementInputStatus").substr(18), "30");
}

TEST_F(ProcessDriverTest, ImplausibleInputIsResidue) {
  Params("Mode=\"PARSE\"", "DefaultCountryISO3=\"DEU\"");
  // Builds "w0 w1 ... w59 ", 60 words in 230 characters, as a single Street value. Such input is
  // no error: the call returns 0 with status S1 and still delivers one result.
  std::string many;
  for (int i = 0; i < 60; ++i) many += "w" + std::to_string(i) + " ";
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, many.c_str()), 0);
  ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  EXPECT_EQ(Result("ProcessStatus"), "S1");
  ASSERT_EQ(Count(), 1u);
  // Marked as residue, the text is no street.
  EXPECT_EQ(Element(1, "Street"), "");
}

TEST_F(ProcessDriverTest, TenFormattedLinesGive401AndKeepTheModes) {
  Params("Mode=\"PARSE\" OptimizationLevel=\"WIDE\"", "DefaultCountryISO3=\"DEU\"");
  Formatted({"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"});
  // 401 does not stop the run, since results are expected below along with it.
  EXPECT_EQ(QV_Process(ao), 401);
  EXPECT_NE(Extended(ao).find("More than 10 lines were given"), std::string::npos) << Extended(ao);
  EXPECT_GE(Count(), 1u);
  // Read from the object after the run, so a mode or optimization level that processing had
  // changed and not put back would show here.
  const Parameters& p = Object().GetParameters();
  EXPECT_EQ(p.Process.Mode, kModeParse);
  EXPECT_EQ(p.Process.OptimizationLevel, kOptimizationWide);
}

TEST_F(ProcessDriverTest, BatchWithoutDatabaseFallsBackToParse) {
  Params("Mode=\"BATCH\"", "DefaultCountryISO3=\"DEU\"");
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Hauptstrasse 5"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, "10115"), 0);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Berlin"), 0);
  // A non-zero return does not mean there are no results: 1500 reports the missing database, while
  // the parsed elements can still be read, as the locality below shows.
  EXPECT_EQ(QV_Process(ao), 1500);
  EXPECT_EQ(Result("ProcessStatus"), "N2");
  EXPECT_EQ(Result("ModeUsed"), "PARSE");
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(Element(1, "Locality"), "Berlin");
}

}  // namespace
}  // namespace QV
