// Nodes of the key tree.

#include "cjk/framework/KeyTreeNode.h"

#include <new>

#include "base/Exceptions.h"

namespace QV {

KeyTreeNode::KeyTreeNode(ZBRL::Allocator* allocator, std::int32_t key, std::int32_t number)
    : EmptyKeyTreeNode(allocator), m_number(number), m_children(allocator), m_key(key) {}

KeyTreeNode::KeyTreeNode(ZBRL::Allocator* allocator, std::int32_t key, std::int32_t number,
                         const NodeHandle& parent, const std::uint8_t* flags)
    : KeyTreeNode(allocator, key, number) {
  // A plain copy without Share: the parent's children array counts this node, so a counted link
  // back would form a cycle whose counts never reach zero.
  m_parent = parent;
  if (flags != nullptr) {
    m_flags[0] = flags[0];
    m_flags[1] = flags[1];
  }
}

KeyTreeNode::KeyTreeNode(ZBRL::Allocator* allocator, const KeyTreeNode& other)
    : EmptyKeyTreeNode(allocator),
      m_number(other.m_number),
      m_children(allocator),
      m_parent(other.m_parent),
      m_payload(other.m_payload),
      m_key(other.m_key),
      m_flags{other.m_flags[0], other.m_flags[1]} {
  // On a throw the children member releases what it already holds.
  m_children.Reserve(other.m_children.Count());
  // Only handles are copied, so both nodes name the same children, and the parent handles of those
  // children are left as they were.
  for (std::uint64_t i = 0; i < other.m_children.Count(); ++i) {
    m_children.Push(other.m_children[i]);
  }
}

KeyTreeNode::~KeyTreeNode() = default;  // m_children releases from the last down

std::uint64_t KeyTreeNode::GetObjectSize() const { return sizeof(KeyTreeNode); }

NodeHandle KeyTreeNode::Clone(ZBRL::Allocator* allocator) const {
  // The block size and the type built in it must agree, so a derived class has to override
  // GetObjectSize and Clone together.
  return NodeHandle::Make(allocator, GetObjectSize(), [&](void* storage) {
    return new (storage) KeyTreeNode(allocator, *this);
  });
}

NodeHandle KeyTreeNode::AddChild(std::int32_t key, std::int32_t number,
                                 const NodeHandle& parent) {
  static constexpr std::uint8_t kNoFlags[2] = {0, 0};
  return AddChildWithFlags(key, number, parent, kNoFlags);
}

NodeHandle KeyTreeNode::AddChildWithFlags(std::int32_t key, std::int32_t number,
                                          const NodeHandle& parent, const std::uint8_t* flags) {
  if (flags == nullptr) throw ZBRL::Exception::AssertException("flags != nullptr");
  // The prototype is a local with an uncounted parent handle and no children, so its destruction
  // changes no count. The clone is what joins the tree.
  const KeyTreeNode prototype(GetAllocator(), key, number, parent, flags);
  NodeHandle child = prototype.Clone(GetAllocator());
  try {
    m_children.Push(child);
  } catch (...) {
    // A failed Push has taken no count, so this release drops the clone's only reference and frees
    // it.
    child.Release();
    throw;
  }
  // The count started at 1 and the children took one more: the caller owns
  // the first reference.
  return child;
}

bool KeyTreeNode::HasParent() const { return !m_parent.IsEmpty(); }

template <class Test>
std::uint64_t KeyTreeNode::FindChild(Test test) const {
  // The scan follows the order added, so the first match wins among duplicates. With child keys 5,
  // 9, 9, key 9 yields 1, and key 7 yields 3, the child count, which callers read as not found. If
  // only the last child has flag A set, the flag A test for key 9 yields 2.
  std::uint64_t i = 0;
  for (; i < m_children.Count(); ++i) {
    const EmptyKeyTreeNode* child = m_children[i].object;
    if (child != nullptr && test(*child)) break;
  }
  return i;
}

bool KeyTreeNode::HasChild(std::int32_t key) const {
  return FindChild([&](const EmptyKeyTreeNode& c) { return c.GetKey() == key; }) <
         m_children.Count();
}

bool KeyTreeNode::HasChildWithFlagA(std::int32_t key) const {
  return FindChild([&](const EmptyKeyTreeNode& c) {
           return c.GetKey() == key && c.GetFlagA() != 0;
         }) < m_children.Count();
}

bool KeyTreeNode::HasChildWithFlagB(std::int32_t key) const {
  return FindChild([&](const EmptyKeyTreeNode& c) {
           return c.GetKey() == key && c.GetFlagB() != 0;
         }) < m_children.Count();
}

bool KeyTreeNode::HasChildByNumber(std::int32_t number) const {
  return FindChild([&](const EmptyKeyTreeNode& c) { return c.GetNumber() == number; }) <
         m_children.Count();
}

// Share makes a counted handle out of the uncounted link. The parent must still be alive here,
// since this node does not keep it so.
NodeHandle KeyTreeNode::GetParent() const { return m_parent.Share(); }

NodeHandle KeyTreeNode::ChildOrEmpty(std::uint64_t position) {
  // A miss still hands back a node, so callers can go on with further lookups without a null
  // check. The Has methods tell the two cases apart without creating one.
  if (position < m_children.Count()) return m_children[position].Share();
  return NewEmptyNode();
}

NodeHandle KeyTreeNode::GetChild(std::int32_t key) {
  return ChildOrEmpty(FindChild([&](const EmptyKeyTreeNode& c) { return c.GetKey() == key; }));
}

NodeHandle KeyTreeNode::GetChildByNumber(std::int32_t number) {
  return ChildOrEmpty(
      FindChild([&](const EmptyKeyTreeNode& c) { return c.GetNumber() == number; }));
}

NodeHandle KeyTreeNode::GetChildWithFlagA(std::int32_t key) {
  return ChildOrEmpty(FindChild([&](const EmptyKeyTreeNode& c) {
    return c.GetKey() == key && c.GetFlagA() != 0;
  }));
}

NodeHandle KeyTreeNode::GetChildWithFlagB(std::int32_t key) {
  return ChildOrEmpty(FindChild([&](const EmptyKeyTreeNode& c) {
    return c.GetKey() == key && c.GetFlagB() != 0;
  }));
}

void KeyTreeNode::SetPayload(const NodeHandle& payload) {
  if (m_payload.SameNode(payload)) return;
  // The old link is not released and the new one not counted: a counted link to an ancestor would
  // form a cycle and keep both nodes alive for good.
  m_payload = payload;
}

bool KeyTreeNode::HasPayload() const { return !m_payload.IsEmpty(); }
NodeHandle KeyTreeNode::GetPayload() const { return m_payload.Share(); }
std::int32_t KeyTreeNode::GetKey() const { return m_key; }
void KeyTreeNode::SetFlagA(std::uint8_t flag) { m_flags[0] = flag; }
std::int32_t KeyTreeNode::GetNumber() const { return m_number; }
void KeyTreeNode::SetFlagB(std::uint8_t flag) { m_flags[1] = flag; }
std::uint8_t KeyTreeNode::GetFlagB() const { return m_flags[1]; }
std::uint8_t KeyTreeNode::GetFlagA() const { return m_flags[0]; }
// The pointer leads into the node, so it is valid only while the node lives, and later SetFlagA
// and SetFlagB calls show through it.
const std::uint8_t* KeyTreeNode::GetFlags() const { return m_flags; }

}  // namespace QV
