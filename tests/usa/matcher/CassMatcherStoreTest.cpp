// The matcher's candidate store, work items, id sets and their bounds.

#include <gtest/gtest.h>

#include "base/MemoryRegion.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/IdSet64.h"

namespace QV {
namespace {

// A working allocator that reports a chosen free space (it is only asked).
class FreeSpaceAllocator : public ZBRL::Allocator {
 public:
  // The base class gets the largest possible limit, so the free space seen by the matcher comes
  // from m_free alone.
  explicit FreeSpaceAllocator(std::uint64_t free) : Allocator(UINT64_MAX, "Working"), m_free(free) {}
  // Nothing can be obtained here: a matcher that took candidate storage from this allocator
  // instead of the region would get null.
  void* Allocate(std::uint64_t) override { return nullptr; }
  void Free(void*, std::uint64_t) override {}
  bool IsInUse() const override { return false; }
  std::uint64_t GetFreeBytes() const override { return m_free; }
  // Public so that a test can change the reported space between two calls on the same matcher.
  std::uint64_t m_free;
};

// The region has to be large enough for the 9000 candidates of CandidateBounds, and the default
// free space of 10 MB lies well above the bound tested in FreeSpaceBound.
struct MatcherFixture : ::testing::Test {
  ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(64u << 20, "CASS Result");
  FreeSpaceAllocator working{10u << 20};
};

TEST_F(MatcherFixture, AFreshCandidateHasItsInitialValues) {
  CassMatcher matcher(&working, &region, nullptr, nullptr, nullptr);
  ASSERT_TRUE(matcher.AddCandidate());
  const CassCandidate& c = matcher.LastCandidate();
  EXPECT_EQ(matcher.CandidateCount(), 1u);
  EXPECT_EQ(c.Parts.Marks[3], 1);
  EXPECT_EQ(c.RankLevel, 10);  // unit match code
  EXPECT_EQ(c.RankClass, 4);   // designator match code
  for (std::int32_t v : {c.DpvCmra, c.DpvPbsa, c.DpvDoorNotAccessible, c.DpvNoStat,
                         c.DpvFalsePositive, c.Dsf2Vacant, c.Dsf2NoStats}) {
    // These results start at -1, unlike BuiltInCheck, which starts at 0; code that tests them for
    // zero would misread a fresh candidate.
    EXPECT_EQ(v, -1);
  }
  EXPECT_EQ(c.BuiltInCheck, 0u);
  EXPECT_EQ(c.Zip.Get().GetLength(), 0u);
  // A field that was not set differs from one holding an empty text, though both may read as
  // length 0.
  EXPECT_FALSE(c.NamesText.IsSet());
}

TEST_F(MatcherFixture, CandidateBounds) {
  CassMatcher matcher(&working, &region, nullptr, nullptr, nullptr);
  for (int i = 0; i < 9000; ++i) ASSERT_TRUE(matcher.AddCandidate()) << i;
  // The 9001st candidate is refused and the count stays at 9000, so callers must check the result
  // before using LastCandidate.
  EXPECT_FALSE(matcher.AddCandidate());
  EXPECT_EQ(matcher.CandidateCount(), 9000u);
  matcher.m_stMark = 7;
  matcher.m_stCountAtFinalStage = 9000;
  matcher.m_visitedIds.Insert(42);
  matcher.m_workItems.Push();
  matcher.m_ulZipKey = 3;
  matcher.m_bZipFound = 1;
  // Reset empties the candidates and work items and zeroes the ZIP key and its found mark. The
  // mark, the final-stage count and the visited ids survive, so that count can exceed the number
  // of candidates afterwards, here 9000 against 0.
  matcher.Reset();
  EXPECT_EQ(matcher.CandidateCount(), 0u);
  EXPECT_EQ(matcher.m_workItems.Count(), 0u);
  EXPECT_EQ(matcher.m_ulZipKey, 0u);
  EXPECT_EQ(matcher.m_bZipFound, 0u);
  EXPECT_EQ(matcher.m_stMark, 7u);
  EXPECT_EQ(matcher.m_stCountAtFinalStage, 9000u);
  EXPECT_TRUE(matcher.m_visitedIds.Contains(42));
  EXPECT_TRUE(matcher.AddCandidate());
  matcher.Reset();
  matcher.Reset();  // nothing left to free
  EXPECT_EQ(matcher.CandidateCount(), 0u);
}

// More than 1 MB must be free: exactly 1,048,576 bytes is refused, one byte more is enough.
TEST_F(MatcherFixture, FreeSpaceBound) {
  CassMatcher matcher(&working, &region, nullptr, nullptr, nullptr);
  working.m_free = 1048576;
  EXPECT_FALSE(matcher.AddCandidate());
  working.m_free = 1048577;
  EXPECT_TRUE(matcher.AddCandidate());
}

TEST_F(MatcherFixture, WorkItemsTakeKeysAndIds) {
  CassMatcher matcher(&working, &region, nullptr, nullptr, nullptr);
  CassWorkItem* parent = matcher.m_workItems.Push();
  parent->KindFlags = kWorkItemZip;
  parent->ZipKeyIndex = 5;
  parent->ParentValue = 77;
  // The parent pointer is still used after this second Push, so adding an item must not move the
  // earlier ones.
  CassWorkItem* child = matcher.m_workItems.Push();
  EXPECT_EQ(child->CandidateIds.Count(), 0u);
  // The child takes over the parent's kind and ZIP key, and the id joins the child's list. The
  // return value is the parent's ParentValue, not the id; a second call appends rather than
  // replaces.
  EXPECT_EQ(CassWorkItem::TakeKeysAndAppendId(*parent, *child, 1234), 77u);
  EXPECT_EQ(CassWorkItem::TakeKeysAndAppendId(*parent, *child, 99), 77u);
  EXPECT_EQ(child->KindFlags, kWorkItemZip);
  EXPECT_EQ(child->ZipKeyIndex, 5u);
  ASSERT_EQ(child->CandidateIds.Count(), 2u);
  EXPECT_EQ(child->CandidateIds[1], 99u);
  EXPECT_EQ(matcher.m_workItems.Count(), 2u);
}

TEST(IdSet64Test, PairsOfLargeBasesAndIdsStayApart) {
  ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(8u << 20, "Ids");
  IdSet64 set(&region, 4);
  // base x 1,000,000 + id would give the same 32-bit key for these two.
  const std::uint64_t a = IdSet64::Pair(4295, 1);
  // 4295 x 1,000,000 + 1 is 4,295,000,001, which wraps to 32,705 in 32 bits. The cast stores that
  // as the id, so a 32-bit key would take this pair for the first one.
  const std::uint64_t b = IdSet64::Pair(0, static_cast<std::uint32_t>(4295ull * 1000000 + 1));
  EXPECT_TRUE(set.Insert(a));
  EXPECT_FALSE(set.Insert(a));
  EXPECT_TRUE(set.Insert(b));
  // Far beyond the 4 passed at construction, so the set has to grow; the count of 126002 then
  // shows that no pair was lost or merged.
  for (std::uint32_t i = 0; i < 126000; ++i) set.Insert(IdSet64::Pair(7, i));
  EXPECT_EQ(set.Count(), 126002u);
  EXPECT_TRUE(set.Contains(IdSet64::Pair(7, 125999)));
  EXPECT_FALSE(set.Contains(IdSet64::Pair(8, 0)));
  // Index 0 still gives the pair inserted first, even after the growth.
  EXPECT_EQ(set[0], a);
  set.Clear();
  EXPECT_FALSE(set.Contains(a));
}

}  // namespace
}  // namespace QV
