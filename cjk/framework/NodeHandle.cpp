// Releasing counted node handles.

#include "cjk/framework/NodeHandle.h"

#include "cjk/framework/EmptyKeyTreeNode.h"

namespace QV {

void NodeHandle::Release() {
  // Take the fields first: destroying the node may free the storage this
  // handle lives in.
  const NodeHandle held = *this;
  *this = NodeHandle();
  if (held.count == nullptr || *held.count == kPinnedCount) return;
  if (--*held.count > 0) return;
  if (held.object != nullptr) {
    held.object->~EmptyKeyTreeNode();
    held.allocator->Free(held.object, held.objectSize);
  }
  held.allocator->Free(held.count, sizeof(std::int32_t));
}

}  // namespace QV
