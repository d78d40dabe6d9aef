// Tests of MatchRecord as a polymorphic node: its size, a clone with list
// storage of its own, and the handle's last release.

#include "cjk/framework/MatchRecord.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"

namespace QV {
namespace {

TEST(MatchRecordTest, CloneHasItsOwnListOfExactlyTheSourceCount) {
  ZBRL::HeapManager heap{1u << 20, "Match records"};
  {
    MatchRecordHandle h = MatchRecordHandle::Make(&heap, [&](void* at) {
      return new (at) MatchRecord(&heap, 4, 77, 1);
    });
    EXPECT_EQ(h.record->GetSecondKey(), 0);
    EXPECT_EQ(h.record->GetThirdValue(), 0);
    h.record->SetSecondKey(-2);
    h.record->SetThirdValue(9);
    for (std::int32_t v : {3, 1, 4}) h.record->Items().Append(&v);
    ASSERT_GT(h.record->Items().Capacity(), 3u);  // grown by the growth rule

    const MatchRecord& source = *h.record;
    const std::uint64_t size = source.Size();
    EXPECT_EQ(size, sizeof(MatchRecord));
    void* storage = ZBRL::Allocate(&heap, size);
    MatchRecord* copy = source.CloneInto(storage);
    ASSERT_EQ(copy, storage);
    EXPECT_EQ(copy->GetSlot(), 4);
    EXPECT_EQ(copy->GetKey(), 77);
    EXPECT_EQ(copy->GetFlag(), 1);
    EXPECT_EQ(copy->GetSecondKey(), -2);
    EXPECT_EQ(copy->GetThirdValue(), 9);
    ASSERT_EQ(copy->Items().Count(), 3u);
    EXPECT_EQ(copy->Items().Capacity(), 3u);
    EXPECT_NE(copy->Items().Items(), source.Items().Items());
    EXPECT_EQ(copy->Items()[2], 4);
    EXPECT_EQ(source.CloneInto(nullptr), nullptr);

    MatchRecordHandle shared = h.Share();
    EXPECT_EQ(h.GetCount(), 2);
    h.Release();
    EXPECT_EQ(h.record, nullptr);  // the releasing handle is emptied
    EXPECT_EQ(shared.GetCount(), 1);
    EXPECT_EQ(shared.record->Items()[0], 3);
    shared.Release();
    copy->~MatchRecord();
    heap.Free(storage, size);
  }
  EXPECT_EQ(heap.GetUsed(), 0u);
}

}  // namespace
}  // namespace QV
