// The empty node of the key tree.

#include "cjk/framework/EmptyKeyTreeNode.h"

#include <new>

namespace QV {

// Gives the key tree a node that stands for a missing one: tests answer false, numbers answer 0
// and setters drop their argument. Lookups and adds go through NewEmptyNode, which calls Clone, so
// each makes a fresh node that the caller must release.
static constexpr std::uint8_t kZeroFlags[2] = {0, 0};

EmptyKeyTreeNode::~EmptyKeyTreeNode() = default;

std::uint64_t EmptyKeyTreeNode::GetObjectSize() const { return sizeof(EmptyKeyTreeNode); }

NodeHandle EmptyKeyTreeNode::Clone(ZBRL::Allocator* allocator) const {
  return NodeHandle::Make(allocator, sizeof(EmptyKeyTreeNode), [&](void* storage) {
    return new (storage) EmptyKeyTreeNode(allocator);
  });
}

NodeHandle EmptyKeyTreeNode::NewEmptyNode() const {
  // The qualified call bypasses virtual dispatch: on an object of a derived class that overrides
  // Clone, a plain Clone call would copy that object instead of making an empty node.
  return EmptyKeyTreeNode::Clone(m_allocator);
}

NodeHandle EmptyKeyTreeNode::AddChild(std::int32_t, std::int32_t, const NodeHandle&) {
  return NewEmptyNode();
}

NodeHandle EmptyKeyTreeNode::AddChildWithFlags(std::int32_t, std::int32_t, const NodeHandle&,
                                               const std::uint8_t*) {
  return NewEmptyNode();
}

bool EmptyKeyTreeNode::HasParent() const { return false; }
bool EmptyKeyTreeNode::HasChild(std::int32_t) const { return false; }
bool EmptyKeyTreeNode::HasChildWithFlagA(std::int32_t) const { return false; }
bool EmptyKeyTreeNode::HasChildWithFlagB(std::int32_t) const { return false; }
bool EmptyKeyTreeNode::HasChildByNumber(std::int32_t) const { return false; }

NodeHandle EmptyKeyTreeNode::GetParent() const {
  // Unlike the child lookups, this makes no node: the handle carries only the allocator, so a
  // caller must not walk on through it untested.
  NodeHandle none;
  none.allocator = m_allocator;
  return none;
}

NodeHandle EmptyKeyTreeNode::GetChild(std::int32_t) { return NewEmptyNode(); }
NodeHandle EmptyKeyTreeNode::GetChildByNumber(std::int32_t) { return NewEmptyNode(); }
NodeHandle EmptyKeyTreeNode::GetChildWithFlagA(std::int32_t) { return NewEmptyNode(); }
NodeHandle EmptyKeyTreeNode::GetChildWithFlagB(std::int32_t) { return NewEmptyNode(); }

void EmptyKeyTreeNode::SetPayload(const NodeHandle&) {}
bool EmptyKeyTreeNode::HasPayload() const { return false; }
// Answers a real empty node although HasPayload is false, so the result needs releasing too.
NodeHandle EmptyKeyTreeNode::GetPayload() const { return NewEmptyNode(); }

std::int32_t EmptyKeyTreeNode::GetKey() const { return 0; }
void EmptyKeyTreeNode::SetFlagA(std::uint8_t) {}
std::int32_t EmptyKeyTreeNode::GetNumber() const { return 0; }
void EmptyKeyTreeNode::SetFlagB(std::uint8_t) {}
std::uint8_t EmptyKeyTreeNode::GetFlagB() const { return 0; }
std::uint8_t EmptyKeyTreeNode::GetFlagA() const { return 0; }
// One constant pair serves all empty nodes, so the pointer outlives the node.
const std::uint8_t* EmptyKeyTreeNode::GetFlags() const { return kZeroFlags; }

}  // namespace QV
