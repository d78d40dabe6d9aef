// PointerList<T>: the growable array of 8-byte elements, used throughout the
// system for lists of object pointers (and for lists of 8-byte records such
// as token class entries).
//
// It is a GrowableBuffer (base/GrowableBuffer.h) of 8-byte elements: it grows
// by the growth rule of its growth mode (base/GrowthRule.h), offers the
// allocator an in-place resize before it allocates anew, copies only the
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

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"

namespace QV::ZBRL {

template <typename T>
class PointerList : public GrowableBuffer<T> {
  static_assert(sizeof(T) == 8, "a PointerList holds 8-byte elements");

 public:
  // Empty list on `allocator` (not null). Growth modes 1, 2 and 3 select the
  // variants of the growth rule; any other value grows to exactly the count
  // asked for. The destructor gives the storage back (the elements' targets
  // are not touched).
  PointerList(Allocator* allocator, std::int32_t growthMode)
      : GrowableBuffer<T>(allocator, growthMode) {}
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_POINTERLIST_H
