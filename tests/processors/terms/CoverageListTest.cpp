// The coverage and word lists and the confirmation of unmatched-element
// entries.

#include <gtest/gtest.h>

#include "processors/base/IndexedText.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"
#include "processors/terms/TermCoverageRecord.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Checks the growing lists that hold coverage records, words and indexed texts, and how
// MatchState::ConfirmIndexedText grades an entry against a text. The list tests append until the
// storage has to grow, then read the elements back by index, since a reference taken earlier may
// point into storage that was given up. The confirmation test runs one MatchState through a series
// of calls, so each step starts from the score the previous one left.
TEST(CoverageListTest, AppendingARecordOfTheListItself) {
  TestAllocator allocator;
  TermCoverageList coverage(&allocator);
  TermCoverageRecord& first = coverage.AppendNew();
  first.m_ai64Rows[2] = 4;
  first.m_bsCandidates.Words()[1] = 9;
  // The argument lies inside the list that is growing. Capacity equals the count at the end, so
  // growth leaves no spare room, and the source must still be readable while its storage is
  // replaced.
  for (int i = 0; i < 5; ++i) coverage.AppendCopy(coverage[0]);
  EXPECT_EQ(coverage.Count(), 6u);
  EXPECT_EQ(coverage.Capacity(), 6u);
  EXPECT_EQ(coverage[5].m_ai64Rows[2], 4);
  EXPECT_EQ(coverage[5].m_bsCandidates.Words()[1], 9u);
  // Reserving fewer places than the list already has neither shrinks it nor drops records.
  coverage.Reserve(3);
  EXPECT_EQ(coverage.Capacity(), 6u);
}

TEST(CoverageListTest, WordRecordsSurviveAMove) {
  TestAllocator allocator;
  WordRecordList words(&allocator);
  for (int i = 0; i < 3; ++i) {
    // Asking for just one more place makes the list grow on each pass, which moves the earlier
    // words. The reference w is therefore used only within its own pass.
    words.Reserve(words.Count() + 1);
    WordRecord& w = words.AppendNew();
    w.m_usWord = Text(&allocator, i == 0 ? "HAUPTSTRASSE" : "WEG");
    w.m_bsCandidates.Words()[0] = 1u << i;
    w.m_i64Value = i;
  }
  EXPECT_EQ(words.Capacity(), 3u);
  EXPECT_EQ(Narrow(words[0].m_usWord), "HAUPTSTRASSE");
  EXPECT_EQ(words[2].m_bsCandidates.Words()[0], 4u);
  EXPECT_EQ(words[1].m_i64Value, 1);
}

TEST(CoverageListTest, ConfirmingUnmatchedEntries) {
  TestAllocator allocator;
  MatchState state(&allocator);
  state.Reset();
  IndexedText origin(&allocator);
  origin.m_usText = Text(&allocator, "12345");

  origin.m_i64Index1 = kTermPostalCode;
  state.m_i32Score = 950000;
  // Texts that differ give quality 7, but for a postal code the score stays at 950000.
  state.ConfirmIndexedText(origin, Text(&allocator, "12346"));
  EXPECT_EQ(state.m_emPostalCode.m_i32Kind, 4);
  EXPECT_EQ(state.m_emPostalCode.m_i32Quality, 7);
  EXPECT_EQ(state.m_i32Score, 950000);

  origin.m_i64Index1 = kTermStreet;
  origin.m_i64Index2 = 1;
  origin.m_i64Index3 = 0;
  // For a street the same kind of difference brings the score from 950000 to 930000. The repeat
  // from 900000 changes nothing, so the call does not simply take 20000 off each time.
  state.ConfirmIndexedText(origin, Text(&allocator, "X"));
  EXPECT_EQ(state.m_aResults[0].m_i32Quality, 7);
  EXPECT_EQ(state.m_i32Score, 930000);
  state.m_i32Score = 900000;
  state.ConfirmIndexedText(origin, Text(&allocator, "X"));
  EXPECT_EQ(state.m_i32Score, 900000);
  state.ConfirmIndexedText(origin, Text(&allocator, "12345"));
  EXPECT_EQ(state.m_aResults[0].m_i32Kind, 6);
  EXPECT_EQ(state.m_aResults[0].m_i32Quality, 13);

  origin.m_i64Index1 = kTermBuilding;
  // With -1 here the result goes to the building match of the row. Index2 is still 1 and the row
  // reached is m_rows[0].
  origin.m_i64Index3 = -1;
  state.ConfirmIndexedText(origin, Text(&allocator, "12345"));
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermBuilding].m_i32Quality, 13);
  origin.m_i64Index2 = 3;  // no such row
  // The text differs, yet the score stays at 900000 because there is no row to grade.
  state.ConfirmIndexedText(origin, Text(&allocator, "1"));
  EXPECT_EQ(state.m_i32Score, 900000);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST(IndexedTextListTest, RemovingKeepsTheOrder) {
  ProcessorTesting::TestAllocator allocator;
  {
    IndexedTextList list(&allocator);
    for (const char* text : {"A", "B", "C"}) {
      IndexedText& item = list.AppendNew();
      EXPECT_EQ(item.m_i64Index1, -1);
      item.m_usText = ProcessorTesting::Text(&allocator, text);
    }
    EXPECT_EQ(list.Capacity(), 3u);
    list.RemoveAt(0);
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(ProcessorTesting::Narrow(list[0].m_usText), "B");
    EXPECT_EQ(ProcessorTesting::Narrow(list[1].m_usText), "C");
    list.RemoveAt(1);
    // An index past the end is ignored: after C is removed, only B is left and the count stays 1.
    list.RemoveAt(5);
    EXPECT_EQ(list.Count(), 1u);
  }
  EXPECT_EQ(allocator.liveBytes, 0);
}

}  // namespace
}  // namespace QV
