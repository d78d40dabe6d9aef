// ScratchAllocator: an Allocator for short-lived working objects that takes
// its blocks from a buffer inside itself (placed on the caller's stack)
// while the buffer has room, and from a parent allocator beyond it. Word
// lists of short texts then cost no heap block, and long texts still work.
//
//     ScratchAllocator<4096> scratch(allocator, "Word list");
//     StringList words(&scratch);           // destroyed before `scratch`
//
// Every block goes back to where it came from. The parent's refusal throws
// OutOfMemoryException through ZBRL::Allocate as usual.
// Thread-safety: one owner, one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

#include "base/Allocator.h"
#include "base/MemoryRegion.h"

namespace QV {

template <std::size_t N>
class ScratchAllocator : public ZBRL::Allocator {
 public:
  ScratchAllocator(ZBRL::Allocator* parent, const char* name)
      : Allocator(std::numeric_limits<std::uint64_t>::max(), name),
        m_parent(parent != nullptr ? parent : ZBRL::GetDefaultAllocator()),
        m_region(ZBRL::MemoryRegion::ConstructOnBuffer(m_buffer, N, name)) {}

  void* Allocate(std::uint64_t size) override {
    void* p = m_region.Allocate(size);
    return p != nullptr ? p : m_parent->Allocate(size);
  }
  void Free(void* pointer, std::uint64_t size) override {
    if (InBuffer(pointer)) {
      m_region.Free(pointer, size);
    } else {
      m_parent->Free(pointer, size);
    }
  }
  bool TryResize(void* pointer, std::uint64_t oldSize, std::uint64_t newSize) override {
    return InBuffer(pointer) ? m_region.TryResize(pointer, oldSize, newSize)
                             : m_parent->TryResize(pointer, oldSize, newSize);
  }
  // Blocks of the buffer only; the parent reports its own.
  bool IsInUse() const override { return m_region.IsInUse(); }

 private:
  bool InBuffer(const void* pointer) const {
    const std::less<const void*> before;
    return !before(pointer, m_buffer) && before(pointer, m_buffer + N);
  }

  alignas(8) unsigned char m_buffer[N];
  ZBRL::Allocator* m_parent;
  ZBRL::MemoryRegion m_region;
};

}  // namespace QV
