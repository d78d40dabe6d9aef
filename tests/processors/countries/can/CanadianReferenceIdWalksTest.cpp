// The Canadian follow-up walks over reference ids: when the rural-route walk
// runs and what it leaves of the route marks, and the once-per-run retry of a candidate
// set without the street text.

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

class WalkProbe : public CanadaProbe {
 public:
  using CanadaProbe::CanadaProbe;
  using CountryProcessorCAN::m_bNoPatternScoring;
  using CountryProcessorCAN::m_bStreetTextChanged;
  using CountryProcessorCAN::m_pairFirstIds;
};

class CanadianReferenceIdWalksTest : public CanadianProcessorFixture {
 protected:
  void SetUp() override {
    parseCandidates.Clear();
    AddParseCandidates(1);
    p = std::make_unique<WalkProbe>(Arguments(Country::kCAN, kProcessCertified));
    p->m_matchState.Reset();
  }
  // One kept state whose delivery service reads `service`, its summary
  // carrying the route mark.
  void KeepState(const char* service) {
    if (p->m_matchStates.Count() == 0) p->m_matchStates.AppendNew();
    if (p->m_savedReferences.Count() == 0) p->m_savedReferences.AppendNew();
    if (p->m_savedAttributes.Count() == 0) p->m_savedAttributes.AppendNew();
    MatchState& s = p->m_matchStates[0];
    s.Reset();
    s.m_rows[0].m_aMatches[kTermDeliveryService].m_usText = Text(service);
    p->m_savedAttributes[0].m_bRouteMatchMark = 1;
    p->m_stSavedStatesInUse = 1;
  }
  std::unique_ptr<WalkProbe> p;
};

TEST_F(CanadianReferenceIdWalksTest, RouteWalkRunsOnlyForRouteInputWithoutStreet) {
  struct Case {
    const char* entry;
    const char* type;
    std::int32_t streetKind;
    bool walks;
  };
  for (const Case& c : {Case{"RR", "", 0, true}, Case{"SS", "", 0, true}, Case{"BOX", "SS", 0, true},
                        Case{"GD", "GD", 0, false}, Case{"RR", "", 6, false}}) {
    SetUp();
    InputTerm& t = p->m_inputTermRows[kTermDeliveryService].AppendNew();
    t.m_usEntryText = Text(c.entry);
    t.m_usQualifierText2 = Text(c.type);
    p->m_matchState.m_rows[0].m_aMatches[kTermStreet].m_i32Kind = c.streetKind;
    // The group read stopped at its last id: the walk has nothing left to
    // record, and a mark the kept state carried does not survive it (no
    // two rural postal codes matched).
    KeepState("RR");
    p->m_currentAttributes.m_bRouteMatchMark = 1;
    ProcessorSnapshot snapshot(&allocator);
    // The group reading's slot, stopped at the last id of its (empty) list.
    p->AdjustMergedRoute(Text("#N0E1K0_RR3"), 0, snapshot);
    EXPECT_EQ(p->m_bStopSearch, c.walks ? 1 : 0) << c.entry << " " << c.type;
    EXPECT_EQ(p->m_currentAttributes.m_bRouteMatchMark, c.walks ? 0 : 1) << c.entry;
    EXPECT_EQ(p->m_savedAttributes[0].m_bRouteMatchMark, c.walks ? 0 : 1) << c.entry;
  }
}

TEST_F(CanadianReferenceIdWalksTest, RetryOfACandidateSetRunsOncePerRun) {
  struct Case {
    const char* what;
    std::int32_t postalQuality, streetQuality;
    std::int64_t streetRow;
    bool found, textChanged, retries;
  };
  for (const Case& c : {Case{"retries", 13, 7, -1, false, false, true},
                        Case{"found", 13, 7, -1, true, false, false},
                        Case{"partial postal code", 7, 7, -1, false, false, false},
                        Case{"exact street", 13, 13, -1, false, false, false},
                        Case{"street from input", 13, 7, 0, false, false, false},
                        Case{"street text changed", 13, 7, -1, false, true, false}}) {
    SetUp();
    p->m_matchState.m_emPostalCode.m_i32Quality = c.postalQuality;
    ElementMatch& street = p->m_matchState.m_rows[0].m_aMatches[kTermStreet];
    street.m_i32Quality = c.streetQuality;
    street.m_i64InputTermRow = c.streetRow;
    p->m_bStreetTextChanged = c.textChanged ? 1 : 0;
    SearchTerm& term = p->m_searchTerms[p->FindOrAddSearchTerm(kTermStreet, 0)];
    FullText(term) = Text("KING ST W");
    TermText(term) = Text("KING");
    bool found = c.found;
    ProcessorSnapshot snapshot(&allocator);
    p->RetryCandidateSet(found, snapshot);
    EXPECT_EQ(p->m_bNoPatternScoring, c.retries ? 1 : 0) << c.what;
    EXPECT_EQ(Narrow(FullText(p->m_searchTerms[p->FindOrAddSearchTerm(kTermStreet, 0)])),
              c.retries ? "" : "KING ST W")
        << c.what;
    if (!c.retries) continue;
    // A second empty set of the run (the pair-group reading's slot) is not
    // retried: the street term the search filled again stays.
    SearchTerm& again = p->m_searchTerms[p->FindOrAddSearchTerm(kTermStreet, 0)];
    FullText(again) = Text("KING ST W");
    p->AdjustResultOrder(false, snapshot);
    EXPECT_EQ(Narrow(FullText(again)), "KING ST W");
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
