// KeyTreeChildArray: the children of a key-tree node, a growable array of
// counted NodeHandles, each holding a reference of its own. Also serves as a
// plain stack of node handles (IntHashMap's pending nodes).
//
// Push stores a shared copy of the handle (count + 1) and grows the array to
// exactly count + 1 when it is full (in place when the allocator can). The
// destructor releases every handle from the top down and frees the array.
//
//     KeyTreeChildArray pending(allocator);
//     pending.Push(child);          // pending holds its own reference
//     pending.PopAndRelease();
//
// Thread-safety: none; see NodeHandle.

#ifndef QV_CJK_FRAMEWORK_KEYTREECHILDARRAY_H
#define QV_CJK_FRAMEWORK_KEYTREECHILDARRAY_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "cjk/framework/NodeHandle.h"

namespace QV {

class KeyTreeChildArray {
 public:
  // Empty stack on `allocator` (not null).
  explicit KeyTreeChildArray(ZBRL::Allocator* allocator) : m_items(allocator, kExactGrowth) {}

  // Releases every handle from the top down and frees the array.
  ~KeyTreeChildArray() { ReleaseAll(); }

  KeyTreeChildArray(const KeyTreeChildArray&) = delete;
  KeyTreeChildArray& operator=(const KeyTreeChildArray&) = delete;

  // Appends a shared copy of `handle` (count + 1 when it holds a node). A
  // full array grows to exactly count + 1. `handle` may lie inside the
  // array. Throws OutOfMemoryException and changes nothing (no count either)
  // when the array cannot grow.
  void Push(const NodeHandle& handle);

  // Sets the capacity to exactly `n` when n exceeds it.
  void Reserve(std::uint64_t n) { m_items.ReserveExactly(n); }

  // Releases the top handle and removes it; nothing on an empty stack.
  void PopAndRelease();

  // Releases every handle from the top down; the array stays.
  void ReleaseAll();

  bool IsEmpty() const { return m_items.Count() == 0; }
  std::uint64_t Count() const { return m_items.Count(); }
  std::uint64_t Capacity() const { return m_items.Capacity(); }

  // The handle at `index` (below Count(); unchecked), and the top handle
  // (the stack must not be empty).
  const NodeHandle& operator[](std::uint64_t index) const { return m_items[index]; }
  const NodeHandle& Top() const { return m_items[m_items.Count() - 1]; }

 private:
  // A growth mode outside the growth rule: the array grows to exactly the
  // count asked for.
  static constexpr std::int32_t kExactGrowth = 0;

  // Moving the handles bytewise when the array grows keeps every count as it
  // is (the same as copying each handle and releasing the old one).
  ZBRL::GrowableBuffer<NodeHandle> m_items;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_KEYTREECHILDARRAY_H
