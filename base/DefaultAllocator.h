// DefaultAllocator: the process-wide allocator "Last resort" for objects built
// without an allocator of their own. Reach the one instance through
// GetDefaultAllocator() (base/Allocator.h).
//
// It allocates with malloc and counts the bytes in use; its budget (4 MiB at
// start) is reported by GetAvailable but not enforced by Allocate.
//
// Thread-safety: shared by all threads. The used count and the budget are
// updated atomically; GetDefaultAllocator initialises the instance exactly
// once. The used count is kept in a few counters on lines of their own, a
// thread adding to one picked by its id, so that threads allocating at once
// do not all write one cache line; it is their sum.

#ifndef QV_ZBRL_BASE_DEFAULTALLOCATOR_H
#define QV_ZBRL_BASE_DEFAULTALLOCATOR_H

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "base/Allocator.h"

namespace QV::ZBRL {

class DefaultAllocator : public Allocator {
 public:
  static constexpr std::uint64_t kInitialBudget = 4194304;  // 4 MiB

  // Budget 4 MiB, name "Last resort", nothing used. The process uses the one
  // instance of GetDefaultAllocator(); other instances serve tests.
  DefaultAllocator();

  // malloc of the size (the budget is not consulted); null when malloc fails.
  void* Allocate(std::uint64_t size) override;
  void Free(void* pointer, std::uint64_t size) override;
  // Saturates at the largest 64-bit value.
  void IncreaseBudget(std::uint64_t bytes) override;
  // Throws OutOfMemoryException when used + bytes exceeds the budget.
  void ReserveBudget(std::uint64_t bytes) override;
  // Budget less used, or 0 once used has reached the budget.
  std::uint64_t GetAvailable() const override;
  std::uint64_t GetUsed() const override;
  bool IsInUse() const override;

 private:
  static constexpr std::size_t kUsedShards = 16;
  struct alignas(64) UsedShard {
    std::atomic<std::uint64_t> bytes{0};
  };
  // The calling thread's counter. A block freed by another thread than the
  // one that allocated it moves bytes between counters; the sum (modulo
  // 2^64) stays the bytes in use.
  std::atomic<std::uint64_t>& UsedOfThread();
  std::uint64_t SumUsed() const;
  UsedShard m_used[kUsedShards];
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_DEFAULTALLOCATOR_H
