// The Canadian skip of the result post-processing and the permission of
// the result merging to search on.

#include <string>

#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

class CanadianResultMergeTest : public CanadianProcessorFixture {
 protected:
  // A processor of `mode` with `kept` kept states, the first with outcome
  // flags `flags`, delivery-service result quality `q`, street quality
  // `street` and, when `second` is not 0, a second row whose delivery
  // service has kind 2 and quality `second`.
  bool Allows(std::int32_t mode, std::uint64_t kept, std::int32_t flags, std::int32_t q = 0,
              std::int32_t street = 0, std::int32_t second = 0) {
    parseCandidates.Clear();
    const std::unique_ptr<CanadaProbe> p = Make(mode);
    for (std::uint64_t k = 0; k < kept; ++k) {
      p->m_matchStates.AppendNew().Reset();
      p->m_savedReferences.AppendNew();
      p->m_savedAttributes.AppendNew();
    }
    p->m_stSavedStatesInUse = kept;
    if (kept != 0) {
      MatchState& s = p->m_matchStates[0];
      s.m_i32OutcomeFlags = flags;
      s.m_aResults[2].m_i32Quality = q;
      s.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = street;
      if (second != 0) {
        ElementMatch& m = s.m_rows.AppendNew().m_aMatches[kTermDeliveryService];
        m.m_i32Kind = 2;
        m.m_i32Quality = second;
      }
    }
    return p->AllowFurtherSearch();
  }
};

TEST_F(CanadianResultMergeTest, RuralRouteWithoutDeliveryRecordSkipsThePostProcessing) {
  struct Case {
    const char* service;
    std::uint32_t termSummary;
    std::int32_t resultKind;
    bool skip;
  };
  for (const Case& c : {Case{"RR", 0, 0, true}, Case{"SS", 0x10, 0, true},
                        Case{"RR", 0x20, 0, false}, Case{"RR", 0, 2, false},
                        Case{"GD", 0, 0, false}, Case{nullptr, 0, 0, false}}) {
    parseCandidates.Clear();
    const std::unique_ptr<CanadaProbe> p = Make(kProcessBatch);
    if (c.service != nullptr) {
      p->m_inputTermRows[kTermDeliveryService].AppendNew().m_usEntryText = Text(c.service);
    }
    p->m_ui32TermSummary = c.termSummary;
    p->m_matchState.Reset();
    p->m_matchState.m_aResults[2].m_i32Kind = c.resultKind;
    const std::string what = std::string(c.service ? c.service : "-") + " " +
                             std::to_string(c.termSummary) + " " + std::to_string(c.resultKind);
    EXPECT_EQ(p->HandleResultPostProcessing(), c.skip) << what;
    // A skipped post-processing sets no group limits (5, 10, 20); the slot
    // is asked where the reference search starts.
    p->m_pGroupStore->m_ui64FirstListWeight = 0;
    p->SearchReferenceData();
    p->PostProcessResultLists();
    EXPECT_EQ(p->m_pGroupStore->m_ui64FirstListWeight == 5, !c.skip) << what;
  }
}

TEST_F(CanadianResultMergeTest, OutcomeFlagsOfTheKeptStateDecide) {
  struct Case {
    std::int32_t flags;
    bool allows;
  };
  for (const Case& c : {Case{0x22, true}, Case{0x20, false}, Case{0xA0, true}, Case{0x10, false},
                        Case{0x30, false}, Case{0x2, true}, Case{0, true}}) {
    EXPECT_EQ(Allows(kProcessCertified, 1, c.flags), c.allows) << std::hex << c.flags;
    EXPECT_EQ(Allows(kProcessBatch, 1, c.flags), c.allows) << std::hex << c.flags;
  }
}

TEST_F(CanadianResultMergeTest, OnlyCertifiedOrASingleKeptStateIsLookedAt) {
  EXPECT_TRUE(Allows(kProcessBatch, 2, 0x20));
  EXPECT_FALSE(Allows(kProcessCertified, 2, 0x20));
  // Nothing kept: searching on is allowed.
  EXPECT_TRUE(Allows(kProcessCertified, 0, 0));
  EXPECT_TRUE(Allows(kProcessBatch, 0, 0));
}

TEST_F(CanadianResultMergeTest, DeliveryServiceAndStreetOfTheKeptState) {
  // A weak street outside CERTIFIED mode allows it before the flags.
  EXPECT_TRUE(Allows(kProcessBatch, 1, 0x10, 0, 7));
  EXPECT_FALSE(Allows(kProcessCertified, 1, 0x10, 0, 7));
  // Result quality 7 with a second-row delivery service of a quality other
  // than 4 and at most 9.
  EXPECT_TRUE(Allows(kProcessCertified, 1, 0x20, 7, 0, 7));
  EXPECT_FALSE(Allows(kProcessCertified, 1, 0x20, 7, 0, 4));
  EXPECT_FALSE(Allows(kProcessCertified, 1, 0x20, 7, 0, 13));
  // Result quality 4 with a second-row delivery service of quality 7: bit
  // 0x10 allows it; without, the last test of the flags decides. Another
  // second row leaves bit 0x10 to refuse.
  EXPECT_TRUE(Allows(kProcessCertified, 1, 0x30, 4, 0, 7));
  EXPECT_FALSE(Allows(kProcessCertified, 1, 0x20, 4, 0, 7));
  EXPECT_FALSE(Allows(kProcessCertified, 1, 0x30, 4, 0, 13));
}

}  // namespace
}  // namespace QV::ProcessorTesting
