// The Canadian run state beside the postal-code sweep: the address-kind
// flags of a result, the result level and correctable mark at the start of
// result building, the state flags before the no-match result and the
// unverified answer.

#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::OpenProcessorCAN;

class RunStateProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessorCAN::m_bCandidateSetsRematched;
  using CountryProcessorCAN::m_bKeptStateAdjusted;
  using CountryProcessorCAN::m_ui32StatusCodeMask;
  using CountryProcessorCAN::ResultLevel;
};

class CanadianRunStateTest : public CanadianRuleFixture {};

TEST_F(CanadianRunStateTest, AddressKindFromTheMatchesAndTheFirstResult) {
  struct Case {
    std::int32_t street;
    std::int32_t delivery;
    bool streetEntry;
    bool deliveryEntry;
    std::uint32_t flags;
  };
  const Case cases[] = {
      {13, 3, true, false, 2},   // a street address
      {0, 13, false, false, 1},  // a delivery-service address
      {0, 0, false, false, 2},   // no evidence either way
      {3, 0, true, true, 3},     // both entries in the result
      {13, 7, false, false, 3},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor<RunStateProbe>();
    CandidateRecord& result = p->m_results.AppendNew();
    if (k.streetEntry) Street(result, "MAIN");
    if (k.deliveryEntry) result.AddDeliveryServiceEntry(0x1);
    MatchState state(&allocator);
    state.Reset();
    state.MatchAt(0, kTermStreet)->m_i32Quality = k.street;
    state.MatchAt(0, kTermDeliveryService)->m_i32Quality = k.delivery;
    std::uint32_t flags = 0x8;  // the base's flags are replaced
    p->AdjustSummaryFlags(flags, state);
    EXPECT_EQ(flags, k.flags) << k.street << " " << k.delivery;
  }
}

TEST_F(CanadianRunStateTest, SweepTurnsTheNoMatchLevelIntoZero) {
  for (bool sweep : {true, false}) {
    auto p = MakeProcessor<RunStateProbe>();
    CandidateRecord& c = p->AddSearchCandidate();
    c.m_ui32ElementPositionMarks = 0x00200000u | 0x40u;
    p->m_bCandidateSetsRematched = sweep ? 1 : 0;
    p->SetResultLevel(4);
    MatchState state(&allocator);
    p->OnMatchStateReset(state);
    EXPECT_EQ(p->ResultLevel(), sweep ? 0 : 4);
    EXPECT_EQ(c.m_ui32ElementPositionMarks, sweep ? 0x40u : 0x00200040u);
    // The state flags survive the no-match result only after the sweep.
    p->m_ui32StatusCodeMask = 0x12;
    p->BeforeFallbackResult();
    EXPECT_EQ(p->m_ui32StatusCodeMask, sweep ? 0x12u : 0u);
    EXPECT_EQ(p->ForceStatusCodes(), sweep);
  }
  auto p = MakeProcessor<RunStateProbe>();
  p->m_bKeptStateAdjusted = 1;
  EXPECT_TRUE(p->ForceStatusCodes());
}

}  // namespace
}  // namespace QV
