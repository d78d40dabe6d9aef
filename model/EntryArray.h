// EntryArray<E>: the array of entries of one element of an address record,
// and EntryArrayCore<E>, the same container without a spare entry (the part
// entry arrays of Street, DeliveryService, Building and SubBuilding entries).
//
// What sets the family apart from the growable arrays of the base layer:
//   * storage grows to exactly the count asked for (growth mode 0), in
//     place when the allocator can resize the block; a container that
//     wants the shared growth rule instead gives its growth mode (the
//     enrichment record array uses mode 1);
//   * entries are deep copies: an entry copied into an array has every item
//     and part entry rebuilt on that array's allocator;
//   * assignment reuses the entries the target already has;
//   * EntryArray keeps one spare entry, built empty with it, that answers
//     every index at or beyond the count (see At()): a read past the count
//     sees the spare entry, a write past the count lands in it.
//
// E must offer E(Allocator*) (an empty entry), E(Allocator*, const E&) (the
// entry copy onto the array's allocator) and AssignFrom(const E&) (the entry
// assignment).
//
//     StreetEntryArray streets(allocator);
//     streets.AppendEmpty();                    // capacity 1, count 1
//     streets.At(7).List(2);                    // the spare entry's list 2
//
// A failed allocation throws OutOfMemoryException: Reserve leaves the array
// as it was; Append leaves the count unchanged; Assign keeps what it had
// assigned or appended; the copy constructor leaves nothing behind.
//
// Thread-safety: none; an array is reached only through its record.

#ifndef QV_MODEL_ENTRYARRAY_H
#define QV_MODEL_ENTRYARRAY_H

#include <cstdint>
#include <functional>
#include <limits>
#include <new>

#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "base/GrowthRule.h"
#include "base/MoveOnAppend.h"

namespace QV {

template <typename E>
class EntryArrayCore {
 public:
  using Allocator = ZBRL::Allocator;
  using Entry = E;

  // An empty array: no block, capacity 0, count 0. Growth mode 0 grows to
  // exactly the count asked for; modes 1 to 3 by the growth rule.
  explicit EntryArrayCore(Allocator* allocator, std::int32_t growthMode = 0)
      : m_allocator(allocator), m_growthMode(growthMode) {}

  // A copy on `allocator` holding copies of the source's live entries in a
  // block of exactly the source's count (none when the count is 0), with the
  // source's growth mode.
  EntryArrayCore(Allocator* allocator, const EntryArrayCore& source)
      : m_allocator(allocator), m_growthMode(source.m_growthMode) {
    if (source.m_count == 0) return;
    m_items = AllocateBlock(source.m_count);
    m_capacity = source.m_count;
    try {
      for (std::uint64_t i = 0; i < source.m_count; ++i) {
        new (m_items + i) E(m_allocator, source.m_items[i]);
        ++m_count;
      }
    } catch (...) {
      Release();
      throw;
    }
  }

  // The live entries from the last to the first, then the block.
  ~EntryArrayCore() { Release(); }

  EntryArrayCore(const EntryArrayCore&) = delete;
  EntryArrayCore& operator=(const EntryArrayCore&) = delete;

  // Makes room for at least n entries when the capacity is below n: exactly
  // n (or the growth rule's capacity for n), in place when the allocator can
  // resize the block, else by copying the live entries into a new block.
  void Reserve(std::uint64_t wanted) {
    if (m_capacity >= wanted) return;
    const std::uint64_t n = ZBRL::GrowCapacity(m_growthMode, wanted);
    if (m_capacity == 0) {
      m_items = AllocateBlock(n);
      m_capacity = n;
      return;
    }
    if (m_allocator->TryResize(m_items, m_capacity * sizeof(E), BlockBytes(n))) {
      m_capacity = n;
      return;
    }
    Move(n);
  }

  // Appends a copy of `source`, which may be one of this array's own live
  // entries; returns the new entry's index.
  std::uint64_t Append(const E& source) {
    const E* from = &source;
    std::less<const E*> before;
    if (m_items != nullptr && !before(from, m_items) && before(from, m_items + m_count)) {
      const std::uint64_t index = static_cast<std::uint64_t>(from - m_items);
      Grow();
      from = m_items + index;
    } else {
      Grow();
    }
    new (m_items + m_count) E(m_allocator, *from);
    return m_count++;
  }

  // Appends an empty entry on the array's allocator; returns its index.
  std::uint64_t AppendEmpty() {
    Grow();
    new (m_items + m_count) E(m_allocator);
    return m_count++;
  }

  // Makes the live entries equal to the source's, reusing entries in place
  // when the block is large enough, else replacing the block by one of
  // exactly the source's count. Nothing when the source is this array.
  void Assign(const EntryArrayCore& source) {
    if (this == &source) return;
    const std::uint64_t m = source.m_count;
    if (m_capacity < m) {
      Release();
      m_items = AllocateBlock(m);
      m_capacity = m;
      for (std::uint64_t i = 0; i < m; ++i) Place(source.m_items[i]);
      return;
    }
    if (m < m_count) {
      while (m_count > m) DestroyLast();
      for (std::uint64_t i = 0; i < m; ++i) m_items[i].AssignFrom(source.m_items[i]);
      return;
    }
    const std::uint64_t n = m_count;
    for (std::uint64_t i = 0; i < n; ++i) m_items[i].AssignFrom(source.m_items[i]);
    for (std::uint64_t i = n; i < m; ++i) Place(source.m_items[i]);
  }

  // Destroys the live entries from the last to the first; the block and
  // its capacity stay.
  void Clear() {
    while (m_count != 0) DestroyLast();
  }

  // Destroys the live entries from the last to the first and gives the
  // block back: no block, capacity 0, count 0; the array stays usable and
  // keeps its growth mode.
  void Release() {
    Clear();
    if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(E));
    m_items = nullptr;
    m_capacity = 0;
  }

  // Removes entry i (i < count): later entries move down one place by entry
  // assignment, the last entry is destroyed. Block and capacity stay.
  void RemoveAt(std::uint64_t i) {
    for (std::uint64_t j = i + 1; j < m_count; ++j) m_items[j - 1].AssignFrom(m_items[j]);
    DestroyLast();
  }

  // Destroys the last entry (count > 0); the block stays.
  void DestroyLast() { m_items[--m_count].~E(); }

  std::uint64_t Count() const { return m_count; }
  std::uint64_t Capacity() const { return m_capacity; }
  std::int32_t GrowthMode() const { return m_growthMode; }
  Allocator* GetAllocator() const { return m_allocator; }
  const E* Items() const { return m_items; }
  // Entry i; i must be below Count().
  E& operator[](std::uint64_t i) { return m_items[i]; }
  const E& operator[](std::uint64_t i) const { return m_items[i]; }
  E& Last() { return m_items[m_count - 1]; }
  const E& Last() const { return m_items[m_count - 1]; }

 private:
  // A copy of `source` (not one of this array's entries) in the next place
  // of a block known to have room; the block stays where it is.
  void Place(const E& source) {
    new (m_items + m_count) E(m_allocator, source);
    ++m_count;
  }

  // Room for one more entry; under the move-on-append switch the entries
  // move to a fresh block even when the block has room.
  void Grow() {
    if (!ZBRL::kMoveOnAppend) {
      Reserve(m_count + 1);
    } else if (m_capacity == 0) {
      Reserve(1);
    } else {
      Move(m_count + 1 > m_capacity ? ZBRL::GrowCapacity(m_growthMode, m_count + 1) : m_capacity);
    }
  }

  // Copies the live entries into a new block of n (at least the count)
  // entries and gives the old block back; a copy that fails leaves the
  // array as it was.
  void Move(std::uint64_t n) {
    E* fresh = AllocateBlock(n);
    std::uint64_t built = 0;
    try {
      for (; built < m_count; ++built) new (fresh + built) E(m_allocator, m_items[built]);
    } catch (...) {
      while (built > 0) fresh[--built].~E();
      m_allocator->Free(fresh, n * sizeof(E));
      throw;
    }
    for (std::uint64_t i = m_count; i > 0; --i) m_items[i - 1].~E();
    m_allocator->Free(m_items, m_capacity * sizeof(E));
    m_items = fresh;
    m_capacity = n;
  }

  std::uint64_t BlockBytes(std::uint64_t n) const {
    if (n > std::numeric_limits<std::uint64_t>::max() / sizeof(E)) {
      throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(),
                                                  std::numeric_limits<std::uint64_t>::max());
    }
    return n * sizeof(E);
  }
  E* AllocateBlock(std::uint64_t n) {
    return static_cast<E*>(ZBRL::Allocate(m_allocator, BlockBytes(n)));
  }

  Allocator* m_allocator;
  std::int32_t m_growthMode;
  E* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

template <typename E>
class EntryArray : public EntryArrayCore<E> {
  using Core = EntryArrayCore<E>;

 public:
  using Allocator = ZBRL::Allocator;

  // An empty array with an empty spare entry on `allocator`.
  explicit EntryArray(Allocator* allocator) : Core(allocator), m_spare(allocator) {}
  // CopyConstruct: copies of the source's live entries on `allocator`; the
  // spare entry is built empty (the source's spare entry is not copied).
  EntryArray(Allocator* allocator, const EntryArray& source)
      : Core(allocator, source), m_spare(allocator) {}
  // Destroy: the spare entry, then the live entries, then the block.
  ~EntryArray() = default;

  // Entry i when i < count, else the spare entry.
  E& At(std::uint64_t i) { return i < Core::Count() ? Core::operator[](i) : m_spare; }
  const E& At(std::uint64_t i) const { return i < Core::Count() ? Core::operator[](i) : m_spare; }
  E& Spare() { return m_spare; }
  const E& Spare() const { return m_spare; }

 private:
  E m_spare;
};

}  // namespace QV

#endif  // QV_MODEL_ENTRYARRAY_H
