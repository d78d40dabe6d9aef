// Pair checks and the coverage rules over small lists with records set
// directly.

#include <gtest/gtest.h>

#include <cstdint>

#include "match/compare/CoverageRules.h"
#include "match/compare/PairChecks.h"
#include "support/MatchTestSupport.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// Holds one comparer whose counters and pair records the tests fill by hand, in place of a full
// comparison. The order is the same throughout: Reset with the length of the first list, then the
// counters and records, then one check, which reads them and changes scores or weights passed by
// reference. Counters have to agree with the records, since the checks read both. GoogleTest
// builds a new fixture for each test, so state carries over only inside a test.
class PairChecksTest : public ::testing::Test {
 protected:
  TokenListComparer comparer{nullptr};
};

// Own list: A B 12 CDEF; partner: six positions with 12 at 5 and CDEF at 6.
TEST_F(PairChecksTest, NumberPairConfirmedByItsNeighbour) {
  TestList own({{"AAAA", 8}, {"BBBB", 8}, {"12", 7}, {"CDEF", 8}});
  TestList partner({{"X", 8}, {"Y", 8}, {"Z", 8}, {"V", 8}, {"W", 8}, {"12", 7}, {"CDEG", 8}});
  // The neighbour's score decides: at 650,000 it confirms the number pair and the cap stays, at
  // 590,000 it is too weak and the cap falls to 695,000.
  for (const auto& [score, expectedCap] : {std::pair{650000, 1000000}, std::pair{590000, 695000}}) {
    comparer.Reset(4);
    // The arrays by class use slots, not class numbers: class 7 is in slot 4, class 8 in slot 5
    // and class 1 in slot 0.
    comparer.m_aui32ExactPairsByClass[4] = 1;
    SetPair(comparer, 2, 7, 1000000, 5);
    SetPair(comparer, 3, 6, score, 6);
    // The check lowers the cap in place, so it has to start at the top again in each pass.
    std::int32_t cap = 1000000;
    EXPECT_TRUE(comparer.CheckCompoundPairs(4, 7, own, partner, &cap));
    EXPECT_EQ(cap, expectedCap) << score;
  }
}

TEST_F(PairChecksTest, UnpairedNumberWords) {
  TestList own({{"12", 7}});
  TestList partner({{"14", 7}});
  comparer.Reset(1);
  comparer.m_i32TextScore = 800000;
  comparer.m_aui32UnpairedFirstByClass[4] = 1;
  comparer.m_aui32UnpairedSecondByClass[4] = 1;
  std::int32_t cap = 1000000;
  // Both lists keep a number word without a partner, 12 and 14. That refuses the pair and also
  // clears the text score of 800,000.
  EXPECT_FALSE(comparer.CheckCompoundPairs(1, 1, own, partner, &cap));
  EXPECT_EQ(comparer.m_i32TextScore, 0);
  // No Reset from here on: the steps build on the counters left by the one before. Now the second
  // list alone keeps a number word and a number pair exists, which is allowed but capped at
  // 780,000.
  comparer.m_aui32UnpairedFirstByClass[4] = 0;
  comparer.m_aui32PairsByClass[4] = 1;
  EXPECT_TRUE(comparer.CheckCompoundPairs(1, 1, own, partner, &cap));
  EXPECT_EQ(cap, 780000);
  // Only the first list keeps a number word while number pairs exist.
  comparer.m_aui32UnpairedSecondByClass[4] = 0;
  comparer.m_aui32UnpairedFirstByClass[4] = 1;
  // The rule depends on the side: a number word left over in the first list refuses the
  // comparison, where one left over in the second list only caps it.
  EXPECT_FALSE(comparer.CheckCompoundPairs(1, 1, own, partner, &cap));
}

TEST_F(PairChecksTest, WeakFirstPairPenalty) {
  TestList first({{"MAIN", 8}, {"X", 8}, {"Y", 8}});
  TestList second({{"MAINSTREET", 8}});
  for (const auto& [matchLength, partState, drop] :
       {std::tuple{4, 2, 350000}, std::tuple{8, 0, 0}}) {
    comparer.Reset(3);
    comparer.m_ui32PairCount = 1;
    comparer.m_aui32PairsByClass[5] = 1;
    comparer.m_i32FirstKind5Pos = 0;
    comparer.m_i32FirstDecisivePos = 0;
    SetPair(comparer, 0, 5, 860000, 0);
    comparer.m_aPairs[0].i32Form = 2;
    comparer.m_aPairs[0].i32MatchLength = matchLength;
    comparer.m_aPairs[0].i32PartState = partState;
    std::int32_t sum = 860000;
    comparer.PenalizeWeakFirstPair(first, second, true, sum);
    // The sum is changed in place: a match of 4 letters with part state 2 leaves 510,000, while 8
    // letters with part state 0 leave the full 860,000.
    EXPECT_EQ(sum, 860000 - drop) << matchLength;
  }
}

TEST_F(PairChecksTest, CoverageModeTwoSinglePair) {
  TestList first({{"MAIN", 1}});
  TestList second({{"MAIN", 1}, {"X", 8}});
  comparer.Reset(1);
  comparer.m_i32Mode = 2;
  comparer.m_ui32PairCount = 1;
  comparer.m_ui32ExactPairs = 1;
  comparer.m_aui32PairsByClass[0] = 1;
  comparer.m_aui32ExactPairsByClass[0] = 1;
  comparer.m_i32TextScore = 900000;
  // S is the sum of the pair scores and W the weight that goes with it. AdjustForCoverage changes
  // both by reference, so they are set anew before each call.
  std::int32_t S = 1000000, W = 20000;
  comparer.AdjustForCoverage(first, second, S, W);
  EXPECT_EQ(comparer.m_i32TextScore, 0);
  EXPECT_EQ(W, 23000);
  // The later rules still run: a class-1 pair short of the second list's
  // other words loses 300,000.
  EXPECT_EQ(S, 700000);
}

TEST_F(PairChecksTest, CoverageFloorForEqualCompoundLists) {
  TestList list({{"A", 8}, {"B", 8}, {"C", 8}});
  comparer.Reset(3);
  comparer.m_ui32PairCount = 3;
  comparer.m_ui32ExactPairs = 3;
  comparer.m_aui32PairsByClass[5] = 3;
  comparer.m_aui32ExactPairsByClass[5] = 3;
  comparer.m_ui32ExactCompoundPairs = 3;
  std::int32_t S = 3000000, W = 30000;
  comparer.AdjustForCoverage(list, list, S, W);
  // Sum and weight shrink together, from 3,000,000 over 30,000 to 1,000,000 over 10,000, so their
  // ratio of 100 is kept.
  EXPECT_EQ(S, 1000000);
  EXPECT_EQ(W, 10000);
  EXPECT_EQ(comparer.m_bFloorApplied, 0);
}

TEST_F(PairChecksTest, CoverageFixesASingleCompoundPairBesideAStreetType) {
  TestList first({{"X", 8}, {"ST", 1}});
  TestList second({{"AVE", 1}, {"MAIN", 8}, {"Z", 2}});
  comparer.Reset(2);
  comparer.m_ui32PairCount = 1;
  comparer.m_aui32PairsByClass[5] = 1;
  comparer.m_aui32UnpairedFirstByClass[0] = 0;
  comparer.m_aui32UnpairedFirstByClass[5] = 1;  // N1 = 1 unpaired compound + 1
  // Pairs ST, class 1, with MAIN, class 8. The record and the decisive position below must name
  // the same place in the first list.
  SetPair(comparer, 1, 6, 800000, 1);
  comparer.m_i32FirstDecisivePos = 1;
  // The decisive pair's first-list form is a street-type word.
  std::int32_t S = 800000, W = 30000;
  comparer.AdjustForCoverage(first, second, S, W);
  // The weight falls back to that of one pair, 10,000, and the sum loses 100,000.
  EXPECT_EQ(W, 10000);
  EXPECT_EQ(S, 700000);
}

TEST_F(PairChecksTest, CoverageRuleSeventeen) {
  TestList first({{"MAIN", 8}, {"X", 8}});
  TestList second({{"MAIN", 8}, {"ST", 1}});
  // Resets the comparer and fills it again, so the runs differ in the swap flag alone, apart from
  // what the last one changes afterwards.
  auto Prepare = [&](bool swapped) {
    comparer.Reset(2);
    comparer.m_i32Mode = 1;
    comparer.m_bSwapped = swapped ? 1 : 0;
    comparer.m_ui32PairCount = 1;
    comparer.m_ui32ExactPairs = 0;
    comparer.m_aui32PairsByClass[5] = 1;
    comparer.m_ui32NearCompoundPairs = 0;
    comparer.m_ui32FarCompoundPairs = 1;
    comparer.m_ui32UnpairedSecond = 1;
    comparer.m_aui32UnpairedSecondByClass[0] = 1;
  };
  Prepare(false);
  std::int32_t S = 900000, W = 20000;
  comparer.AdjustForCoverage(first, second, S, W);
  EXPECT_EQ(S, 900000);
  // One unpaired street-type word in the second list takes 7,500 from the weight. With the lists
  // swapped, the same counters take nothing.
  EXPECT_EQ(W, 20000 - 7500);
  Prepare(true);
  S = 900000;
  W = 20000;
  comparer.AdjustForCoverage(first, second, S, W);
  EXPECT_EQ(W, 20000);
  // A weight that the rule would take to 0 or below is a failed comparison.
  Prepare(false);
  comparer.m_aui32PairsByClass[5] = 0;
  comparer.m_aui32PairsByClass[4] = 1;  // P = A(7): the floor branch divides
  // At the 7,500 seen above for one word, three words would take 22,500, more than the whole
  // weight of 20,000.
  comparer.m_ui32UnpairedSecond = 3;
  comparer.m_aui32UnpairedSecondByClass[0] = 3;
  S = 900000;
  W = 20000;
  try {
    comparer.AdjustForCoverage(first, second, S, W);
    FAIL();
  } catch (const QV_MatchingException& e) {
    EXPECT_EQ(e.GetStatus(), 3);
  }
}

}  // namespace
