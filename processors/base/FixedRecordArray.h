// FixedRecordArray<T, N>: at most N records held in place, with the allocator
// their members use and the count of records built. Records are built by
// T(allocator, ...) when appended and destroyed from the last to the first;
// nothing beyond the count is alive.
//
//     FixedRecordArray<CandidateMatch, 6> rows(allocator);
//     CandidateMatch& row = rows.AppendNew();
//
// Appending to a full array throws AssertException and changes nothing.
//
// Thread-safety: not locked; an array belongs to one processor.

#ifndef QV_PROCESSORS_FIXEDRECORDARRAY_H
#define QV_PROCESSORS_FIXEDRECORDARRAY_H

#include <cstdint>
#include <new>
#include <utility>

#include "base/Allocator.h"
#include "base/Exceptions.h"

namespace QV {

template <typename T, std::uint64_t N>
class FixedRecordArray {
 public:
  static constexpr std::uint64_t kCapacity = N;

  explicit FixedRecordArray(ZBRL::Allocator* allocator) : m_pAllocator(allocator) {}
  FixedRecordArray(ZBRL::Allocator* allocator, const FixedRecordArray& source)
      : m_pAllocator(allocator) {
    Assign(source);
  }
  ~FixedRecordArray() { Clear(); }
  FixedRecordArray(const FixedRecordArray&) = delete;
  FixedRecordArray& operator=(const FixedRecordArray&) = delete;

  template <typename... Arguments>
  T& AppendNew(Arguments&&... arguments) {
    if (m_count >= N) throw ZBRL::Exception::AssertException("m_count < N");
    T* record = new (Slot(m_count)) T(m_pAllocator, std::forward<Arguments>(arguments)...);
    ++m_count;
    return *record;
  }

  // Destroys the records, the last first.
  void Clear() {
    while (m_count != 0) Slot(--m_count)->~T();
  }

  // Destroys the last record; nothing when the array is empty.
  void RemoveLast() {
    if (m_count != 0) Slot(--m_count)->~T();
  }

  // Makes this array a record-wise copy of `source`: records beyond its
  // count are destroyed, shared ones assigned, missing ones copied.
  void Assign(const FixedRecordArray& source) {
    if (&source == this) return;
    while (m_count > source.m_count) Slot(--m_count)->~T();
    for (std::uint64_t i = 0; i < m_count; ++i) Slot(i)->Assign(*source.Slot(i));
    while (m_count < source.m_count) AppendNew(*source.Slot(m_count));
  }

  std::uint64_t Count() const { return m_count; }
  ZBRL::Allocator* GetAllocator() const { return m_pAllocator; }
  T& operator[](std::uint64_t i) { return *Slot(i); }
  const T& operator[](std::uint64_t i) const { return *Slot(i); }

 private:
  T* Slot(std::uint64_t i) { return std::launder(reinterpret_cast<T*>(m_storage + i * sizeof(T))); }
  const T* Slot(std::uint64_t i) const {
    return std::launder(reinterpret_cast<const T*>(m_storage + i * sizeof(T)));
  }

  ZBRL::Allocator* m_pAllocator;
  alignas(T) unsigned char m_storage[N * sizeof(T)];
  std::uint64_t m_count = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_FIXEDRECORDARRAY_H
