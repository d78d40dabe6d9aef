// BATCH results built from a German reference file through the C
// interface: a street found with a spelling fault, the exact street, an
// address the reference does not hold, and the status codes of results
// the matching did not settle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/GermanStreetReference.h"

namespace QV {
namespace {

using Testing::Extended;

class BatchResultApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override { Start(false); }
  // A fresh engine over the fixture (with type 99 on Invalidenstraße).
  void Start(bool withType99) {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
    const std::string path = Testing::GermanStreetReference(withType99).Write(temp, "DEU5BI.MD");
    const std::string dir = path.substr(0, path.size() - std::string("DEU5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Process(const std::vector<const char*>& lines, const char* mode = "BATCH",
               const char* resultSettings = "") {
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\"/><Result Encoding=\"UTF-8\" " +
                            resultSettings + "/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t i = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
    status = QV_Process(ao);
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    // The run's figures, shown when an expectation fails.
    summary = "count " + std::to_string(count) + " " + Result("ProcessStatus") + " street \"" +
              Element("Street") + "\" score " + Data("MailabilityScore") + " " +
              Data("ResultPercentage") + " result " + Data("ElementResultStatus") + " input " +
              Data("ElementInputStatus");
  }
  std::string Data(const char* name, std::uint32_t result = 1) {
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, result, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Element(const char* name, std::uint32_t result = 1) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, result, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
  QV_STATUS status = -1;
  std::uint32_t count = 0;
  std::string summary;
};

// A misspelt street found by its postal code and locality: corrected, the
// street's status says so, and the percentage stays below a full match.
TEST_F(BatchResultApiTest, MisspeltStreetIsCorrected) {
  Process({"Chauseestraße 10", "10115 Berlin", "Deutschland"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Element("Street"), "Chausseestraße");
  EXPECT_EQ(Result("ProcessStatus"), "C4");
  EXPECT_EQ(Data("MailabilityScore"), "4");
  const std::string resultStatus = Data("ElementResultStatus");
  const std::string inputStatus = Data("ElementInputStatus");
  ASSERT_GE(resultStatus.size(), 7u);
  ASSERT_GE(inputStatus.size(), 7u);
  EXPECT_EQ(resultStatus[6], '7');
  EXPECT_EQ(inputStatus[6], '4');
  EXPECT_LT(std::stod(Data("ResultPercentage")), 100.0) << summary;
}

// The exact street: verified, full percentage, locality, postal code and
// street matched as written.
TEST_F(BatchResultApiTest, ExactStreetIsVerified) {
  Process({"Chausseestraße 10", "10115 Berlin", "Deutschland"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus"), "V4");
  EXPECT_EQ(Data("MailabilityScore"), "5");
  EXPECT_EQ(Data("ResultPercentage"), "100.00");
  const std::string resultStatus = Data("ElementResultStatus");
  const std::string inputStatus = Data("ElementInputStatus");
  ASSERT_GE(resultStatus.size(), 7u);
  ASSERT_GE(inputStatus.size(), 7u);
  for (const std::size_t at : {0u, 2u, 6u}) {
    EXPECT_EQ(resultStatus[at], 'F') << at;
    EXPECT_EQ(inputStatus[at], '6') << at;
  }
}

// The relevance text of a verified result: '1' at position 18 (no element
// is asked for, so the element positions stay '0'); a request from the
// result's own country has its last two positions cleared.
TEST_F(BatchResultApiTest, ElementRelevanceOfAVerifiedResult) {
  Process({"Chausseestraße 10", "10115 Berlin", "Deutschland"});
  ASSERT_EQ(count, 1u) << summary;
  const std::string relevance = Data("ElementRelevance");
  EXPECT_EQ(relevance, "00000000000000000010") << summary;
  ASSERT_EQ(QV_ClearData(ao), 0);
  Process({"Chausseestraße 10", "10115 Berlin", "Deutschland"}, "BATCH", "CountryOfOriginISO3=\"DEU\"");
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Data("ElementRelevance"), relevance.substr(0, 18) + "00");
}

// An address the reference does not hold gives the fallback result.
TEST_F(BatchResultApiTest, UnknownAddressGivesTheFallbackResult) {
  Process({"Hauptstraße 1", "99998 Nirgendwo", "Deutschland"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus"), "I1");
  EXPECT_EQ(Data("MailabilityScore"), "0");
  EXPECT_EQ(Data("ResultPercentage"), "0.00");
  const std::string resultStatus = Data("ElementResultStatus");
  ASSERT_EQ(resultStatus.size(), 20u);
  EXPECT_EQ(resultStatus.substr(0, 18), std::string(18, '0'));
}

// A street code whose type lies outside the header's fifteen street types
// is damaged reference data: the run reports it instead of a result.
TEST_F(BatchResultApiTest, StreetTypeOutsideItsTableIsReportedAsDamagedData) {
  Process({"Invalidenstraße 5", "10115 Berlin", "Deutschland"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
  ASSERT_EQ(QV_ClearData(ao), 0);
  Start(true);
  Process({"Invalidenstraße 5", "10115 Berlin", "Deutschland"});
  EXPECT_EQ(status, 1501) << Extended(ao) << " " << summary;
}

// House numbers of a street with two sub-entries: ';' alternatives and a
// "~" range; a number in neither is not confirmed.
TEST_F(BatchResultApiTest, HouseNumbersOfAlternativesAndRanges) {
  struct Case {
    const char* street;
    const char* status;
  };
  for (const Case& c : {Case{"Invalidenstraße 5", "V4"}, Case{"Invalidenstraße 20", "V4"},
                        Case{"Invalidenstraße 14", "V4"}, Case{"Invalidenstraße 13", "V4"},
                        Case{"Invalidenstraße 500", "I4"}}) {
    Process({c.street, "10115 Berlin", "Deutschland"});
    EXPECT_EQ(status, 0) << c.street << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), c.status) << c.street << " " << summary;
    ASSERT_EQ(QV_ClearData(ao), 0);
  }
}

// A street found beside a postal code the reference does not hold: the
// result the run falls back on still carries its statuses (they were
// empty while the saved states did not survive the end of the run).
TEST_F(BatchResultApiTest, RejectedStatesStillLeaveAStatusedResult) {
  Process({"Chausseestraße 5", "10117 Berlin", "Deutschland"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus").size(), 2u) << summary;
  EXPECT_FALSE(Data("ResultPercentage").empty()) << summary;
  EXPECT_EQ(Data("ElementResultStatus").size(), 20u) << summary;
  EXPECT_EQ(Data("ElementInputStatus").size(), 20u) << summary;
}

// A street the reference does not hold, beside a postal code and locality
// it does: the address is verified at the locality level only. The postal
// code and locality are confirmed, the street and number are not, and the
// verdict's digit 2 says that no street position holds a code (mailability
// 3 for a V with that doubt).
TEST_F(BatchResultApiTest, StreetMissingFromTheReferenceIsNotVerified) {
  Process({"Hauptstraße 1", "10115 Berlin", "Deutschland"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Element("Street"), "Hauptstraße");
  EXPECT_EQ(Result("ProcessStatus"), "V2") << summary;
  EXPECT_EQ(Data("MailabilityScore"), "3") << summary;
  const std::string resultStatus = Data("ElementResultStatus");
  const std::string inputStatus = Data("ElementInputStatus");
  ASSERT_EQ(resultStatus.size(), 20u) << summary;
  ASSERT_EQ(inputStatus.size(), 20u) << summary;
  EXPECT_EQ(resultStatus.substr(0, 4), "F0F0") << summary;
  EXPECT_EQ(resultStatus.substr(6, 12), std::string(12, '0')) << summary;
  EXPECT_EQ(inputStatus.substr(0, 3), "606") << summary;
  EXPECT_EQ(inputStatus[6], '0') << summary;
}

// Without a postal code the locality's street groups are searched: the
// exact street is verified.
TEST_F(BatchResultApiTest, ExactStreetWithoutPostalCodeIsVerified) {
  Process({"Chausseestraße 10", "Berlin", "Deutschland"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Element("Street"), "Chausseestraße");
  EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
  EXPECT_EQ(Data("ResultPercentage"), "100.00") << summary;
}

// Results the matching leaves weak get their locality digit from the
// reference index: not found 3; found at full length 4 (Berlin's entry was
// already matched by the search, so it is not matched again); no locality
// in the input, no digit. The street results keep theirs.
TEST_F(BatchResultApiTest, LocalityDigitOfWeakResults) {
  struct Case {
    const char* street;
    const char* lastLine;
    char locality;
    const char* extended;
  };
  // The verified street carries the mark 10 of a street state that won its
  // pair decision against the locality-level state of the same postal code.
  // A code the file does not hold under a locality it does is no code: the
  // locality is verified on its own, its digit '0'.
  for (const Case& c : {Case{"Hauptstraße 1", "99998 Nirgendwo", '3', "00000000000000000000"},
                        Case{"Hauptstraße 1", "99998 Berlin", '0', "00000000000000000000"},
                        // The house number the postal code's record does not
                        // list is accepted as given (quality 4): its extended
                        // digit B.
                        Case{"Hauptstraße 1", "10115", '0', "00000000B00000000000"},
                        Case{"Chausseestraße 10", "10115 Berlin", '0', "000000A0000000000000"}}) {
    SCOPED_TRACE(std::string(c.street) + ", " + c.lastLine);
    ASSERT_EQ(QV_ClearData(ao), 0);
    Process({c.street, c.lastLine, "Deutschland"});
    EXPECT_EQ(status, 0) << Extended(ao);
    ASSERT_EQ(count, 1u);
    const std::string codes = Data("AddressResolutionCode");
    ASSERT_EQ(codes.size(), 20u);
    EXPECT_EQ(codes[2], c.locality);
    EXPECT_EQ(Data("ExtElementStatus"), c.extended);
  }
}

}  // namespace
}  // namespace QV
