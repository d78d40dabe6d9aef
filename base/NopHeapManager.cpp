// NopHeapManager: refuses every request. Its one instance is constant-
// initialised, so it exists before any dynamic static initialiser runs.

#include "base/NopHeapManager.h"

namespace QV::ZBRL {

static constinit NopHeapManager g_nopHeapManager;

void* NopHeapManager::Allocate(std::uint64_t) {
  throw Exception::AssertException("false");
}

void NopHeapManager::Free(void*, std::uint64_t) {
  throw Exception::AssertException("false");
}

bool NopHeapManager::IsInUse() const { return false; }

Allocator* GetNopHeapManager() { return &g_nopHeapManager; }

}  // namespace QV::ZBRL
