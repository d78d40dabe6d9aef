// The Canadian match review: the excluded mark and the unsupported exact
// delivery service, the fixed reference addresses accepted by their codes,
// duplicate states of one address dropped (the unit text read clamped to
// the reference text), the result level from the status strings, the
// result codes of a replaced delivery term, and the status free of
// corrections beside general delivery.

#include <memory>
#include <string>
#include <vector>

#include "processors/candidates/CandidateAttributes.h"
#include "processors/candidates/CandidateReference.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/InputTerm.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;
using ProcessorTesting::Text;

// Runs the review hooks of a Canadian processor on hand-built match states and checks acceptance,
// scores, codes and levels. Make gives a probe of one mode with a search candidate, State supplies
// a match state along with the saved reference and attributes of the same index, and Term adds
// input terms, which a test may also link to a match by pointer. The hooks change their arguments
// and the probe in place, so each case builds a new probe and reads the same objects afterwards.
class ReviewProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessorCAN::m_bReferenceHeaderFlag;
  using CountryProcessorCAN::m_ui32StatusCodeMask;
  using CountryProcessorCAN::m_ui64LiveStates;
};

class CanadianMatchReviewTest : public CanadianRuleFixture {
 protected:
  std::unique_ptr<ReviewProbe> Make(std::int32_t mode) {
    auto p = MakeProcessor<ReviewProbe>(mode);
    p->AddSearchCandidate();
    return p;
  }
  // State `i` of `p` (made as needed) with `rows` rows, a reference and
  // details beside it, and the states in use counted.
  static MatchState& State(ReviewProbe& p, std::uint64_t i, std::uint64_t rows = 1) {
    while (p.m_matchStates.Count() <= i) p.m_matchStates.AppendNew();
    while (p.m_savedReferences.Count() <= i) p.m_savedReferences.AppendNew();
    while (p.m_savedAttributes.Count() <= i) p.m_savedAttributes.AppendNew();
    // Counts all states there are, not i + 1: State(p, 1) leaves two in use, and a later State(p,
    // 0) does not lower that.
    p.m_stSavedStatesInUse = p.m_matchStates.Count();
    MatchState& m = p.m_matchStates[i];
    while (m.m_rows.Count() < rows) m.m_rows.AppendNew();
    return m;
  }
  // An input term of `row` held by candidate 0, with `text`.
  InputTerm* Term(ReviewProbe& p, std::int64_t row, const char* text) {
    InputTerm& t = p.m_inputTermRows[row].AppendNew();
    t.m_usEntryText = Text(text);
    t.m_usKey = Text(text);
    SetBit(t.m_bsCandidates, 0);
    return &t;
  }
};

// All parts have to come from one row of the fixed addresses, and the mode has to be certified. A
// house number without its letter is enough to fail, and so are parts that are each known but
// belong to different rows.
TEST_F(CanadianMatchReviewTest, FixedReferenceAddressesAreAcceptedOnlyAsTheyStand) {
  struct Case {
    const char* name;
    std::int32_t mode;
    const char* postal;
    const char* street;
    const char* number;
    const char* locality;
    const char* province;
    bool accepted;
  };
  const Case cases[] = {
      {"first row", kProcessCertified, "N2T2A4", "ROSEMEADOW CRES", "519D", "WATERLOO", "ON", true},
      {"third row", kProcessCertified, "L6M3P3", "POSTMASTER DR", "2400", "OAKVILLE", "ON", true},
      {"another number", kProcessCertified, "N2T2A4", "ROSEMEADOW CRES", "519", "WATERLOO", "ON", false},
      {"rows mixed", kProcessCertified, "E2E4Z8", "MODEL FARM RD", "259", "OAKVILLE", "NB", false},
      {"batch mode", kProcessBatch, "N2T2A4", "ROSEMEADOW CRES", "519D", "WATERLOO", "ON", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(c.mode);
    MatchState& m = State(*p, 0);
    m.m_emPostalCode.m_i32Quality = 7;
    m.m_emPostalCode.m_pInputTerm = Term(*p, kTermPostalCode, c.postal);
    InputTerm* street = Term(*p, kTermStreet, c.street);
    // The house number travels on the street's input term, not on a term of its own. The match
    // texts are left unset, so the comparison rests on the input terms behind the matches.
    street->m_usNumberText = Text(c.number);
    m.MatchAt(0, kTermStreet)->m_pInputTerm = street;
    m.MatchAt(0, kTermLocality)->m_pInputTerm = Term(*p, kTermLocality, c.locality);
    m.MatchAt(0, kTermProvince)->m_pInputTerm = Term(*p, kTermProvince, c.province);
    EXPECT_EQ(p->ReviewMatchCodes(m, p->m_savedReferences[0], p->m_savedAttributes[0]), c.accepted);
  }
}

// The third code is separate from the verdict: the rural box gets code 2 like the urban one but is
// refused, because the second character of K0A1B1 is 0. Without the box text, quality 8 brings
// neither a code nor acceptance.
TEST_F(CanadianMatchReviewTest, CodesOfWeakResultsPartialPostalCodesAndBoxes) {
  struct Case {
    const char* name;
    std::int32_t postalQuality;
    std::int32_t resultQuality3;  // third result (first delivery level)
    const char* delivery;
    const char* postalText;
    bool accepted;
    std::int32_t thirdCode;
  };
  const Case cases[] = {
      // A result of quality 3 is accepted with third code 3.
      {"weak result", 13, 3, "", "K1A0B1", true, 3},
      // A box result of quality 8 without a kind takes third code 2.
      {"urban box", 13, 8, "PO BOX", "K1A1B1", true, 2},
      // A rural postal code does not accept it on that code alone.
      {"rural box", 13, 8, "PO BOX", "K0A1B1", false, 2},
      {"no box", 13, 8, "", "K1A1B1", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(kProcessCertified);
    MatchState& m = State(*p, 0);
    m.m_emPostalCode.m_i32Quality = c.postalQuality;
    m.m_emPostalCode.m_usText = Text(c.postalText);
    m.m_aResults[2].m_i32Quality = c.resultQuality3;
    m.MatchAt(0, kTermDeliveryService)->m_usText = Text(c.delivery);
    // An input term stands behind the box: the candidate test stays out.
    m.MatchAt(0, kTermDeliveryService)->m_pInputTerm = Term(*p, kTermDeliveryService, "PO BOX");
    EXPECT_EQ(p->ReviewMatchCodes(m, p->m_savedReferences[0], p->m_savedAttributes[0]), c.accepted);
    EXPECT_EQ(m.m_aResults[2].m_i32StatusDigit, c.thirdCode);
  }
}

// Two rules are tested together. The excluded mark needs certified mode, kind 3 on the sixth
// result and state flag 0x40; changing one of them loses it. An exact delivery service falls from
// quality 13 and kind 6 to 7 and 4 when the input holds no delivery word, shown once in each mode.
TEST_F(CanadianMatchReviewTest, ExcludedMatchAndUnsupportedExactDeliveryService) {
  struct Case {
    const char* name;
    std::int32_t mode;
    std::int32_t sixthKind;
    std::int32_t stateFlags;
    const char* inputDelivery;  // null: no delivery-service input term
    bool excluded;
    std::int32_t deliveryQuality;
  };
  const Case cases[] = {
      {"excluded entry", kProcessCertified, 3, 0x40, "PO BOX", true, 13},
      {"no flag", kProcessCertified, 3, 0x80, "PO BOX", false, 13},
      {"other kind", kProcessCertified, 2, 0x40, "PO BOX", false, 13},
      {"batch mode", kProcessBatch, 3, 0x40, "PO BOX", false, 13},
      {"no delivery word", kProcessBatch, 0, 0, "MAIN", false, 7},
      {"no delivery term", kProcessCertified, 0, 0, nullptr, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(c.mode);
    MatchState& m = State(*p, 0);
    m.m_emPostalCode.m_i32Quality = 13;
    m.m_aResults[5].m_i32Kind = c.sixthKind;
    m.m_i32OutcomeFlags = c.stateFlags;
    m.MatchAt(0, kTermDeliveryService)->m_i32Quality = 13;
    m.MatchAt(0, kTermDeliveryService)->m_i32Kind = 6;
    // The term goes into the input row but is not linked to the match, so its support has to be
    // found in the row and not through the match's pointer.
    if (c.inputDelivery != nullptr) Term(*p, kTermDeliveryService, c.inputDelivery);
    p->OnResultRoute(m, p->m_savedReferences[0], p->m_savedAttributes[0]);
    EXPECT_EQ(p->m_bKeptStateRowFlag != 0, c.excluded);
    EXPECT_EQ(m.MatchAt(0, kTermDeliveryService)->m_i32Quality, c.deliveryQuality);
    EXPECT_EQ(m.MatchAt(0, kTermDeliveryService)->m_i32Kind, c.deliveryQuality == 7 ? 4 : 6);
  }
}

// With the station byte set, the second delivery service is dropped: STN A is emptied, and its
// result, index 3, goes from quality 8 to 0. Without the byte both stay.
TEST_F(CanadianMatchReviewTest, SecondDeliveryServiceTheStationAnswersIsDropped) {
  for (const bool station : {true, false}) {
    SCOPED_TRACE(station ? "station" : "no station");
    auto p = Make(kProcessCertified);
    MatchState& m = State(*p, 0, 2);
    m.MatchAt(0, kTermDeliveryService)->m_i32Quality = 8;
    m.MatchAt(1, kTermDeliveryService)->m_usText = Text("STN A");
    m.m_aResults[3].m_i32Quality = 8;
    p->m_savedAttributes[0].m_bStationByte = station ? 1 : 0;
    p->ReviewMatchState(m, p->m_savedReferences[0], p->m_savedAttributes[0]);
    EXPECT_EQ(Narrow(m.MatchAt(1, kTermDeliveryService)->m_usText), station ? "" : "STN A");
    EXPECT_EQ(m.m_aResults[3].m_i32Quality, station ? 0 : 8);
  }
}

// Two states of one address, the first with the organisation flag; the
// unit result points into each reference's element values.
struct Twin {
  std::int32_t mode = kProcessInteractive;
  // Counted from 0, position 3 of the reference text AB 1200 B is the digit 1, and four characters
  // from there give 1200.
  std::int64_t start = 3;
  std::int64_t length = 4;
  const char* twinUnitText = "UNIT";
  const char* twinStreet = "MAIN";
};

// The flagged state loses its score when street and unit text equal those of its twin; the twin
// keeps its own, so the address remains once. Reading the unit from the reference does not depend
// on that: the cases with another unit or street keep 900000 and still get 1200. Batch mode does
// neither.
TEST_F(CanadianMatchReviewTest, FlaggedTwinWithTheSameUnitLosesItsScore) {
  struct Case {
    const char* name;
    Twin twin;
    std::int32_t firstScore;
    const char* unitText;  // read into the first state's second text
  };
  Twin interactive;
  Twin batch;
  batch.mode = kProcessBatch;
  Twin otherUnit;
  otherUnit.twinUnitText = "SUITE";
  Twin otherStreet;
  otherStreet.twinStreet = "OAK";
  Twin longSpan;  // a length past the end of the text: read to its end
  longSpan.length = 99;
  Twin outside;  // a start past the end: nothing read
  outside.start = 40;
  const Case cases[] = {
      {"interactive", interactive, 0, "1200"},
      {"batch mode", batch, 900000, ""},
      {"other unit", otherUnit, 900000, "1200"},
      {"other street", otherStreet, 900000, "1200"},
      {"long span", longSpan, 0, "1200 B"},
      {"start outside", outside, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(c.twin.mode);
    for (std::uint64_t i = 0; i < 2; ++i) {
      MatchState& m = State(*p, i);
      m.m_i32Score = 900000;
      m.m_aResults[0].m_i32Quality = 13;
      m.m_aResults[5].m_i32Quality = 8;
      m.m_aResults[5].m_i64Value = c.twin.start;
      m.m_aResults[5].m_i64Count = c.twin.length;
      m.m_aResults[5].m_usText1 = Text(i == 0 ? "UNIT" : c.twin.twinUnitText);
      m.MatchAt(0, kTermStreet)->m_usText = Text(i == 0 ? "MAIN" : c.twin.twinStreet);
      p->m_savedReferences[i].m_ausTexts[kReferenceElementValues] = Text("AB 1200 B");
    }
    p->m_matchStates[0].MatchAt(0, kTermOrganization)->m_bChanged = 1;
    p->AdjustResultCount();
    EXPECT_EQ(p->m_matchStates[0].m_i32Score, c.firstScore);
    EXPECT_EQ(p->m_matchStates[1].m_i32Score, 900000);
    // Length 99 is cut at the end of the nine characters and gives 1200 B. Start 40 gives an empty
    // text, and the state still loses its score.
    EXPECT_EQ(Narrow(p->m_matchStates[0].m_aResults[5].m_usText2), c.unitText);
  }
}

// A pair without unit texts, handled by OnResultsBuilt. Here batch mode drops the flagged state,
// which AdjustResultCount leaves alone in the test above, and fast completion does not. A building
// on the twin makes the two differ, so both keep 800000.
TEST_F(CanadianMatchReviewTest, FlaggedTwinWithoutBuildingOrUnitLosesItsScore) {
  struct Case {
    const char* name;
    std::int32_t mode;
    const char* twinBuilding;
    std::int32_t firstScore;
  };
  const Case cases[] = {
      {"batch mode", kProcessBatch, "", 0},
      {"fast completion", kProcessFastCompletion, "", 800000},
      {"twin with a building", kProcessBatch, "TOWER A", 800000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(c.mode);
    for (std::uint64_t i = 0; i < 2; ++i) {
      MatchState& m = State(*p, i);
      m.m_i32Score = 800000;
      m.m_aResults[0].m_i32Quality = 13;
      m.MatchAt(0, kTermStreet)->m_usText = Text("MAIN");
    }
    p->m_matchStates[0].MatchAt(0, kTermOrganization)->m_bChanged = 1;
    p->m_matchStates[1].MatchAt(0, kTermBuilding)->m_usText = Text(c.twinBuilding);
    p->OnResultsBuilt();
    EXPECT_EQ(p->m_matchStates[0].m_i32Score, c.firstScore);
    EXPECT_EQ(p->m_matchStates[1].m_i32Score, 800000);
  }
}

// Positions count from 0. An 8 at position 10 is tolerated beside GD but not beside RR, and at
// position 12 not even beside GD. A 7 at position 6 fails, while 7s in positions 0 to 5 do not
// matter. C at 12 fails and B at 11 passes. A string of eight characters is accepted, so reading
// must stop at its end.
TEST_F(CanadianMatchReviewTest, StatusFreeOfCorrectionsAllowsAGeneralDeliveryNumber) {
  struct Case {
    const char* status;
    const char* delivery;
    bool free;
  };
  const Case cases[] = {
      {"00000000008000000000", "GD", true},  {"00000000008000000000", "RR", false},
      {"00000000000080000000", "GD", false}, {"00000070000000000000", "GD", false},
      {"000000000000C0000000", "", false},   {"00000000000B00000000", "", true},
      {"77777700000000000000", "", true},    {"00000000", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " " + c.delivery);
    auto p = Make(kProcessCertified);
    MatchState& m = State(*p, 0);
    m.MatchAt(0, kTermDeliveryService)->m_usText = Text(c.delivery);
    EXPECT_EQ(p->ClassifyStatusCode(m, Text(c.status)), c.free);
  }
}

// The level can move both ways. Level 1 falls to 0 when the locality scores 1000000 and no digit
// stands against it; a 3 at the front of the input, a 5 at position 5 of the result or a locality
// of 900000 keeps it at 1. Level 0 rises to 1 for a marked candidate or a 6 at position 8 of the
// result, while 9s throughout leave it at 0.
TEST_F(CanadianMatchReviewTest, ResultLevelFromTheStatusStrings) {
  struct Case {
    const char* name;
    std::int32_t level;
    std::int32_t localityScore;
    bool marked;
    const char* input;
    const char* result;
    std::int32_t expectedLevel;
  };
  const Case cases[] = {
      {"clean", 1, 1000000, false, "00000000000000000000", "99990000000000000000", 0},
      {"input 3", 1, 1000000, false, "30000000000000000000", "99990000000000000000", 1},
      {"result 5", 1, 1000000, false, "00000000000000000000", "00000500000000000000", 1},
      {"weak locality", 1, 900000, false, "00000000000000000000", "00000000000000000000", 1},
      {"marked candidate", 0, 0, true, "00000000000000000000", "00000000000000000000", 1},
      {"result 6", 0, 0, false, "00000000000000000000", "00000000600000000000", 1},
      {"level 0 stays", 0, 0, false, "00000000000000000000", "99999999999999999999", 0},
      {"short strings", 1, 1000000, false, "0000", "9999", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(kProcessBatch);
    MatchState& m = State(*p, 0);
    m.MatchAt(0, kTermLocality)->m_i32Score = c.localityScore;
    if (c.marked) SetBit(p->m_candidateMarks, 0);
    p->SetResultLevel(c.level);
    CandidateRecord& result = p->m_results.AppendNew();
    UniString input = Text(c.input);
    UniString status = Text(c.result);
    p->ResidueStatusDigit(m, result, input, status);
    EXPECT_EQ(p->ResultLevel(), c.expectedLevel);
    // The result string is read for the decision and comes back unchanged here, unlike in the
    // special case below.
    EXPECT_EQ(Narrow(status), c.result);
  }
}

// From position 6 on, the nonzero input digits are rewritten: 1 at position 6 and 6 at position 8
// both become 2, and the status gets a 4 in the same two places. The 6s at positions 0, 2 and 4
// stay. The level starts at 2 and drops to 0, or to 1 when the status has a 7 at position 2,
// except in the sweep.
TEST_F(CanadianMatchReviewTest, SpecialCaseWithOneMatchMarksTheCorrectedPositions) {
  struct Case {
    const char* name;
    bool sweep;
    const char* postalTerm;
    std::int32_t postalIndex;
    const char* result;
    const char* type;
    std::int32_t level;
  };
  const Case cases[] = {
      {"rural", false, "K0A1B0", 3, "00000000000000000000", "R", 0},
      {"urban", false, "K1A0B1", 3, "00000000000000000000", "G", 0},
      {"no postal index", false, "K0A1B0", -1, "00000000000000000000", "G", 0},
      {"corrected locality", false, "K0A1B0", 3, "00700000000000000000", "R", 1},
      {"sweep", true, "K0A1B0", 3, "00700000000000000000", "R", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(kProcessCertified);
    MatchState& m = State(*p, 0);
    // Type R needs a rural code in the input term and a postal match with an index; with -1 the
    // same K0A1B0 gives G. In K1A0B1 the 0 is not the second character, so it is not rural.
    m.m_emPostalCode.m_i32Index = c.postalIndex;
    Term(*p, kTermPostalCode, c.postalTerm);
    // Exactly one of the two marks is set in each case, so the two ways into the special case are
    // tried apart.
    p->m_bKeptStateAdjusted = c.sweep ? 0 : 1;
    p->m_bCandidateSetsRematched = c.sweep ? 1 : 0;
    p->m_ui64LiveStates = 1;
    p->SetResultLevel(2);
    CandidateRecord& result = p->m_results.AppendNew();
    UniString input = Text("60606010600000000000");
    UniString status = Text(c.result);
    p->ResidueStatusDigit(m, result, input, status);
    EXPECT_EQ(Narrow(result.resultTexts[kAddressType]), c.type);
    EXPECT_EQ(Narrow(input), "60606020200000000000");
    // The first six characters are left out because some cases have a 7 among them; the rest is
    // the same for all.
    EXPECT_EQ(Narrow(status).substr(6), "40400000000000");
    EXPECT_EQ(p->ResultLevel(), c.level);
  }
}

// In certified mode, state flag 0x10 gives the postal code origin code 10, and code 9 to the
// street match and the results below quality 13; the locality and the result at 13 stay at 0. The
// second delivery service keeps the code 1 it already had. Batch mode changes none of these codes.
TEST_F(CanadianMatchReviewTest, ReplacedDeliveryTermGivesResultCodesNine) {
  for (const std::int32_t mode : {kProcessCertified, kProcessBatch}) {
    SCOPED_TRACE(mode);
    auto p = Make(mode);
    MatchState& m = State(*p, 0, 2);
    m.m_i32OutcomeFlags = 0x10;
    m.MatchAt(0, kTermStreet)->m_i32Quality = 7;
    m.MatchAt(0, kTermLocality)->m_i32Quality = 13;
    m.MatchAt(1, kTermDeliveryService)->m_i32Quality = 4;
    m.MatchAt(1, kTermDeliveryService)->m_i32OriginCode = 1;
    m.m_aResults[0].m_i32Quality = 9;
    m.m_aResults[0].m_i32Kind = 1;
    m.m_aResults[1].m_i32Quality = 13;
    p->AdjustMalaysianStreet(m);
    const bool certified = mode == kProcessCertified;
    EXPECT_EQ(m.m_emPostalCode.m_i32OriginCode, certified ? 10 : 0);
    EXPECT_EQ(m.MatchAt(0, kTermStreet)->m_i32OriginCode, certified ? 9 : 0);
    EXPECT_EQ(m.MatchAt(0, kTermLocality)->m_i32OriginCode, 0);
    EXPECT_EQ(m.MatchAt(1, kTermDeliveryService)->m_i32OriginCode, 1);
    EXPECT_EQ(m.m_aResults[0].m_i32Code2, certified ? 9 : 0);
    EXPECT_EQ(m.m_aResults[1].m_i32Code2, 0);
    // Result 7 was not set up beyond the state's starting values and still gets 9, so the rule is
    // not limited to results that hold a match.
    EXPECT_EQ(m.m_aResults[7].m_i32Code2, certified ? 9 : 0);
  }
}

}  // namespace
}  // namespace QV
