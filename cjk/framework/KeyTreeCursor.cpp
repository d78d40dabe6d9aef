// The key-tree cursor.

#include "cjk/framework/KeyTreeCursor.h"

#include "cjk/framework/EmptyKeyTreeNode.h"

namespace QV {

KeyTreeCursor::KeyTreeCursor(ZBRL::Allocator* allocator, const NodeHandle& root)
    : m_allocator(allocator), m_root(root.Share()), m_current(root.Share()) {}

KeyTreeCursor::~KeyTreeCursor() {
  m_current.Release();
  m_root.Release();
}

void KeyTreeCursor::Assign(NodeHandle& slot, const NodeHandle& handle) {
  // A slot that already names this node through the same count holds its reference, so no count
  // changes.
  if (slot.SameNode(handle) && slot.count == handle.count) return;
  // Take the new reference first: `handle` may be `slot` of another member
  // naming a node whose last reference `slot` holds.
  const NodeHandle shared = handle.Share();
  slot.Release();
  slot = shared;
}

void KeyTreeCursor::SetRoot(const NodeHandle& root) {
  Assign(m_root, root);
  Assign(m_current, root);
}

void KeyTreeCursor::Rewind() { Assign(m_current, m_root); }

bool KeyTreeCursor::CurrentHasChild(std::int32_t number) const {
  return m_current.object != nullptr && m_current.object->HasChildByNumber(number);
}

bool KeyTreeCursor::CurrentHasPayload() const {
  return m_current.object != nullptr && m_current.object->HasPayload();
}

NodeHandle KeyTreeCursor::MoveTo(NodeHandle next) {
  // The handle in next carries its own reference, which passes into m_current without another
  // Share, so releasing the old node first cannot free the new one. The Share below is the
  // caller's separate count.
  m_current.Release();
  m_current = next;
  return m_current.Share();
}

NodeHandle KeyTreeCursor::Descend(std::int32_t number) {
  if (m_current.object == nullptr) return NodeHandle();
  return MoveTo(m_current.object->GetChildByNumber(number));
}

NodeHandle KeyTreeCursor::FollowPayload() {
  if (m_current.object == nullptr) return NodeHandle();
  // The node's payload link is uncounted, but GetPayload returns a counted handle, as MoveTo
  // requires. On a KeyTreeNode without a payload that handle is empty, and the cursor then stays
  // put until Rewind or SetRoot.
  return MoveTo(m_current.object->GetPayload());
}

}  // namespace QV
