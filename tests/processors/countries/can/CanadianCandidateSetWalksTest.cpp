// The Canadian hooks of the full key search over the candidate sets: the
// own walk of a set for CERTIFIED rural postal codes, and the re-match of
// the candidate sets' localities beside the saved postal match.

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

class SetWalkProbe : public CanadaProbe {
 public:
  using CanadaProbe::CanadaProbe;
  using CountryProcessorCAN::m_candidateSets;
  using CountryProcessorCAN::m_ui64EffortRow;
};

class CanadianCandidateSetWalksTest : public CanadianProcessorFixture {
 protected:
  void Use(std::int32_t mode) {
    parseCandidates.Clear();
    AddParseCandidates(1);
    p = std::make_unique<SetWalkProbe>(Arguments(Country::kCAN, mode));
    p->m_matchState.Reset();
  }
  // A main set whose second list holds `ids` scope ids (none of them in
  // the reference data).
  void AddSet(std::uint64_t ids) {
    WordHit& hit = p->m_candidateSets.PostalCodeHits().AppendNew();
    for (std::uint64_t i = 0; i < ids; ++i) {
      const std::uint32_t id = static_cast<std::uint32_t>(900000 + i);
      hit.collected.Append(&id);
    }
  }
  // One kept state, with a score, that a re-match resets.
  void KeepState() {
    if (p->m_matchStates.Count() == 0) p->m_matchStates.AppendNew();
    p->m_matchStates[0].m_i32Score = 900000;
    p->m_stSavedStatesInUse = 1;
  }
  std::unique_ptr<SetWalkProbe> p;
};

TEST_F(CanadianCandidateSetWalksTest, RematchNeedsASavedPostalMatch) {
  for (std::int32_t mode : {kProcessCertified, kProcessBatch}) {
    Use(mode);
    p->m_ui32TermSummary = 0x10;  // delivery-service input only
    EXPECT_FALSE(p->RematchCandidateSets(false)) << mode;
    EXPECT_FALSE(p->RematchCandidateSets(true)) << mode;
  }
}

TEST_F(CanadianCandidateSetWalksTest, OutsideTheRematchOnlyAnUnmatchedDeliveryServiceEnds) {
  struct Case {
    std::int32_t mode;
    bool flag;
    std::uint32_t summary;
    std::int32_t deliveryKind;
    bool ends;
  };
  for (const Case& c : {Case{kProcessBatch, false, 0x10, 0, true}, Case{kProcessBatch, false, 0x14, 0, false},
                        Case{kProcessBatch, true, 0x10, 6, false},
                        // CERTIFIED with the flag and postal records not flagged 0x10.
                        Case{kProcessCertified, true, 0x10, 0, true},
                        Case{kProcessCertified, true, 0x1, 0, false}}) {
    Use(c.mode);
    p->m_perfectPostalCodeMatch.m_i32Index = 4;
    p->m_ui32TermSummary = c.summary;
    p->m_matchState.m_aResults[2].m_i32Kind = c.deliveryKind;
    p->m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Score = 700000;
    EXPECT_EQ(p->RematchCandidateSets(c.flag), c.ends) << c.mode << " " << c.summary;
    // The full key search asks it after its scope pass of side 1.
    if (c.flag) { EXPECT_EQ(p->KeepsResult(1), c.ends) << c.mode << " " << c.summary; }
    // No re-match: the locality stays.
    EXPECT_EQ(p->m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Score, 700000);
  }
}

TEST_F(CanadianCandidateSetWalksTest, RematchLeavesOutSetsAboveTheEffortLimit) {
  struct Case {
    std::uint64_t ids;
    bool rematched;
  };
  // Effort level 0 allows 100 ids a set.
  for (const Case& c : {Case{101, false}, Case{0, false}, Case{1, true}}) {
    Use(kProcessCertified);
    p->m_ui64EffortRow = 0;
    p->m_perfectPostalCodeMatch.m_i32Index = 4;
    p->m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Score = 700000;
    KeepState();
    AddSet(c.ids);
    EXPECT_TRUE(p->RematchCandidateSets(false)) << c.ids;
    EXPECT_EQ(p->m_bCandidateSetsRematched, c.rematched ? 1 : 0) << c.ids;
    // The kept states are reset only by a re-match of some id.
    EXPECT_EQ(p->m_matchStates[0].m_i32Score, c.rematched ? 0 : 900000) << c.ids;
    // The localities are matched afresh in any case.
    EXPECT_EQ(p->m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Score, 0) << c.ids;
  }
}

TEST_F(CanadianCandidateSetWalksTest, OwnWalkOnlyForCertifiedRuralPostalCodesAlone) {
  struct Case {
    std::int32_t mode;
    const char* postal;
    std::uint32_t summary;
    bool walks;
  };
  for (const Case& c : {Case{kProcessCertified, "K0A1A0", 0x20 | 0x40, true},
                        Case{kProcessBatch, "K0A1A0", 0x20 | 0x40, false},
                        Case{kProcessCertified, "K1A1A0", 0x20 | 0x40, false},
                        Case{kProcessCertified, "K0A1A0", 0x20 | 0x4, false},
                        Case{kProcessCertified, "K", 0x20, false}}) {
    Use(c.mode);
    p->m_ui32TermSummary = c.summary;
    p->m_inputTermRows[kTermPostalCode].AppendNew().m_usEntryText = Text(c.postal);
    AddSet(0);
    EXPECT_EQ(p->HandleCandidateSet(0), c.walks) << c.mode << " " << c.postal << " " << c.summary;
    EXPECT_EQ(p->PreferSecondList(0), c.walks) << c.mode << " " << c.postal << " " << c.summary;
    // There is no second set.
    EXPECT_FALSE(p->HandleCandidateSet(1));
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
