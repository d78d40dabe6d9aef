// The dominance sets of the ranking list, recomputed from scratch.

#include <gtest/gtest.h>

#include <memory>

#include "processors/ranking/CandidateComparison.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;

// Ranks candidates by hand and checks what MarkDominatedCandidates leaves behind. States,
// references and attributes are parallel lists sharing one slot number, and the in-use count says
// how many slots take part. Rank fills a slot, the recomputation rewrites the bit sets kept in the
// saved references, and Dominates reads them back. Slots have to be ranked in ascending order,
// because each call sets the in-use count anew.
class DominanceProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_bDominanceValid;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;

  // Ranking slot i with total `score` (a slot of total 0 is not live).
  void Rank(std::uint64_t i, std::int32_t score) {
    while (m_matchStates.Count() <= i) m_matchStates.AppendNew();
    while (m_savedReferences.Count() <= i) m_savedReferences.AppendNew();
    while (m_savedAttributes.Count() <= i) m_savedAttributes.AppendNew();
    // Only the match state is reset, and before the score is written, or the score would be lost.
    // The slot's reference keeps its bits.
    m_matchStates[i].Reset();
    m_matchStates[i].m_i32Score = score;
    // Overwrites the count instead of taking a maximum: ranking slot 0 after slot 2 would leave 1
    // slot in use, not 3.
    m_stSavedStatesInUse = i + 1;
  }
  // The relation has a direction: bit j in slot i's set is separate from bit i in slot j's.
  bool Dominates(std::uint64_t i, std::uint64_t j) {
    return TestBit(m_savedReferences[i].m_bsCompared, j);
  }
};

class CandidateDominanceTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<DominanceProbe> Make() {
    AddParseCandidates(1);
    return std::make_unique<DominanceProbe>(Arguments(Country::kDEU, kProcessBatch));
  }
};

TEST_F(CandidateDominanceTest, EmptyListIsValidWithoutBits) {
  auto p = Make();
  // With no slots in use the result still counts as computed, so the valid flag must become 1.
  p->m_stSavedStatesInUse = 0;
  EXPECT_FALSE(p->MarkDominatedCandidates());
  EXPECT_EQ(p->m_bDominanceValid, 1);
}

TEST_F(CandidateDominanceTest, StaleBitsAreClearedAndDeadRowsLeftOut) {
  auto p = Make();
  p->Rank(0, 900000);
  p->Rank(1, 0);
  p->Rank(2, 880000);
  // Planted after Rank: one bit between the two live slots, and one in the set of slot 1, whose
  // total is 0. Both must be gone afterwards.
  SetBit(p->m_savedReferences[0].m_bsCompared, 2);
  SetBit(p->m_savedReferences[1].m_bsCompared, 0);
  EXPECT_FALSE(p->MarkDominatedCandidates());
  for (std::uint64_t i = 0; i < 3; ++i) {
    for (std::uint64_t j = 0; j < 3; ++j) EXPECT_FALSE(p->Dominates(i, j)) << i << "," << j;
  }
  EXPECT_EQ(p->m_bDominanceValid, 1);
}

TEST_F(CandidateDominanceTest, DamagedSpanIsReported) {
  auto p = Make();
  p->Rank(0, 900000);
  p->Rank(1, 900000);
  // Two entries whose house-number spans reach past their texts.
  for (std::uint64_t i = 0; i < 2; ++i) {
    CandidateReference& r = p->m_savedReferences[i];
    r.m_ausTexts[kReferenceValuesCodes] = ProcessorTesting::Text("x");
    r.m_ausTexts[kReferenceElementValues] = ProcessorTesting::Text("12");
    p->m_matchStates[i].m_aResults[0].m_i64Value = 1;
    p->m_matchStates[i].m_aResults[0].m_i64Count = 5;
    p->m_matchStates[i].m_aResults[0].m_bRuleFlag = 0;  // spans are read with the section flag clear
  }
  // The second span now starts elsewhere, so the two differ, but both still overrun the two
  // characters of "12": 1 + 5 = 6 and 0 + 5 = 5.
  p->m_matchStates[1].m_aResults[0].m_i64Value = 0;
  // The return value is left unchecked here; the damage shows in the processor's status.
  p->MarkDominatedCandidates();
  EXPECT_EQ(p->GetStatus(), 206);
}

}  // namespace
}  // namespace QV
