// RecordArray<T>: the processor's arrays of records held in place (the saved
// candidate references and attributes, the reference-pair arrays, the token
// array).
//
// Growth is exact: the array grows to exactly the count asked for. The
// allocator is first asked to enlarge the block in place; otherwise every
// record is copy-constructed, in order, into a new block by T(allocator,
// source), the old records are destroyed from the last to the first and the
// old block is given back. A copy that fails destroys the copies made so far
// (last first), gives the new block back and leaves the array as it was.
//
//     RecordArray<CandidateAttributes> saved(allocator);
//     saved.Reserve(100);
//     saved.AppendCopy(current);
//
// Thread-safety: not locked; an array belongs to one processor.

#ifndef QV_PROCESSORS_RECORDARRAY_H
#define QV_PROCESSORS_RECORDARRAY_H

#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <utility>

#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "base/MoveOnAppend.h"

namespace QV {

template <typename T>
class RecordArray {
 public:
  using Allocator = ZBRL::Allocator;

  explicit RecordArray(Allocator* allocator) : m_allocator(allocator) {}
  // A copy of `source` on `allocator`: a block of exactly its count (none
  // for an empty source), the records copied in order.
  RecordArray(Allocator* allocator, const RecordArray& source) : m_allocator(allocator) {
    if (source.m_count == 0) return;
    m_items = AllocateBlock(source.m_count);
    m_capacity = source.m_count;
    try {
      for (; m_count < source.m_count; ++m_count) {
        new (m_items + m_count) T(m_allocator, source.m_items[m_count]);
      }
    } catch (...) {
      Destroy();
      throw;
    }
  }
  ~RecordArray() { Destroy(); }
  RecordArray(const RecordArray&) = delete;
  RecordArray& operator=(const RecordArray&) = delete;

  // Exact growth to `count` records; nothing when the capacity holds them.
  // Appends within a capacity reserved here keep the records in place, so
  // references into the array stay valid up to `count` records (under the
  // move-on-append switch too).
  void Reserve(std::uint64_t count) {
    m_reserved = true;
    Grow(count);
  }

  // Appends a copy of `source`, which may be a record of this array.
  T& AppendCopy(const T& source) {
    std::less<const T*> before;
    if (WillMove() && m_items != nullptr &&
        !before(&source, m_items) && before(&source, m_items + m_count)) {
      // Growth may move the source: copy it aside first.
      const T aside(m_allocator, source);
      return Emplace(aside);
    }
    return Emplace(source);
  }
  // Appends a record built by T(allocator, arguments...).
  template <typename... Arguments>
  T& AppendNew(Arguments&&... arguments) {
    return Emplace(std::forward<Arguments>(arguments)...);
  }

  // Removes record i (below Count()): the later records are assigned one
  // place down (T::Assign) and the last is destroyed. An index out of range
  // changes nothing.
  void RemoveAt(std::uint64_t i) {
    if (i >= m_count) return;
    for (std::uint64_t j = i + 1; j < m_count; ++j) m_items[j - 1].Assign(m_items[j]);
    m_items[--m_count].~T();
  }

  // Destroys every record, the last first; the block stays.
  void Clear() {
    while (m_count != 0) m_items[--m_count].~T();
  }
  // Clear, then give the block back (capacity 0).
  void Destroy() {
    Clear();
    if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(T));
    m_items = nullptr;
    m_capacity = 0;
    m_reserved = false;
  }

  std::uint64_t Count() const { return m_count; }
  std::uint64_t Capacity() const { return m_capacity; }
  Allocator* GetAllocator() const { return m_allocator; }
  T& operator[](std::uint64_t i) { return m_items[i]; }
  const T& operator[](std::uint64_t i) const { return m_items[i]; }
  T* At(std::uint64_t i) { return i < m_count ? m_items + i : nullptr; }

 private:
  void Grow(std::uint64_t count) {
    if (count <= m_capacity) return;
    if (m_items == nullptr) {
      m_items = AllocateBlock(count);
      m_capacity = count;
      return;
    }
    if (m_allocator->TryResize(m_items, m_capacity * sizeof(T), count * sizeof(T))) {
      m_capacity = count;
      return;
    }
    Move(count);
  }

  // Whether the next append moves the records: past the capacity, and under
  // the move-on-append switch on every append a Reserve does not cover.
  bool WillMove() const {
    if (m_count + 1 > m_capacity) return true;
    return ZBRL::kMoveOnAppend && !m_reserved;
  }

  template <typename... Arguments>
  T& Emplace(Arguments&&... arguments) {
    if (!WillMove() || !ZBRL::kMoveOnAppend || m_items == nullptr) {
      Grow(m_count + 1);
    } else {
      Move(m_count + 1 > m_capacity ? m_count + 1 : m_capacity);
    }
    T* record = new (m_items + m_count) T(m_allocator, std::forward<Arguments>(arguments)...);
    ++m_count;
    return *record;
  }

  // Copies the records, in order, into a new block of `count` (at least
  // Count()) records, destroys the old ones (last first) and gives their
  // block back. A copy that fails leaves the array as it was.
  void Move(std::uint64_t count) {
    T* fresh = AllocateBlock(count);
    std::uint64_t copied = 0;
    try {
      for (; copied < m_count; ++copied) new (fresh + copied) T(m_allocator, m_items[copied]);
    } catch (...) {
      while (copied != 0) fresh[--copied].~T();
      m_allocator->Free(fresh, count * sizeof(T));
      throw;
    }
    for (std::uint64_t i = m_count; i != 0; --i) m_items[i - 1].~T();
    m_allocator->Free(m_items, m_capacity * sizeof(T));
    m_items = fresh;
    m_capacity = count;
  }

  T* AllocateBlock(std::uint64_t count) {
    if (count > std::numeric_limits<std::uint64_t>::max() / sizeof(T)) {
      throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(),
                                                  std::numeric_limits<std::uint64_t>::max());
    }
    return static_cast<T*>(ZBRL::Allocate(m_allocator, count * sizeof(T)));
  }

  Allocator* m_allocator;
  T* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
  bool m_reserved = false;  // a caller's Reserve set the capacity
};

}  // namespace QV

#endif  // QV_PROCESSORS_RECORDARRAY_H
