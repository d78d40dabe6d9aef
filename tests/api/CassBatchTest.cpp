// US addresses validated through the C interface (mode BATCH) over a US
// database written by the test: the CASS run's result.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/usa/CassFileSetWriter.h"
#include "support/usa/DeliveryPointBitTable.h"
#include "support/usa/UsReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class CassBatchTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::UsReferenceWriter w;
    w.AddAddresses({
        {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
        {"62701", "SPRINGFIELD", "IL", "", "OAK", "AVE", "", "1~99", 4000, 4099, 'S', "C003"},
    });
    std::string path = w.Write(temp, "USA5BI.MD");
    dir = path.substr(0, path.size() - std::string("USA5BI.MD").size());
  }
  // Initialises with a DataBase entry of `type` for USA; the status.
  QV_STATUS Initialize(const char* type = "BATCH_INTERACTIVE") {
    const std::string config = std::string("<SetConfig><General/><DataBase CountryISO3=\"USA\" "
                               "Type=\"") + type + "\" Path=\"" + dir + "\"/></SetConfig>";
    const QV_STATUS status = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
    initializeMessage = Extended(0);
    QV_GetAddressObject(&ao);
    return status;
  }
  void Process(const char* mode, const char* delivery, const char* locality,
               const char* process = "") {
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode + "\" " + process +
                            "/><Input ForceCountryISO3=\"USA\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "DeliveryAddressLine", 1, delivery), 0);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "CountrySpecificLocalityLine", 1, locality), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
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

  std::string Enrichment(const char* name, const char* type) {
    char buffer[128] = {};
    QV_GetResultEnrichmentElement(ao, 1, name, type, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
  std::string dir;
  std::string initializeMessage;
};

TEST_F(CassBatchTest, StreetAddressGetsItsAddOn) {
  ASSERT_EQ(Initialize(), 0) << Extended(0);
  Process("BATCH", "123 MAIN ST", "SPRINGFIELD IL 62701", "EnrichmentSupplementaryUS=\"ON\"");
  std::uint32_t count = 0;
  ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Element("PostalCode"), "62701-1234");
  EXPECT_EQ(Data("AddressType"), "S");
  EXPECT_EQ(Element("Locality", "NAME"), "SPRINGFIELD");
  EXPECT_EQ(Element("Street", "NAME"), "MAIN");
  EXPECT_EQ(Element("Number", "NUMBER"), "123");
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
  // A validated address gives its state code as the ISO form as well.
  const std::string status = Result("ProcessStatus");
  EXPECT_TRUE(status[0] == 'V' || status[0] == 'C') << status;
  EXPECT_EQ(Element("Province", "ABBREVIATION"), "IL");
  EXPECT_EQ(Element("Province", "ISO"), "IL");
  // One SupplementaryUS record with the record type; no CASS record outside
  // CERTIFIED.
  EXPECT_EQ(Enrichment("SupplementaryUS", "RECORD_TYPE"), "S");
  EXPECT_EQ(Enrichment("CASS", "CARRIER_ROUTE"), "");
  char cass[16] = {};
  QV_GetResultEnrichmentDataParameter(ao, 1, "CASSStatus", cass, sizeof cass);
  EXPECT_STREQ(cass, "ECA0");
}

TEST_F(CassBatchTest, NumberOutsideTheRangesKeepsTheZipAlone) {
  ASSERT_EQ(Initialize(), 0) << Extended(0);
  Process("BATCH", "501 MAIN ST", "SPRINGFIELD IL 62701");
  EXPECT_EQ(Element("PostalCode"), "62701");
  EXPECT_NE(Data("AddressType"), "S");
  // Not validated: the state keeps its code only.
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I");
  EXPECT_EQ(Element("Province", "ABBREVIATION"), "IL");
  EXPECT_EQ(Element("Province", "ISO"), "");
}

// A street one letter off, or written without its directional or with
// another type, is found and corrected to the reference spelling with its
// ZIP+4; a street the file does not hold keeps its own name, unvalidated,
// however close its letters come to one of the file.
TEST_F(CassBatchTest, StreetOneLetterOffIsCorrected) {
  Testing::UsReferenceWriter w;
  w.AddAddresses({
      {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
      {"62701", "SPRINGFIELD", "IL", "", "OAK", "AVE", "", "1~99", 4000, 4099, 'S', "C003"},
      {"62701", "SPRINGFIELD", "IL", "E", "ADAMS", "ST", "", "100+299", 2100, 2199, 'S', "C004"},
      {"62701", "SPRINGFIELD", "IL", "", "MONROE", "ST", "NW", "1~99", 3000, 3099, 'S', "C005"},
  });
  const std::string path = w.Write(temp, "streets/USA5BI.MD");
  dir = path.substr(0, path.size() - std::string("USA5BI.MD").size());
  ASSERT_EQ(Initialize(), 0) << Extended(0);
  struct Case {
    const char* delivery;
    const char* status;  // first letter
    const char* street;
    const char* postalCode;
  };
  for (const Case& c : {
           Case{"123 MIAN ST", "C", "MAIN ST", "62701-1234"},      // two letters swapped
           Case{"123 MAN ST", "C", "MAIN ST", "62701-1234"},       // a letter missing
           Case{"123 MAIIN ST", "C", "MAIN ST", "62701-1234"},     // a letter doubled
           Case{"200 ADAMS ST", "C", "E ADAMS ST", "62701-2100"},  // pre-directional left out
           Case{"11 MONROE ST", "C", "MONROE ST NW", "62701-3000"},  // post-directional left out
           Case{"45 OAK ST", "C", "OAK AVE", "62701-4000"},        // another type
           Case{"123 MAPLE ST", "I", "MAPLE ST", "62701"},         // not in the file
           Case{"45 OAKLAND AVE", "I", "OAKLAND AVE", "62701"},    // not in the file
           Case{"200 W ADAMS ST", "I", "W ADAMS ST", "62701"},     // the opposite directional
       }) {
    SCOPED_TRACE(c.delivery);
    Process("BATCH", c.delivery, "SPRINGFIELD IL 62701");
    EXPECT_EQ(Result("ProcessStatus").substr(0, 1), c.status) << Result("ProcessStatus");
    EXPECT_EQ(Element("Street"), c.street);
    EXPECT_EQ(Element("PostalCode"), c.postalCode);
    EXPECT_EQ(Element("Locality", "NAME"), "SPRINGFIELD");
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

// A city one letter off, written without its ZIP code, is found under the
// name keys of its state and corrected, with the ZIP+4 of the street's
// record; a city the file holds without streets, one of another state, or
// one that shares only a one- or two-letter skeleton with a city of the
// file, keeps its own name and state, unvalidated.
TEST_F(CassBatchTest, MisspeltCityWithoutZipIsCorrected) {
  Testing::UsReferenceWriter w;
  w.AddAddresses({
      {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
      {"61602", "PEORIA", "IL", "", "MAIN", "ST", "", "101~199", 1201, 1201, 'S', "C002"},
      {"02108", "BOSTON", "MA", "", "BEACON", "ST", "", "2=98", 3301, 3301, 'S', "C003"},
      {"10018", "NEW YORK", "NY", "", "BROADWAY", "", "", "1400=1498", 1401, 1401, 'S', "C004"},
  });
  // SPRINGFIELD MO has the name of the Illinois city, and SPRINGFELD IL
  // its consonant skeleton; PERU shares only the short one of PEORIA.
  w.AddCityNames({{"PERU", "IL"}, {"SPRINGFIELD", "MO"}, {"SPRINGFELD", "IL"}});
  const std::string path = w.Write(temp, "cities/USA5BI.MD");
  dir = path.substr(0, path.size() - std::string("USA5BI.MD").size());
  ASSERT_EQ(Initialize(), 0) << Extended(0);
  struct Case {
    const char* delivery;
    const char* lastLine;
    const char* status;  // first letter
    const char* locality;
    const char* state;
    const char* postalCode;
  };
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    for (const Case& c : {
             Case{"123 MAIN ST", "SPRINGFEILD IL", "C", "SPRINGFIELD", "IL", "62701-1234"},  // swapped
             Case{"24 BEACON ST", "BOSTN MA", "C", "BOSTON", "MA", "02108-3301"},  // a letter missing
             Case{"1450 BROADWAY", "NEWYORK NY", "C", "NEW YORK", "NY", "10018-1401"},  // no blank
             Case{"123 MAIN ST", "PEORA IL", "I", "PEORA", "IL", ""},  // skeleton "PR": too short
             Case{"123 MAIN ST", "PRAIRIE IL", "I", "PRAIRIE", "IL", ""},  // likewise
             Case{"123 MAIN ST", "PERU IL", "I", "PERU", "IL", ""},  // in the file, no streets
             Case{"123 MAIN ST", "SPRINGFIELD MO", "I", "SPRINGFIELD", "MO", ""},  // likewise
             Case{"123 MAIN ST", "SPRINGFELD IL", "I", "SPRINGFELD", "IL", ""},  // likewise
             Case{"123 MAIN ST", "SPRINGFEILD MO", "I", "SPRINGFEILD", "MO", ""},  // not in the file
         }) {
      SCOPED_TRACE(std::string(mode) + " " + c.lastLine);
      Process(mode, c.delivery, c.lastLine);
      EXPECT_EQ(Result("ProcessStatus").substr(0, 1), c.status) << Result("ProcessStatus");
      EXPECT_EQ(Element("Locality", "NAME"), c.locality);
      EXPECT_EQ(Element("Province", "ABBREVIATION"), c.state);
      EXPECT_EQ(Element("PostalCode"), c.postalCode);
      ASSERT_EQ(QV_ClearData(ao), 0);
    }
  }
}

// One formatted line, with or without commas, as a form or a spreadsheet
// cell gives it: the CASS run reads it as its street line and last line.
TEST_F(CassBatchTest, OneLineIsReadAsStreetLineAndLastLine) {
  ASSERT_EQ(Initialize(), 0) << Extended(0);
  struct Case {
    const char* mode;
    const char* line;
    const char* street;
    const char* postalCode;
    const char* status;  // a ZIP code added is a correction
  };
  for (const Case& c :
       {Case{"BATCH", "123 MAIN ST SPRINGFIELD IL 62701", "MAIN", "62701-1234", "V"},
        Case{"INTERACTIVE", "45 Oak Ave Springfield IL 62701", "OAK", "62701-4000", "V"},
        Case{"BATCH", "45 OAK AVE SPRINGFIELD IL", "OAK", "62701-4000", "C"},
        Case{"BATCH", "123 MAIN ST, SPRINGFIELD IL 62701", "MAIN", "62701-1234", "V"}}) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.line);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + c.mode +
                            "\"/><Input ForceCountryISO3=\"USA\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, c.line), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    EXPECT_EQ(Result("ProcessStatus").substr(0, 1), c.status);
    EXPECT_EQ(Element("Street", "NAME"), c.street);
    EXPECT_EQ(Element("PostalCode"), c.postalCode);
    EXPECT_EQ(Element("Locality", "NAME"), "SPRINGFIELD");
    // The input keeps its one line.
    std::string input(4096, '\0');
    ASSERT_EQ(QV_GetInputDataXML(ao, input.data(), static_cast<uint32_t>(input.size())), 0);
    EXPECT_NE(input.find(std::string(">") + c.line + "<"), std::string::npos) << input.c_str();
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

// A one-line city, state and ZIP code with no street is the last line: the
// city is the locality, not the street.
TEST_F(CassBatchTest, OneLineCityStateAndZipIsTheLastLine) {
  ASSERT_EQ(Initialize(), 0) << Extended(0);
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    SCOPED_TRACE(mode);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input ForceCountryISO3=\"USA\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, "SPRINGFIELD, IL, 62701"), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    EXPECT_EQ(Element("Street"), "");
    EXPECT_EQ(Element("Locality", "NAME"), "SPRINGFIELD");
    EXPECT_EQ(Element("Province"), "IL");
    EXPECT_EQ(Element("PostalCode").substr(0, 5), "62701");
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

// A city, state and ZIP code without a delivery line: the full matching
// scope grades only a result with a carrier route, so the last line alone is
// not validated there (its city and ZIP code stay as typed); the locality
// scope validates it at the city level. A misspelt city beside a street line
// is a correction in the locality scope; the full scope reads the preferred
// city name put in its place ("D") as a standardised element (V3).
TEST_F(CassBatchTest, LastLineAloneIsGradedByTheMatchingScope) {
  ASSERT_EQ(Initialize(), 0) << Extended(0);
  struct Case {
    const char* scope;
    const char* delivery;
    const char* locality;
    const char* status;  // "I", "V", "C", or a whole code
    const char* city;
  } const cases[] = {
      {"ALL", "", "SPRINGFIELD IL 62701", "I1", "SPRINGFIELD"},
      {"LOCALITY_LEVEL", "", "SPRINGFIELD IL 62701", "V", "SPRINGFIELD"},
      // The street line plays no part in the locality scope's grade.
      {"LOCALITY_LEVEL", "123 MAIN ST", "SPRINGFIELD IL 62701", "V", "SPRINGFIELD"},
      {"LOCALITY_LEVEL", "123 MAIN ST", "SPRINGFEILD IL 62701", "C", "SPRINGFIELD"},
      {"ALL", "123 MAIN ST", "SPRINGFEILD IL 62701", "V3", "SPRINGFIELD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scope) + " [" + c.delivery + "] " + c.locality);
    Process("BATCH", c.delivery, c.locality,
            (std::string("MatchingScope=\"") + c.scope + "\"").c_str());
    const std::string status = Result("ProcessStatus");
    EXPECT_EQ(status.substr(0, std::strlen(c.status)), c.status) << status;
    EXPECT_EQ(Element("Locality", "NAME"), c.city);
    EXPECT_EQ(Element("Province"), "IL");
    EXPECT_EQ(Element("PostalCode").substr(0, 5), "62701");
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

// The reference data of a post office: besides the streets of 62701, the
// general-delivery record of every ZIP code of the city (62702 has no
// street), after the streets and in descending ZIP order, each with the
// one open range "+" of a record without house numbers, as the
// demonstration file lays them out.
class CassLocalityScopeTest : public CassBatchTest {
 protected:
  void SetUp() override {
    Testing::UsReferenceWriter w;
    w.AddAddresses({
        {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
        {"62701", "SPRINGFIELD", "IL", "", "OAK", "AVE", "", "1~99", 4000, 4099, 'S', "C003"},
        {"62702", "SPRINGFIELD", "IL", "", "GENERAL DELIVERY", "", "", "+", 9998, 9998, 'G', "G001"},
        {"62701", "SPRINGFIELD", "IL", "", "GENERAL DELIVERY", "", "", "+", 9998, 9998, 'G', "G001"},
    });
    std::string path = w.Write(temp, "USA5BI.MD");
    dir = path.substr(0, path.size() - std::string("USA5BI.MD").size());
  }
};

// The locality scope validates a last line without a street at the city
// level, through the ZIP code's general-delivery record: a city, state and
// ZIP code as they stand (V), a misspelt city corrected (C), a ZIP code alone
// given its city and state, a city and state given the city's first ZIP
// code. The full scope grades none of them (a result without a carrier
// route is an I code), but its ZIP-code level finds the city and ZIP code,
// so the code is I2, not the I1 of a place the file lacks. INTERACTIVE gives what BATCH
// gives, as its one result (the general-delivery record's range is what it
// offers the last line by), but for the misspelt city: there the empty-number
// try that fits the general-delivery record fills the candidate's ZIP code and
// locality twice, once for the interactive offer and once for the record's
// entry; the second locality scoring finds the city it scored the first time
// listed with the ZIP code (the general-delivery pair), and the locality-scope
// grade takes a listed pair as verified: V3, the city still corrected in the
// result. BATCH fills once and grades the correction C.
TEST_F(CassLocalityScopeTest, LastLineWithoutStreetIsMatchedAtTheCityLevel) {
  ASSERT_EQ(Initialize(), 0) << Extended(0);
  struct Case {
    const char* mode;
    const char* scope;
    const char* locality;
    const char* status;  // "I", "V", "C", or a whole code
    const char* city;    // the result's city, state IL
    const char* zip;
  } const cases[] = {
      {"BATCH", "LOCALITY_LEVEL", "SPRINGFIELD IL 62701", "V", "SPRINGFIELD", "62701"},
      {"BATCH", "LOCALITY_LEVEL", "SPRINGFIELD IL 62702", "V", "SPRINGFIELD", "62702"},
      {"BATCH", "LOCALITY_LEVEL", "SPRINGFEILD IL 62702", "C", "SPRINGFIELD", "62702"},
      {"BATCH", "LOCALITY_LEVEL", "62702", "C", "SPRINGFIELD", "62702"},
      {"BATCH", "LOCALITY_LEVEL", "SPRINGFIELD IL", "C", "SPRINGFIELD", "62701"},
      {"BATCH", "ALL", "SPRINGFIELD IL 62702", "I2", "SPRINGFIELD", "62702"},
      {"INTERACTIVE", "LOCALITY_LEVEL", "SPRINGFIELD IL 62701", "V", "SPRINGFIELD", "62701"},
      {"INTERACTIVE", "LOCALITY_LEVEL", "SPRINGFIELD IL 62702", "V", "SPRINGFIELD", "62702"},
      {"INTERACTIVE", "LOCALITY_LEVEL", "SPRINGFEILD IL 62702", "V3", "SPRINGFIELD", "62702"},
      {"INTERACTIVE", "LOCALITY_LEVEL", "62702", "C", "SPRINGFIELD", "62702"},
      {"INTERACTIVE", "LOCALITY_LEVEL", "SPRINGFIELD IL", "C", "SPRINGFIELD", "62701"},
      {"INTERACTIVE", "ALL", "SPRINGFIELD IL 62702", "I", "SPRINGFIELD", "62702"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.scope + " " + c.locality);
    Process(c.mode, "", c.locality,
            (std::string("MatchingScope=\"") + c.scope + "\"").c_str());
    const std::string status = Result("ProcessStatus");
    EXPECT_EQ(status.substr(0, std::strlen(c.status)), c.status) << status;
    std::uint32_t count = 0;
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    EXPECT_EQ(count, 1u);
    if (c.status[0] != 'I') {
      EXPECT_EQ(Element("Locality", "NAME"), c.city);
      EXPECT_EQ(Element("Province"), "IL");
      // A last line alone gives no house number and no delivery line.
      EXPECT_EQ(Element("Number"), "");
      EXPECT_EQ(Element("Street"), "");
    }
    EXPECT_EQ(Element("PostalCode").substr(0, 5), c.zip);
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

TEST_F(CassBatchTest, CertifiedWithoutTheCassFiles) {
  // The CASS set-up finds no street-alias file: 903 and its message.
  EXPECT_EQ(Initialize("CERTIFIED"), 903);
  EXPECT_NE(initializeMessage.find("USA5C112.MD"), std::string::npos) << initializeMessage;
  // A certified request is parsed instead.
  const std::string xml =
      "<Parameters><Process Mode=\"CERTIFIED\"/><Input ForceCountryISO3=\"USA\"/></Parameters>";
  ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
  ASSERT_EQ(QV_SetInputAddressLine(ao, "DeliveryAddressLine", 1, "123 MAIN ST"), 0);
  ASSERT_EQ(QV_SetInputAddressLine(ao, "CountrySpecificLocalityLine", 1, "SPRINGFIELD IL 62701"), 0);
  EXPECT_EQ(QV_Process(ao), 1500);
  EXPECT_EQ(Result("ProcessStatus"), "N2");
}

// The delivery-point table of the set holds 123 MAIN ST, 62701-1234; the
// attribute tables hold nothing.
TEST_F(CassBatchTest, CertifiedOverTheCompleteFileSet) {
  Testing::WriteCassFileSet(
      temp, Testing::CassStreetKeyLine("62701", "", "MAIN", "ST", ""), {},
      {{"USA5C113.MD", Testing::DeliveryPointBitTable(nullptr, {{"627011234", "123"}})}});
  EXPECT_EQ(Initialize("CERTIFIED"), 0) << initializeMessage;
  Process("CERTIFIED", "123 MAIN ST", "SPRINGFIELD IL 62701", "EnrichmentCASS=\"ON\"");
  char cass[16] = {};
  QV_GetResultEnrichmentDataParameter(ao, 1, "CASSStatus", cass, sizeof cass);
  EXPECT_STREQ(cass, "ECA5");
  EXPECT_EQ(Enrichment("CASS", "CARRIER_ROUTE"), "C001");
  EXPECT_EQ(Enrichment("CASS", "RECORDTYPE"), "S");
  EXPECT_EQ(Element("PostalCode"), "62701-1234");
  EXPECT_EQ(Enrichment("CASS", "DPV_CONFIRMATION"), "Y");
  EXPECT_EQ(Enrichment("CASS", "DPV_CONFIRMATION_3553"), "Y");
  EXPECT_EQ(Enrichment("CASS", "DPV_FOOTNOTE_1"), "AA");
  EXPECT_EQ(Enrichment("CASS", "DPV_FOOTNOTE_2"), "BB");
  EXPECT_EQ(Enrichment("CASS", "DPV_CMRA"), "N");
}

TEST_F(CassBatchTest, CertifiedDeliveryPointNotConfirmedWithdrawsTheAddOn) {
  Testing::WriteCassFileSet(temp, Testing::CassStreetKeyLine("62701", "", "MAIN", "ST", ""));
  EXPECT_EQ(Initialize("CERTIFIED"), 0) << initializeMessage;
  Process("CERTIFIED", "123 MAIN ST", "SPRINGFIELD IL 62701", "EnrichmentCASS=\"ON\"");
  EXPECT_EQ(Enrichment("CASS", "DPV_CONFIRMATION"), "N");
  EXPECT_EQ(Enrichment("CASS", "DPV_FOOTNOTE_1"), "AA");
  EXPECT_EQ(Enrichment("CASS", "DPV_FOOTNOTE_2"), "M3");
  EXPECT_EQ(Element("PostalCode"), "62701");
}

// A PO box address through the line parser, the matcher and the checks:
// PO boxes 101 to 199 of 62701 (add-ons 2001 to 2099), box 123 in the
// delivery-point table.
TEST_F(CassBatchTest, CertifiedPoBoxKeepsItsNumberThroughTheChecks) {
  Testing::UsReferenceWriter w;
  w.AddAddresses({
      {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
      {"62701", "SPRINGFIELD", "IL", "", "PO BOX", "", "", "101~199", 2001, 2099, 'P', "B001"},
  });
  w.Write(temp, "USA5BI.MD");
  Testing::WriteCassFileSet(
      temp, Testing::CassStreetKeyLine("62701", "", "MAIN", "ST", ""), {},
      {{"USA5C113.MD", Testing::DeliveryPointBitTable(nullptr, {{"627012023", "123"}})}});
  ASSERT_EQ(Initialize("CERTIFIED"), 0) << initializeMessage;
  struct Case {
    const char* line;
    const char *delivery, *postalCode, *type, *confirmation, *footnote2;
  } const cases[] = {
      {"PO BOX 123", "PO BOX 123", "62701-2023", "P", "Y", "BB"},
      {"P.O. Box 123", "PO BOX 123", "62701-2023", "P", "Y", "BB"},
      // A box the delivery-point table does not hold keeps its number, not
      // its add-on (and without an add-on no record type is reported).
      {"PO BOX 151", "PO BOX 151", "62701", "", "N", "P3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    Process("CERTIFIED", k.line, "SPRINGFIELD IL 62701", "EnrichmentCASS=\"ON\"");
    char line[128] = {};
    QV_GetResultAddressLine(ao, 1, "DeliveryAddressLine", 1, line, sizeof line);
    EXPECT_STREQ(line, k.delivery);
    EXPECT_EQ(Element("PostalCode"), k.postalCode);
    EXPECT_EQ(Enrichment("CASS", "RECORDTYPE"), k.type);
    EXPECT_EQ(Enrichment("CASS", "CARRIER_ROUTE"), "B001");
    EXPECT_EQ(Enrichment("CASS", "DPV_CONFIRMATION"), k.confirmation);
    EXPECT_EQ(Enrichment("CASS", "DPV_FOOTNOTE_1"), "AA");
    EXPECT_EQ(Enrichment("CASS", "DPV_FOOTNOTE_2"), k.footnote2);
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

TEST_F(CassBatchTest, CertifiedWithOneCassFileMissing) {
  Testing::WriteCassFileSet(temp, Testing::CassStreetKeyLine("62701", "", "MAIN", "ST", ""),
                            {"USA5C116.MD"});
  EXPECT_EQ(Initialize("CERTIFIED"), 902) << initializeMessage;
  Process("CERTIFIED", "123 MAIN ST", "SPRINGFIELD IL 62701", "EnrichmentCASS=\"ON\"");
  char cass[16] = {};
  QV_GetResultEnrichmentDataParameter(ao, 1, "CASSStatus", cass, sizeof cass);
  EXPECT_STREQ(cass, "ECA1");
  // Without its delivery-point tables the address is not checked.
  EXPECT_EQ(Enrichment("CASS", "DPV_FOOTNOTE_1"), "A1");
}

}  // namespace
}  // namespace QV
