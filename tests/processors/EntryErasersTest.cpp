// Removing Contact and Building entries, and the token array.

#include <gtest/gtest.h>

#include "processors/EntryErasers.h"
#include "processors/ProcessorTokenArray.h"
#include "tests/processors/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Checks that erasing an entry moves the later ones down with their texts and parts, and that a
// copied token array shares no storage with its source. Both tests run on a counting allocator,
// which the first also uses to show that nothing stays allocated.
TEST(EntryErasersTest, LaterEntriesMoveDown) {
  TestAllocator allocator;
  {
    AddressRecord record(&allocator);
    record.AddBuildingEntry(1, 0, 0);
    record.SetBuildingElementListText(0, 1, Text(&allocator, "FIRST"));
    record.AddBuildingEntry(2, 0, 0);
    record.SetBuildingElementListText(1, 1, Text(&allocator, "SECOND"));
    record.AddBuildingPart(1);
    EraseBuildingEntry(record, 0);
    ASSERT_EQ(record.GetBuildingCount(), 1u);
    EXPECT_EQ(Narrow(record.GetBuildingElementList(0, 1).JoinText()), "SECOND");
    EXPECT_EQ(record.GetBuildingPartCount(0), 1u);
    record.AddBuildingEntry(4, 0, 0);
    // Two entries are left here, with flags 2 and 4. Index 9 removes the one with 4, so the check
    // below finds 2.
    EraseBuildingEntry(record, 9);  // past the end: the last one
    ASSERT_EQ(record.GetBuildingCount(), 1u);
    EXPECT_EQ(record.GetBuildingLevelFlags(0), 2u);
    EraseContactEntry(record, 0);  // empty: nothing
    record.AddContactEntry(1, 0);
    EraseContactEntry(record, 0);
    EXPECT_EQ(record.GetContactCount(), 0u);
  }
  // The record must be destroyed first, hence the inner block: its own memory would still count as
  // live.
  EXPECT_EQ(allocator.liveBytes, 0);
}

TEST(EntryErasersTest, TokenArraysCopyDeeply) {
  TestAllocator allocator;
  ProcessorTokenArray tokens(&allocator);
  tokens.Reserve(50);
  tokens.AppendNew().m_usText = Text(&allocator, "HAUPTSTRASSE");
  tokens[0].m_bsCandidates.Words()[0] = 4;
  ProcessorTokenArray copy(&allocator, tokens);
  tokens[0].m_bsCandidates.Words()[0] = 0;
  // The source reserved 50 places, but the copy gets room only for the one token it holds.
  EXPECT_EQ(copy.Capacity(), 1u);
  EXPECT_EQ(copy[0].m_bsCandidates.Words()[0], 4u);
  EXPECT_EQ(Narrow(copy[0].m_usText), "HAUPTSTRASSE");
}

}  // namespace
}  // namespace QV
