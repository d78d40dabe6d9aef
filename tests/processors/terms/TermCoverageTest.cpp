// The term coverage build, the result slots and the input-term links.

#include <gtest/gtest.h>

#include <string>

#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::TestAllocator;
using ProcessorTesting::TestWorkspace;
using ProcessorTesting::Text;

// Builds small workspaces by hand and checks how the coverage build turns number-bearing input
// terms into records. Candidates are selected first, terms are added with a candidate bit mask,
// and BuildTermCoverage then fills m_termCoverage from both. A record pairs a set of candidates
// with one row and column per number slot, and -1 marks a slot without a term. The later tests
// skip that build and set up a match state or coverage records directly, to check result slots,
// the links between matches and input terms, and the rule that excludes a combination.
class TermCoverageTest : public ::testing::Test {
 protected:
  // Adds n candidates and also marks them as selected, which the build needs before it gives a
  // candidate a record. The selection holds 32 bits per word, so candidate 33 would be bit 1 of
  // word 1.
  void Candidates(int n) {
    TestWorkspace::AddCandidates(work.first, n, true);
    for (int i = 0; i < n; ++i) work.SelectedCandidates().Words()[i / 32] |= 1u << (i % 32);
  }
  // Reads the first word only, so the result covers candidates 0 to 31.
  std::uint32_t CandidatesOf(std::uint64_t record) {
    return work.m_termCoverage[record].m_bsCandidates.Words()[0];
  }

  // Must stay declared before the workspace, which takes its address: members are constructed in
  // this order and destroyed in reverse.
  TestAllocator allocator;
  TestWorkspace work{&allocator, Country::kDEU};
};

TEST_F(TermCoverageTest, CandidatesWithoutNumbersShareOneRecord) {
  Candidates(3);
  work.AddTerm(kTermStreet, 1, 0x7, "MAIN");
  work.BuildTermCoverage();
  ASSERT_EQ(work.m_termCoverage.Count(), 1u);
  EXPECT_EQ(CandidatesOf(0), 0x7u);
  for (int s = 0; s < kNumberSlots; ++s) EXPECT_EQ(work.m_termCoverage[0].m_ai64Rows[s], -1);
}

// Records are split by number, not by term. The two terms with "12" join candidates 0 and 1 into
// mask 0x3, while "14" gets its own record for candidate 2.
TEST_F(TermCoverageTest, HouseNumbersSplitOrShareRecords) {
  Candidates(3);
  work.AddTerm(kTermStreet, 1, 0x1, "MAIN", "12");
  work.AddTerm(kTermStreet, 1, 0x2, "MAIN", "12");
  work.AddTerm(kTermStreet, 1, 0x4, "MAIN", "14");
  work.BuildTermCoverage();
  ASSERT_EQ(work.m_termCoverage.Count(), 2u);
  EXPECT_EQ(CandidatesOf(0), 0x3u);
  EXPECT_EQ(CandidatesOf(1), 0x4u);
  // The column is the term's position in the street row, so "14" is at 2 behind the two "12"
  // terms.
  EXPECT_EQ(work.m_termCoverage[1].m_ai64Columns[0], 2);
  EXPECT_STREQ(work.m_aacNumberTexts[0], "12");
  EXPECT_EQ(work.m_inputTermRows[kTermStreet][2].m_recNumber.m_i32NumberKind, 1);
}

// Both street terms give candidate 0 the number 7, so a second record would only repeat the first.
// The earlier column, 0, is the one kept, and the flat number joins the same record in slot 5.
TEST_F(TermCoverageTest, EqualNumbersOfOneCandidateAreTriedOnce) {
  Candidates(1);
  work.AddTerm(kTermStreet, 1, 0x1, "MAIN", "7");
  work.AddTerm(kTermStreet, 1, 0x1, "MAIN STR", "7");
  work.AddTerm(kTermSubBuilding, 1, 0x1, "APT", "3");
  work.BuildTermCoverage();
  ASSERT_EQ(work.m_termCoverage.Count(), 1u);
  EXPECT_EQ(work.m_termCoverage[0].m_ai64Columns[0], 0);
  EXPECT_EQ(work.m_termCoverage[0].m_ai64Rows[5], kTermSubBuilding);
}

TEST_F(TermCoverageTest, UnselectedCandidatesGetNoRecordAndOnly31TermsCount) {
  TestWorkspace::AddCandidates(work.first, 2, true);
  // Candidate 1 exists and is in each term's mask 0x3, but its bit is missing here. The records
  // must therefore show 0x1 alone.
  work.SelectedCandidates().Words()[0] = 0x1;
  // 40 distinct numbers would give 40 records. The build stops counting at 31 terms of the row.
  for (int i = 0; i < 40; ++i) {
    work.AddTerm(kTermStreet, 1, 0x3, "MAIN", std::to_string(i + 1).c_str());
  }
  work.BuildTermCoverage();
  EXPECT_EQ(work.m_termCoverage.Count(), 31u);
  for (std::uint64_t r = 0; r < work.m_termCoverage.Count(); ++r) {
    EXPECT_EQ(CandidatesOf(r), 0x1u);
  }
}

// One number from each of six slots gives 31 to the sixth power, 887503681 combinations. The build
// must give up early yet keep the records it has already made.
TEST_F(TermCoverageTest, TheBudgetEndsAnExponentialBuild) {
  Candidates(1);
  // 31 distinct numbers in each of six slots: far more combinations than
  // the budget allows.
  const int rows[6][2] = {{kTermStreet, 1}, {kTermStreet, 2}, {kTermDeliveryService, 1},
                          {kTermDeliveryService, 2}, {kTermBuilding, 1}, {kTermSubBuilding, 1}};
  for (const auto& rl : rows) {
    for (int i = 0; i < 31; ++i) {
      work.AddTerm(rl[0], rl[1], 0x1, "X", std::to_string(i + 1).c_str());
    }
  }
  work.BuildTermCoverage();
  // The counter ends above the budget rather than at it, which is how a build that was cut short
  // can be told from a finished one.
  EXPECT_GT(work.m_u64CoverageSteps, MatchWorkspace::kCoverageStepBudget);
  EXPECT_GT(work.m_termCoverage.Count(), 0u);
  EXPECT_LT(work.m_termCoverage.Count(), 100000u);
}

TEST_F(TermCoverageTest, AnOrdinaryAddressNeedsFewSteps) {
  // Five candidates: two house numbers of one street, a flat number on two.
  Candidates(5);
  work.AddTerm(kTermStreet, 1, 0x7, "HIGH ST", "10");
  work.AddTerm(kTermStreet, 1, 0x18, "HIGH ST", "12");
  work.AddTerm(kTermSubBuilding, 1, 0x3, "FLAT", "2");
  // A locality without a number adds no split, although it is shared by all five candidates.
  work.AddTerm(kTermLocality, 1, 0x1F, "LEEDS");
  work.BuildTermCoverage();
  // Number 10 covers candidates 0 to 2 and the flat covers 0 and 1, so they part into 0x3 with the
  // flat and 0x4 without it. Number 12 adds 0x18 as the third record.
  EXPECT_EQ(work.m_termCoverage.Count(), 3u);
  RecordProperty("coverage_steps", static_cast<int>(work.m_u64CoverageSteps));
  EXPECT_LT(work.m_u64CoverageSteps, 100u);
}

// The number texts share one buffer, so their lengths add up: the first 3000 characters fit, the
// next 3000 do not. Kind 1 marks a parsed number and 0 one that was left out.
TEST_F(TermCoverageTest, NumberTextsBeyondTheBufferAreNotParsed) {
  Candidates(1);
  const std::string longNumber(3000, '9');
  work.AddTerm(kTermStreet, 1, 0x1, "A", longNumber.c_str());
  work.AddTerm(kTermStreet, 1, 0x1, "B", longNumber.c_str());
  InputTerm& third = work.AddTerm(kTermStreet, 1, 0x1, "C", "5");
  work.BuildTermCoverage();
  EXPECT_EQ(work.m_inputTermRows[kTermStreet][0].m_recNumber.m_i32NumberKind, 1);
  EXPECT_EQ(work.m_inputTermRows[kTermStreet][1].m_recNumber.m_i32NumberKind, 0);
  // Once the sum is over, later terms fail too.
  EXPECT_EQ(third.m_recNumber.m_i32NumberKind, 0);
}

TEST(ResultSlotTest, SlotsAndTheirRows) {
  EXPECT_EQ(MatchWorkspace::GetResultSlotIndex(2, 2), 4);
  EXPECT_EQ(MatchWorkspace::GetResultSlotIndex(3, 3), 7);
  // A pair of row and level that has no slot gives -1, so callers must check before they index
  // with the result.
  EXPECT_EQ(MatchWorkspace::GetResultSlotIndex(1, 3), -1);
  EXPECT_EQ(MatchWorkspace::GetResultSlotIndex(0, 0), 0);
  EXPECT_EQ(MatchWorkspace::GetResultSlotIndex(3, 2), 6);
  EXPECT_EQ(MatchWorkspace::GetResultSlotIndex(4, 1), -1);
  std::int64_t row, level;
  // The reverse of GetResultSlotIndex(3, 2). Both outputs are uninitialized before the call, so it
  // has to set them.
  MatchWorkspace::GetResultSlot(6, row, level);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(level, 2);
}

TEST(TermLinksTest, LinksOfTheMatchState) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  InputTerm& street = work.AddTerm(kTermStreet, 1, 0x1, "MAIN", "12");
  street.m_recNumber.m_i32NumberKind = 1;
  MatchState& state = work.m_matchState;
  state.Reset();
  // Reset leaves one row, so this adds the row with index 1 that the match below is placed in.
  state.m_rows.AppendNew();
  ElementMatch& level2 = state.m_rows[1].m_aMatches[kTermStreet];
  level2.m_i64InputTermRow = kTermStreet;
  level2.m_i64InputTermColumn = 0;
  level2.m_pInputTerm = &street;
  // One below the full score of 1000000: the term counts as matched, but not when the last
  // argument of IsInputTermMatched asks for an exact match.
  level2.m_i32Score = 999999;
  EXPECT_EQ(work.ResolveMatchIndex(state, 1), 0);
  EXPECT_EQ(work.ResolveMatchIndex(state, -1), -1);
  EXPECT_TRUE(work.IsInputTermMatched(state, kTermStreet, 0, false));
  EXPECT_FALSE(work.IsInputTermMatched(state, kTermStreet, 0, true));
  std::uint64_t rowIndex = 9;
  std::int64_t group = 9;
  // The outputs are written even when nothing is found. Both start at 9, and the row index ends at
  // 2, the number of rows in the state.
  EXPECT_FALSE(work.FindExactInputTermMatch(state, kTermStreet, 0, rowIndex, group));
  EXPECT_EQ(rowIndex, 2u);
  EXPECT_EQ(group, 7);
  std::int64_t r = kTermStreet, c = 0;
  // The two arguments work both ways: they enter as the input term's row and column and return as
  // the element and the row of the match linked to it.
  EXPECT_TRUE(MatchWorkspace::FindElementMatchOfTerm(state, r, c));
  EXPECT_EQ(r, kTermStreet);
  EXPECT_EQ(c, 1);
  EXPECT_TRUE(MatchWorkspace::HasMatchInRowWithSlot(state, kTermStreet, 1));
  EXPECT_FALSE(MatchWorkspace::HasMatchInRowWithSlot(state, kTermStreet, 2));

  TestWorkspace japan(&allocator, Country::kJPN);
  // Raised to the full score, so that a low score cannot be the reason why the Japanese workspace
  // answers false.
  level2.m_i32Score = 1000000;
  EXPECT_FALSE(japan.IsInputTermMatched(state, kTermStreet, 0, false));
}

TEST(TermLinksTest, UnsupportedMatchesAreDropped) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  TestWorkspace::AddCandidates(work.first, 2, true);
  work.AddTerm(kTermLocality, 1, 0x2, "ORT");
  MatchState& state = work.m_matchState;
  state.Reset();
  // Candidate indexes start at 0, so this is bit 0x2, the one the locality term carries.
  state.m_stCurrentCandidate = 1;
  ElementMatch& locality = state.m_rows[0].m_aMatches[kTermLocality];
  locality.m_i32Kind = 4;
  locality.m_i32Quality = 7;
  ElementMatch& building = state.m_rows[0].m_aMatches[kTermBuilding];
  building.m_i32Kind = 4;
  building.m_i32Quality = 7;
  ElementMatch& province = state.m_rows[0].m_aMatches[kTermProvince];
  province.m_i32Kind = 2;
  province.m_i32Quality = 1;
  province.m_i32Score = 5;
  // Each match is checked against the input terms of its own element. The locality has a term of
  // candidate 1 and gains that bit, whereas the building and the province have none and are
  // dropped.
  work.MarkCandidateInTermMatches(state);
  EXPECT_EQ(locality.m_i32Kind, 4);
  EXPECT_EQ(locality.m_bsCandidates.Words()[0], 0x2u);
  EXPECT_EQ(building.m_i32Kind, 0);
  // A dropped match of kind 4 goes to quality 8, not to 0 as the province match of kind 2 does.
  EXPECT_EQ(building.m_i32Quality, 8);
  EXPECT_EQ(province.m_i32Score, 0);
  EXPECT_EQ(province.m_i32Quality, 0);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST(CombinationExclusionTest, TheSimpleAndTheFullRule) {
  ProcessorTesting::TestAllocator allocator;
  ProcessorTesting::TestWorkspace work(&allocator, Country::kDEU);
  MatchState& state = work.m_matchState;
  state.Reset();
  TermCoverageRecord& second = work.m_termCoverage.AppendNew();
  second.m_ai64Rows[1] = kTermStreet;
  second.m_ai64Columns[1] = 0;
  // The simple rule: no term for slot 0, a street term for slot 1, one row.
  EXPECT_TRUE(work.IsCombinationExcluded(0));
  state.m_rows.AppendNew().m_aMatches[kTermStreet].m_i32Quality = 7;
  EXPECT_FALSE(work.IsCombinationExcluded(0));
  // An index beyond the coverage records excludes nothing.
  EXPECT_FALSE(work.IsCombinationExcluded(5));

  // The full rule: a house-number result and a street match of other
  // candidates than the combination's.
  TermCoverageRecord& other = work.m_termCoverage.AppendNew();
  other.m_bsCandidates.Words()[0] = 0x2;
  other.m_ai64Rows[0] = kTermStreet;
  state.m_aResults[0].m_i32Kind = 1;
  ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  street.m_i32Kind = 4;
  // Candidate 0 here and candidate 1 in the record do not overlap, which is what excludes the
  // combination.
  street.m_bsCandidates.Words()[0] = 0x1;
  EXPECT_TRUE(work.IsCombinationExcluded(1));
  // An organization match of quality 13 is enough to lift the exclusion, with everything else
  // unchanged.
  state.m_rows[0].m_aMatches[kTermOrganization].m_i32Quality = 13;
  EXPECT_FALSE(work.IsCombinationExcluded(1));
}

}  // namespace
}  // namespace QV
