// HintList: the hint records of one token position, held in place in an
// array that grows by the base library's growth rule. HintListArray: one
// HintList per position, held in place as well.
//
//     HintListArray lists(allocator);
//     lists.Reserve(50);
//     HintList& l = lists[lists.AppendEmpty()];
//     HintRecord& r = l[l.AppendEmpty()];
//
// Growth first asks the allocator to resize the block in place; otherwise
// the records are copied into a new block (numbers and note strings) and the
// old ones destroyed. A failed growth throws OutOfMemoryException and leaves
// the container as it was. An index at or past the count throws
// AssertException. Pointers and references to records stay valid until the
// list grows or shrinks.
//
// Thread-safety: a list belongs to one parse on one thread.
#ifndef QV_HINTS_HINTLIST_H
#define QV_HINTS_HINTLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "hints/HintRecord.h"

namespace QV {

class HintList {
 public:
  // Empty: no records, capacity 0.
  HintList(ZBRL::Allocator* allocator, std::int32_t growthMode)
      : m_allocator(allocator), m_growthMode(growthMode) {}
  // A copy on the same allocator and growth mode whose record array holds
  // exactly the source's records (none when it has none).
  HintList(const HintList& source);
  HintList& operator=(const HintList&) = delete;
  // Destroys the records from the last, then frees the array.
  ~HintList();

  std::uint64_t Count() const { return m_count; }
  std::uint64_t Capacity() const { return m_capacity; }
  std::int32_t GrowthMode() const { return m_growthMode; }
  HintRecord& operator[](std::uint64_t index);
  const HintRecord& operator[](std::uint64_t index) const;

  // Grows the array to the growth rule's capacity for n records; nothing
  // when it already holds n.
  void Reserve(std::uint64_t n);
  // Appends a fresh record (source 0, mask 0, first -1, count -1, percent 0,
  // empty note on the default allocator), growing when full; returns its
  // index.
  std::uint64_t AppendEmpty();
  // Removes the record at index: the later records move up by one (numbers
  // copied, notes assigned) and the last one is destroyed.
  void RemoveAt(std::uint64_t index);

 private:
  void Destroy();

  ZBRL::Allocator* m_allocator;
  std::int32_t m_growthMode;
  HintRecord* m_records = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

class HintListArray {
 public:
  explicit HintListArray(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  HintListArray(const HintListArray&) = delete;
  HintListArray& operator=(const HintListArray&) = delete;
  ~HintListArray();

  std::uint64_t Count() const { return m_count; }
  std::uint64_t Capacity() const { return m_capacity; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  HintList& operator[](std::uint64_t index);
  const HintList& operator[](std::uint64_t index) const;

  // Makes room for exactly n lists: nothing when there is room; else a
  // first block, or the block resized in place, or a new block into which
  // every list is copied (records, numbers and notes) before the old lists
  // are destroyed. When a copy fails the old lists are untouched.
  void Reserve(std::uint64_t n);
  // Appends an empty list (this array's allocator, growth mode 1) after
  // making room for one more; returns its index.
  std::uint64_t AppendEmpty();

 private:
  ZBRL::Allocator* m_allocator;
  HintList* m_lists = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

}  // namespace QV

#endif  // QV_HINTS_HINTLIST_H
