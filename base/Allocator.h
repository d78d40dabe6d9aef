// Allocator interface of the base layer.
//
// No object calls the global heap directly. Every object that needs memory
// holds an Allocator*, allocates through it and gives each block back to the
// same allocator together with the size it asked for:
//
//     void* p = QV::ZBRL::Allocate(allocator, 64);   // never null
//     ...
//     allocator->Free(p, 64);
//
// An allocator combines allocation with a byte budget so the engine can bound
// its memory use. Implementations: HeapManager (C heap within a budget,
// optionally reserved from a parent), MemoryRegion (blocks carved out of one
// buffer), DefaultAllocator ("Last resort", for objects built without an
// allocator of their own) and NopHeapManager (refuses everything).
//
// Budget arithmetic is unsigned 64-bit; an addition that would wrap counts as
// exceeding the budget, except in IncreaseBudget, which saturates.
//
// Thread-safety: allocators are not locked. Each is used by one thread at a
// time under its owner's lock, except the DefaultAllocator, which is safe to
// use from all threads.

#ifndef QV_ZBRL_BASE_ALLOCATOR_H
#define QV_ZBRL_BASE_ALLOCATOR_H

#include <cstdint>
#include <limits>

#include "base/Exceptions.h"

namespace QV::ZBRL {

class Allocator {
 public:
  // Capacity of the name, in characters; longer names are cut.
  static constexpr int kMaxNameLength = 255;

  Allocator(const Allocator&) = delete;
  Allocator& operator=(const Allocator&) = delete;
  virtual ~Allocator() = default;

  // Returns a block of `size` bytes, or null when the request is refused.
  // Most code calls the free function Allocate instead, which throws.
  virtual void* Allocate(std::uint64_t size) = 0;

  // Gives back a block this allocator returned; `size` must be the size that
  // was passed to Allocate (or the last successful TryResize).
  virtual void Free(void* pointer, std::uint64_t size) = 0;

  // Tries to give the block the new size in place; true when it did. The
  // base answers false, and the caller then allocates, copies and frees.
  virtual bool TryResize(void* pointer, std::uint64_t oldSize,
                         std::uint64_t newSize);

  // Adds `bytes` to the budget. The base has no budget to change.
  virtual void IncreaseBudget(std::uint64_t bytes);

  // Takes `bytes` out of the budget, or throws OutOfMemoryException (naming
  // this allocator and the bytes) and leaves the budget unchanged. The base
  // has no budget to change.
  virtual void ReserveBudget(std::uint64_t bytes);

  // Bytes that can still be allocated in one piece. Base: 0.
  virtual std::uint64_t GetAvailable() const;

  // Bytes free in total. Base: 0.
  virtual std::uint64_t GetFreeBytes() const;

  // Bytes in use. Base: 0.
  virtual std::uint64_t GetUsed() const;

  // Reserved query; every allocator of the system answers 0.
  virtual std::uint64_t ReservedQuery() const;

  // True while any block is allocated.
  virtual bool IsInUse() const = 0;

  // The name shown in OutOfMemoryException messages; never null.
  const char* GetName() const { return m_name; }

  // The budget field as it stands (for a MemoryRegion: its capacity).
  std::uint64_t GetBudget() const { return m_budget; }

 protected:
  // Copies up to kMaxNameLength characters of `name` (null gives "").
  constexpr Allocator(std::uint64_t budget, const char* name)
      : m_budget(budget), m_name{} {
    if (name != nullptr) {
      for (int i = 0; i < kMaxNameLength && name[i] != '\0'; ++i) {
        m_name[i] = name[i];
      }
    }
  }

  // The budget arithmetic of the allocators that keep a budget.
  // Whether `bytes` more on top of `used` would pass `budget` (a sum that
  // would wrap passes it).
  static constexpr bool WouldPassBudget(std::uint64_t used, std::uint64_t bytes,
                                        std::uint64_t budget) {
    return bytes > std::numeric_limits<std::uint64_t>::max() - used || used + bytes > budget;
  }
  // budget + bytes, saturating at the largest 64-bit value.
  static constexpr std::uint64_t RaisedBudget(std::uint64_t budget, std::uint64_t bytes) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    return bytes > kMax - budget ? kMax : budget + bytes;
  }
  // What is left of `budget` after `used` (0 once used has reached it).
  static constexpr std::uint64_t LeftOfBudget(std::uint64_t budget, std::uint64_t used) {
    return used >= budget ? 0 : budget - used;
  }

  std::uint64_t m_budget;

 private:
  char m_name[kMaxNameLength + 1];
};

// Allocates `size` bytes from `allocator` (which must not be null). Never
// returns null: a refusal throws OutOfMemoryException naming the allocator
// and the size.
void* Allocate(Allocator* allocator, std::uint64_t size);

// The one DefaultAllocator of the process ("Last resort", budget 4 MiB).
// Initialised once on the first call, also when several threads make it
// together; never destroyed, so objects torn down at exit can still free.
Allocator* GetDefaultAllocator();

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_ALLOCATOR_H
