// EmptyKeyTreeNode: the null object of the key tree and the base class of
// KeyTreeNode.
//
// Every question answers false or 0 and every lookup answers a handle (count
// 1) of a new empty node on the same allocator, so that a walk down a
// missing branch goes on without tests for null: the answers of the empty
// node at its end are all 0, false or empty.
//
//     NodeHandle h = root.object->GetChild(7);      // no child 7
//     NodeHandle g = h.object->GetChild(8);         // another empty node
//     g.object->GetKey();                           // 0
//     g.Release();
//     h.Release();
//
// Thread-safety: none; see NodeHandle.

#ifndef QV_CJK_FRAMEWORK_EMPTYKEYTREENODE_H
#define QV_CJK_FRAMEWORK_EMPTYKEYTREENODE_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/NodeHandle.h"

namespace QV {

class EmptyKeyTreeNode {
 public:
  explicit EmptyKeyTreeNode(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  virtual ~EmptyKeyTreeNode();

  EmptyKeyTreeNode(const EmptyKeyTreeNode&) = delete;
  EmptyKeyTreeNode& operator=(const EmptyKeyTreeNode&) = delete;

  // Bytes of the node object (what its storage was allocated with).
  virtual std::uint64_t GetObjectSize() const;

  // A copy of this node on `allocator` (GetObjectSize() bytes from it) under
  // a new handle of count 1; the empty node makes a new empty node.
  virtual NodeHandle Clone(ZBRL::Allocator* allocator) const;

  // Adds a child of `key` and `number` whose parent is `parent` (no
  // reference kept) and returns a counted handle of it; with both flags
  // taken from `flags` (two bytes, flag A first). The empty node adds
  // nothing and returns a new empty node.
  virtual NodeHandle AddChild(std::int32_t key, std::int32_t number, const NodeHandle& parent);
  virtual NodeHandle AddChildWithFlags(std::int32_t key, std::int32_t number,
                                       const NodeHandle& parent, const std::uint8_t* flags);

  virtual bool HasParent() const;
  virtual bool HasChild(std::int32_t key) const;
  virtual bool HasChildWithFlagA(std::int32_t key) const;
  virtual bool HasChildWithFlagB(std::int32_t key) const;
  virtual bool HasChildByNumber(std::int32_t number) const;

  // A counted copy of the parent handle (empty for a root and for the empty
  // node); the caller releases it.
  virtual NodeHandle GetParent() const;

  // A counted handle of the first child, in the order added, that passes the
  // test of the matching Has operation; else a new empty node. The caller
  // releases the result.
  virtual NodeHandle GetChild(std::int32_t key);
  virtual NodeHandle GetChildByNumber(std::int32_t number);
  virtual NodeHandle GetChildWithFlagA(std::int32_t key);
  virtual NodeHandle GetChildWithFlagB(std::int32_t key);

  // The payload links a node to another node of the same tree without a
  // reference. SetPayload changes nothing when it already names that node.
  virtual void SetPayload(const NodeHandle& payload);
  virtual bool HasPayload() const;
  // A counted copy of the payload handle (a handle of no node when there is
  // none); the empty node answers a new empty node. The caller releases it.
  virtual NodeHandle GetPayload() const;

  virtual std::int32_t GetKey() const;
  virtual void SetFlagA(std::uint8_t flag);
  virtual std::int32_t GetNumber() const;
  virtual void SetFlagB(std::uint8_t flag);
  virtual std::uint8_t GetFlagB() const;
  virtual std::uint8_t GetFlagA() const;
  // Address of the two flag bytes, flag A first (a shared pair of zero bytes
  // for the empty node).
  virtual const std::uint8_t* GetFlags() const;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 protected:
  // A handle (count 1) of a new empty node on this node's allocator.
  NodeHandle NewEmptyNode() const;

 private:
  ZBRL::Allocator* m_allocator;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_EMPTYKEYTREENODE_H
