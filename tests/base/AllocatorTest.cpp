// Allocator interface: HeapManager budgets and parent/child budget moves,
// the shared DefaultAllocator, the NopHeapManager and the throwing Allocate.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "base/Allocator.h"
#include "base/DefaultAllocator.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/NopHeapManager.h"

namespace {

using namespace QV::ZBRL;
using Exception::AssertException;
using Exception::OutOfMemoryException;

constexpr std::uint64_t kMax = UINT64_MAX;

TEST(HeapManagerTest, AllocatesWithinTheBudget) {
  HeapManager heap(100, "Global");
  EXPECT_STREQ(heap.GetName(), "Global");
  EXPECT_FALSE(heap.IsInUse());
  void* a = heap.Allocate(60);
  ASSERT_NE(a, nullptr);
  // Writes to the whole block, so a block shorter than the 60 bytes asked for can show up under a
  // memory checker.
  std::memset(a, 0x5A, 60);
  EXPECT_EQ(heap.GetUsed(), 60u);
  EXPECT_EQ(heap.GetAvailable(), 40u);
  EXPECT_EQ(heap.GetFreeBytes(), 40u);
  // 60 + 41 is 101, one byte over the budget. The member Allocate answers with null and leaves the
  // used count as it was, so the 40 bytes that remain can still be given out in full.
  EXPECT_EQ(heap.Allocate(41), nullptr);
  EXPECT_EQ(heap.GetUsed(), 60u);
  void* b = heap.Allocate(40);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(heap.GetAvailable(), 0u);
  EXPECT_TRUE(heap.IsInUse());
  // Free takes the size from the caller, and it must be the size that was allocated: the used
  // count returns to 0 only because 60 and 40 match the two requests.
  heap.Free(a, 60);
  heap.Free(b, 40);
  EXPECT_EQ(heap.GetUsed(), 0u);
  EXPECT_FALSE(heap.IsInUse());
  EXPECT_EQ(heap.ReservedQuery(), 0u);
  EXPECT_FALSE(heap.TryResize(nullptr, 0, 8));
}

TEST(HeapManagerTest, RefusesSizesThatWouldWrapTheUsedCount) {
  // The budget has to be the largest value here. With a smaller one the request for kMax would be
  // refused for its size alone, and the wrapping sum would not be put to the test.
  HeapManager heap(kMax, "Global");
  void* a = heap.Allocate(16);
  ASSERT_NE(a, nullptr);
  // used + size wraps to 15: must be refused, not granted.
  EXPECT_EQ(heap.Allocate(kMax), nullptr);
  EXPECT_EQ(heap.GetUsed(), 16u);
  heap.Free(a, 16);
}

TEST(HeapManagerTest, AllocateThrowsNamingTheHeapAndSize) {
  HeapManager heap(10, "Global");
  try {
    // The free function turns the null of the member Allocate into an exception that carries the
    // heap's name and the size asked for.
    Allocate(&heap, 11);
    FAIL() << "no exception";
  } catch (const OutOfMemoryException& e) {
    EXPECT_STREQ(e.GetHeapManagerName(), "Global");
    EXPECT_EQ(e.GetRequestedSize(), 11u);
  }
  void* p = Allocate(&heap, 10);
  EXPECT_NE(p, nullptr);
  heap.Free(p, 10);
}

TEST(HeapManagerTest, ReserveAndIncreaseBudget) {
  HeapManager heap(100, "Global");
  void* p = heap.Allocate(30);
  // Only budget that is not in use can be reserved: 100 - 70 leaves 30, exactly the bytes held by
  // p.
  heap.ReserveBudget(70);
  EXPECT_EQ(heap.GetBudget(), 30u);
  EXPECT_EQ(heap.GetAvailable(), 0u);
  // used + bytes beyond the budget, or wrapping, throws and changes nothing.
  for (std::uint64_t bytes : {std::uint64_t{1}, kMax - 10, kMax}) {
    try {
      heap.ReserveBudget(bytes);
      FAIL() << bytes;
    } catch (const OutOfMemoryException& e) {
      EXPECT_STREQ(e.GetHeapManagerName(), "Global");
      EXPECT_EQ(e.GetRequestedSize(), bytes);
    }
    EXPECT_EQ(heap.GetBudget(), 30u);
  }
  heap.IncreaseBudget(5);
  EXPECT_EQ(heap.GetBudget(), 35u);
  // 35 + (kMax - 1) would wrap to 33, so the budget stops at kMax instead.
  heap.IncreaseBudget(kMax - 1);
  EXPECT_EQ(heap.GetBudget(), kMax);
  heap.Free(p, 30);
}

TEST(HeapManagerTest, ChildReservesFromParentAndGivesBackItsFinalBudget) {
  HeapManager global(1000, "Global");
  {
    HeapManager preload = HeapManager::ConstructChild(&global, 0, "Preload");
    EXPECT_EQ(preload.GetParent(), &global);
    EXPECT_EQ(preload.GetBudget(), 0u);
    EXPECT_EQ(preload.Allocate(1), nullptr);
    // This budget is added to the child alone and is not taken from the parent, which is why the
    // parent ends with more than it began with: 1000 + 100 = 1100.
    preload.IncreaseBudget(100);
    void* p = Allocate(&preload, 100);
    // The child allocates from the C heap; the parent only accounts.
    EXPECT_EQ(global.GetUsed(), 0u);
    preload.Free(p, 100);
  }
  EXPECT_EQ(global.GetBudget(), 1100u);
  {
    HeapManager child = HeapManager::ConstructChild(&global, 300, "Child");
    EXPECT_EQ(global.GetBudget(), 800u);
    child.IncreaseBudget(50);
    child.ReserveBudget(20);
  }
  // The parent went from 1100 to 800 when the child was built. The child ended with 300 + 50 - 20
  // = 330, and its destructor gave that back: 800 + 330 = 1130.
  EXPECT_EQ(global.GetBudget(), 1130u);
}

TEST(HeapManagerTest, ChildTheParentCannotSpareIsNotBuilt) {
  HeapManager global(100, "Global");
  try {
    // The reservation fails in the parent, so the exception names "Global" and not the child, and
    // the parent's budget stays whole.
    HeapManager child = HeapManager::ConstructChild(&global, 101, "Preload");
    FAIL() << "child built";
  } catch (const OutOfMemoryException& e) {
    EXPECT_STREQ(e.GetHeapManagerName(), "Global");
    EXPECT_EQ(e.GetRequestedSize(), 101u);
  }
  EXPECT_EQ(global.GetBudget(), 100u);
  // A child of budget 0 is built even when the parent has nothing left.
  void* all = Allocate(&global, 100);
  EXPECT_EQ(global.GetAvailable(), 0u);
  {
    HeapManager preload = HeapManager::ConstructChild(&global, 0, "Preload");
    EXPECT_EQ(preload.GetBudget(), 0u);
  }
  EXPECT_EQ(global.GetBudget(), 100u);
  global.Free(all, 100);
}

TEST(DefaultAllocatorTest, OneInstanceNamedLastResort) {
  Allocator* a = GetDefaultAllocator();
  EXPECT_EQ(a, GetDefaultAllocator());
  EXPECT_STREQ(a->GetName(), "Last resort");
  // A separate instance gives exact numbers, since the shared one may already hold memory of other
  // code in the process.
  DefaultAllocator fresh;
  EXPECT_EQ(fresh.GetBudget(), 4194304u);
  EXPECT_EQ(fresh.GetUsed(), 0u);
  EXPECT_EQ(fresh.GetAvailable(), 4194304u);
  // Unlike HeapManager, where free bytes equal the available budget, this allocator reports 0 here
  // even when nothing is used.
  EXPECT_EQ(fresh.GetFreeBytes(), 0u);
  EXPECT_STREQ(fresh.GetName(), "Last resort");
}

TEST(DefaultAllocatorTest, ConcurrentFirstCallsSeeOneInstance) {
  std::vector<std::thread> threads;
  std::vector<Allocator*> seen(16, nullptr);
  std::atomic<bool> go{false};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&, i] {
      // The threads spin until all have been started, so that their calls overlap as much as
      // possible.
      while (!go.load()) {
      }
      // Each thread writes only its own element and the vector keeps its size, so no lock is
      // needed; the joins come before the elements are read.
      seen[i] = GetDefaultAllocator();
    });
  }
  go.store(true);
  for (auto& t : threads) t.join();
  for (Allocator* a : seen) EXPECT_EQ(a, GetDefaultAllocator());
}

TEST(DefaultAllocatorTest, UsedCountIsExactUnderConcurrentUse) {
  Allocator* shared = GetDefaultAllocator();
  // The shared instance may be in use already, so the test compares with this starting value and
  // not with 0.
  const std::uint64_t before = shared->GetUsed();
  constexpr int kThreads = 8;
  constexpr int kBlocks = 2000;
  std::vector<std::vector<void*>> held(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kBlocks; ++i) {
        // The 24 bytes are freed in the same round and add nothing to the final count, but they
        // mix additions and subtractions across threads. What remains is 8 threads x 2000 blocks x
        // 8 bytes = 128000; a lost update would change that sum.
        void* churn = Allocate(shared, 24);
        held[t].push_back(Allocate(shared, 8));
        shared->Free(churn, 24);
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(shared->GetUsed(), before + std::uint64_t{kThreads} * kBlocks * 8);
  for (auto& blocks : held) {
    for (void* p : blocks) shared->Free(p, 8);
  }
  EXPECT_EQ(shared->GetUsed(), before);
}

// Allocation does not consult the budget, so used can pass it: the room
// left is then 0, not a wrapped huge number.
TEST(DefaultAllocatorTest, AvailableIsZeroOnceUsedReachesTheBudget) {
  DefaultAllocator allocator;
  // 5 MiB is more than the budget of 4 MiB, yet the allocation succeeds. A reservation is still
  // checked against the budget, so even 1 byte is refused below.
  void* big = Allocate(&allocator, 5 * 1048576);
  EXPECT_EQ(allocator.GetUsed(), 5u * 1048576);
  EXPECT_EQ(allocator.GetAvailable(), 0u);
  EXPECT_THROW(allocator.ReserveBudget(1), OutOfMemoryException);
  allocator.Free(big, 5 * 1048576);
  void* exact = Allocate(&allocator, 4194304);
  EXPECT_EQ(allocator.GetAvailable(), 0u);
  allocator.Free(exact, 4194304);
  EXPECT_EQ(allocator.GetAvailable(), 4194304u);
  EXPECT_FALSE(allocator.IsInUse());
}

TEST(DefaultAllocatorTest, BudgetMoves) {
  DefaultAllocator allocator;
  allocator.ReserveBudget(194304);
  EXPECT_EQ(allocator.GetBudget(), 4000000u);
  try {
    // One byte more than the 4000000 that are left after the first reservation.
    allocator.ReserveBudget(4000001);
    FAIL();
  } catch (const OutOfMemoryException& e) {
    EXPECT_STREQ(e.GetHeapManagerName(), "Last resort");
    EXPECT_EQ(e.GetRequestedSize(), 4000001u);
  }
  EXPECT_EQ(allocator.GetBudget(), 4000000u);
  allocator.IncreaseBudget(kMax);
  EXPECT_EQ(allocator.GetBudget(), kMax);
}

TEST(NopHeapManagerTest, RefusesEverythingWithAnAssert) {
  Allocator* nop = GetNopHeapManager();
  EXPECT_EQ(nop, GetNopHeapManager());
  EXPECT_STREQ(nop->GetName(), "NOP Heapmanager");
  EXPECT_EQ(nop->GetBudget(), 0u);
  try {
    nop->Allocate(1);
    FAIL();
  } catch (const AssertException& e) {
    EXPECT_STREQ(e.GetFailedExpression(), "false");
  }
  // The free function lets the assert through rather than reporting memory.
  EXPECT_THROW(Allocate(nop, 8), AssertException);
  // The address of a local variable is enough, because Free asserts before anything could be
  // released.
  int dummy = 0;
  EXPECT_THROW(nop->Free(&dummy, 4), AssertException);
  // Budget calls are ignored here, not asserted: reserving 100000 from a budget of 0 does not
  // throw, as it would with a HeapManager.
  nop->IncreaseBudget(100);
  nop->ReserveBudget(100000);
  EXPECT_EQ(nop->GetBudget(), 0u);
  EXPECT_EQ(nop->GetAvailable(), 0u);
  EXPECT_EQ(nop->GetFreeBytes(), 0u);
  EXPECT_EQ(nop->GetUsed(), 0u);
  EXPECT_FALSE(nop->IsInUse());
}

// The static instance is usable from other files' static initialisers.
Allocator* const g_nopSeenAtLoad = GetNopHeapManager();

TEST(NopHeapManagerTest, ReadyAtLoad) {
  ASSERT_NE(g_nopSeenAtLoad, nullptr);
  EXPECT_STREQ(g_nopSeenAtLoad->GetName(), "NOP Heapmanager");
}

}  // namespace
