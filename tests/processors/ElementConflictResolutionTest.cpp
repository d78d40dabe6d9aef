// Element-match conflict resolution: the drop primitive, the weak-match
// penalty, the first-letter and weak-locality tests and the step's own
// rules that end in the ranking.

#include <gtest/gtest.h>

#include "CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class ConflictProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_stSavedStatesInUse;
  ElementMatch& Match(std::uint64_t row, std::int64_t kind) {
    while (m_matchState.m_rows.Count() <= row) m_matchState.m_rows.AppendNew();
    return m_matchState.m_rows[row].m_aMatches[kind];
  }
};

class ElementConflictResolutionTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<ConflictProbe> Make(std::int32_t country, std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    auto p = std::make_unique<ConflictProbe>(Arguments(country, mode));
    p->m_matchState.Reset();
    return p;
  }
};

TEST_F(ElementConflictResolutionTest, FiveWeakMatchesCost100000) {
  auto p = Make(Country::kDEU);
  p->m_matchState.m_i32Score = 900000;
  p->m_matchState.m_emPostalCode.m_i32Quality = 6;
  for (std::int64_t k : {kTermStreet, kTermLocality, kTermProvince, kTermBuilding}) p->Match(0, k).m_i32Quality = 6;
  p->ApplyWeakMatchPenalties();
  EXPECT_EQ(p->m_matchState.m_i32Score, 800000);
  // The second row counts too; the total never falls below 0.
  p->Match(1, kTermStreet).m_i32Quality = 6;
  p->m_matchState.m_i32Score = 100000;
  p->ApplyWeakMatchPenalties();
  EXPECT_EQ(p->m_matchState.m_i32Score, 0);
}

TEST_F(ElementConflictResolutionTest, DubaiDropsWeakDeeperLocalities) {
  struct Case {
    std::int32_t streetScore;
    std::int32_t localityScore;
    bool dropped;
  };
  for (const Case& c : {Case{900000, 799999, true}, Case{900000, 800000, false}, Case{880000, 799999, false}}) {
    auto p = Make(Country::kARE);
    p->Match(0, kTermStreet).m_i32Score = c.streetScore;
    p->Match(0, kTermStreet).m_usText = Text("STREET 12");
    p->Match(0, kTermLocality).m_usText = Text("DUBAI");
    for (std::uint64_t row = 1; row <= 2; ++row) {
      p->Match(row, kTermLocality).m_i32Kind = 4;
      p->Match(row, kTermLocality).m_i32Quality = 7;
      p->Match(row, kTermLocality).m_i32Score = c.localityScore;
    }
    p->DropConflictingElementMatches();
    for (std::uint64_t row = 1; row <= 2; ++row) {
      EXPECT_EQ(p->Match(row, kTermLocality).m_i32Score == 0, c.dropped) << c.streetScore << " " << c.localityScore;
    }
  }
}

TEST_F(ElementConflictResolutionTest, PostalScoresNearTheTopAreEvened) {
  for (std::int32_t score : {850000, 850001, 899999, 900000}) {
    auto p = Make(Country::kDEU);
    p->m_matchState.m_emPostalCode.m_i32Quality = 7;
    p->m_matchState.m_emPostalCode.m_i32Score = score;
    p->DropConflictingElementMatches();
    const bool evened = score > 850000 && score < 900000;
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Score, evened ? 875000 : score) << score;
  }
}

TEST_F(ElementConflictResolutionTest, RematchAndFastCompletionStopEarly) {
  auto p = Make(Country::kDEU);
  p->m_bInRematch = 1;
  p->m_matchState.m_emPostalCode.m_i32Quality = 7;
  p->m_matchState.m_emPostalCode.m_i32Score = 860000;
  p->DropConflictingElementMatches();
  EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Score, 860000);
  EXPECT_EQ(p->m_stSavedStatesInUse, 0u);
  auto fast = Make(Country::kDEU, kProcessFastCompletion);
  fast->m_matchState.m_emPostalCode.m_i32Quality = 7;
  fast->m_matchState.m_emPostalCode.m_i32Score = 860000;
  fast->DropConflictingElementMatches();
  EXPECT_EQ(fast->m_matchState.m_emPostalCode.m_i32Score, 860000);
  // Outside FASTCOMPLETION the candidate is ranked.
  p->m_bInRematch = 0;
  p->DropConflictingElementMatches();
  EXPECT_EQ(p->m_stSavedStatesInUse, 1u);
}

TEST_F(ElementConflictResolutionTest, DropWithResetKeepsPresentInput) {
  auto p = Make(Country::kDEU);
  ElementMatch& building = p->Match(0, kTermBuilding);
  building.m_i32Kind = 4;
  building.m_i32Quality = 7;
  building.m_i32Score = 800000;
  p->DropElementMatch(p->m_matchState, kTermBuilding, 0, false);
  EXPECT_EQ(building.m_i32Score, 800000);
  EXPECT_EQ(building.m_bUnmatched, 1);
  p->DropElementMatch(p->m_matchState, kTermBuilding, 0, true);
  EXPECT_EQ(building.m_i32Kind, 0);
  EXPECT_EQ(building.m_i32Score, 0);
  // Past the rows the checked form changes nothing.
  p->DropElementMatchChecked(p->m_matchState, kTermBuilding, 5, true);
  EXPECT_EQ(p->m_matchState.m_rows.Count(), 1u);
}

TEST_F(ElementConflictResolutionTest, WeakLocalityOrStreet) {
  struct Case {
    std::int32_t country;
    std::int32_t street;
    std::int32_t number;
    bool weak;
  };
  const Case cases[] = {
      {Country::kDEU, 950000, 0, false}, {Country::kDEU, 949999, 0, true},  // one row: below high
      {Country::kDEU, 930000, 13, false}, {Country::kDEU, 929999, 13, true},
      {Country::kFRA, 920000, 0, false},  {Country::kFRA, 899999, 0, true},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    p->m_matchState.m_emPostalCode.m_i32Score = 900000;
    p->Match(0, kTermStreet).m_i32Score = c.street;
    p->m_matchState.m_aResults[0].m_i32Quality = c.number;
    EXPECT_EQ(p->IsWeakLocalityOrStreet(), c.weak) << c.country << " " << c.street;
  }
}

}  // namespace
}  // namespace QV
