// ItemArray: the array of pattern tables (IntHashMaps) of a CJK machine.
//
// Its capacity always grows to exactly the count needed, moving every map
// (copy onto the new storage, destroy the old one) when the allocator cannot
// resize in place; it is meant for short arrays. Positions that are not
// valid yield the spare element, an empty map built with the array, so
// callers always get a usable map.
//
//     ItemArray tables(allocator);
//     tables.Append();                                 // a new empty map
//     tables.Last().AddPattern(classes, key);
//     tables.CountOrAdd(0, entries);                   // count or add a sequence
//
// Every map is built on the element allocator (the allocator the array was
// built with). Allocation failures throw OutOfMemoryException.
//
// Thread-safety: none; used by the thread of its machine's owner.

#ifndef QV_CJK_FRAMEWORK_ITEMARRAY_H
#define QV_CJK_FRAMEWORK_ITEMARRAY_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/IntHashMap.h"
#include "cjk/framework/TokenClassEntry.h"

namespace QV::ZBRL {

class ItemArray {
 public:
  // An empty array on `allocator`, with its spare element built there.
  explicit ItemArray(Allocator* allocator);

  // Storage of exactly other's count holding copies of other's maps, in
  // order, on `allocator`; a fresh empty spare element. Frees what it built
  // when a copy fails.
  ItemArray(Allocator* allocator, const ItemArray& other);

  // Destroys the maps from the last to the first, frees the storage, and
  // destroys the spare element.
  ~ItemArray();

  ItemArray(const ItemArray&) = delete;
  ItemArray& operator=(const ItemArray&) = delete;

  // Appends a new empty map built on the element allocator, growing to
  // exactly count + 1; answers true.
  bool Append();

  // Appends a copy of `element`, growing to exactly count + 1; the element
  // may be one of this array's maps.
  void AppendCopy(const IntHashMap& element);

  // Grows the capacity to exactly `n` when n exceeds it.
  void Reserve(std::uint64_t n);

  // The map at `position`, or the spare element when the position is not
  // below the count.
  IntHashMap& At(std::uint32_t position);
  // The last map, or the spare element when the array is empty.
  IntHashMap& Last();

  std::uint64_t GetCount() const { return m_count; }
  std::uint64_t GetCapacity() const { return m_capacity; }
  bool IsValidIndex(std::uint32_t position) const { return position < m_count; }

  // Records a class sequence met during processing in the map at
  // `position`: counts a hit when its key (HashClassEntries) is indexed
  // there, else adds it as a pattern. Answers false (and does nothing) when
  // the position is not below the count, else true.
  bool CountOrAdd(std::uint32_t position, const TokenClassList& entries);

  // Makes this array an element-wise copy of `other`. Nothing happens when
  // `other` is this array.
  void Assign(const ItemArray& other);

  // Destroys the maps from the last to the first and frees the storage.
  void DestroyElements();

  Allocator* GetAllocator() const { return m_allocator; }

 private:
  // On an array without storage: storage of exactly other's count holding
  // copies of other's maps, in order. A failed copy leaves the maps copied
  // so far in place (counted) and throws.
  void CopyElementsOf(const ItemArray& other);
  // Moves the maps into new storage of exactly `n` elements.
  void Reallocate(std::uint64_t n);
  // Destroys the maps at positions `count` and above, from the last.
  void TruncateTo(std::uint64_t count);

  Allocator* m_allocator;
  Allocator* m_elementAllocator;
  IntHashMap* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
  IntHashMap m_spare;
};

}  // namespace QV::ZBRL

#endif  // QV_CJK_FRAMEWORK_ITEMARRAY_H
