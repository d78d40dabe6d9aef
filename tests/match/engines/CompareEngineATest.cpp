// The first kind of comparison after the alignment, with pair records set
// directly; the checks before a comparison.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "match/engines/CompareEngineA.h"
#include "support/MatchTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// Stands in for the alignment: the tests write the pair records themselves and then call the
// scoring, so each expected score depends only on the records and fields set here.
class CompareEngineATest : public ::testing::Test {
 protected:
  // Pairs own position i with partner partners[i] at `score` (kind 6).
  void Pair(const std::vector<std::int32_t>& partners, std::int32_t score = 1000000,
            std::vector<std::int32_t> alts = {}) {
    // Must come first, because it prepares the records for this many positions and clears what an
    // earlier comparison left; fields set by a test therefore go after Pair or Reset.
    comparer.Reset(static_cast<std::uint32_t>(partners.size()));
    for (std::uint32_t i = 0; i < partners.size(); ++i) {
      // The same form index is used on both sides of a pair; without alts it is form 0. When
      // given, alts needs one entry for each partner.
      const std::int32_t alt = alts.empty() ? 0 : alts[i];
      SetPair(comparer, i, 6, score, partners[i], alt, alt);
    }
    // No alignment runs to count the pairs, so the count is set by hand; it takes each position as
    // paired.
    comparer.m_ui32PairCount = static_cast<std::uint32_t>(partners.size());
  }

  TokenListComparer comparer{nullptr};
};

TEST_F(CompareEngineATest, AllPairedExactly) {
  TestList list({{"A", 8}, {"B", 8}, {"C", 8}});
  Pair({0, 1, 2});
  EXPECT_EQ(comparer.ScoreAlignedSequence(list, list, false, false, 0, 1000000), 1000000);
  // A variant form costs 20,000.
  TestList variant({{"A", 8}, {"B", 8}, {"C", 8}});
  variant.Set(1).m_aForms[0].m_i32FormKind = 5;
  // Pairing again gives the second call fresh records instead of those the first one worked on.
  Pair({0, 1, 2});
  EXPECT_EQ(comparer.ScoreAlignedSequence(variant, list, false, false, 0, 1000000), 980000);
}

// Both pairs score 1,000,000, but position 0 uses form 0 (A) and position 1 uses form 1 (BX). The
// differing form indexes alone take off 10,000.
TEST_F(CompareEngineATest, InconsistentFormChoicesCostTenThousand) {
  TestList list({});
  list.AddPosition({{"A", 8}, {"AX", 8}});
  list.AddPosition({{"B", 8}, {"BX", 8}});
  Pair({0, 1}, 1000000, {0, 1});
  EXPECT_EQ(comparer.ScoreAlignedSequence(list, list, false, false, 0, 1000000), 990000);
}

// Partners 2, 1, 0 fall twice from one position to the next, which counts as two inversions, not
// the three that comparing every position with every other would give. Together they cost 10,000.
TEST_F(CompareEngineATest, InversionsAndTheJapaneseRounding) {
  TestList list({{"A", 8}, {"B", 8}, {"C", 8}});
  Pair({2, 1, 0});
  EXPECT_EQ(comparer.ScoreAlignedSequence(list, list, false, false, 0, 1000000), 990000);
  EXPECT_EQ(comparer.m_ui32OrderInversions, 2u);
  // Set before Pair, so the expected 1,000,000 also relies on Reset keeping the country.
  comparer.m_eCountry = Country::kJPN;
  Pair({2, 1, 0});
  EXPECT_EQ(comparer.ScoreAlignedSequence(list, list, false, false, 0, 1000000), 1000000);
}

TEST_F(CompareEngineATest, WithoutPairsTheWholeTextScoreDecides) {
  TestList list({{"A", 8}, {"B", 8}});
  comparer.Reset(2);
  comparer.m_i32TextScore = 650000;
  EXPECT_EQ(comparer.ScoreAlignedSequence(list, list, true, false, 0, 1000000), 650000);
  // The whole-text score is only returned; the result field stays at 0.
  EXPECT_EQ(comparer.m_i32Result, 0);
  // A whole-text score from the identical fifth forms carries the penalty.
  comparer.Reset(2);
  comparer.m_i32TextScore = 650000;
  comparer.m_i32TextForm = 3;
  // The penalty is 15,000: 650,000 becomes 635,000.
  EXPECT_EQ(comparer.ScoreAlignedSequence(list, list, true, false, 0, 1000000), 635000);
  // Nothing paired, no whole-text score, a variant form used: the penalty
  // stops at 0 (found by fuzzing: -15,000 read as a score).
  comparer.Reset(2);
  comparer.m_bVariantPair = 1;
  EXPECT_EQ(comparer.ScoreAlignedSequence(list, list, true, false, 0, 1000000), 0);
}

// 12 and 14 stay unpaired at position 0. That outweighs the exact pair of MAIN and the whole-text
// score of 700,000, which is also cleared so that it can't be used later.
TEST_F(CompareEngineATest, UnpairedNumberWordsOnBothSidesGiveZero) {
  TestList first({{"12", 7}, {"MAIN", 8}});
  TestList second({{"14", 7}, {"MAIN", 8}});
  comparer.Reset(2);
  SetPair(comparer, 1, 6, 1000000, 1);
  comparer.m_ui32PairCount = 1;
  comparer.m_i32TextScore = 700000;
  EXPECT_EQ(comparer.ScoreAlignedSequence(first, second, false, false, 0, 1000000), 0);
  EXPECT_EQ(comparer.m_i32TextScore, 0);
}

TEST_F(CompareEngineATest, CheckComparable) {
  TestList a({{"A", 8}});
  TestList b({{"B", 8}});
  // A comparable pair returns normally; an exception here would fail the test.
  comparer.CheckComparable(a, b);
  TestList empty({});
  try {
    comparer.CheckComparable(a, empty);
    FAIL();
  } catch (const QV_MatchingException& e) {
    EXPECT_EQ(e.GetStatus(), 1);
  }
  // The list still has its position; the empty joined text alone is enough for a refusal. It is
  // filled again below so that the next check reaches the text classes.
  b.m_bufJoined.Set("");
  EXPECT_THROW(comparer.CheckComparable(a, b), QV_MatchingException);
  b.m_bufJoined.Set("B");
  b.m_ui32TextClassFlags = 0x200000;
  try {
    comparer.CheckComparable(a, b);
    FAIL();
  } catch (const QV_MatchingException& e) {
    EXPECT_EQ(e.GetStatus(), 6);
  }
  // Russian: some class in common is enough.
  comparer.SetUp(Country::kRUS, false);
  // 0x200001 and 0x000001 share the lowest bit, so the call returns although the flags are not
  // equal.
  a.m_ui32TextClassFlags = 0x200001;
  b.m_ui32TextClassFlags = 0x000001;
  comparer.CheckComparable(a, b);
}

TEST_F(CompareEngineATest, WholeTextPairs) {
  TestList list({{"A", 8}, {"B", 2}});
  comparer.Reset(2);
  // Counts the positions as exact pairs without any pair records. The class of each word picks the
  // counter: class 8 goes to index 5 and class 2 to index 1. A count of 3 exceeds the two
  // positions and throws.
  comparer.CountWholeTextPairs(list, 2);
  EXPECT_EQ(comparer.m_ui32PairCount, 2u);
  EXPECT_EQ(comparer.m_ui32ExactPairs, 2u);
  EXPECT_EQ(comparer.m_aui32ExactPairsByClass[5], 1u);
  EXPECT_EQ(comparer.m_aui32ExactPairsByClass[1], 1u);
  EXPECT_THROW(comparer.CountWholeTextPairs(list, 3), QV_TokenListException);
}

}  // namespace
