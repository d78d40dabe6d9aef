// Copies of match rows appended to another state.

#include <gtest/gtest.h>

#include "tests/processors/base/ProcessorTestSupport.h"
#include "base/Exceptions.h"
#include "processors/matching/CandidateMatchCopies.h"
#include "processors/terms/TermBase.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Copies match rows between two states on different allocators and checks the copied values, which
// allocator holds their memory, and the limit on the row count. Both allocators are declared
// outside the inner block, so their live byte counts can still be read once the states are
// destroyed. Near the end the direction is reversed and the emptied source is filled from the
// target.
TEST(CandidateMatchCopiesTest, RowsAreCopiedOntoTheTargetsAllocator) {
  TestAllocator sourceAllocator;
  TestAllocator targetAllocator;
  {
    MatchState source(&sourceAllocator);
    MatchState target(&targetAllocator);
    // Taken before any row is added, so the later comparison covers the rows alone and not what
    // the state itself may hold.
    const std::int64_t sourceWithoutRows = sourceAllocator.liveBytes;
    AppendMatchRowCopies(target, source);  // no rows: nothing
    EXPECT_EQ(target.m_rows.Count(), 0u);
    // A row of the target's own puts the copies at 1 and 2, which shows appending and not
    // overwriting.
    target.m_rows.AppendNew();
    for (int r = 0; r < 2; ++r) {
      CandidateMatch& row = source.m_rows.AppendNew();
      row.m_aMatches[kTermStreet].m_usText = Text(&sourceAllocator, r == 0 ? "HAUPTSTRASSE" : "NEBENWEG");
      row.m_aMatches[kTermStreet].m_i32Score = 900000 + r;
      row.m_aMatches[kTermStreet].m_i32Quality = 7;
      row.m_aMatches[kTermStreet].m_mfMatch.m_awmWordMatches[0].m_u64Count = 3;
      row.m_aMatches[kTermStreet].m_bsCandidates.Words()[0] |= 1u << 5;
    }
    AppendMatchRowCopies(target, source);
    ASSERT_EQ(target.m_rows.Count(), 3u);
    EXPECT_EQ(Narrow(target.m_rows[1].m_aMatches[kTermStreet].m_usText), "HAUPTSTRASSE");
    EXPECT_EQ(target.m_rows[2].m_aMatches[kTermStreet].m_i32Score, 900001);
    EXPECT_EQ(target.m_rows[2].m_aMatches[kTermStreet].m_mfMatch.m_awmWordMatches[0].m_u64Count, 3u);
    EXPECT_EQ(target.m_rows[1].m_aMatches[kTermStreet].m_bsCandidates.Words()[0], 1u << 5);
    // The copies live on the target's allocator.
    source.ClearRows();
    EXPECT_EQ(sourceAllocator.liveBytes, sourceWithoutRows);
    EXPECT_EQ(Narrow(target.m_rows[2].m_aMatches[kTermStreet].m_usText), "NEBENWEG");
    // More than six rows together: the seventh is refused.
    AppendMatchRowCopies(source, target);
    AppendMatchRowCopies(source, target);
    // ClearRows left the source empty, so the two calls above gave 0 + 3 = 3 and 3 + 3 = 6 rows;
    // this one throws and the count stays at 6.
    EXPECT_THROW(AppendMatchRowCopies(source, target), ZBRL::Exception::AssertException);
    EXPECT_EQ(source.m_rows.Count(), 6u);
  }
  EXPECT_EQ(targetAllocator.liveBytes, 0);
  EXPECT_EQ(sourceAllocator.liveBytes, 0);
}

}  // namespace
}  // namespace QV
