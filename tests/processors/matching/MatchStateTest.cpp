// Element matches and match states: the score classes and the resets.

#include <gtest/gtest.h>

#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

struct ClassifyCase {
  std::int32_t kind;
  std::int64_t column;
  std::int32_t quality;
  std::int32_t score;
  const char* text;
  bool weak;
  std::int32_t wantKind;
  std::int32_t wantQuality;
  std::int32_t wantScore;
};

TEST(ElementMatchTest, ClassifyScoreGivesKindAndQuality) {
  const ClassifyCase cases[] = {
      {0, 0, 0, 1000000, "", false, 6, 13, 1000000},
      {1, -1, 0, 350000, "", false, 2, 1, 350000},
      {1, -1, 0, 350000, "", true, 1, 6, 350000},
      {0, 2, 0, 350001, "", false, 4, 7, 350001},
      {0, 2, 0, 0, "X", false, 3, 7, 0},
      {0, -1, 0, 500000, "X", false, 0, 8, 500000},
      {0, -1, 5, 500000, "", false, 0, 0, 0},
      {4, 0, 10, 5, "", false, 4, 10, 5},
      {4, 0, 13, 1000000, "", true, 4, 13, 1000000},
  };
  TestAllocator allocator;
  for (const ClassifyCase& c : cases) {
    ElementMatch match(&allocator);
    match.m_i32Kind = c.kind;
    match.m_i64InputTermRow = c.column < 0 ? -1 : 0;
    match.m_i64InputTermColumn = c.column;
    match.m_i32Quality = c.quality;
    match.m_i32Score = c.score;
    match.m_usText = Text(&allocator, c.text);
    match.ClassifyScore(c.weak);
    EXPECT_EQ(match.m_i32Kind, c.wantKind) << c.score << " " << c.text;
    EXPECT_EQ(match.m_i32Quality, c.wantQuality) << c.score << " " << c.text;
    EXPECT_EQ(match.m_i32Score, c.wantScore) << c.score << " " << c.text;
    if (c.wantQuality == 8) {
      EXPECT_EQ(match.m_i64InputTermRow, -1);
      EXPECT_EQ(match.m_i64InputTermColumn, -1);
    }
  }
}

TEST(ElementMatchTest, WeakByQualityOrKind) {
  TestAllocator allocator;
  ElementMatch match(&allocator);
  const struct {
    std::int32_t quality, kind;
    bool weak;
  } cases[] = {{8, 4, true}, {6, 4, true}, {0, 0, true}, {7, 4, false}, {7, 3, true},
               {9, 4, false}, {13, 6, false}, {13, 3, true}};
  for (const auto& c : cases) {
    match.m_i32Quality = c.quality;
    match.m_i32Kind = c.kind;
    EXPECT_EQ(match.IsWeak(), c.weak) << c.quality << "/" << c.kind;
  }
}

TEST(ElementMatchTest, ResetKeepsTheCodesOnlyWhenAsked) {
  TestAllocator allocator;
  ElementMatch match(&allocator);
  for (bool keep : {true, false}) {
    match.m_usText = Text(&allocator, "MAIN");
    match.m_i32Score = 900000;
    match.m_i32ResolutionCode = 3;
    match.m_i32ExtendedCode = 7;
    match.m_bStrong = 1;
    match.m_i64InputTermColumn = 4;
    match.m_bsCandidates.Words()[0] = 5;
    match.m_mfMatch.m_i32Weight = 3;
    match.m_mfMatch.m_i32Kept = 9;
    match.Reset(keep);
    EXPECT_TRUE(match.m_usText.IsEmpty());
    EXPECT_EQ(match.m_i32Score, 0);
    EXPECT_EQ(match.m_i32Index, -1);
    EXPECT_EQ(match.m_i64InputTermColumn, -1);
    EXPECT_EQ(match.m_bsCandidates.Words()[0], 0u);
    EXPECT_EQ(match.m_mfMatch.m_i32Weight, 0);
    EXPECT_EQ(match.m_mfMatch.m_i32Kept, 9);
    EXPECT_EQ(match.m_i32ResolutionCode, keep ? 3 : 0);
    EXPECT_EQ(match.m_i32ExtendedCode, keep ? 7 : 0);
    EXPECT_EQ(match.m_bStrong, keep ? 1 : 0);
  }
}

TEST(MatchStateTest, ResetBuildsOneRowOrKeepsTheRowsThereAre) {
  TestAllocator allocator;
  {
    MatchState state(&allocator);
    EXPECT_EQ(state.m_rows.Count(), 0u);
    state.Reset();
    EXPECT_EQ(state.m_rows.Count(), 1u);
    EXPECT_EQ(state.m_rows[0].m_aMatches[kTermLocality].m_i32Index, -1);

    for (int r = 1; r < 4; ++r) state.m_rows.AppendNew();
    state.m_rows[3].m_aMatches[kTermStreet].m_i32Score = 700000;
    state.m_aResults[2].m_i32Score = 5;
    state.m_aResults[2].m_bRuleFlag = 0;
    state.m_emPostalCode.m_i32Quality = 13;
    state.m_i32Mark = 2;
    state.Reset();
    EXPECT_EQ(state.m_rows.Count(), 4u);
    EXPECT_EQ(state.m_rows[3].m_aMatches[kTermStreet].m_i32Score, 0);
    EXPECT_EQ(state.m_aResults[2].m_i32Score, 0);
    EXPECT_EQ(state.m_aResults[2].m_bRuleFlag, 1);
    EXPECT_EQ(state.m_emPostalCode.m_i32Quality, 0);
    EXPECT_EQ(state.m_i32Mark, 0);

    MatchState copy(&allocator, state);
    EXPECT_EQ(copy.m_rows.Count(), 4u);
    EXPECT_EQ(copy.MatchAt(3, kTermProvince)->m_i32Index, -1);
    EXPECT_EQ(copy.MatchAt(4, kTermProvince), nullptr);
    EXPECT_EQ(copy.MatchAt(0, 7), nullptr);
  }
  EXPECT_EQ(allocator.liveBytes, 0);
}

TEST(ElementResultTest, MarkRuleMatchKeepsScoreAndTexts) {
  TestAllocator allocator;
  ElementResult result(&allocator);
  result.m_i32Score = 600000;
  result.m_i64Count = 4;
  result.m_usText1 = Text(&allocator, "12");
  result.MarkRuleMatch();
  EXPECT_EQ(result.m_i32Quality, 4);
  EXPECT_EQ(result.m_i32Kind, 2);
  EXPECT_EQ(result.m_bRuleFlag, 1);
  EXPECT_EQ(result.m_i64Count, 0);
  EXPECT_EQ(result.m_i32Score, 600000);
  EXPECT_FALSE(result.m_usText1.IsEmpty());
}

}  // namespace
}  // namespace QV
