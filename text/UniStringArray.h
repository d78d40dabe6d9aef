// UniStringArray: a growable array of UniStrings held in place
// {allocator, items, capacity, count}. Append grows the array to exactly the
// count it needs; a string that lies inside the array itself is read after
// the growth, at its new place.
//
//     UniStringArray names(allocator);
//     names.Append(name);            // capacity 1, count 1
//
// Thread-safety: none; belongs to its owner.

#ifndef QV_TEXT_UNISTRINGARRAY_H
#define QV_TEXT_UNISTRINGARRAY_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

class UniStringArray {
 public:
  explicit UniStringArray(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  UniStringArray(const UniStringArray&) = delete;
  UniStringArray& operator=(const UniStringArray&) = delete;
  // Destroys the strings from the last to the first and frees the block.
  ~UniStringArray();

  // Capacity exactly n when it is smaller. Throws OutOfMemoryException (also
  // when a copy fails), the array unchanged.
  void Reserve(std::uint64_t n);
  // Appends a copy of `s` (on the array's allocator); returns its index.
  std::uint64_t Append(const UniString& s);
  // Destroys the strings from the last to the first; the block is kept.
  void Clear();

  std::uint64_t Count() const { return m_count; }
  std::uint64_t Capacity() const { return m_capacity; }
  const UniString& operator[](std::uint64_t i) const { return m_items[i]; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  ZBRL::Allocator* m_allocator;
  UniString* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

}  // namespace QV

#endif  // QV_TEXT_UNISTRINGARRAY_H
