// ParseValueList<T>: a growable list of values of one type that it owns.
//
// Each value is allocated from the list's allocator and constructed in place;
// the pointer array grows by growth mode 1 of the shared growth rule
// (capacities 2, 4, 6, 8, 10, 12 ... from empty; five quarters from 8 on) and
// asks the allocator for an in-place resize first. The value lists of a parse
// result, the line lists of the line groups and the list of saved results
// are all of this kind.
//
//     ParseValueList<StreetValue> streets(allocator, &baseRange, 6);
//     StreetValue& s = streets[streets.AppendNew()];   // over a copy of baseRange
//     streets.AppendCopy(s);
//
// Every append that cannot get its storage throws OutOfMemoryException and
// leaves the list as it was. Thread-safety: one owner, one thread.
#ifndef QV_PARSE_PARSEVALUELIST_H
#define QV_PARSE_PARSEVALUELIST_H

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "parse/TokenRange.h"

namespace QV {

template <class T>
class ParseValueList {
 public:
  // Empty list with room for `initialCapacity` values. The array is taken
  // at the first append (most lists of a parse stay empty, so an eager
  // array would be a heap block for nothing); until then Capacity() reports
  // the room the list will start with. `base` is the range every new value
  // is first constructed over; it must outlive the list.
  ParseValueList(ZBRL::Allocator* allocator, const TokenRange* base,
                 std::uint64_t initialCapacity)
      : m_items(allocator, 1), m_base(base), m_pendingCapacity(initialCapacity) {}
  ~ParseValueList() { Clear(); }
  ParseValueList(const ParseValueList&) = delete;
  ParseValueList& operator=(const ParseValueList&) = delete;

  // Appends a value constructed from (allocator, base range); returns its index.
  std::uint64_t AppendNew() { return Emplace(GetAllocator(), *m_base); }
  // Appends a copy of `source` (constructed from allocator, base range, source).
  T& AppendCopy(const T& source) { return (*this)[Emplace(GetAllocator(), *m_base, source)]; }
  // Appends a value constructed from `args`; returns its index.
  template <class... Args>
  std::uint64_t Emplace(Args&&... args) {
    if (m_pendingCapacity != 0) {
      m_items.ReserveExactly(m_pendingCapacity);
      m_pendingCapacity = 0;
    }
    m_items.Reserve(m_items.Count() + 1);
    void* storage = ZBRL::Allocate(GetAllocator(), sizeof(T));
    T* value;
    try {
      value = new (storage) T(std::forward<Args>(args)...);
    } catch (...) {
      GetAllocator()->Free(storage, sizeof(T));
      throw;
    }
    m_items.Append(&value);
    return m_items.Count() - 1;
  }

  std::uint64_t Count() const { return m_items.Count(); }
  bool IsEmpty() const { return m_items.Count() == 0; }
  std::uint64_t Capacity() const {
    return m_pendingCapacity > m_items.Capacity() ? m_pendingCapacity : m_items.Capacity();
  }
  // Unchecked; the index must be below Count().
  T& operator[](std::uint64_t i) { return *m_items[i]; }
  const T& operator[](std::uint64_t i) const { return *m_items[i]; }
  // The value at i, or null past the end.
  T* At(std::uint64_t i) { return i < Count() ? m_items[i] : nullptr; }
  const T* At(std::uint64_t i) const { return i < Count() ? m_items[i] : nullptr; }

  // Destroys the value at i (nothing past the end); later values move up.
  void Remove(std::uint64_t i) {
    if (i >= Count()) return;
    Destroy(m_items[i]);
    for (std::uint64_t j = i + 1; j < Count(); ++j) m_items[j - 1] = m_items[j];
    m_items.RemoveLast();
  }
  // Reverses the order of the values.
  void Reverse() {
    for (std::uint64_t i = 0, j = Count(); i + 1 < j; ++i, --j) std::swap(m_items[i], m_items[j - 1]);
  }
  // Orders the values by `less` (a strict weak order on values), keeping
  // equal values in their order.
  template <class Less>
  void Sort(Less less) {
    T** items = m_items.Items();
    std::stable_sort(items, items + Count(), [&](T* a, T* b) { return less(*a, *b); });
  }
  // Destroys the values from the last; the array stays.
  void DestroyValues() {
    while (Count() != 0) {
      Destroy(m_items[Count() - 1]);
      m_items.RemoveLast();
    }
  }
  // Destroys the values from the last and frees the array.
  void Clear() {
    DestroyValues();
    m_items.ReleaseStorage();
    m_pendingCapacity = 0;
  }

  ZBRL::Allocator* GetAllocator() const { return m_items.GetAllocator(); }
  const TokenRange& GetBaseRange() const { return *m_base; }

 private:
  void Destroy(T* value) {
    value->~T();
    GetAllocator()->Free(value, sizeof(T));
  }

  ZBRL::PointerList<T*> m_items;
  const TokenRange* m_base;
  std::uint64_t m_pendingCapacity;  // the first array's size, until it is taken
};

}  // namespace QV

#endif  // QV_PARSE_PARSEVALUELIST_H
