// The outcome of a cleaned candidate state and the strong-match tests.

#include <gtest/gtest.h>

#include <memory>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// Two sources of state are in play. ClassifyCandidateOutcome judges the current state together
// with the term summary, while AreResultStatesAcceptable walks the ranked states and their saved
// references. HasStrongElementMatch is handed the state to look at.
class OutcomeProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::AreResultStatesAcceptable;
  using CountryProcessor::ClassifyCandidateOutcome;
  using CountryProcessor::HasStrongElementMatch;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_ui32TermSummary;

  // Returns a reference into the first row of the current state, so a test writes its matches
  // straight into what the processor reads.
  ElementMatch& Current(std::int64_t kind) { return m_matchState.m_rows[0].m_aMatches[kind]; }
};

class OutcomeDecisionTest : public CountryProcessorFixture {
 protected:
  // The current state and the term summary are cleared after construction, so a case has to set
  // only what it is about.
  std::unique_ptr<OutcomeProbe> Make(std::int32_t country, std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    auto p = std::make_unique<OutcomeProbe>(Arguments(country, mode));
    p->m_matchState.Reset();
    p->m_ui32TermSummary = 0;
    return p;
  }
};

// An outcome of 4 stands for a complete postal-only state and 0 for one that is not. The term
// summary, outcome flags and processing mode count as much as the matches do.
TEST_F(OutcomeDecisionTest, PostalStatesAloneAreComplete) {
  struct Case {
    std::int32_t country;
    std::int32_t mode;
    std::uint32_t summary;
    std::int32_t flags;
    std::int32_t postalQuality;
    std::int32_t organizationQuality;
    std::int32_t buildingQuality;
    std::int32_t expected;
  };
  // The first two rows reach 4 with flag 0x10 or 0x1 and postal quality up to 9. Each later row
  // changes one condition of the first and falls to 0: quality 10, the extra flag 0x4 in 0x14, a
  // summary of 0x4, the other mode, an organization or a building.
  const Case cases[] = {
      {Country::kDEU, kProcessBatch, 0, 0x10, 7, 0, 0, 4},
      {Country::kDEU, kProcessBatch, 0, 0x1, 9, 0, 0, 4},
      {Country::kDEU, kProcessBatch, 0, 0x10, 10, 0, 0, 0},
      {Country::kDEU, kProcessBatch, 0, 0x14, 7, 0, 0, 0},
      {Country::kDEU, kProcessBatch, 0x4, 0x10, 7, 0, 0, 0},
      {Country::kDEU, kProcessFastCompletion, 0, 0x10, 7, 0, 0, 0},
      {Country::kDEU, kProcessBatch, 0, 0x10, 7, 7, 0, 0},   // an organisation of code 7
      {Country::kDEU, kProcessBatch, 0, 0x10, 7, 0, 10, 0},  // a final building code
  };
  for (const Case& c : cases) {
    auto p = Make(c.country, c.mode);
    p->m_ui32TermSummary = c.summary;
    p->m_matchState.m_i32OutcomeFlags = c.flags;
    p->m_matchState.m_emPostalCode.m_i32Quality = c.postalQuality;
    p->Current(kTermOrganization).m_i32Quality = c.organizationQuality;
    p->Current(kTermBuilding).m_i32Quality = c.buildingQuality;
    EXPECT_EQ(p->ClassifyCandidateOutcome(), c.expected)
        << c.mode << " " << c.summary << " " << c.flags << " " << c.postalQuality;
  }
}

TEST_F(OutcomeDecisionTest, MonacoStreetWithExactPostalCode) {
  auto p = Make(Country::kMCO);
  p->m_matchState.m_i32OutcomeFlags = 0x10;
  p->m_matchState.m_emPostalCode.m_i32Quality = 7;
  p->m_matchState.m_emPostalCode.m_i32Score = 1000000;
  EXPECT_EQ(p->ClassifyCandidateOutcome(), 4);
  // The postal code stays as it was, at quality 7 and score 1000000. A street of kind 4, even with
  // no quality or score set, takes the outcome from 4 to 0.
  p->Current(kTermStreet).m_i32Kind = 4;
  EXPECT_EQ(p->ClassifyCandidateOutcome(), 0);
}

// The limit of 800000 is exclusive. The strict form also looks at the first element result, unless
// the street score is high enough by itself.
TEST_F(OutcomeDecisionTest, StrongElementMatches) {
  struct Case {
    std::int32_t score;
    std::int32_t quality;
    std::int32_t resultKind;
    std::int32_t resultQuality;
    bool strict;
    bool strong;
  };
  // At 850000 under strict, a result of kind 4 has to have quality 13, and 7 is not enough. At
  // 880001 the same open result no longer matters, and with no result at all 850000 is enough.
  const Case cases[] = {
      {800000, 7, 0, 0, false, false},  // not above the limit
      {800001, 7, 0, 0, false, true},
      {900000, 8, 0, 0, false, false},  // reference only
      {850000, 7, 4, 7, true, false},   // its number is still open
      {850000, 7, 4, 13, true, true},
      {850000, 7, 0, 0, true, true},
      {880001, 7, 4, 7, true, true},
  };
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU);
    p->Current(kTermStreet).m_i32Score = c.score;
    p->Current(kTermStreet).m_i32Quality = c.quality;
    p->m_matchState.m_aResults[0].m_i32Kind = c.resultKind;
    p->m_matchState.m_aResults[0].m_i32Quality = c.resultQuality;
    EXPECT_EQ(p->HasStrongElementMatch(p->m_matchState, c.strict), c.strong)
        << c.score << " " << c.quality << " " << c.resultQuality << " " << c.strict;
  }
}

// The conditions are built up one by one: a state in use, a strong street in it and a reference
// text. The answer turns to false only once all of them hold.
TEST_F(OutcomeDecisionTest, RankedStatesWithStrongMatchesLeaveNoRoom) {
  auto p = Make(Country::kDEU);
  EXPECT_TRUE(p->AreResultStatesAcceptable(false));  // no ranked state
  while (p->m_matchStates.Count() < 1) p->m_matchStates.AppendNew();
  // This is a reference into the list, so the later change of score reaches the ranked state
  // itself. The list is not grown again after this point.
  MatchState& ranked = p->m_matchStates[0];
  ranked.Reset();
  ranked.m_i32Score = 900000;
  // A street of 950000 with quality 7 is well above the limit of the strong-match test.
  ranked.m_rows[0].m_aMatches[kTermStreet].m_i32Score = 950000;
  ranked.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = 7;
  while (p->m_savedReferences.Count() < 1) p->m_savedReferences.AppendNew();
  p->m_stSavedStatesInUse = 1;
  EXPECT_TRUE(p->AreResultStatesAcceptable(false)) << "no reference text";
  p->m_savedReferences[0].m_ausTexts[kReferenceValuesCodes] = Text("CHAUSSEESTRASSE");
  EXPECT_FALSE(p->AreResultStatesAcceptable(false));
  // The strong street and the reference text remain. Score 0 alone takes the state out of
  // consideration.
  ranked.m_i32Score = 0;
  EXPECT_TRUE(p->AreResultStatesAcceptable(false)) << "not live";
}

}  // namespace
}  // namespace QV
