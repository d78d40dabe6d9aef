// Releasing and adopting counted node handles.

#include "cjk/framework/NodeHandle.h"

#include "cjk/framework/PatternNode.h"

namespace QV {

NodeHandle NodeHandle::Adopt(ZBRL::Allocator* allocator, PatternNode* node,
                             std::uint64_t objectSize) {
  std::int32_t* count;
  try {
    count = static_cast<std::int32_t*>(ZBRL::Allocate(allocator, sizeof(std::int32_t)));
  } catch (...) {
    node->~PatternNode();
    allocator->Free(node, objectSize);
    throw;
  }
  *count = 1;
  NodeHandle handle;
  handle.allocator = allocator;
  handle.object = node;
  handle.objectSize = objectSize;
  handle.count = count;
  return handle;
}

void NodeHandle::Release() {
  // Take the fields first: destroying the node may free the storage this
  // handle lives in.
  const NodeHandle held = *this;
  *this = NodeHandle();
  if (held.count == nullptr) return;
  if (--*held.count > 0) return;
  if (held.object != nullptr) {
    held.object->~PatternNode();
    held.allocator->Free(held.object, held.objectSize);
  }
  held.allocator->Free(held.count, sizeof(std::int32_t));
}

}  // namespace QV
