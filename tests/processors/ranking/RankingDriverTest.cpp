// The ranking of the current candidate: the first candidate, the score
// window around the best total, duplicates and the full list.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/ranking/RankingProcessorProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;

class RankingProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_currentReference;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_bResultsCut;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::StoreCurrentCandidate;

  // Offers a candidate of total `score` (postal code matched, so the plain
  // window applies); true when it was not rejected. Each offer matches a
  // street entry of its own, so that the duplicate test tells them apart;
  // `street` names one to offer the same entry again, and `override` marks
  // the reference as one that is compared whatever the totals.
  bool Offer(std::int32_t score, std::int32_t street = 0, bool override = false,
             std::int32_t postalQuality = 0) {
    m_matchState.Reset();
    m_matchState.m_emPostalCode.m_i32Kind = 6;
    m_matchState.m_emPostalCode.m_i32Quality = postalQuality;
    m_matchState.m_i32Score = score;
    const std::int32_t entry = street != 0 ? street : 1000 + m_offers++;
    ElementMatch& match = *m_matchState.MatchAt(0, kTermStreet);
    match.m_i32Index = entry;
    match.m_usText = Testing::Wide("STREET " + std::to_string(entry));
    m_currentReference.m_i32LookupId = entry;
    m_currentReference.m_i32RecordIndex = entry;
    m_currentReference.m_abFlags[0] = override ? 1 : 0;
    m_bCandidateRejected = 0;
    RankCurrentCandidate();
    return m_bCandidateRejected == 0;
  }
  // Fills the `n` slots directly with candidates of total `score`, one
  // street entry each (1000, 1001, ...), as a list the offers filled.
  void FillSlots(std::uint64_t n, std::int32_t score) {
    for (std::uint64_t k = 0; k < n; ++k) {
      m_matchState.Reset();
      m_matchState.m_emPostalCode.m_i32Kind = 6;
      m_matchState.m_i32Score = score;
      const std::int32_t entry = 1000 + m_offers++;
      ElementMatch& match = *m_matchState.MatchAt(0, kTermStreet);
      match.m_i32Index = entry;
      match.m_usText = Testing::Wide("STREET " + std::to_string(entry));
      m_currentReference.m_i32LookupId = entry;
      m_currentReference.m_i32RecordIndex = entry;
      StoreCurrentCandidate(k);
    }
    m_stSavedStatesInUse = n;
    m_i32BestScore = m_i32LowestScore = score;
  }
  std::int32_t m_offers = 0;
  std::uint64_t Ranked() const {
    std::uint64_t n = 0;
    for (std::uint64_t i = 0; i < m_stSavedStatesInUse; ++i) n += m_matchStates[i].m_i32Score > 0;
    return n;
  }
};

// A country that rejects through the score-window slot, the way the
// French processor does when the street stays unmatched. The window slot is
// asked when no late tie test ran, so this country skips that test.
class WindowVetoProbe : public RankingProbe {
 public:
  using RankingProbe::RankingProbe;
  bool RankF(std::uint64_t /*ranked*/) override { return true; }
  bool RankD(std::int32_t& window, bool dropped) override {
    ++asked;
    const bool base = CountryProcessor::RankD(window, dropped);
    return veto || base;
  }
  bool veto = false;
  int asked = 0;
};

class RankingDriverTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<RankingProbe> Make(std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    return std::make_unique<RankingProbe>(Arguments(Country::kDEU, mode));
  }
};

TEST_F(RankingDriverTest, FirstCandidateIsTakenWhateverItsTotal) {
  auto p = Make();
  EXPECT_TRUE(p->Offer(120000));
  EXPECT_EQ(p->m_stSavedStatesInUse, 1u);
  EXPECT_EQ(p->m_i32BestScore, 120000);
  EXPECT_EQ(p->m_i32LowestScore, 120000);
}

// The answer of the score-window slot is used: true rejects a candidate
// that the window itself would keep.
TEST_F(RankingDriverTest, CountryWindowAnswerRejectsTheCandidate) {
  for (const bool veto : {false, true}) {
    AddParseCandidates(1);
    WindowVetoProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.Offer(900000);
    p.veto = veto;
    EXPECT_EQ(p.Offer(899000), !veto) << veto;
    EXPECT_GT(p.asked, 0);
    EXPECT_EQ(p.Ranked(), veto ? 1u : 2u) << veto;
  }
}

TEST_F(RankingDriverTest, WindowAroundTheBestTotal) {
  // STANDARD: window 2,000 above the accept score of 720,000.
  const std::int32_t b = 900000, w = 2000;
  {
    auto p = Make();
    p->Offer(b);
    EXPECT_FALSE(p->Offer(b - w - 1));
    EXPECT_EQ(p->Ranked(), 1u);
    EXPECT_TRUE(p->Offer(b - w));
    EXPECT_EQ(p->Ranked(), 2u);
    EXPECT_EQ(p->m_i32LowestScore, b - w);
    // Above the window the new candidate replaces the whole list.
    EXPECT_TRUE(p->Offer(b + w + 1));
    EXPECT_EQ(p->Ranked(), 1u);
    EXPECT_EQ(p->m_i32BestScore, b + w + 1);
    EXPECT_EQ(p->m_matchStates[0].m_i32Score, b + w + 1);
  }
  {
    // Within the window a higher total stays beside the others and becomes
    // the best; those that fall out of the window give their slot up.
    auto p = Make();
    p->Offer(b);
    p->Offer(b - w);
    EXPECT_TRUE(p->Offer(b + w));
    EXPECT_EQ(p->m_i32BestScore, b + w);
    EXPECT_EQ(p->Ranked(), 2u);
  }
  {
    // Low totals use the wider window of 20,000.
    auto p = Make();
    p->Offer(700000);
    EXPECT_TRUE(p->Offer(680000));
    EXPECT_FALSE(p->Offer(679999));
  }
}

TEST_F(RankingDriverTest, DuplicateRaisesTheRankedTotal) {
  auto p = Make();
  p->Offer(900000, 7, true);
  EXPECT_TRUE(p->Offer(901000, 7, true));
  EXPECT_EQ(p->Ranked(), 1u);
  EXPECT_EQ(p->m_matchStates[0].m_i32Score, 901000);
  EXPECT_EQ(p->m_i32BestScore, 901000);
}

TEST_F(RankingDriverTest, FullListRejectsInBatch) {
  auto p = Make();
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(p->Offer(900000));
  EXPECT_EQ(p->m_stSavedStatesInUse, 100u);
  EXPECT_EQ(p->m_bResultsCut, 0);
  EXPECT_FALSE(p->Offer(900000));
  EXPECT_EQ(p->m_bResultsCut, 1);
  EXPECT_EQ(p->m_stSavedStatesInUse, 100u);
}

// A pair rule decides each pair: the current candidate wins against slot 0
// and loses against slot 1.
class RankingPairOutcomeTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<ProcessorTesting::RankingProcessorProbe> Make() {
    AddParseCandidates(3);
    auto p = std::make_unique<ProcessorTesting::RankingProcessorProbe>(
        Arguments(Country::kDEU, kProcessBatch));
    p->pairRule = [](std::uint64_t ranked) { return ranked == 0 ? 1 : ranked == 1 ? 2 : 0; };
    return p;
  }
};

TEST_F(RankingPairOutcomeTest, LosingToALaterSlotLeavesTheListUnchanged) {
  auto p = Make();
  auto rule = p->pairRule;
  // Set up two slots side by side: an undecided pair at equal totals ties.
  p->pairRule = [](std::uint64_t) { return 3; };
  ASSERT_TRUE(p->Offer(900000, 0));
  ASSERT_TRUE(p->Offer(900000, 1));
  p->pairRule = rule;
  // At an equal total the loser is kept as an alternative (not rejected),
  // at a lower one rejected; slot 0, beaten first, stays either way.
  EXPECT_TRUE(p->Offer(900000, 2));
  EXPECT_FALSE(p->Offer(899500, 2));
  EXPECT_EQ(p->m_stSavedStatesInUse, 2u);
  EXPECT_EQ(p->SlotTotal(0), 900000);
  EXPECT_EQ(p->SlotTotal(1), 900000);
  EXPECT_EQ(p->m_matchStates[0].m_stCurrentCandidate, 0u);
}

TEST_F(RankingPairOutcomeTest, ABeatenSlotIsDroppedAndTheWinnerTakesTheList) {
  auto p = Make();
  auto rule = p->pairRule;
  p->pairRule = nullptr;
  ASSERT_TRUE(p->Offer(900000, 0));
  p->pairRule = rule;
  EXPECT_TRUE(p->Offer(899000, 2));
  EXPECT_EQ(p->m_stSavedStatesInUse, 1u);
  EXPECT_EQ(p->SlotTotal(0), 899000);
  EXPECT_EQ(p->m_matchStates[0].m_stCurrentCandidate, 2u);
  EXPECT_EQ(p->m_i32BestScore, 899000);
  EXPECT_EQ(p->m_i32LowestScore, 899000);
}

// A delivery service without a street (term summary 0x10 without 0x4):
// in FASTCOMPLETION a current candidate with an exact postal code is
// raised to 100,000 below a best ranked one whose postal code is
// unconfirmed; the other modes leave the totals alone.
TEST_F(RankingDriverTest, PostBoxTotalsAreBroughtTogetherOnlyInFastCompletion) {
  for (std::int32_t mode : {kProcessBatch, kProcessFastCompletion}) {
    auto p = Make(mode);
    p->m_ui32TermSummary = 0x10;
    ASSERT_TRUE(p->Offer(900000, 0, false, 7));
    p->Offer(700000, 0, false, 13);
    EXPECT_EQ(p->m_matchState.m_i32Score, mode == kProcessFastCompletion ? 800000 : 700000)
        << mode;
  }
}

// A full FASTCOMPLETION list: a slot dropped earlier (total 0) keeps its
// records but is empty, so a current candidate of the same entry (compared
// whatever the totals) is not absorbed by it; it takes the emptied slot.
TEST_F(RankingDriverTest, AnEmptiedSlotOfAFullListAbsorbsNothing) {
  auto p = Make(kProcessFastCompletion);
  p->FillSlots(100, 900000);
  p->m_matchStates[5].m_i32Score = 0;
  EXPECT_TRUE(p->Offer(900000, 1005, true));
  EXPECT_EQ(p->m_bResultsCut, 1);
  EXPECT_EQ(p->m_matchStates[5].m_i32Score, 900000);
  EXPECT_EQ(p->m_stSavedStatesInUse, 100u);
}

}  // namespace
}  // namespace QV
