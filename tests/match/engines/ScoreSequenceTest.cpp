// Both kinds of comparison from the start: checks, the whole-text decision
// with its exact pairs, the alignment and the scoring, and the cut at 30
// positions.

#include <gtest/gtest.h>

#include <string>

#include "../../support/MatchTestSupport.h"
#include "match/engines/CompareEngineA.h"
#include "match/engines/CompareEngineB.h"
#include "match/standardise/WordStandardizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;
using MatchTesting::StandardizePattern;

// Makes distinct words WORTAA, WORTAB and so on, with single spaces between them. The two letters
// are the quotient and remainder by 26, so word 30 is WORTBE; the word at index changed gets one
// more E.
std::string Words(int count, int changed) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i != 0) text += ' ';
    text += "WORT";
    text += static_cast<char>('A' + i / 26);
    text += static_cast<char>('A' + i % 26);
    if (i == changed) text += 'E';
  }
  return text;
}

TEST(ScoreSequenceTest, IdenticalTextsAreDecidedByTheWholeTexts) {
  // Declared first so that it is destroyed last, after the standardizers and the comparer that
  // hold a pointer to it.
  CountingAllocator allocator;
  WordStandardizer a(&allocator), b(&allocator);
  ASSERT_EQ(StandardizePattern(a, "OBERE LINDEN ALLEE", Country::kDEU), 0);
  ASSERT_EQ(StandardizePattern(b, "OBERE LINDEN ALLEE", Country::kDEU), 0);
  TokenListComparer comparer(&allocator);
  comparer.SetUp(Country::kDEU, false);
  EXPECT_EQ(comparer.ScoreSequence(a, b, false, true), 1000000);
  // The three exact pairs are counted from the positions of the list, which is why the counts are
  // full while the pair records are still untouched.
  EXPECT_EQ(comparer.m_ui32PairCount, 3u);
  EXPECT_EQ(comparer.m_ui32ExactPairs, 3u);
  EXPECT_EQ(comparer.m_aPairs[0].i32Partner, -1);  // no alignment ran
  EXPECT_EQ(comparer.ScoreSequenceDetailed(a, b, false), 1000000);
}

// The scores are checked by bounds, not exact values: two of three words in common must land
// between 500,000 and 1,000,000, and no word in common below 500,000.
TEST(ScoreSequenceTest, AlignedComparisonsInBothKinds) {
  CountingAllocator allocator;
  WordStandardizer a(&allocator), b(&allocator), c(&allocator);
  ASSERT_EQ(StandardizePattern(a, "OBERE LINDEN ALLEE", Country::kDEU), 0);
  ASSERT_EQ(StandardizePattern(b, "LINDEN ALLEE", Country::kDEU), 0);
  ASSERT_EQ(StandardizePattern(c, "KASTANIEN WEG", Country::kDEU), 0);
  TokenListComparer comparer(&allocator);
  comparer.SetUp(Country::kDEU, false);
  const std::int32_t partial = comparer.ScoreSequence(a, b, false, true);
  EXPECT_GT(partial, 500000);
  EXPECT_LT(partial, 1000000);
  // OBERE has no partner, so LINDEN at position 1 pairs with 0 and ALLEE at 2 with 1.
  EXPECT_EQ(comparer.m_aPairs[1].i32Partner, 0);
  EXPECT_EQ(comparer.m_aPairs[2].i32Partner, 1);
  EXPECT_EQ(comparer.m_ui32FirstCount, 3u);
  EXPECT_EQ(comparer.m_ui32SecondCount, 2u);
  // Swapped: the counts follow the caller's order.
  comparer.ScoreSequence(a, b, true, true);
  EXPECT_EQ(comparer.m_ui32FirstCount, 2u);
  EXPECT_EQ(comparer.m_ui32SecondCount, 3u);
  const std::int32_t detailed = comparer.ScoreSequenceDetailed(a, b, false);
  EXPECT_GT(detailed, 500000);
  EXPECT_LT(detailed, 1000000);
  EXPECT_LT(comparer.ScoreSequence(c, b, false, true), 500000);
}

TEST(ScoreSequenceTest, ChecksAndTheCutAt30) {
  CountingAllocator allocator;
  WordStandardizer a(&allocator), b(&allocator), empty(&allocator);
  TokenListComparer comparer(&allocator);
  comparer.SetUp(Country::kDEU, false);
  // The two texts differ at words 5 and 30. Word 30 is the 31st and falls past the cut, so only
  // the difference at word 5 is left to keep the score below 1,000,000.
  ASSERT_EQ(StandardizePattern(a, Words(31, 30).c_str(), Country::kDEU), 0);
  ASSERT_EQ(StandardizePattern(b, Words(31, 5).c_str(), Country::kDEU), 0);
  try {
    comparer.ScoreSequence(a, empty, false, true);
    // Unlike FAIL, this does not leave the test, so the cut is still checked. The same comparer is
    // used again after the exception.
    ADD_FAILURE();
  } catch (const QV_MatchingException& e) {
    EXPECT_EQ(e.GetStatus(), 1);
  }
  const std::int32_t score = comparer.ScoreSequence(a, b, false, true);
  EXPECT_EQ(comparer.m_bTruncated, 1);
  EXPECT_GE(score, 0);
  EXPECT_LT(score, 1000000);
  // Unpaired records hold -1 and pass as well; what must not appear is a partner past the last
  // kept position, 29.
  for (const TokenPair& pair : comparer.m_aPairs) EXPECT_LT(pair.i32Partner, 30);
}

}  // namespace
}  // namespace QV
