// NodeHandle: the counted handle through which key-tree nodes are shared.
//
// A handle is {allocator, node, node size, pointer to a 4-byte reference
// count}. The node and its count are allocated from the handle's allocator;
// the last Release destroys the node (its virtual destructor), frees its
// storage (node-size bytes) and the count, all through that allocator.
//
// Handles are plain values. A copy made with Share holds a reference of its
// own (count + 1) and must be released; a plain copy (assignment) holds none
// and must not be released. The key tree uses both: a node's children
// hold references, its parent and payload handles are plain copies.
//
//     NodeHandle child = node->GetChild(TOKEN_CLASS_STREET);   // count + 1
//     ...
//     child.Release();                                          // count - 1
//
// A pinned node (count kPinnedCount, set by IntHashMap::PinPatternTree) is
// neither counted nor destroyed: Share and Release leave it alone, so the
// trees of the pattern tables that every engine shares are only read.
//
// Thread-safety: the counts are plain integers, not atomic: a handle and the
// nodes it shares must not be used from two threads at once, except nodes
// pinned before they were published, which any thread may walk.

#ifndef QV_CJK_FRAMEWORK_NODEHANDLE_H
#define QV_CJK_FRAMEWORK_NODEHANDLE_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class EmptyKeyTreeNode;

struct NodeHandle {
  // The count of a node that is never counted nor destroyed.
  static constexpr std::int32_t kPinnedCount = 0x7FFFFFFF;

  ZBRL::Allocator* allocator = nullptr;
  EmptyKeyTreeNode* object = nullptr;
  std::uint64_t objectSize = 0;
  std::int32_t* count = nullptr;

  // Makes a handle of count 1 of a new node on `allocator`: allocates the
  // count, then `objectSize` bytes of storage, and builds the node there with
  // `build(storage)` (which returns the node). When an allocation or the
  // build throws, whatever was taken is freed before the exception
  // propagates.
  //
  //     NodeHandle h = NodeHandle::Make(allocator, sizeof(KeyTreeNode),
  //         [&](void* at) { return new (at) KeyTreeNode(allocator, 0, 0); });
  template <class Build>
  static NodeHandle Make(ZBRL::Allocator* allocator, std::uint64_t objectSize, Build build) {
    auto* count = static_cast<std::int32_t*>(ZBRL::Allocate(allocator, sizeof(std::int32_t)));
    EmptyKeyTreeNode* node;
    try {
      void* storage = ZBRL::Allocate(allocator, objectSize);
      try {
        node = build(storage);
      } catch (...) {
        allocator->Free(storage, objectSize);
        throw;
      }
    } catch (...) {
      allocator->Free(count, sizeof(std::int32_t));
      throw;
    }
    *count = 1;
    return NodeHandle{allocator, node, objectSize, count};
  }

  bool IsEmpty() const { return object == nullptr; }

  // The reference count (0 for an empty handle).
  std::int32_t GetCount() const { return count != nullptr ? *count : 0; }

  // Whether both handles name the same node.
  bool SameNode(const NodeHandle& other) const { return object == other.object; }

  // A copy holding a reference of its own: the count is incremented when the
  // handle holds a node.
  NodeHandle Share() const {
    if (count != nullptr && *count != kPinnedCount) ++*count;
    return *this;
  }
  bool IsPinned() const { return count != nullptr && *count == kPinnedCount; }

  // Drops this handle's reference and empties the handle. When the count
  // reaches zero the node is destroyed and its storage and count are freed
  // through the handle's allocator. Nothing happens for an empty handle.
  void Release();
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_NODEHANDLE_H
