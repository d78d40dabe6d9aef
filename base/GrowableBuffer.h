// GrowableBuffer<E>: a growable array of plain-data elements (copied
// bytewise) that allocates through an Allocator and grows by the growth rule
// (base/GrowthRule.h) of its growth mode.
//
// Growing first offers the allocator an in-place resize (a MemoryRegion can
// resize its top block); only when that fails is new storage allocated, the
// elements in use copied and the old storage freed. A failed growth throws
// OutOfMemoryException and leaves the array as it was.
//
//     GrowableBuffer<std::uint32_t> values(allocator, 1);
//     std::uint32_t v = 7;
//     values.Append(&v);                  // capacity 2, count 1
//
// Used as bytes (text, raw data), 16-bit units, 32-bit values, 8-byte
// elements (PointerList) and small records (BitSet uses 32-bit words).
//
// Thread-safety: not locked; used by the thread that owns its holder.

#ifndef QV_ZBRL_BASE_GROWABLEBUFFER_H
#define QV_ZBRL_BASE_GROWABLEBUFFER_H

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "base/GrowthRule.h"

namespace QV::ZBRL {

template <typename E>
class GrowableBuffer {
  static_assert(std::is_trivially_copyable_v<E>,
                "GrowableBuffer holds plain data copied bytewise");

 public:
  // Empty storage; `allocator` (not null) supplies it. Growth modes 1, 2
  // and 3 select the variants of the growth rule; any other value grows to
  // exactly the count asked for.
  GrowableBuffer(Allocator* allocator, std::int32_t growthMode)
      : m_allocator(allocator), m_growthMode(growthMode) {}

  ~GrowableBuffer() { ReleaseStorage(); }

  GrowableBuffer(const GrowableBuffer&) = delete;
  GrowableBuffer& operator=(const GrowableBuffer&) = delete;

  // Sets the capacity from `n` by the growth rule. Callers reserve only when
  // n exceeds the capacity; a call with n not above the capacity does
  // nothing (the array never shrinks). Throws OutOfMemoryException when the
  // storage cannot be had (also when its byte size would not fit in 64
  // bits); the array is then unchanged.
  void Reserve(std::uint64_t n) {
    if (n <= m_capacity) return;
    Resize(GrowCapacity(m_growthMode, n));
  }

  // Sets the capacity to exactly `n` when n exceeds it (same steps as
  // Reserve, without the growth rule).
  void ReserveExactly(std::uint64_t n) {
    if (n <= m_capacity) return;
    Resize(n);
  }

  // Appends a copy of *element, which may lie inside this array's storage.
  void Append(const E* element) {
    const std::uint64_t n = m_count + 1;
    if (n > m_capacity) {
      std::less<const E*> before;
      if (m_items != nullptr && !before(element, m_items) &&
          before(element, m_items + m_count)) {
        const std::uint64_t position = static_cast<std::uint64_t>(element - m_items);
        Reserve(n);
        element = m_items + position;
      } else {
        Reserve(n);
      }
    }
    std::memcpy(static_cast<void*>(m_items + m_count), element, sizeof(E));
    m_count = n;
  }

  // Sets the count of elements in use, for callers that filled the storage
  // directly after a Reserve. A count above the capacity throws
  // AssertException and changes nothing.
  void SetCount(std::uint64_t count) {
    if (count > m_capacity) throw Exception::AssertException("count <= m_capacity");
    m_count = count;
  }

  // Removes the last element (nothing for an empty array); the storage stays.
  void RemoveLast() {
    if (m_count != 0) --m_count;
  }

  // Forgets the elements; the storage stays.
  void Clear() { m_count = 0; }

  // Gives the storage back to the allocator: capacity and count become 0.
  void ReleaseStorage() {
    if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(E));
    m_items = nullptr;
    m_capacity = 0;
    m_count = 0;
  }

  E* Items() { return m_items; }
  const E* Items() const { return m_items; }
  std::uint64_t Count() const { return m_count; }
  std::uint64_t Capacity() const { return m_capacity; }
  std::int32_t GrowthMode() const { return m_growthMode; }
  Allocator* GetAllocator() const { return m_allocator; }

  // Unchecked element access; the index must be below Count().
  E& operator[](std::uint64_t index) { return m_items[index]; }
  const E& operator[](std::uint64_t index) const { return m_items[index]; }

 private:
  // Gives the storage the capacity c (> capacity): in place when the
  // allocator can, else new storage, the elements in use copied over and the
  // old storage freed.
  void Resize(std::uint64_t c) {
    if (c > std::numeric_limits<std::uint64_t>::max() / sizeof(E)) {
      throw Exception::OutOfMemoryException(m_allocator->GetName(),
                                            std::numeric_limits<std::uint64_t>::max());
    }
    const std::uint64_t bytes = c * sizeof(E);
    if (m_items == nullptr) {
      m_items = static_cast<E*>(Allocate(m_allocator, bytes));
      m_capacity = c;
      return;
    }
    if (m_allocator->TryResize(m_items, m_capacity * sizeof(E), bytes)) {
      m_capacity = c;
      return;
    }
    E* fresh = static_cast<E*>(Allocate(m_allocator, bytes));
    if (m_count != 0) {
      std::memcpy(static_cast<void*>(fresh), static_cast<const void*>(m_items),
                  m_count * sizeof(E));
    }
    m_allocator->Free(m_items, m_capacity * sizeof(E));
    m_items = fresh;
    m_capacity = c;
  }

  Allocator* m_allocator;
  std::int32_t m_growthMode;
  E* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_GROWABLEBUFFER_H
