// NopHeapManager: the allocator "NOP Heapmanager" that refuses every request.
//
// Static objects built at load time that must never allocate use the one
// static instance, GetNopHeapManager(). The instance is constant-initialised,
// so it is ready before any other static initialiser runs and outlives every
// dynamically initialised static object.
//
// Thread-safety: stateless; any thread may use it.

#ifndef QV_ZBRL_BASE_NOPHEAPMANAGER_H
#define QV_ZBRL_BASE_NOPHEAPMANAGER_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV::ZBRL {

class NopHeapManager : public Allocator {
 public:
  constexpr NopHeapManager() : Allocator(0, "NOP Heapmanager") {}

  // Both throw AssertException with the expression text "false".
  void* Allocate(std::uint64_t size) override;
  void Free(void* pointer, std::uint64_t size) override;
  bool IsInUse() const override;
};

// The static instance.
Allocator* GetNopHeapManager();

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_NOPHEAPMANAGER_H
