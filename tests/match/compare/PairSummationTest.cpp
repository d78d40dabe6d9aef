// Pair score summation, unpaired counts and compound parts over small lists.

#include <gtest/gtest.h>

#include <cstdint>

#include "match/compare/PairSummation.h"
#include "match/compare/UnpairedParts.h"
#include "support/MatchTestSupport.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// The tests write pair records into one comparer and run the summation steps on them.
// SumPairScores returns the sum, but it also changes the records and counts confirmed, weak and
// exact pairs; CountUnpairedByClass and CountJoinedParts then work from records in that state.
// Reset comes first, with the length of the first list, and the pair count has to be set by hand
// because SetPair is given only the record.
class PairSummationTest : public ::testing::Test {
 protected:
  TokenListComparer comparer{nullptr};
};

TEST_F(PairSummationTest, EmptyListSumsNothing) {
  TestList empty({});
  TestList other({{"MAIN", 8}});
  comparer.Reset(0);
  // Set beforehand to show that the flag is cleared even when the list is empty and there is
  // nothing to sum.
  comparer.m_bUnflaggedPair = 1;
  EXPECT_EQ(comparer.SumPairScores(empty, other, 0, false, false), 0);
  EXPECT_EQ(comparer.m_bUnflaggedPair, 0);
}

TEST_F(PairSummationTest, ExactPairAndSetAsideRecord) {
  TestList own({{"MAIN", 8}, {"STR", 1}});
  TestList partner({{"MAIN", 8}, {"X", 8}});
  comparer.Reset(2);
  // One pair is announced although two records are filled: the record of kind 4 is set aside and
  // is not part of the count.
  comparer.m_ui32PairCount = 1;
  SetPair(comparer, 0, 5, 1000000, 0);
  SetPair(comparer, 1, 4, 700000, 1);
  EXPECT_EQ(comparer.SumPairScores(own, partner, 0, false, false), 1000000);
  EXPECT_EQ(comparer.m_ui32ConfirmedPairs, 1u);
  EXPECT_EQ(comparer.m_ui32ExactPairs, 1u);
  // The summation wipes the set-aside record, so its 700,000 cannot be picked up by a later step.
  EXPECT_EQ(comparer.m_aPairs[1].i32Kind, 0);
  EXPECT_EQ(comparer.m_aPairs[1].i32Score, 0);
  // The set-aside position has class 1, which does not override the class.
  EXPECT_EQ(comparer.m_aui32ExactPairsByClass[5], 1u);
}

TEST_F(PairSummationTest, WeakPairLiftedByExactNeighbour) {
  TestList own({{"HAUPTSTR", 8}, {"12", 7}});
  TestList partner({{"HAUPTSTRASSE", 8}, {"12", 7}});
  comparer.Reset(2);
  comparer.m_ui32PairCount = 2;
  SetPair(comparer, 0, 2, 880000, 0);
  SetPair(comparer, 1, 7, 1000000, 1);
  // The exact pair 12 beside it lifts the weak pair by 50,000, from 880,000 to 930,000.
  EXPECT_EQ(comparer.SumPairScores(own, partner, 0, false, false), 930000 + 1000000);
  // The lifted score is also written back to the record, so later steps see 930,000 and not the
  // value that was set.
  EXPECT_EQ(comparer.m_aPairs[0].i32Score, 930000);
  EXPECT_EQ(comparer.m_ui32WeakPairs, 1u);
  EXPECT_EQ(comparer.m_ui32ConfirmedPairs, 1u);
}

TEST_F(PairSummationTest, PartialPairNeedsEvidence) {
  TestList own({{"BAHN", 8}, {"WEG", 8}});
  TestList partner({{"BAHNHOF", 8}, {"GASSE", 8}});
  comparer.Reset(2);
  comparer.m_ui32PairCount = 2;
  SetPair(comparer, 0, 1, 700000, 0);
  SetPair(comparer, 1, 5, 600000, 1);
  // The partial pair has no exact neighbour to support it, so its 700,000 is left out of the sum
  // and the record is marked as not counted.
  EXPECT_EQ(comparer.SumPairScores(own, partner, 0, false, false), 600000);
  EXPECT_EQ(comparer.m_aPairs[0].bCounted, 0);
  // Cleared by hand because there is no Reset between the two runs, so that the count below
  // belongs to the second run.
  comparer.m_ui32ConfirmedPairs = 0;
  // With the fourth argument set, the partial pair is let in at a cost of 50,000: 700,000 becomes
  // 650,000.
  EXPECT_EQ(comparer.SumPairScores(own, partner, 0, true, false), 650000 + 600000);
  EXPECT_EQ(comparer.m_ui32ConfirmedPairs, 2u);
}

TEST_F(PairSummationTest, SinglePartialPairCountsWhenTheFirstFormIsShorter) {
  TestList shortWord({{"BAHN", 8}});
  TestList longWord({{"BAHNHOF", 8}});
  comparer.Reset(1);
  comparer.m_ui32PairCount = 1;
  SetPair(comparer, 0, 1, 700000, 0);
  // A single partial pair counts if the word of the first list is the shorter one: BAHN has 4
  // letters and BAHNHOF has 7. The exchanged lists below give 0, so this rule is not symmetric.
  EXPECT_EQ(comparer.SumPairScores(shortWord, longWord, 0, false, false), 700000);
  comparer.Reset(1);
  comparer.m_ui32PairCount = 1;
  SetPair(comparer, 0, 1, 700000, 0);
  EXPECT_EQ(comparer.SumPairScores(longWord, shortWord, 0, false, false), 0);
}

// The boundary lies between 5 of 8 letters, a ratio of 0.625, and 5 of 9, about 0.556.
TEST_F(PairSummationTest, RatioRuleOfKindThree) {
  for (const auto& [partnerText, confirmed] :
       {std::pair{"ABCDEFGH", true}, std::pair{"ABCDEFGHI", false}}) {
    TestList own({{"ABCDE", 8, 0x05}});
    TestList partner({{partnerText, 8}});
    comparer.Reset(1);
    comparer.m_i32Mode = 1;
    comparer.m_ui32PairCount = 1;
    SetPair(comparer, 0, 3, 600000, 0);
    // The sum is the same on both sides of the boundary; the ratio decides only whether the pair
    // is counted as confirmed or as weak.
    EXPECT_EQ(comparer.SumPairScores(own, partner, 0, false, true), 600000);
    EXPECT_EQ(comparer.m_ui32ConfirmedPairs, confirmed ? 1u : 0u) << partnerText;
    EXPECT_EQ(comparer.m_ui32WeakPairs, confirmed ? 0u : 1u) << partnerText;
  }
}

TEST_F(PairSummationTest, BackwardWalkNeedsAPartner) {
  // A partial pair without partner before a weak pair that an exact
  // neighbour confirms.
  TestList own3({{"A", 8}, {"B", 8}, {"C", 8}});
  TestList partner3({{"A", 8}, {"B", 8}, {"C", 8}});
  comparer.Reset(3);
  // The negative partner position is not reported as a bad index. It ends in the matching
  // exception with status 2, a different class from the one in the next test.
  SetPair(comparer, 0, 1, 500000, -5);
  SetPair(comparer, 1, 2, 700000, 1);
  SetPair(comparer, 2, 5, 1000000, 2);
  try {
    comparer.SumPairScores(own3, partner3, 0, false, false);
    FAIL();
  } catch (const QV_MatchingException& e) {
    EXPECT_EQ(e.GetStatus(), 2);
  }
}

TEST_F(PairSummationTest, BadIndexesRaiseTokenListStatus) {
  TestList own({{"A", 8}});
  TestList partner({{"A", 8}});
  comparer.Reset(1);
  // Partner position 3 lies outside a list of one word and gives status 3.
  SetPair(comparer, 0, 5, 1000000, 3);
  try {
    comparer.SumPairScores(own, partner, 0, false, false);
    FAIL();
  } catch (const QV_TokenListException& e) {
    EXPECT_EQ(e.GetStatus(), 3);
  }
  // The partner position is valid now, so the last argument, 2, is what gets refused, with status
  // 4.
  SetPair(comparer, 0, 5, 1000000, 0, 0, 2);
  try {
    comparer.SumPairScores(own, partner, 0, false, false);
    FAIL();
  } catch (const QV_TokenListException& e) {
    EXPECT_EQ(e.GetStatus(), 4);
  }
}

TEST_F(PairSummationTest, UnpairedCountsAndReverseMap) {
  TestList own({{"MAIN", 8}, {"ST", 1}, {"N", 3}});
  TestList partner({{"MAIN", 8}, {"STREET", 1}, {"X", 2}, {"Y", 8}});
  comparer.Reset(3);
  comparer.CountUnpairedByClass(own, partner, 3, 4);
  EXPECT_EQ(comparer.m_ui32UnpairedFirst, 0u);  // nothing paired: nothing counted
  SetPair(comparer, 0, 6, 1000000, 0);
  comparer.m_aPairs[0].bCounted = 1;
  comparer.m_aPairs[0].bJoined = 1;  // also stands for partner position 1
  comparer.m_ui32PairCount = 1;
  // The joined pair covers two partner words but is one pair, so the second word has to be taken
  // off separately. The second list then leaves 4 - 1 - 1 = 2 unpaired words; without this line it
  // would be 3.
  comparer.m_ui32ExcludedSecond = 1;
  comparer.CountUnpairedByClass(own, partner, 3, 4);
  EXPECT_EQ(comparer.m_ui32UnpairedFirst, 2u);
  EXPECT_EQ(comparer.m_ui32UnpairedSecond, 2u);
  // Both partner positions lead back to own position 0, because the joined record stands for both.
  EXPECT_EQ(comparer.m_aui8PairOfPartner[0], 0);
  EXPECT_EQ(comparer.m_aui8PairOfPartner[1], 0);
  // Own unpaired: class 1 and class 3; partner unpaired: classes 2 and 8.
  EXPECT_EQ(comparer.m_aui32UnpairedFirstByClass[0], 1u);
  EXPECT_EQ(comparer.m_aui32UnpairedFirstByClass[1], 1u);
  EXPECT_EQ(comparer.m_aui32UnpairedSecondByClass[2], 1u);
  EXPECT_EQ(comparer.m_aui32UnpairedSecondByClass[5], 1u);
  EXPECT_EQ(comparer.m_aui32UnpairedSecondByClass[0], 0u);
}

TEST_F(PairSummationTest, UnpairedCountsNeverWrap) {
  TestList own({{"A", 8}, {"B", 8}});
  TestList partner({{"A", 8}, {"B", 8}});
  comparer.Reset(2);
  SetPair(comparer, 0, 6, 1000000, 0);
  SetPair(comparer, 1, 6, 1000000, 1);
  // With 3 pairs in lists of 2 words, the unsigned subtraction 2 - 3 would give 4,294,967,295. The
  // counts are held at 0 instead.
  comparer.m_ui32PairCount = 3;  // a front anchor counted twice by the back anchors
  comparer.m_ui32ExcludedFirst = 1;
  comparer.CountUnpairedByClass(own, partner, 2, 2);
  EXPECT_EQ(comparer.m_ui32UnpairedFirst, 0u);
  EXPECT_EQ(comparer.m_ui32UnpairedSecond, 0u);
}

TEST_F(PairSummationTest, JoinedParts) {
  TestList own({{"HAUPTSTRASSE", 8, 0x04, 1}, {"$", 0, 0x14}});
  TestList partner({{"HAUPT", 8}, {"STRASSE", 1}});
  // Left without values, since they are read only after a call that returned true.
  std::uint32_t a, b, c, d;
  comparer.Reset(2);
  SetPair(comparer, 0, 6, 950000, 0);
  // The list holds a placeholder word, but its flag is not set yet, and the function goes by the
  // flag.
  EXPECT_FALSE(comparer.CountJoinedParts(own, partner, a, b, c, d));
  own.m_bHasPlaceholders = 1;
  EXPECT_TRUE(comparer.CountJoinedParts(own, partner, a, b, c, d));
  EXPECT_EQ(a, 0u);
  EXPECT_EQ(b, 1u);
  // Once the placeholder has a pair of its own, the count moves from the second result to the
  // first: the joined word now has both parts.
  SetPair(comparer, 1, 6, 900000, 1);
  EXPECT_TRUE(comparer.CountJoinedParts(own, partner, a, b, c, d));
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 0u);
  EXPECT_EQ(c + d, 0u);
}

}  // namespace
