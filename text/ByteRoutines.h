// ByteRoutines: low-level routines on 8-bit texts and byte blocks.
//
//     std::uint64_t size = 0;
//     char* block = static_cast<char*>(ResizeBlock(allocator, nullptr, 40, spare,
//                                                  sizeof spare, &size));   // the spare
//     block = static_cast<char*>(ResizeBlock(allocator, block, 100, spare,
//                                            sizeof spare, &size));          // heap, size 100
//     if (block != spare) allocator->Free(block, size);
//
// Thread-safety: no state of their own; the allocator's rules apply.

#ifndef QV_TEXT_BYTEROUTINES_H
#define QV_TEXT_BYTEROUTINES_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

// The first occurrence of the byte c in the zero-terminated text (c = 0: the
// terminator), as the C library's character search finds it; null when it is
// absent or the text is null.
const char* FindByteInText(const char* text, int c);

// Gives a caller's buffer room for n bytes, preferring a spare buffer of the
// caller's (often on the stack) over the heap. `*size` is in: the size of
// `block` (ignored without one); out: the size of the buffer returned.
//   - No block: the spare buffer when it holds n bytes (size = spare size),
//     else a new block of n bytes from `allocator` (size = n).
//   - A heap block: when the spare buffer holds n bytes, the first min(size,
//     n) bytes move into it, the block is freed and the spare is returned
//     (size = spare size). Otherwise a block smaller than n is resized in
//     place when the allocator can, or its contents move to a new block of n
//     bytes and it is freed (size = n); a block that already holds n bytes
//     is returned unchanged.
//   - The spare buffer itself: when it is smaller than n, its contents move
//     to a new block of n bytes (size = n); otherwise it is returned.
// A refused allocation returns null and leaves the block, the spare and
// `*size` as they were. `allocator` null means the default allocator.
void* ResizeBlock(ZBRL::Allocator* allocator, void* block, std::uint64_t n, void* spare,
                  std::uint64_t spareSize, std::uint64_t* size);

}  // namespace QV

#endif  // QV_TEXT_BYTEROUTINES_H
