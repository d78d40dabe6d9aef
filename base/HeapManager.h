// HeapManager: an Allocator on the C heap (malloc/free) within a byte budget.
//
// A top-level heap owns its budget; a child heap reserves its budget out of a
// parent allocator when it is built and gives its budget (as it stands at that
// moment) back when it is destroyed. The child itself allocates from the C
// heap, so the parent only accounts for the bytes.
//
//     HeapManager global(64 * 1048576ull, "Global");
//     HeapManager preload = HeapManager::ConstructChild(&global, 0, "Preload");
//     preload.IncreaseBudget(1048576);
//
// The heap expects every block to be freed before it is destroyed but does
// not check it.
//
// Thread-safety: not locked; one thread at a time under its owner's lock.

#ifndef QV_ZBRL_BASE_HEAPMANAGER_H
#define QV_ZBRL_BASE_HEAPMANAGER_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV::ZBRL {

class HeapManager : public Allocator {
 public:
  // A top-level heap: no parent, nothing used.
  HeapManager(std::uint64_t budget, const char* name);

  // A child heap whose budget is reserved from `parent` (not null). When the
  // parent cannot spare it, the parent's OutOfMemoryException propagates and
  // nothing is reserved.
  static HeapManager ConstructChild(Allocator* parent, std::uint64_t budget,
                                    const char* name);

  // Gives the budget back to the parent, when there is one.
  ~HeapManager() override;

  // Null when used + size would exceed the budget (or wrap), or when malloc
  // fails; otherwise used grows by size.
  void* Allocate(std::uint64_t size) override;
  void Free(void* pointer, std::uint64_t size) override;
  void IncreaseBudget(std::uint64_t bytes) override;
  void ReserveBudget(std::uint64_t bytes) override;
  std::uint64_t GetAvailable() const override;
  std::uint64_t GetFreeBytes() const override;
  std::uint64_t GetUsed() const override;
  bool IsInUse() const override;

  Allocator* GetParent() const { return m_parent; }

 private:
  HeapManager(Allocator* parent, std::uint64_t budget, const char* name);

  Allocator* m_parent;
  std::uint64_t m_used;
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_HEAPMANAGER_H
