// ByteRoutines: byte search and the block resizing with a spare buffer.

#include "text/ByteRoutines.h"

#include <cstring>

namespace QV {

const char* FindByteInText(const char* text, int c) {
  if (text == nullptr) return nullptr;
  return std::strchr(text, c);
}

// A new block of n bytes holding the first `keep` bytes of `from`; null when
// refused.
static void* MoveToNewBlock(ZBRL::Allocator* allocator, const void* from, std::uint64_t keep,
                            std::uint64_t n) {
  void* fresh = allocator->Allocate(n);
  if (fresh == nullptr) return nullptr;
  if (keep > n) keep = n;
  if (keep > 0) std::memcpy(fresh, from, keep);
  return fresh;
}

void* ResizeBlock(ZBRL::Allocator* allocator, void* block, std::uint64_t n, void* spare,
                  std::uint64_t spareSize, std::uint64_t* size) {
  if (allocator == nullptr) allocator = ZBRL::GetDefaultAllocator();
  const bool spareHolds = spare != nullptr && spareSize >= n;

  if (block == nullptr) {
    if (spareHolds) {
      *size = spareSize;
      return spare;
    }
    void* fresh = allocator->Allocate(n);
    if (fresh != nullptr) *size = n;
    return fresh;
  }

  if (block == spare) {
    if (spareSize >= n) return spare;
    void* fresh = MoveToNewBlock(allocator, spare, spareSize, n);
    if (fresh != nullptr) *size = n;
    return fresh;
  }

  const std::uint64_t held = *size;
  if (spareHolds) {
    const std::uint64_t keep = held < n ? held : n;
    if (keep > 0) std::memcpy(spare, block, keep);
    allocator->Free(block, held);
    *size = spareSize;
    return spare;
  }
  if (held >= n) return block;
  if (allocator->TryResize(block, held, n)) {
    *size = n;
    return block;
  }
  void* fresh = MoveToNewBlock(allocator, block, held, n);
  if (fresh == nullptr) return nullptr;
  allocator->Free(block, held);
  *size = n;
  return fresh;
}

}  // namespace QV
