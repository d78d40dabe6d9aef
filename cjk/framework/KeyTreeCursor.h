// KeyTreeCursor: a walk over a key tree (KeyTreeNode) that remembers where
// it started (the root) and where it stands (the current node). Steps go
// down to a child by number or across to the current node's payload; a
// step down a missing branch lands on an EmptyKeyTreeNode, from which every
// further step lands on another empty node. The root stays, so a failed
// walk starts again with Rewind.
//
//     KeyTreeCursor cursor(allocator);
//     cursor.SetRoot(root);
//     NodeHandle at = cursor.Descend(3);   // counted copy: release it
//     at.Release();
//     cursor.Rewind();
//
// The node queries and moves need a root: call SetRoot (or construct with a
// handle) first. Every handle returned is a counted copy the caller
// releases.
//
// Thread-safety: none; a cursor belongs to one matcher.

#ifndef QV_CJK_FRAMEWORK_KEYTREECURSOR_H
#define QV_CJK_FRAMEWORK_KEYTREECURSOR_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/NodeHandle.h"

namespace QV {

class KeyTreeCursor {
 public:
  // Both handles empty.
  explicit KeyTreeCursor(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  // Root and current are counted copies of `root`.
  KeyTreeCursor(ZBRL::Allocator* allocator, const NodeHandle& root);
  // Releases the current handle, then the root handle.
  ~KeyTreeCursor();

  KeyTreeCursor(const KeyTreeCursor&) = delete;
  KeyTreeCursor& operator=(const KeyTreeCursor&) = delete;

  // Root and current become counted copies of `root`.
  void SetRoot(const NodeHandle& root);
  // Current becomes a copy of the root.
  void Rewind();
  // Whether the current handle has a count that is not 0.
  bool IsValid() const { return m_current.GetCount() != 0; }

  // Whether the current node has a child numbered `number`; whether it has
  // a payload. False without a current node.
  bool CurrentHasChild(std::int32_t number) const;
  bool CurrentHasPayload() const;

  // Moves to the current node's child numbered `number` (an empty node when
  // there is none); to its payload. Returns a counted copy of the new
  // current handle. Without a current node nothing moves and an empty
  // handle is returned.
  NodeHandle Descend(std::int32_t number);
  NodeHandle FollowPayload();

  // A counted copy of the current handle.
  NodeHandle GetCurrent() const { return m_current.Share(); }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  // Replaces `slot` by a counted copy of `handle` unless both name the same
  // node.
  static void Assign(NodeHandle& slot, const NodeHandle& handle);
  // Replaces the current handle by `next` (whose reference it takes over).
  NodeHandle MoveTo(NodeHandle next);

  ZBRL::Allocator* m_allocator;
  NodeHandle m_root;
  NodeHandle m_current;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_KEYTREECURSOR_H
