// DefaultAllocator "Last resort": the process-wide allocator shared by all
// threads. The used count is atomic, spread over counters a thread picks by
// its id; the budget field of the base is touched only through atomic_ref so
// that budget moves from several threads are safe.

#include "base/DefaultAllocator.h"

#include <pthread.h>

#include <cstdlib>
#include <new>

#include "base/ThreadSpread.h"

namespace QV::ZBRL {

DefaultAllocator::DefaultAllocator() : Allocator(kInitialBudget, "Last resort") {}

std::atomic<std::uint64_t>& DefaultAllocator::UsedOfThread() {
  return m_used[ThreadSpread(pthread_self(), kUsedShards)].bytes;
}

std::uint64_t DefaultAllocator::SumUsed() const {
  std::uint64_t used = 0;
  for (const UsedShard& shard : m_used) used += shard.bytes.load(std::memory_order_relaxed);
  return used;
}

void* DefaultAllocator::Allocate(std::uint64_t size) {
  void* pointer = std::malloc(size);
  if (pointer != nullptr) UsedOfThread().fetch_add(size, std::memory_order_relaxed);
  return pointer;
}

void DefaultAllocator::Free(void* pointer, std::uint64_t size) {
  std::free(pointer);
  UsedOfThread().fetch_sub(size, std::memory_order_relaxed);
}

void DefaultAllocator::IncreaseBudget(std::uint64_t bytes) {
  std::atomic_ref<std::uint64_t> budget(m_budget);
  std::uint64_t current = budget.load(std::memory_order_relaxed);
  std::uint64_t raised;
  do {
    raised = RaisedBudget(current, bytes);
  } while (!budget.compare_exchange_weak(current, raised, std::memory_order_relaxed));
}

void DefaultAllocator::ReserveBudget(std::uint64_t bytes) {
  std::atomic_ref<std::uint64_t> budget(m_budget);
  std::uint64_t current = budget.load(std::memory_order_relaxed);
  do {
    const std::uint64_t used = SumUsed();
    if (WouldPassBudget(used, bytes, current)) {
      throw Exception::OutOfMemoryException(GetName(), bytes);
    }
  } while (!budget.compare_exchange_weak(current, current - bytes,
                                         std::memory_order_relaxed));
}

std::uint64_t DefaultAllocator::GetAvailable() const {
  // Allocation does not consult the budget, so used may pass it.
  const std::uint64_t budget =
      std::atomic_ref<std::uint64_t>(const_cast<std::uint64_t&>(m_budget))
          .load(std::memory_order_relaxed);
  return LeftOfBudget(budget, SumUsed());
}

std::uint64_t DefaultAllocator::GetUsed() const {
  return SumUsed();
}

bool DefaultAllocator::IsInUse() const { return GetUsed() != 0; }

Allocator* GetDefaultAllocator() {
  // Built in static storage on the first call (thread-safe local static
  // initialisation) and never destroyed.
  alignas(DefaultAllocator) static unsigned char storage[sizeof(DefaultAllocator)];
  static DefaultAllocator* const instance = new (storage) DefaultAllocator();
  return instance;
}

}  // namespace QV::ZBRL
