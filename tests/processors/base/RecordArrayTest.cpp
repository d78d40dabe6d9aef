// RecordArray's growth and the move-on-append switch of the sanitize build:
// a Reserve keeps the records in place up to its count (references stay
// valid); under the switch every other append moves them.

#include <gtest/gtest.h>

#include "base/MoveOnAppend.h"
#include "processors/base/IndexedText.h"
#include "processors/base/RecordArray.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::TestAllocator;

TEST(RecordArray, AReserveKeepsTheRecordsInPlaceUpToItsCount) {
  TestAllocator allocator;
  IndexedTextList list(&allocator);
  list.Reserve(3);
  IndexedText& first = list.AppendNew();
  first.m_i64Index1 = 7;
  const IndexedText* block = &list[0];
  list.AppendNew();
  list.AppendCopy(list[0]);
  EXPECT_EQ(&list[0], block);
  EXPECT_EQ(first.m_i64Index1, 7);  // the reference is still good
  EXPECT_EQ(list[2].m_i64Index1, 7);
  list.AppendCopy(list[2]);  // past the reserve: the records may move
  EXPECT_EQ(list.Count(), 4u);
  EXPECT_EQ(list[3].m_i64Index1, 7);
  EXPECT_EQ(list[0].m_i64Index1, 7);
}

TEST(RecordArray, UnderTheMoveSwitchAnUnreservedAppendMovesTheRecords) {
  if (!ZBRL::kMoveOnAppend) GTEST_SKIP() << "built without QV_MOVE_ON_APPEND";
  TestAllocator allocator;
  IndexedTextList list(&allocator);
  list.AppendNew().m_i64Index1 = 5;
  list.AppendNew();
  list.RemoveAt(1);  // room for one record in the block
  const IndexedText* block = &list[0];
  list.AppendCopy(list[0]);
  EXPECT_NE(&list[0], block);
  EXPECT_EQ(list[0].m_i64Index1, 5);
  EXPECT_EQ(list[1].m_i64Index1, 5);
}

}  // namespace
}  // namespace QV
