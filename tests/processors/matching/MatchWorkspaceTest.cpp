// The workspace steps: score floors, rule matches, the current candidate,
// the expected matches, the summary words and the element options.

#include <gtest/gtest.h>

#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::TestAllocator;
using ProcessorTesting::TestWorkspace;
using ProcessorTesting::Text;

// Builds a small workspace for each test, fills its candidate lists, term rows or match state
// directly, runs one step and checks the fields it wrote. The steps communicate through the
// workspace itself: SelectCurrentCandidate reads the candidates, terms and coverage records and
// leaves its choice and the marked matches in m_matchState. Candidates and terms must therefore be
// in place before a step is called. Where a step runs twice on one workspace, the state left by
// the first call is still there unless the test resets it.
TEST(MatchWorkspaceTest, ScoreFloorsByModeGroupAndKind) {
  TestAllocator allocator;
  struct Case {
    std::int32_t mode, group, kind, raw;
    std::int32_t score;
    // True when the call must cut the match loose from its input term. In these cases that happens
    // to kind 0 matches whose raw score is raised: 100000 becomes 650000 in mode 0 and the link
    // goes, while a raw 650000 is kept together with its link. Kind 4 matches keep their link even
    // when the score is replaced by 350000.
    bool unlinked;
  } cases[] = {
      {2, 0, 4, 100000, 350000, false},  {0, 0, 0, 100000, 650000, true},
      {0, 5, 4, 600000, 350000, false},  {0, 5, 4, 610001, 610001, false},
      {0, 7, 4, 410000, 350000, false},  {0, 9, 4, 610000, 350000, false},
      {0, 10, 4, 20, 20, false},         {0, 3, 0, 650000, 650000, false},
      {2, 6, 0, 400000, 900000, true},
  };
  for (const Case& c : cases) {
    TestWorkspace work(&allocator, Country::kDEU, c.mode);
    work.m_i32ScoreTableRow = c.mode == 2 ? 1 : 0;
    ElementMatch match(&allocator);
    match.m_i32Kind = c.kind;
    // Any column other than -1 will do here, so that a link removed by the call can be told from
    // one that was never set.
    match.m_i64InputTermColumn = 3;
    work.SetElementMatchScore(match, c.group, c.raw, Text(&allocator, "X"), 4);
    EXPECT_EQ(match.m_i32Score, c.score) << c.mode << "/" << c.group << "/" << c.raw;
    EXPECT_EQ(match.m_i64InputTermColumn == -1, c.unlinked) << c.group;
    EXPECT_EQ(match.m_i32Index, 4);
  }
}

TEST(MatchWorkspaceTest, DemotingTheStreetToARuleMatch) {
  TestAllocator allocator;
  MatchState state(&allocator);
  state.Reset();
  ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  street.m_i32Kind = 4;
  // Bit 0x4 is not in 0x18, and the call leaves both the flags and the street match as they were.
  std::int32_t flags = 0x18;
  MatchWorkspace::DemoteToRuleMatch(state, flags);
  EXPECT_EQ(street.m_i32Kind, 4);
  EXPECT_EQ(flags, 0x18);

  // 0x1D is 0x1, 0x4, 0x8 and 0x10 together. The call clears the last three and keeps 0x1, and the
  // street match falls from kind 4 to 2. The match and its result entry get different scores,
  // 650000 and 600000.
  flags = 0x1D;
  state.m_aResults[0].m_i32Kind = 4;
  MatchWorkspace::DemoteToRuleMatch(state, flags);
  EXPECT_EQ(flags, 0x1);
  EXPECT_EQ(street.m_i32Kind, 2);
  EXPECT_EQ(street.m_i32Quality, 4);
  EXPECT_EQ(street.m_i32Score, 650000);
  EXPECT_EQ(state.m_aResults[0].m_i32Score, 600000);
  EXPECT_EQ(state.m_aResults[0].m_i32Quality, 4);

  // The delivery-service branch: no street match, rule state 0x11.
  street.m_i32Kind = 0;
  state.m_i32RuleState = 0x11;
  state.m_rows[0].m_aMatches[kTermDeliveryService].m_i32Kind = 4;
  flags = 0x4;
  MatchWorkspace::DemoteToRuleMatch(state, flags);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(state.m_aResults[2].m_i32Kind, 2);
}

TEST(MatchWorkspaceTest, TheCurrentCandidateIsTheFirstActiveOne) {
  TestAllocator allocator;
  TestWorkspace none(&allocator, Country::kDEU);
  none.SelectCurrentCandidate(false, false);  // no candidate at all
  EXPECT_EQ(none.m_matchState.m_stCurrentCandidate, 0u);
  TestWorkspace::AddCandidates(none.first, 2, false);
  // Two inactive candidates give the same index as an empty list, so index 0 alone does not prove
  // that an active candidate exists.
  none.SelectCurrentCandidate(false, false);
  EXPECT_EQ(none.m_matchState.m_stCurrentCandidate, 0u);

  TestWorkspace work(&allocator, Country::kDEU);
  TestWorkspace::AddCandidates(work.first, 3, false);
  TestWorkspace::AddCandidates(work.second, 1, false);
  TestWorkspace::AddCandidates(work.second, 1, true);
  work.SelectCurrentCandidate(false, false);
  // Indexes run through the first list and on into the second. Three entries take 0 to 2, the
  // inactive one in the second list is 3, and the active one is 4.
  EXPECT_EQ(work.m_matchState.m_stCurrentCandidate, 4u);
  EXPECT_EQ(work.GetCandidate(4), &work.second[1]);
  // Only five candidates exist, so 9 is past the end and falls back to the first entry of the
  // first list.
  EXPECT_EQ(work.GetCandidate(9), &work.first[0]);
}

TEST(MatchWorkspaceTest, PresetMarksTheExpectedMatches) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  TestWorkspace::AddCandidates(work.first, 1, true);
  work.m_matchState.Reset();
  work.AddTerm(kTermLocality, 3, 0x1, "");
  work.AddTerm(kTermStreet, 2, 0x1, "");
  // Bits 0x2 do not include candidate 0, the one selected, yet the first call below still marks
  // this term. The second call, with its last argument true, does not.
  work.AddTerm(kTermBuilding, 1, 0x2, "HAUS A");
  work.AddTerm(kLookupTermRow, 0, 0x1, "10115");
  work.SelectCurrentCandidate(true, false);
  MatchState& state = work.m_matchState;
  // The locality at level 3 makes the state grow to three rows. A term at level n is marked in row
  // n - 1, hence rows 2, 1 and 0 below.
  ASSERT_EQ(state.m_rows.Count(), 3u);
  EXPECT_EQ(state.m_rows[2].m_aMatches[kTermLocality].m_i32Kind, 1);
  EXPECT_EQ(state.m_rows[1].m_aMatches[kTermStreet].m_i32Kind, 0);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermBuilding].m_i32Kind, 1);
  EXPECT_EQ(state.m_emPostalCode.m_i32Kind, 1);
  EXPECT_EQ(state.m_emGroup8.m_i32Kind, 0);

  // Clears the marks of the first call, which would otherwise still show kind 1 for the building.
  state.Reset();
  work.SelectCurrentCandidate(true, true);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermBuilding].m_i32Kind, 0);
}

TEST(MatchWorkspaceTest, ResultKindsFollowTheCoverageOfTheCurrentCandidate) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  TestWorkspace::AddCandidates(work.first, 2, true);
  work.m_matchState.Reset();
  work.AddTerm(kTermStreet, 1, 0x1, "MAIN", "12");
  work.AddTerm(kTermSubBuilding, 1, 0x1, "APT", "");
  TermCoverageRecord& record = work.m_termCoverage.AppendNew();
  // The record covers candidate 0 only. Each result slot names its term by row and column: slot 0
  // points to the street and slot 5 to the sub-building.
  record.m_bsCandidates.Words()[0] = 0x1;
  record.m_ai64Rows[0] = kTermStreet;
  record.m_ai64Columns[0] = 0;
  record.m_ai64Rows[5] = kTermSubBuilding;
  record.m_ai64Columns[5] = 0;
  work.SelectCurrentCandidate(false, false);
  EXPECT_EQ(work.m_matchState.m_aResults[0].m_i32Kind, 1);
  EXPECT_EQ(work.m_matchState.m_aResults[5].m_i32Kind, 0);
  work.m_matchState.m_stCurrentCandidate = 1;
  // 7 serves as a marker. The record does not cover candidate 1, so the call must leave this kind
  // alone instead of writing 1 again.
  work.m_matchState.m_aResults[0].m_i32Kind = 7;
  work.SelectCurrentCandidate(false, false);
  EXPECT_EQ(work.m_matchState.m_aResults[0].m_i32Kind, 7);
}

TEST(MatchWorkspaceTest, SummaryWords) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  InputTerm& street2 = work.AddTerm(kTermStreet, 2, 0x1, "");
  street2.m_usLeadingDescriptor = Text(&allocator, "RUE");
  work.AddTerm(kTermBuilding, 1, 0, "HAUS").m_usTrailingDescriptor = Text(&allocator, "X");
  work.AddTerm(kTermLocality, 5, 0x1, "ORT");
  work.AddTerm(kTermProvince, 3, 0x1, "LAND");
  work.AddTerm(kTermDeliveryService, 2, 0x1, "PF");
  work.AddTerm(kLookupTermRow, 0, 0, "10115");
  work.SummariseSearchTerms();
  // The word is compared whole, so a stray bit fails the test just as a missing one does.
  EXPECT_EQ(work.m_ui32TermSummary, 0x2000u | 0x2 | 0x20000 | 0x8000 | 0x4000 | 0x20);
  EXPECT_EQ(work.m_ui32TermDescriptorSummary, 0x4u);
}

TEST(MatchWorkspaceTest, IndiaDropsAStreetWithoutText) {
  TestAllocator allocator;
  for (std::int32_t country : {Country::kIND, Country::kDEU}) {
    TestWorkspace work(&allocator, country);
    work.AddTerm(kTermStreet, 1, 0x1, "");
    // Bits set beforehand survive the call, as Germany's unchanged 0xC shows. India loses 0x4
    // because its street has no text, and keeps 0x8.
    work.m_ui32TermSummary = 0xC;
    work.SummariseSearchTerms();
    EXPECT_EQ(work.m_ui32TermSummary, country == Country::kIND ? 0x8u : 0xCu);
  }
}

TEST(MatchWorkspaceTest, ElementOptions) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  work.m_ui16ElementOptions = 0;
  // The locality at row 0 answers yes even with no option bit set, whereas the building at row 1
  // answers no with all of them set.
  EXPECT_NE(work.IsElementOptionSet(kTermLocality, 0), 0u);
  work.m_ui16ElementOptions = 0xFFFF;
  EXPECT_EQ(work.IsElementOptionSet(kTermBuilding, 1), 0u);
  // The answer is the option bit itself, not 0 or 1, so callers should test it against zero.
  EXPECT_EQ(work.IsElementOptionSet(kTermStreet, 1), 0x1000u);
  work.m_ui16ElementOptions = 0x000F;
  work.BuildElementOptionMask();
  EXPECT_EQ(work.m_ui32ElementOptionMask, 0x4u | 0x8 | 0x10 | 0x1 | 0x2 | 0x40000);
  EXPECT_EQ(MatchWorkspace::ElementGroupBit(5), 64u);
  EXPECT_EQ(MatchWorkspace::ElementGroupBit(8), 0u);
}

TEST(MatchWorkspaceTest, TheSearchTermListStartsWithRoomForFifteen) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  EXPECT_EQ(work.m_searchTerms.Capacity(), 15u);
}

TEST(MatchWorkspaceTest, RunResetEmptiesTheWork) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  // Each field gets a value other than its reset value first, so the checks below can only pass if
  // ResetRunState really wrote to it.
  work.m_termCoverage.AppendNew();
  work.m_ui32TermSummary = 5;
  work.m_abRunBits[0].Words()[0] = 3;
  work.m_aCandidateTable[7].m_i64Index = 2;
  work.m_aacNumberTexts[3][0] = '1';
  work.m_elementStatusCodes.SetDigit1(2, 5);
  TestWorkspace::AddCandidates(work.m_workCandidates, 2, true);
  work.m_matchStates.AppendNew().m_i32Score = 9;
  work.m_stSavedStatesInUse = 1;
  work.ResetRunState();
  EXPECT_EQ(work.m_termCoverage.Count(), 0u);
  EXPECT_EQ(work.m_ui32TermSummary, 0u);
  EXPECT_EQ(work.m_abRunBits[0].Words()[0], 0u);
  // An unused table entry is marked by -1, since 0 is a valid index.
  EXPECT_EQ(work.m_aCandidateTable[7].m_i64Index, -1);
  EXPECT_EQ(work.m_aacNumberTexts[3][0], 0);
  EXPECT_EQ(work.m_elementStatusCodes.GetDigit1(2), 0);
  EXPECT_EQ(work.m_workCandidates.Count(), 0u);
  // Entry 0 can still be read after the reset, with its score cleared, and the count of saved
  // states in use goes back to 0 separately.
  EXPECT_EQ(work.m_matchStates[0].m_i32Score, 0);
  EXPECT_EQ(work.m_stSavedStatesInUse, 0u);
  EXPECT_EQ(work.m_matchState.m_rows.Count(), 1u);
}

}  // namespace
}  // namespace QV
