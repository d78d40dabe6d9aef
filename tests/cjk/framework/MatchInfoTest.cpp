// Tests of the match record: promotion of the weight by the piece count,
// the effective end and the ratios, and what the resets and the attribute
// copy keep.

#include "cjk/framework/MatchInfo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QV {
namespace {

TEST(MatchInfoTest, PieceCountPromotesTheWeightAtEveryUpdatePastTheThreshold) {
  MatchInfo info;
  info.SetWeighting(2, 4, 3);
  for (int i = 0; i < 3; ++i) info.IncrementPieceCount();
  EXPECT_EQ(info.GetMatchingWeight(), 2);
  info.IncrementPieceCount();
  EXPECT_EQ(info.GetMatchingWeight(), 3);
  info.SetMatchingWeight(1).IncrementPieceCount();
  EXPECT_EQ(info.GetMatchingWeight(), 3);
  EXPECT_EQ(info.GetPieceCount(), 5);

  MatchInfo never;  // threshold 0: no promotion however many pieces
  never.SetWeighting(1, 0, 3).SetItemCount(50);
  EXPECT_EQ(never.GetMatchingWeight(), 1);
}

TEST(MatchInfoTest, EffectiveEndAndRatios) {
  MatchInfo info;
  EXPECT_EQ(info.GetEnd(), -1);  // start + 0: nothing set

  info.SetBegin(7).SetLength(5).SetMatchedLength(3);
  EXPECT_EQ(info.GetEnd(), 12);  // partly covered: begin + length
  EXPECT_DOUBLE_EQ(info.GetCoverage(), 0.6);
  info.SetStartIfUnset(8);
  info.SetStartIfUnset(2);
  info.SetMatchedLength(5);
  EXPECT_EQ(info.GetStart(), 8);
  EXPECT_EQ(info.GetEnd(), 13);  // fully covered: start + matched length
  info.SetEnd(10);
  EXPECT_EQ(info.GetEnd(), 10);
  info.SetItemCount(2);
  EXPECT_DOUBLE_EQ(info.GetPieceDensity(), 0.4);
  EXPECT_DOUBLE_EQ(info.GetLengthRatio(-2), -2.5);

  MatchInfo empty;
  EXPECT_TRUE(std::isnan(empty.GetCoverage()));
  EXPECT_TRUE(std::isinf(empty.SetLength(3).GetLengthRatio(0)));
}

TEST(MatchInfoTest, ResetsKeepBeginAndGroupAndTheAttributeCopyKeepsPositions) {
  MatchInfo info;
  info.SetWeighting(2, 4, 3).SetCityFound(true).SetBegin(7).SetGroup(2).SetLength(4).SetEnd(9);
  info.SetStartIfUnset(5);
  info.ResetMatch();
  EXPECT_EQ(info.GetStart(), -1);
  EXPECT_EQ(info.GetEnd(), -1);
  EXPECT_EQ(info.GetLength(), 0);
  EXPECT_EQ(info.GetMatchingWeight(), 2);
  EXPECT_TRUE(info.GetCityFound());
  info.SetStartIfUnset(3);
  EXPECT_EQ(info.GetStart(), 3);

  info.Reset();
  EXPECT_EQ(info.GetMatchingWeight(), 0);
  EXPECT_FALSE(info.GetCityFound());
  EXPECT_EQ(info.GetStart(), -1);
  EXPECT_EQ(info.GetBegin(), 7);
  EXPECT_EQ(info.GetGroup(), 2);

  MatchInfo rule;
  rule.SetWeighting(1, 7, 3).SetMachiFound(true).SetLength(99).SetGroup(5);
  MatchInfo token;
  token.SetLength(4).SetGroup(1).SetEnd(6);
  token.CopyAttributes(rule);
  EXPECT_EQ(token.GetMatchingWeight(), 1);
  EXPECT_TRUE(token.GetMachiFound());
  EXPECT_EQ(token.GetLength(), 4);
  EXPECT_EQ(token.GetGroup(), 1);
  EXPECT_EQ(token.GetEnd(), 6);
  token.SetItemCount(7);
  EXPECT_EQ(token.GetMatchingWeight(), 3);  // the copied threshold and level
}

}  // namespace
}  // namespace QV
