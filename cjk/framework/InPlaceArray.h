// InPlaceArray: a growable array of objects held in place (not pointers),
// for element types that cannot be moved bytewise (they own strings).
//
// The block holds capacity elements from the array's allocator; elements
// 0 to count - 1 are constructed. Growth by the growth rule of the mode
// (any mode other than 1, 2, 3: exactly what is asked) first asks the
// allocator to resize in place, else copies the elements into a new block
// and destroys the old ones from the last to the first. Elements are copied
// onto the array's allocator when the type has a constructor
// (Allocator*, const T&), else with its copy constructor.
//
//     InPlaceArray<KeywordEntry> entries(allocator, 1);
//     entries.Append(entry);            // entry may lie inside the array
//
// Thread-safety: none; belongs to its owner.

#ifndef QV_CJK_FRAMEWORK_INPLACEARRAY_H
#define QV_CJK_FRAMEWORK_INPLACEARRAY_H

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "base/GrowthRule.h"
#include "base/MoveOnAppend.h"

namespace QV {

template <class T>
class InPlaceArray {
 public:
  InPlaceArray(ZBRL::Allocator* allocator, std::int32_t growthMode)
      : m_allocator(allocator), m_growthMode(growthMode) {}
  // A copy on `allocator` with other's growth mode and a capacity of
  // exactly other's count.
  InPlaceArray(ZBRL::Allocator* allocator, const InPlaceArray& other)
      : m_allocator(allocator), m_growthMode(other.m_growthMode) {
    if (other.m_count != 0) Reallocate(other.m_count);
    for (std::uint64_t i = 0; i < other.m_count; ++i) Append(other.m_items[i]);
  }
  InPlaceArray(const InPlaceArray& other) : InPlaceArray(other.m_allocator, other) {}
  InPlaceArray& operator=(const InPlaceArray&) = delete;
  // Destroys the elements from the last to the first and frees the block.
  ~InPlaceArray() {
    while (m_count > 0) std::destroy_at(&m_items[--m_count]);
    if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(T));
  }

  // Capacity at least n. Throws OutOfMemoryException (also when a copy
  // fails), the array unchanged.
  void Reserve(std::uint64_t n) {
    if (n <= m_capacity) return;
    const std::uint64_t capacity = ZBRL::GrowCapacity(m_growthMode, n);
    if (m_capacity != 0 &&
        m_allocator->TryResize(m_items, m_capacity * sizeof(T), BytesFor(capacity))) {
      m_capacity = capacity;
      return;
    }
    Reallocate(capacity);
  }

  // Appends a copy of `item`, which may lie inside the array; returns its
  // index.
  std::uint64_t Append(const T& item) {
    const std::less<const T*> before;
    const bool inside =
        m_items != nullptr && !before(&item, m_items) && before(&item, m_items + m_count);
    const std::uint64_t at = inside ? static_cast<std::uint64_t>(&item - m_items) : 0;
    if (!ZBRL::kMoveOnAppend || m_capacity == 0) {
      if (m_count + 1 > m_capacity) Reserve(m_count + 1);
    } else {
      Reallocate(m_count + 1 > m_capacity ? ZBRL::GrowCapacity(m_growthMode, m_count + 1)
                                          : m_capacity);
    }
    CopyInto(&m_items[m_count], inside ? m_items[at] : item);
    return m_count++;
  }

  std::uint64_t Count() const { return m_count; }
  std::uint64_t Capacity() const { return m_capacity; }
  const T* Items() const { return m_items; }
  T& operator[](std::uint64_t i) { return m_items[i]; }
  const T& operator[](std::uint64_t i) const { return m_items[i]; }
  T& Last() { return m_items[m_count - 1]; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  std::int32_t GrowthMode() const { return m_growthMode; }

 private:
  std::uint64_t BytesFor(std::uint64_t n) const {
    if (n > std::numeric_limits<std::uint64_t>::max() / sizeof(T)) {
      throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(),
                                                  std::numeric_limits<std::uint64_t>::max());
    }
    return n * sizeof(T);
  }

  void CopyInto(T* at, const T& item) {
    if constexpr (std::is_constructible_v<T, ZBRL::Allocator*, const T&>) {
      new (at) T(m_allocator, item);
    } else {
      new (at) T(item);
    }
  }

  // Moves to a new block of exactly `capacity` elements; on a failed copy
  // the array keeps its old block.
  void Reallocate(std::uint64_t capacity) {
    T* items = static_cast<T*>(ZBRL::Allocate(m_allocator, BytesFor(capacity)));
    std::uint64_t made = 0;
    try {
      for (; made < m_count; ++made) CopyInto(&items[made], m_items[made]);
    } catch (...) {
      while (made > 0) std::destroy_at(&items[--made]);
      m_allocator->Free(items, capacity * sizeof(T));
      throw;
    }
    for (std::uint64_t i = m_count; i > 0; --i) std::destroy_at(&m_items[i - 1]);
    if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(T));
    m_items = items;
    m_capacity = capacity;
  }

  ZBRL::Allocator* m_allocator;
  std::int32_t m_growthMode;
  T* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_INPLACEARRAY_H
