// OwnedPointerList<T>: the processor's pointer lists that own their elements
// (candidate lists, input-term rows, the search-term list, the street-word
// list of candidate text records, element-match entries).
//
// Each element is allocated from the list's allocator, constructed there and,
// when the list drops it, destroyed (its destructor, which is virtual where
// the element type has derived forms) and given back with its size. The
// pointer array grows by the growth rule of the list's growth mode applied to
// the requested count (base/GrowthRule.h): a mode-1 list that starts empty has
// the capacities 2, 4, 6, 8, 11, 15, 20, 26 as it fills.
//
//     OwnedPointerList<InputTerm> row(allocator, 1);
//     InputTerm& term = row.AppendNew();      // an empty term, stored last
//     row.AppendCopy(other);                  // a copy, never `other` itself
//     row.RemoveAt(0);                        // order of the rest kept
//
// Clearing destroys from the last element to the first and keeps the pointer
// array; Destroy also gives the array back. An append that fails (allocation
// or construction throws) leaves count and elements as they were.
//
// Thread-safety: not locked; a list belongs to one processor.

#ifndef QV_PROCESSORS_OWNEDPOINTERLIST_H
#define QV_PROCESSORS_OWNEDPOINTERLIST_H

#include <cstdint>
#include <new>
#include <utility>

#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "base/GrowableBuffer.h"

namespace QV {

template <typename T>
class OwnedPointerList {
 public:
  using Allocator = ZBRL::Allocator;

  OwnedPointerList(Allocator* allocator, std::int32_t growthMode)
      : m_pointers(allocator, growthMode) {}
  ~OwnedPointerList() { Destroy(); }
  OwnedPointerList(const OwnedPointerList&) = delete;
  OwnedPointerList& operator=(const OwnedPointerList&) = delete;

  // Grows the pointer array by the growth rule for `count` elements; nothing
  // when the capacity already holds them.
  void Reserve(std::uint64_t count) { m_pointers.Reserve(count); }
  // Room for exactly `count` elements (an initial capacity).
  void ReserveExactly(std::uint64_t count) { m_pointers.ReserveExactly(count); }

  // Stores a copy of `source` (a T, or what T copies from, such as the
  // address record of a candidate), built by T(allocator, source) on the
  // list's allocator, at index Count().
  template <typename Source>
  T& AppendCopy(const Source& source) {
    return Emplace(source);
  }

  // Stores an element built by T(allocator, arguments...) at index Count().
  template <typename... Arguments>
  T& AppendNew(Arguments&&... arguments) {
    return Emplace(std::forward<Arguments>(arguments)...);
  }

  // Destroys the last element; nothing for an empty list.
  void PopLast() {
    if (Count() == 0) return;
    T* last = m_pointers[Count() - 1];
    m_pointers.RemoveLast();
    Release(last);
  }

  // Removes element i (below Count()), keeping the order of the others; an
  // index out of range throws AssertException and changes nothing.
  void RemoveAt(std::uint64_t i) {
    if (i >= Count()) throw ZBRL::Exception::AssertException("i < m_count");
    T* removed = m_pointers[i];
    for (std::uint64_t j = i + 1; j < Count(); ++j) m_pointers[j - 1] = m_pointers[j];
    m_pointers.RemoveLast();
    Release(removed);
  }

  // Destroys every element, the last first; the pointer array stays.
  void Clear() {
    while (Count() != 0) PopLast();
  }

  // Clear, then give the pointer array back (capacity 0).
  void Destroy() {
    Clear();
    m_pointers.ReleaseStorage();
  }

  std::uint64_t Count() const { return m_pointers.Count(); }
  std::uint64_t Capacity() const { return m_pointers.Capacity(); }
  bool IsEmpty() const { return Count() == 0; }
  Allocator* GetAllocator() const { return m_pointers.GetAllocator(); }

  // Unchecked access; i below Count().
  T& operator[](std::uint64_t i) { return *m_pointers[i]; }
  const T& operator[](std::uint64_t i) const { return *m_pointers[i]; }
  // Checked access: null past the end.
  T* At(std::uint64_t i) { return i < Count() ? m_pointers[i] : nullptr; }
  const T* At(std::uint64_t i) const { return i < Count() ? m_pointers[i] : nullptr; }

 private:
  template <typename... Arguments>
  T& Emplace(Arguments&&... arguments) {
    const std::uint64_t n = Count() + 1;
    if (n > m_pointers.Capacity()) m_pointers.Reserve(n);
    Allocator* allocator = GetAllocator();
    void* memory = ZBRL::Allocate(allocator, sizeof(T));
    T* element;
    try {
      element = new (memory) T(allocator, std::forward<Arguments>(arguments)...);
    } catch (...) {
      allocator->Free(memory, sizeof(T));
      throw;
    }
    m_pointers.Append(&element);
    return *element;
  }

  void Release(T* element) {
    element->~T();
    GetAllocator()->Free(element, sizeof(T));
  }

  ZBRL::GrowableBuffer<T*> m_pointers;
};

}  // namespace QV

#endif  // QV_PROCESSORS_OWNEDPOINTERLIST_H
