// MemoryRegion: an Allocator that carves blocks out of one contiguous buffer.
//
// Allocation bumps a top pointer while the buffer has room; a freed top block
// shrinks the region at once, blocks freed below the top are marked and
// reused later (first fit from the top down, merging adjacent freed blocks).
// Freeing the last live block empties the region. A region built with
// fall-back passes the requests it cannot place to its parent.
//
// Block layout inside the buffer (all blocks lie between base and top, in
// address order, without gaps):
//
//     payload  requested size rounded up to a multiple of 8
//     trailer  8 bytes, unsigned 64-bit: the payload size; bit 0 set = free
//
// A block is found from its end: the trailer at top - 8 describes the highest
// block. The allocator's budget is the region's capacity (usable bytes).
//
//     MemoryRegion region = MemoryRegion::ConstructFromHeap(4096, "Scratch");
//     void* p = QV::ZBRL::Allocate(&region, 100);  // 104 payload + 8 trailer
//     region.Free(p, 100);                          // region empty again
//
// The size given to Free (and the old size given to TryResize) must round to
// the size the block was allocated (or last resized) with; a call that does
// not match a live block of the region is ignored.
//
// Thread-safety: not locked; one thread at a time under its owner's lock.

#ifndef QV_ZBRL_BASE_MEMORYREGION_H
#define QV_ZBRL_BASE_MEMORYREGION_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV::ZBRL {

class MemoryRegion : public Allocator {
 public:
  // Takes its buffer of `capacity` bytes from `parent` (not null) and owns
  // it. With `fallBackToParent`, requests the region cannot place go to the
  // parent. Throws OutOfMemoryException naming the parent and the capacity
  // when the parent refuses the buffer.
  static MemoryRegion ConstructFromParent(Allocator* parent, bool fallBackToParent,
                                          std::uint64_t capacity, const char* name);

  // Takes its buffer from malloc and owns it; no parent, no fall-back.
  // Throws OutOfMemoryException naming the region and the capacity when
  // malloc fails.
  static MemoryRegion ConstructFromHeap(std::uint64_t capacity, const char* name);

  // Works on `buffer` of `capacity` bytes, which the caller owns and which
  // must outlive the region and be 8-byte aligned; never frees it. A null
  // buffer with a non-zero capacity throws AssertException.
  static MemoryRegion ConstructOnBuffer(void* buffer, std::uint64_t capacity,
                                        const char* name);

  // Gives an owned buffer back (to the parent, or with free) with the size it
  // was obtained with.
  ~MemoryRegion() override;

  // Returns null when the block cannot be placed (a size above the capacity
  // never can) and there is no fall-back; with fall-back, the parent's answer.
  void* Allocate(std::uint64_t size) override;
  // Pointers outside the buffer go to the parent with fall-back and are
  // ignored otherwise.
  void Free(void* pointer, std::uint64_t size) override;
  // Grows or shrinks the top block in place; false for any other block or
  // when the capacity does not allow it.
  bool TryResize(void* pointer, std::uint64_t oldSize,
                 std::uint64_t newSize) override;
  // Capacity += bytes, saturating.
  void IncreaseBudget(std::uint64_t bytes) override;
  // Capacity -= bytes; throws OutOfMemoryException (region name, bytes) and
  // changes nothing when the room above the top is smaller than bytes.
  void ReserveBudget(std::uint64_t bytes) override;
  // Room above the top.
  std::uint64_t GetAvailable() const override;
  // Room above the top plus the freed blocks below it.
  std::uint64_t GetFreeBytes() const override;
  // Bytes between base and top.
  std::uint64_t GetUsed() const override;
  bool IsInUse() const override;

  // Receives each line of DumpHeap (terminated, ending in a line feed).
  using DumpSink = void (*)(void* context, const char* line);

  // Walks the blocks from the top down to base. For each block it hands
  // `sink` the line "Mem block <address>: Size = <payload>: Free|Allocated:
  // Next Free|Next Allocated", and for an allocated block a second line with
  // its first (up to 32) bytes in hex.
  void DumpHeap(DumpSink sink, void* context) const;

  Allocator* GetParent() const { return m_parent; }
  std::uint64_t GetLiveBlockCount() const { return m_liveBlocks; }
  std::uint64_t GetLiveBytes() const { return m_liveBytes; }

  MemoryRegion(const MemoryRegion&) = delete;
  MemoryRegion& operator=(const MemoryRegion&) = delete;

 private:
  MemoryRegion(Allocator* parent, bool ownsBuffer, bool fallBackToParent,
               unsigned char* buffer, std::uint64_t capacity, const char* name);

  // True when `pointer` lies inside the buffer obtained at construction.
  bool Contains(const void* pointer) const;
  // Searches the freed blocks for `rounded` bytes; null when none fits.
  unsigned char* AllocateFromFreed(std::uint64_t rounded);
  // Forwards a request the region cannot place.
  void* FallBack(std::uint64_t size);

  Allocator* m_parent;
  bool m_ownsBuffer;
  bool m_fallBackToParent;
  unsigned char* m_base;
  unsigned char* m_top;
  std::uint64_t m_liveBlocks;
  std::uint64_t m_liveBytes;
  // Size of the buffer as obtained at construction; the capacity (budget)
  // moves with ReserveBudget/IncreaseBudget, this does not.
  std::uint64_t m_bufferSize;
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_MEMORYREGION_H
