// The ZIP-code level of an unmatched US address over written reference data
// (one general-delivery record per ZIP code, as every post office has): the
// city, state and ZIP code its last line gives, while the grade of the run
// stays the full-scope one.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "usa/CassProcessor.h"
#include "usa/CassResultWriter.h"
#include "usa/EmbeddedTables.h"
#include "usa/ZipLevelResult.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

std::string S(const LazyByteString& f) {
  const ByteString& s = f.Get();
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

using Address = Testing::UsReferenceWriter::Address;

// The general-delivery record of a ZIP code's post office.
Address GeneralDelivery(const char* zip, const char* city, const char* state) {
  return {zip, city, state, "", "GENERAL DELIVERY", "", "", "+", 9998, 9998, 'G', "G001"};
}

// A reference of one street, SPRINGFIELD IL's MAIN ST, and the
// general-delivery records of `offices` (in descending ZIP order, after the
// streets), with the built-in tables.
class ZipLevelFixture : public Testing::UsReferenceFixture {
 protected:
  void OpenWith(std::vector<Address> offices) {
    tables = std::make_unique<EmbeddedTables>(&objects);
    ASSERT_EQ(tables->status, 0);
    handle = tables.get();
    offices.insert(offices.begin(), Address{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "",
                                            "101~199", 1234, 1234, 'S', "C001"});
    w.AddAddresses(offices);
    Open(w);
  }

  Testing::UsReferenceWriter w;
  std::unique_ptr<EmbeddedTables> tables;
  const EmbeddedTables* handle = nullptr;
};

class ZipLevelResultTest : public ZipLevelFixture {
 protected:
  void SetUp() override {
    OpenWith({
        GeneralDelivery("97430", "DEADWOOD", "OR"),
        GeneralDelivery("85639", "TOPAWA", "AZ"),
        GeneralDelivery("85638", "TOMBSTONE", "AZ"),
        GeneralDelivery("62702", "SPRINGFIELD", "IL"),
        GeneralDelivery("62701", "SPRINGFIELD", "IL"),
        GeneralDelivery("57732", "DEADWOOD", "SD"),
    });
  }
  // Runs the address, completes its ZIP-code level and gives the process
  // status of the first result.
  std::string Run(const char* line, const char* lastLine) {
    p->Input.DeliveryLine.AssignCString(line);
    p->Input.LastLine.AssignCString(lastLine);
    RunCassInResultRegion(&working, &manager, nullptr, &handle, *p);
    CompleteZipLevelResult(&working, &manager, nullptr, &handle, *p);
    char digits[21] = {};
    WriteElementResultStatus(&working, *p, 0, true, digits);
    char code[3] = {};
    WriteProcessStatus(&working, *p, 0, true, code, digits);
    return code;
  }
  const CassCandidate& First() const { return *p->Candidates[0]; }
};

struct ZipLevelCase {
  const char* lastLine;
  const char* city;
  const char* state;
  const char* zip;  // "" when no ZIP code may stand
};

TEST_F(ZipLevelResultTest, UnmatchedStreetGetsTheLastLineOfTheReference) {
  const ZipLevelCase cases[] = {
      {"TOMBSTONE AZ 85638", "TOMBSTONE", "AZ", "85638"},   // confirmed
      {"TOMBSTONE AZ", "TOMBSTONE", "AZ", "85638"},         // the one ZIP code added
      {"TOMBSTON AZ 85638", "TOMBSTONE", "AZ", "85638"},    // misspelt city corrected
      {"AZ 85638", "TOMBSTONE", "AZ", "85638"},             // the city of the ZIP code
      {"TOMBSTONE AZ 85639", "TOMBSTONE", "AZ", "85638"},   // TOPAWA's ZIP code not kept
      {"SPRINGFIELD IL", "SPRINGFIELD", "IL", ""},          // several ZIP codes: none chosen
      {"SPRINGFIELD IL 62799", "SPRINGFIELD", "IL", ""},    // a ZIP code of no city dropped
      {"DEADWOOD", "DEADWOOD", "", ""},                     // two states: neither chosen
      {"SPRINGFIELD", "SPRINGFIELD", "IL", ""},             // one state of several ZIP codes added
      {"SPRINGFIELD 62799", "SPRINGFIELD", "IL", ""},       // the same, a ZIP code of no city dropped
      {"TOMBSTONE NM 85638", "TOMBSTONE", "AZ", "85638"},   // the city's ZIP code gives its state
  };
  for (const ZipLevelCase& c : cases) {
    SCOPED_TRACE(c.lastLine);
    CassProcessor::Destruct({&working, p});
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
    const std::string code = Run("412 ALLEN ST", c.lastLine);
    // The street stays unmatched: the full-scope grade of a result without
    // a carrier route, with the city or ZIP code found.
    EXPECT_EQ(code, "I2");
    EXPECT_EQ(S(First().City), c.city);
    EXPECT_EQ(S(First().State), c.state);
    EXPECT_EQ(S(First().Zip), c.zip);
    EXPECT_EQ(S(First().Zip4), "");
    EXPECT_EQ(S(First().CarrierRoute), "");
  }
}

// A city typed with a state it does not lie in, and no ZIP code of the city:
// no record of the reference confirms the last line, so the typed state
// stays, no ZIP code of the city's own state is added, and the grade stays
// an I code. The answer of a town of another state would replace the typed
// state with nothing in the result saying so.
TEST_F(ZipLevelResultTest, TypedStateTheCityDoesNotLieInIsKept) {
  const ZipLevelCase cases[] = {
      {"TOMBSTONE NM", "TOMBSTONE", "NM", ""},      // a one-ZIP city of AZ
      {"SPRINGFIELD MO", "SPRINGFIELD", "MO", ""},  // a city of several ZIP codes in IL
      {"DEADWOOD CA", "DEADWOOD", "CA", ""},        // a city of two other states
      {"SPRINGFIELD MO 85638", "SPRINGFIELD", "MO", ""},  // another city's ZIP code not kept
  };
  for (const ZipLevelCase& c : cases) {
    SCOPED_TRACE(c.lastLine);
    CassProcessor::Destruct({&working, p});
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
    EXPECT_EQ(Run("412 ALLEN ST", c.lastLine)[0], 'I');
    EXPECT_EQ(S(First().City), c.city);
    EXPECT_EQ(S(First().State), c.state);
    EXPECT_EQ(S(First().Zip), c.zip);
  }
}

TEST_F(ZipLevelResultTest, MatchedAddressIsLeftAsTheRunWroteIt) {
  EXPECT_EQ(Run("123 MAIN ST", "SPRINGFEILD IL 62701")[0], 'V');
  EXPECT_EQ(S(First().Zip4), "1234");
  EXPECT_EQ(S(First().CarrierRoute), "C001");
}

TEST_F(ZipLevelResultTest, LocalityLevelScopeKeepsItsOwnSearch) {
  p->LocalityLevelScope = 1;
  p->Input.DeliveryLine.AssignCString("412 ALLEN ST");
  p->Input.LastLine.AssignCString("TOMBSTONE AZ 85639");
  RunCassInResultRegion(&working, &manager, nullptr, &handle, *p);
  const std::string zip = S(First().Zip);
  CompleteZipLevelResult(&working, &manager, nullptr, &handle, *p);
  EXPECT_EQ(S(First().Zip), zip);
}

TEST_F(ZipLevelResultTest, LastLineOfNoReferenceCityIsLeftAsWritten) {
  EXPECT_EQ(Run("412 ALLEN ST", "NOWHERE AZ")[0], 'I');
  EXPECT_EQ(S(First().City), "NOWHERE");
  EXPECT_EQ(S(First().Zip), "");
}

// A city named like a state, or holding a state's name, typed as the
// Locality element alone: the ZIP-code level finds it as the city typed, in
// each of its states (INTERACTIVE), never as a state without a city.
class ZipLevelLocalityElementTest : public ZipLevelFixture {
 protected:
  void SetUp() override {
    OpenWith({
        GeneralDelivery("78638", "KINGSBURY", "TX"),
        GeneralDelivery("62701", "SPRINGFIELD", "IL"),
        GeneralDelivery("46345", "KINGSBURY", "IN"),
        GeneralDelivery("20744", "FORT WASHINGTON", "MD"),
        GeneralDelivery("20619", "CALIFORNIA", "MD"),
        GeneralDelivery("19934", "CAMDEN WYOMING", "DE"),
        GeneralDelivery("19034", "FORT WASHINGTON", "PA"),
        GeneralDelivery("15419", "CALIFORNIA", "PA"),
    });
  }
  // Runs the Locality element (and ZIP code element) alone in INTERACTIVE
  // and gives the results as "CITY ST ZIP" joined by "|".
  std::string Run(const char* locality, const char* zip = "") {
    CassProcessor::Destruct({&working, p});
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 4);
    p->InteractiveMode = 1;
    p->Input.City.AssignCString(locality);
    p->Input.Zip.AssignCString(zip);
    RunCassInResultRegion(&working, &manager, nullptr, &handle, *p);
    CompleteZipLevelResult(&working, &manager, nullptr, &handle, *p);
    std::string out;
    const std::uint64_t n = std::min<std::uint64_t>(std::max<std::uint64_t>(p->ResultCount, 1),
                                                    p->Candidates.Count());
    for (std::uint64_t i = 0; i < n; ++i) {
      const CassCandidate& c = *p->Candidates[i];
      if (!out.empty()) out += "|";
      out += S(c.City) + " " + S(c.State) + " " + S(c.Zip);
    }
    return out;
  }
};

TEST_F(ZipLevelLocalityElementTest, CityNamedLikeAStateIsListedInEachOfItsStates) {
  const struct {
    const char* locality;
    const char* zip;
    const char* results;
  } cases[] = {
      // The state of most records first; a tie in the order of the codes.
      {"CALIFORNIA", "", "CALIFORNIA MD |CALIFORNIA PA "},
      {"California", "", "CALIFORNIA MD |CALIFORNIA PA "},
      {"FORT WASHINGTON", "", "FORT WASHINGTON MD |FORT WASHINGTON PA "},
      {"KINGSBURY", "", "KINGSBURY IN |KINGSBURY TX "},
      // One place: that place, with its one ZIP code.
      {"CAMDEN WYOMING", "", "CAMDEN WYOMING DE 19934"},
      // With a ZIP code of one of them: that one.
      {"CALIFORNIA", "15419", "CALIFORNIA PA 15419"},
      {"FORT WASHINGTON", "20744", "FORT WASHINGTON MD 20744"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.locality) + " " + c.zip);
    EXPECT_EQ(Run(c.locality, c.zip), c.results);
  }
}

}  // namespace
}  // namespace QV
