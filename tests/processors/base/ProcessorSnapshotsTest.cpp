// Saving and restoring the postal, locality and province matches and the
// reference texts of the working state.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

// Checks that SaveSnapshot copies the match rows, postal match, rule state and reference texts of
// a working state, and that RestoreSnapshot puts them back under certain conditions. SetRows fills
// the probe with recognisable indexes, a test saves, changes the state, restores and compares. The
// locality index of row 0 matters most: a restore leaves the rows alone when it still equals the
// saved one.
class ProcessorSnapshotsTest : public ReferenceRecordFixture {
 protected:
  // Rows 0..rows-1 with locality and province matches of reference index
  // base + row.
  static void SetRows(RecordProbe& p, std::uint64_t rows, std::int32_t base) {
    // Clearing first makes the row count exact. With base 10, row 2 gets locality index 12, text
    // "L12" and province index 112.
    p.m_matchState.m_rows.Clear();
    for (std::uint64_t r = 0; r < rows; ++r) {
      p.m_matchState.m_rows.AppendNew();
      const auto index = static_cast<std::int32_t>(base + r);
      p.Match(r, kTermLocality).m_i32Index = index;
      p.Match(r, kTermLocality).m_usText = Text(("L" + std::to_string(index)).c_str());
      p.Match(r, kTermProvince).m_i32Index = index + 100;
    }
  }
};

TEST_F(ProcessorSnapshotsTest, SavingFollowsTheRowsOfTheWorkingState) {
  auto p = Probe(Country::kDEU);
  ProcessorSnapshot snapshot(&allocator);
  SetRows(*p, 3, 10);
  p->SaveSnapshot(snapshot);
  EXPECT_EQ(snapshot.m_firstMatches.Count(), 3u);
  EXPECT_EQ(snapshot.m_secondMatches.Count(), 3u);
  EXPECT_EQ(snapshot.m_secondMatches[2].m_i32Index, 112);
  // The second save reuses the snapshot with fewer rows, so the two surplus entries of the first
  // save must disappear.
  SetRows(*p, 1, 20);
  p->SaveSnapshot(snapshot);
  EXPECT_EQ(snapshot.m_firstMatches.Count(), 1u);
  EXPECT_EQ(snapshot.m_firstMatches[0].m_i32Index, 20);
}

TEST_F(ProcessorSnapshotsTest, RestoringAddsOrResetsRows) {
  // The snapshot holds two rows, so these counts cover a working state with fewer, equally many
  // and more rows.
  for (std::uint64_t rowsNow : {1u, 2u, 4u}) {
    SCOPED_TRACE(rowsNow);
    auto p = Probe(Country::kDEU);
    ProcessorSnapshot snapshot(&allocator);
    SetRows(*p, 2, 10);
    p->m_matchState.m_emPostalCode.m_i32Index = 5;
    p->m_matchState.m_i32RuleState = 16;
    for (int t = 0; t < 3; ++t) p->m_currentReference.m_ausTexts[t] = Text(("T" + std::to_string(t)).c_str());
    p->SaveSnapshot(snapshot);

    // Base 30 makes the row-0 locality differ from the saved 10; with an equal index the restore
    // would not touch the rows.
    SetRows(*p, rowsNow, 30);
    p->m_matchState.m_emPostalCode.m_i32Index = 6;
    p->m_matchState.m_i32RuleState = 0;
    for (int t = 0; t < 3; ++t) p->m_currentReference.m_ausTexts[t] = Text("NEW");
    p->RestoreSnapshot(snapshot);
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Index, 5);
    EXPECT_EQ(p->m_matchState.m_i32RuleState, 16);
    // Missing rows are added but surplus ones are not removed: one row grows to two, four stay
    // four. The assertion stops the test before row 1 is read if that fails.
    ASSERT_EQ(p->m_matchState.m_rows.Count(), std::max<std::uint64_t>(rowsNow, 2));
    EXPECT_EQ(p->Match(0, kTermLocality).m_i32Index, 10);
    EXPECT_EQ(Narrow(p->Match(1, kTermLocality).m_usText), "L11");
    EXPECT_EQ(p->Match(1, kTermProvince).m_i32Index, 111);
    for (std::uint64_t r = 2; r < rowsNow; ++r) {
      // Rows beyond the saved two keep their place but lose their matches, going back to index -1.
      EXPECT_EQ(p->Match(r, kTermLocality).m_i32Index, -1);
      EXPECT_EQ(p->Match(r, kTermProvince).m_i32Index, -1);
    }
    for (int t = 0; t < 3; ++t) EXPECT_EQ(Narrow(p->m_currentReference.m_ausTexts[t]), "T" + std::to_string(t));
  }
}

TEST_F(ProcessorSnapshotsTest, WhatARestoreLeavesAlone) {
  auto p = Probe(Country::kDEU);
  ProcessorSnapshot snapshot(&allocator);
  SetRows(*p, 1, 10);
  p->m_currentReference.m_ausTexts[0] = Text("A");
  p->m_currentReference.m_ausTexts[1] = Text("B");
  p->SaveSnapshot(snapshot);  // postal index -1
  p->m_currentReference.m_ausTexts[0] = Text("A2");
  p->m_currentReference.m_ausTexts[1] = Text("B2");
  p->m_matchState.m_emPostalCode.m_i32Index = 7;
  p->m_matchState.m_i32RuleState = 3;
  // The same row-0 locality: nothing of the rows or of texts B and C.
  p->Match(0, kTermProvince).m_i32Index = 55;
  p->RestoreSnapshot(snapshot);
  // The saved postal index is -1, so the current postal match stays, and the rule state and first
  // text keep their newer values too.
  EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Index, 7);
  EXPECT_EQ(p->m_matchState.m_i32RuleState, 3);
  EXPECT_EQ(Narrow(p->m_currentReference.m_ausTexts[0]), "A2");
  EXPECT_EQ(Narrow(p->m_currentReference.m_ausTexts[1]), "B2");
  EXPECT_EQ(p->Match(0, kTermProvince).m_i32Index, 55);
  // Another row-0 locality: the rows come back.
  p->Match(0, kTermLocality).m_i32Index = 99;
  p->RestoreSnapshot(snapshot);
  EXPECT_EQ(p->Match(0, kTermProvince).m_i32Index, 110);
  EXPECT_EQ(Narrow(p->m_currentReference.m_ausTexts[1]), "B");
}

}  // namespace
}  // namespace QV
