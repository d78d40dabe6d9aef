// Element matches and match states: the score classes and the resets.

#include <gtest/gtest.h>

#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// One match before ClassifyScore, the weak argument of the call, and the kind, quality and score
// wanted after it. A column of -1 stands for a match without an input term.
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
  // With quality 0 and a term, the score decides: 1000000 gives 6/13 and 350001 gives 4/7. At
  // 350000 the match is 2/1, or 1/6 when weak is asked for, so 350000 itself still counts as low.
  // A score of 0 with a text and a term gives 3/7. Without a term, a text makes the match
  // reference-only (0/8, score kept), and no text clears it, even from quality 5. Qualities 10 and
  // 13 that are already set pass through unchanged, whatever the score or the weak argument.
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
    // Row and column are set together, so a match has either both parts of its link or neither.
    match.m_i64InputTermRow = c.column < 0 ? -1 : 0;
    match.m_i64InputTermColumn = c.column;
    match.m_i32Quality = c.quality;
    match.m_i32Score = c.score;
    match.m_usText = Text(&allocator, c.text);
    match.ClassifyScore(c.weak);
    EXPECT_EQ(match.m_i32Kind, c.wantKind) << c.score << " " << c.text;
    EXPECT_EQ(match.m_i32Quality, c.wantQuality) << c.score << " " << c.text;
    EXPECT_EQ(match.m_i32Score, c.wantScore) << c.score << " " << c.text;
    // A reference-only match has no input term behind it, so both parts of the link must read -1.
    if (c.wantQuality == 8) {
      EXPECT_EQ(match.m_i64InputTermRow, -1);
      EXPECT_EQ(match.m_i64InputTermColumn, -1);
    }
  }
}

TEST(ElementMatchTest, WeakByQualityOrKind) {
  TestAllocator allocator;
  ElementMatch match(&allocator);
  // Qualities 6 and 8 are weak even with kind 4, and kind 3 is weak even at quality 13. Quality 7
  // therefore depends on the kind: 7/4 is strong enough, 7/3 is not.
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
    // The fields are filled again in each pass, because the reset of the first pass has already
    // cleared most of them.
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
    // This field outlives the reset with either argument, unlike the weight next to it. Code that
    // needs it at another value has to set it itself.
    EXPECT_EQ(match.m_mfMatch.m_i32Kept, 9);
    // The resolution code, the extended code and the strong mark follow the argument as a group:
    // 3, 7 and 1 stay with true, and all become 0 with false.
    EXPECT_EQ(match.m_i32ResolutionCode, keep ? 3 : 0);
    EXPECT_EQ(match.m_i32ExtendedCode, keep ? 7 : 0);
    EXPECT_EQ(match.m_bStrong, keep ? 1 : 0);
  }
}

TEST(MatchStateTest, ResetBuildsOneRowOrKeepsTheRowsThereAre) {
  // The allocator lives outside the inner block, so the states are destroyed before its live bytes
  // are counted at the end.
  TestAllocator allocator;
  {
    MatchState state(&allocator);
    EXPECT_EQ(state.m_rows.Count(), 0u);
    // A new state has no rows, so the reset has to append the first one. Callers can then use row
    // 0 without adding it.
    state.Reset();
    EXPECT_EQ(state.m_rows.Count(), 1u);
    EXPECT_EQ(state.m_rows[0].m_aMatches[kTermLocality].m_i32Index, -1);

    // Three more rows make four. The next reset must clear them in place and not cut the list back
    // to one, so the last row gets a score to be cleared.
    for (int r = 1; r < 4; ++r) state.m_rows.AppendNew();
    state.m_rows[3].m_aMatches[kTermStreet].m_i32Score = 700000;
    state.m_aResults[2].m_i32Score = 5;
    // The rule flag rests at 1, not 0, so 0 is the value that shows whether the reset restores it.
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
    // With four rows, row 3 is the last valid one. MatchAt answers null for row 4 and for kind 7
    // instead of reading past the end, so its result needs a check wherever the row may be
    // missing.
    EXPECT_EQ(copy.MatchAt(4, kTermProvince), nullptr);
    EXPECT_EQ(copy.MatchAt(0, 7), nullptr);
  }
  EXPECT_EQ(allocator.liveBytes, 0);
}

// Every field of two element matches that a reset or construction sets.
void ExpectSameBits(const ZBRL::BitSet& a, const ZBRL::BitSet& b) {
  // A failed ASSERT leaves this helper at once, so the loop never reads words that the shorter set
  // lacks. The calling test goes on.
  ASSERT_EQ(a.WordCount(), b.WordCount());
  for (std::uint64_t w = 0; w < a.WordCount(); ++w) EXPECT_EQ(a.Words()[w], b.Words()[w]);
}

void ExpectSameMatch(const ElementMatch& a, const ElementMatch& b) {
  // Comparing lengths is enough here, since a reset leaves the text empty. Two different texts of
  // equal length would pass, so this helper does not suit filled matches.
  EXPECT_EQ(a.m_usText.GetUnitLength(), b.m_usText.GetUnitLength());
  EXPECT_EQ(a.m_i32Index, b.m_i32Index);
  EXPECT_EQ(a.m_i64Value, b.m_i64Value);
  EXPECT_EQ(a.m_i32TakenOver, b.m_i32TakenOver);
  EXPECT_EQ(a.m_i32Score, b.m_i32Score);
  EXPECT_EQ(a.m_i32Kind, b.m_i32Kind);
  EXPECT_EQ(a.m_i32Quality, b.m_i32Quality);
  EXPECT_EQ(a.m_i32ResolutionCode, b.m_i32ResolutionCode);
  EXPECT_EQ(a.m_i32ExtendedCode, b.m_i32ExtendedCode);
  EXPECT_EQ(a.m_i64InputTermRow, b.m_i64InputTermRow);
  EXPECT_EQ(a.m_i64InputTermColumn, b.m_i64InputTermColumn);
  EXPECT_EQ(a.m_pInputTerm, b.m_pInputTerm);
  ExpectSameBits(a.m_bsCandidates, b.m_bsCandidates);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(a.m_abTrail[t], b.m_abTrail[t]);
  EXPECT_EQ(a.m_i32CountValue, b.m_i32CountValue);
  EXPECT_EQ(a.m_bUnmatched, b.m_bUnmatched);
  EXPECT_EQ(a.m_bStrong, b.m_bStrong);
  EXPECT_EQ(a.m_bForced, b.m_bForced);
  EXPECT_EQ(a.m_bReleased, b.m_bReleased);
  EXPECT_EQ(a.m_bReferenceValue, b.m_bReferenceValue);
  EXPECT_EQ(a.m_i32OriginCode, b.m_i32OriginCode);
  EXPECT_EQ(a.m_i32ArchiveCode, b.m_i32ArchiveCode);
  EXPECT_EQ(a.m_bLocked, b.m_bLocked);
  EXPECT_EQ(a.m_u64Language, b.m_u64Language);
  EXPECT_EQ(a.m_i32Status, b.m_i32Status);
  EXPECT_EQ(a.m_bChanged, b.m_bChanged);
  EXPECT_EQ(a.m_bSecondLink, b.m_bSecondLink);
  EXPECT_EQ(a.m_i32UnitCode, b.m_i32UnitCode);
  EXPECT_EQ(a.m_bMadeByRule, b.m_bMadeByRule);
  const MatchFlags& f = a.m_mfMatch;
  const MatchFlags& g = b.m_mfMatch;
  EXPECT_EQ(f.m_bCount, g.m_bCount);
  EXPECT_EQ(f.m_bFlag2, g.m_bFlag2);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(f.m_ai32Counters[c], g.m_ai32Counters[c]);
  EXPECT_EQ(f.m_i32Kept, g.m_i32Kept);
  EXPECT_EQ(f.m_i32Weight, g.m_i32Weight);
  EXPECT_EQ(f.m_i32Value, g.m_i32Value);
  EXPECT_EQ(f.m_bExcluded, g.m_bExcluded);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(f.m_ai32Tail[t], g.m_ai32Tail[t]);
  for (int l = 0; l < 2; ++l) {
    // Only the counts of the word matches are compared, not their contents.
    EXPECT_EQ(f.m_awmWordMatches[l].m_u64Count, g.m_awmWordMatches[l].m_u64Count);
  }
}

void ExpectSameResult(const ElementResult& a, const ElementResult& b) {
  // Pointers to members let one loop compare the same text of both results. As in the match
  // helper, only the lengths are held against each other.
  for (auto text : {&ElementResult::m_usText1, &ElementResult::m_usText2,
                    &ElementResult::m_usText3, &ElementResult::m_usText4}) {
    EXPECT_EQ((a.*text).GetUnitLength(), (b.*text).GetUnitLength());
  }
  EXPECT_EQ(a.m_bFlag, b.m_bFlag);
  EXPECT_EQ(a.m_i64CoverageIndex, b.m_i64CoverageIndex);
  EXPECT_EQ(a.m_i64Value, b.m_i64Value);
  EXPECT_EQ(a.m_i64Count, b.m_i64Count);
  EXPECT_EQ(a.m_bRuleFlag, b.m_bRuleFlag);
  EXPECT_EQ(a.m_i32Score, b.m_i32Score);
  EXPECT_EQ(a.m_i32Kind, b.m_i32Kind);
  EXPECT_EQ(a.m_i32Quality, b.m_i32Quality);
  EXPECT_EQ(a.m_i32StatusDigit, b.m_i32StatusDigit);
  EXPECT_EQ(a.m_i32Code2, b.m_i32Code2);
  ExpectSameBits(a.m_bsTokens, b.m_bsTokens);
}

// The construction-time reset must leave a new state exactly as the full
// reset does; a changed default or a new field of the reset shows here.
TEST(MatchStateTest, ResetOfANewStateEqualsTheFullReset) {
  TestAllocator allocator;
  {
    // Both states start out newly constructed. One goes through the reset that also has to work on
    // used states, the other through the one meant for new states, and neither is changed in
    // between.
    MatchState full(&allocator);
    MatchState fresh(&allocator);
    full.Reset();
    fresh.ResetNew();
    EXPECT_EQ(fresh.m_i32OutcomeFlags, full.m_i32OutcomeFlags);
    EXPECT_EQ(fresh.m_i32Score, full.m_i32Score);
    EXPECT_EQ(fresh.m_i32Mark, full.m_i32Mark);
    EXPECT_EQ(fresh.m_stCurrentCandidate, full.m_stCurrentCandidate);
    EXPECT_EQ(fresh.m_stWork, full.m_stWork);
    EXPECT_EQ(fresh.m_bWork, full.m_bWork);
    EXPECT_EQ(fresh.m_i32RuleState, full.m_i32RuleState);
    EXPECT_EQ(fresh.m_bTail1, full.m_bTail1);
    EXPECT_EQ(fresh.m_i32Tail, full.m_i32Tail);
    EXPECT_EQ(fresh.m_bTail2, full.m_bTail2);
    EXPECT_EQ(fresh.m_bUniqueSinglePair, full.m_bUniqueSinglePair);
    EXPECT_EQ(fresh.m_bHoldLevels, full.m_bHoldLevels);
    EXPECT_EQ(fresh.m_ui32ReferenceKind, full.m_ui32ReferenceKind);
    EXPECT_EQ(fresh.m_texts.Count(), full.m_texts.Count());
    // The loop below runs to the row count of the full state and indexes both, so unequal counts
    // must end the test before it.
    ASSERT_EQ(fresh.m_rows.Count(), full.m_rows.Count());
    for (std::uint64_t r = 0; r < full.m_rows.Count(); ++r) {
      for (int g = 0; g < CandidateMatch::kGroups; ++g) {
        // The helpers report their own lines on failure. The trace adds the row and group, without
        // which a mismatch could not be placed.
        SCOPED_TRACE(testing::Message() << "row " << r << " group " << g);
        ExpectSameMatch(fresh.m_rows[r].m_aMatches[g], full.m_rows[r].m_aMatches[g]);
      }
    }
    ExpectSameMatch(fresh.m_emPostalCode, full.m_emPostalCode);
    ExpectSameMatch(fresh.m_emExtra, full.m_emExtra);
    ExpectSameMatch(fresh.m_emGroup8, full.m_emGroup8);
    for (int k = 0; k < kNumberSlots; ++k) {
      SCOPED_TRACE(testing::Message() << "result " << k);
      ExpectSameResult(fresh.m_aResults[k], full.m_aResults[k]);
    }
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
  // The count falls from 4 to 0 although the text "12" and the score of 600000 stay, so a text
  // alone does not mean that the result still has a count.
  EXPECT_EQ(result.m_i64Count, 0);
  EXPECT_EQ(result.m_i32Score, 600000);
  EXPECT_FALSE(result.m_usText1.IsEmpty());
}

}  // namespace
}  // namespace QV
