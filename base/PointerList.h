// PointerList<T>: the growable array of 8-byte elements, used throughout the
// system for lists of object pointers (and for lists of 8-byte records such
// as token class entries).
//
// It behaves as a GrowableBuffer (base/GrowableBuffer.h) of 8-byte elements:
// it grows by the growth rule of its growth mode (base/GrowthRule.h), offers
// the allocator an in-place resize before it allocates anew, copies only the
// elements in use, and copies elements by value. Whether the objects that
// pointer elements point to are owned is the user's decision: the list never
// deletes them, it only gives its own storage back.
//
//     PointerList<Item*> items(allocator, 1);
//     Item* item = ...;
//     items.Append(&item);                  // capacity 2, count 1
//     for (std::uint64_t i = 0; i < items.Count(); ++i) Use(items[i]);
//
// Every growth that fails throws OutOfMemoryException (through Allocate) and
// leaves the list as it was.
//
// Thread-safety: not locked; used by the thread that owns its holder.

#ifndef QV_ZBRL_BASE_POINTERLIST_H
#define QV_ZBRL_BASE_POINTERLIST_H

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "base/GrowthRule.h"

namespace QV::ZBRL {

template <typename T>
class PointerList {
  static_assert(sizeof(T) == 8, "a PointerList holds 8-byte elements");
  static_assert(std::is_trivially_copyable_v<T>, "elements are copied by value");

 public:
  // Empty list on `allocator` (not null). Growth modes 1, 2 and 3 select the
  // variants of the growth rule; any other value grows to exactly the count
  // asked for.
  PointerList(Allocator* allocator, std::int32_t growthMode)
      : m_allocator(allocator), m_growthMode(growthMode) {}

  // Gives the storage back (the elements' targets are not touched).
  ~PointerList() { ReleaseStorage(); }

  PointerList(const PointerList&) = delete;
  PointerList& operator=(const PointerList&) = delete;

  // Sets the capacity from `n` by the growth rule. Callers reserve when
  // count + 1 exceeds the capacity; an n not above the capacity does
  // nothing, so the list never shrinks.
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

  // Appends a copy of *element, which may lie inside the list's own storage
  // (it is then read from its new place after the storage moved).
  void Append(const T* element) {
    const std::uint64_t n = m_count + 1;
    if (n > m_capacity) {
      std::less<const T*> before;
      if (m_items != nullptr && !before(element, m_items) &&
          before(element, m_items + m_count)) {
        const std::uint64_t position = static_cast<std::uint64_t>(element - m_items);
        Reserve(n);
        element = m_items + position;
      } else {
        Reserve(n);
      }
    }
    std::memcpy(static_cast<void*>(m_items + m_count), element, sizeof(T));
    m_count = n;
  }

  // Removes the last element (nothing for an empty list); the storage stays.
  void RemoveLast() {
    if (m_count != 0) --m_count;
  }

  // Forgets every element; the storage stays.
  void Clear() { m_count = 0; }

  // Gives the storage back to the allocator: capacity and count become 0.
  void ReleaseStorage() {
    if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(T));
    m_items = nullptr;
    m_capacity = 0;
    m_count = 0;
  }

  T* Items() { return m_items; }
  const T* Items() const { return m_items; }
  std::uint64_t Count() const { return m_count; }
  std::uint64_t Capacity() const { return m_capacity; }
  std::int32_t GrowthMode() const { return m_growthMode; }
  Allocator* GetAllocator() const { return m_allocator; }

  // Unchecked element access; the index must be below Count().
  T& operator[](std::uint64_t index) { return m_items[index]; }
  const T& operator[](std::uint64_t index) const { return m_items[index]; }

 private:
  // Gives the storage the capacity c (> capacity): in place when the
  // allocator can, else new storage, the elements in use copied over and the
  // old storage freed.
  void Resize(std::uint64_t c) {
    if (c > std::numeric_limits<std::uint64_t>::max() / sizeof(T)) {
      throw Exception::OutOfMemoryException(m_allocator->GetName(),
                                            std::numeric_limits<std::uint64_t>::max());
    }
    const std::uint64_t bytes = c * sizeof(T);
    if (m_items == nullptr) {
      m_items = static_cast<T*>(Allocate(m_allocator, bytes));
      m_capacity = c;
      return;
    }
    if (m_allocator->TryResize(m_items, m_capacity * sizeof(T), bytes)) {
      m_capacity = c;
      return;
    }
    T* fresh = static_cast<T*>(Allocate(m_allocator, bytes));
    if (m_count != 0) {
      std::memcpy(static_cast<void*>(fresh), static_cast<const void*>(m_items),
                  m_count * sizeof(T));
    }
    m_allocator->Free(m_items, m_capacity * sizeof(T));
    m_items = fresh;
    m_capacity = c;
  }

  Allocator* m_allocator;
  std::int32_t m_growthMode;
  T* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_POINTERLIST_H
