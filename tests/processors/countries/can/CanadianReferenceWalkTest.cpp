// The Canadian verdict on a reference match during the reference walks,
// and the end of the search after an exact urban match of a numbered
// street.

#include <functional>
#include <vector>

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Drives two decisions of one Canadian processor: the verdict on a matched reference street and
// whether a recorded match ends the search. `Verdict` loads postal code, record flags, input
// street and a one-street match state, then returns what `DecideMatchAcceptance` says. The search
// test bypasses `Verdict`: it fills the processor's own match state and reads `m_bStopSearch`
// after `OnReferenceMatchRecorded`.
class CanadianReferenceWalkTest : public CanadianProcessorFixture {
 protected:
  void SetUp() override { p = Make(); }
  // The verdict for the reference street `street` in postal code `postal`
  // against the input street `input` of type word `type` (null: no street
  // input term).
  std::int32_t Verdict(const char* postal, const char* street, const char* input,
                       const char* type, std::uint32_t recordFlags = 0) {
    p->m_usReferencePostalCode = Text(postal);
    p->m_currentReference.m_ui32RecordFlags = recordFlags;
    // `p` lives through all cases of a test, so the term of the previous case must go first;
    // otherwise a null `input` would still find a street term.
    p->m_inputTermRows[kTermStreet].Clear();
    if (input != nullptr) {
      InputTerm& t = p->m_inputTermRows[kTermStreet].AppendNew();
      NormalizedText(t) = Text(input);
      QualifierText(t) = Text(type);
    }
    MatchState state(&allocator);
    state.Reset();
    state.m_rows[0].m_aMatches[kTermStreet].m_usText = Text(street);
    return p->DecideMatchAcceptance(state);
  }
  std::unique_ptr<CanadaProbe> p;
};

TEST_F(CanadianReferenceWalkTest, VerdictOnTheMatchedStreet) {
  struct Case {
    const char* postal;
    const char* street;
    const char* input;
    const char* type;
    std::int32_t verdict;
  };
  // The type word can turn a verdict: "HWY 401" against "401" gives 2 with an empty type or ST,
  // but 0 with HWY. The rural row has 0 as second character of the postal code and gets 1 although
  // "12" is not the whole street text.
  const Case cases[] = {
      // A rural postal code accepts before any street test.
      {"N0E1K0", "FIRE ROUTE 12", "12", "RD", 1},
      {"K1A0B1", "FIRE ROUTE 12", "FIRE ROUTE 12", "RD", 2},
      {"K1A0B1", "FIRE ROUTE 12", "FIRE ROUTE 12", "", 2},
      {"K1A0B1", "FIRE ROUTE 12", "FIRE ROUTE 12", "LANE", 0},
      {"K1A0B1", "HWY 401", "401", "HWY", 0},
      {"K1A0B1", "HWY 401", "401", "", 2},
      {"K1A0B1", "HWY 401", "401", "ST", 2},
      {"K1A0B1", "HWY 401", "401A", "", 0},
      {"K1A0B1", "KING ST", "KING", "", 0},
      {"K1A0B1", "HWY 401", nullptr, nullptr, 0},
      // One character is no second character.
      {"0", "HWY 401", "401", "", 2},
  };
  for (const Case& c : cases) {
    // A null `input` is printed as "-", because streaming a null character pointer is undefined.
    EXPECT_EQ(Verdict(c.postal, c.street, c.input, c.type), c.verdict)
        << c.postal << " " << c.street << " / " << (c.input ? c.input : "-");
  }
}

TEST_F(CanadianReferenceWalkTest, FlaggedRecordIsAcceptedAtOnce) {
  EXPECT_EQ(Verdict("K1A0B1", "HWY 401", "401", "", 0x10), 1);
  EXPECT_EQ(Verdict("K1A0B1", "HWY 401", "401", "", 0x20), 2);
  // The flag needs a postal code of two characters or more.
  EXPECT_EQ(Verdict("K", "HWY 401", "401", "", 0x10), 2);
}

TEST_F(CanadianReferenceWalkTest, ExactUrbanNumberedStreetEndsTheSearch) {
  struct Case {
    const char* what;
    std::function<void(CanadaProbe&)> change;
    bool ends;
  };
  // Each row after the first breaks one condition of a setup that ends the search, so a failure
  // names the condition. The lambdas take the processor as a parameter because `p` is replaced in
  // every round.
  const std::vector<Case> cases = {
      {"all hold", [](CanadaProbe&) {}, true},
      {"no lookup text", [](CanadaProbe& q) { q.m_usLookupText = Text(""); }, false},
      {"limit read", [](CanadaProbe& q) { q.m_bStreetStepLimitRead = 1; }, false},
      {"exact unit",
       [](CanadaProbe& q) { q.m_matchState.m_rows[0].m_aMatches[kTermSubBuilding].m_i32Quality = 7; },
       false},
      {"rural postal code",
       [](CanadaProbe& q) { q.m_matchState.m_emPostalCode.m_usText = Text("N0E1K0"); }, false},
      {"partial postal code",
       [](CanadaProbe& q) { q.m_matchState.m_emPostalCode.m_i32Quality = 7; }, false},
      {"partial street",
       [](CanadaProbe& q) { q.m_matchState.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = 7; },
       false},
      {"delivery-service terms", [](CanadaProbe& q) { q.m_ui32TermSummary = 0x50; }, false},
      {"no locality terms", [](CanadaProbe& q) { q.m_ui32TermSummary = 0; }, false},
      {"street without number",
       [](CanadaProbe& q) {
         TermText(q.m_searchTerms[q.FindOrAddSearchTerm(kTermStreet, 0)]) = Text("KING ST");
       },
       false},
  };
  for (const Case& c : cases) {
    parseCandidates.Clear();
    p = Make();
    p->m_usLookupText = Text("12 KING ST");
    p->m_matchState.Reset();
    p->m_matchState.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = 13;
    // Quality 6 lets the search end, while the "exact unit" row raises it to 7 and keeps the
    // search going.
    p->m_matchState.m_rows[0].m_aMatches[kTermSubBuilding].m_i32Quality = 6;
    p->m_matchState.m_emPostalCode.m_i32Quality = 13;
    p->m_matchState.m_emPostalCode.m_usText = Text("M5V2T6");
    // 0x44 is the value that ends the search; 0x50 keeps bit 0x40 but swaps 0x04 for 0x10, and 0
    // has neither.
    p->m_ui32TermSummary = 0x44;
    TermText(p->m_searchTerms[p->FindOrAddSearchTerm(kTermStreet, 0)]) = Text("12 KING ST");
    c.change(*p);
    // Cleared last, so that a set flag can only come from the call below.
    p->m_bStopSearch = 0;
    p->OnReferenceMatchRecorded();
    EXPECT_EQ(p->m_bStopSearch != 0, c.ends) << c.what;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
