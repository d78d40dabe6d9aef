// NodeHandle: the counted handle through which pattern-tree nodes are shared.
//
// A handle is {allocator, node, node size, pointer to a 4-byte reference
// count}. The node and its count are allocated from the handle's allocator;
// the last Release destroys the node (its virtual destructor), frees its
// storage (node-size bytes) and the count, all through that allocator.
//
// Handles are plain values. A copy made with Share holds a reference of its
// own (count + 1) and must be released; a plain copy (assignment) holds none
// and must not be released. The pattern tree uses both: a node's children
// hold references, its parent and next handles are plain copies.
//
//     NodeHandle child = node->GetChild(TOKEN_CLASS_STREET);   // count + 1
//     ...
//     child.Release();                                          // count - 1
//
// Thread-safety: the counts are plain integers, not atomic: a handle and the
// nodes it shares must not be used from two threads at once.

#ifndef QV_CJK_FRAMEWORK_NODEHANDLE_H
#define QV_CJK_FRAMEWORK_NODEHANDLE_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class PatternNode;

struct NodeHandle {
  ZBRL::Allocator* allocator = nullptr;
  PatternNode* object = nullptr;
  std::uint64_t objectSize = 0;
  std::int32_t* count = nullptr;

  // Makes a handle of a node that `allocator` holds in `objectSize` bytes,
  // with a fresh count of 1 allocated from the same allocator. When the count
  // cannot be allocated the node is destroyed and freed before
  // OutOfMemoryException propagates.
  static NodeHandle Adopt(ZBRL::Allocator* allocator, PatternNode* node,
                          std::uint64_t objectSize);

  bool IsEmpty() const { return object == nullptr; }

  // The reference count (0 for an empty handle).
  std::int32_t GetCount() const { return count != nullptr ? *count : 0; }

  // Whether both handles name the same node.
  bool SameNode(const NodeHandle& other) const { return object == other.object; }

  // A copy holding a reference of its own: the count is incremented when the
  // handle holds a node.
  NodeHandle Share() const {
    if (count != nullptr) ++*count;
    return *this;
  }

  // Drops this handle's reference and empties the handle. When the count
  // reaches zero the node is destroyed and its storage and count are freed
  // through the handle's allocator. Nothing happens for an empty handle.
  void Release();
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_NODEHANDLE_H
