// KeyTreeNode: a node of a key tree, a trie over sequences of int keys (the
// pattern tree of a pattern table, IntHashMap, is one).
//
// Each node has a number given at creation (the tree's builder numbers the
// nodes in creation order), a key, two flag bytes (flag A, then flag B), its
// children in the order added, a parent handle and a payload handle (a link
// to another node of the same tree). The children handles hold references;
// the parent and payload handles hold none (they are plain copies, never
// released), so the tree is owned from the root down and a node lives as
// long as some counted handle names it. Lookups that find nothing answer a
// new EmptyKeyTreeNode (see there).
//
//     NodeHandle child = root->AddChildWithFlags(TOKEN_CLASS_STREET, 1, rootHandle, flags);
//     if (root->HasChild(TOKEN_CLASS_STREET)) {
//       NodeHandle again = root->GetChild(TOKEN_CLASS_STREET);  // same node
//       again.Release();
//     }
//     child.Release();
//
// Nodes and their counts are allocated from the node's allocator.
//
// Thread-safety: none; see NodeHandle.

#ifndef QV_CJK_FRAMEWORK_KEYTREENODE_H
#define QV_CJK_FRAMEWORK_KEYTREENODE_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/EmptyKeyTreeNode.h"
#include "cjk/framework/KeyTreeChildArray.h"
#include "cjk/framework/NodeHandle.h"

namespace QV {

class KeyTreeNode : public EmptyKeyTreeNode {
 public:
  // Key 0, number 0, no children, empty parent and payload, flags 0.
  explicit KeyTreeNode(ZBRL::Allocator* allocator) : KeyTreeNode(allocator, 0, 0) {}

  // A node of `key` and `number` on `allocator`: both flags clear, no
  // children, empty parent and payload handles.
  KeyTreeNode(ZBRL::Allocator* allocator, std::int32_t key, std::int32_t number);

  // The same with the parent handle `parent` (no reference kept) and, when
  // `flags` is given, flag A and flag B from its two bytes.
  KeyTreeNode(ZBRL::Allocator* allocator, std::int32_t key, std::int32_t number,
              const NodeHandle& parent, const std::uint8_t* flags = nullptr);

  // A copy of `other` on `allocator`: number, key and flags copied; the
  // children array gets exactly other's child count and shared copies of
  // other's child handles; parent and payload handles copied as they are.
  // Throws OutOfMemoryException (releasing what it took) when the children
  // array cannot be had.
  KeyTreeNode(ZBRL::Allocator* allocator, const KeyTreeNode& other);

  // Releases the child handles from the last to the first (a child whose
  // count drops to zero is destroyed in turn) and frees the children array;
  // parent and payload handles are not released.
  ~KeyTreeNode() override;

  std::uint64_t GetObjectSize() const override;
  NodeHandle Clone(ZBRL::Allocator* allocator) const override;

  // Builds a node of `key`, `number`, the parent handle `parent`, an empty
  // payload, no children and the two flag bytes at `flags` (not null: an
  // AssertException otherwise); allocates it and a count of 1 from this
  // node's allocator, appends a counted handle to the children and returns
  // a counted handle of it (the caller releases it). AddChild: both flags 0.
  NodeHandle AddChild(std::int32_t key, std::int32_t number, const NodeHandle& parent) override;
  NodeHandle AddChildWithFlags(std::int32_t key, std::int32_t number, const NodeHandle& parent,
                               const std::uint8_t* flags) override;

  bool HasParent() const override;
  bool HasChild(std::int32_t key) const override;
  bool HasChildWithFlagA(std::int32_t key) const override;
  bool HasChildWithFlagB(std::int32_t key) const override;
  bool HasChildByNumber(std::int32_t number) const override;

  NodeHandle GetParent() const override;
  NodeHandle GetChild(std::int32_t key) override;
  NodeHandle GetChildByNumber(std::int32_t number) override;
  NodeHandle GetChildWithFlagA(std::int32_t key) override;
  NodeHandle GetChildWithFlagB(std::int32_t key) override;

  void SetPayload(const NodeHandle& payload) override;
  bool HasPayload() const override;
  NodeHandle GetPayload() const override;

  std::int32_t GetKey() const override;
  void SetFlagA(std::uint8_t flag) override;
  std::int32_t GetNumber() const override;
  void SetFlagB(std::uint8_t flag) override;
  std::uint8_t GetFlagB() const override;
  std::uint8_t GetFlagA() const override;
  const std::uint8_t* GetFlags() const override;

  // The children, in the order added.
  const KeyTreeChildArray& GetChildren() const { return m_children; }

 private:
  // Position of the first child passing the test, or the child count.
  template <class Test>
  std::uint64_t FindChild(Test test) const;
  // Counted copy of the child at `position`, or a new empty node when the
  // position is the child count.
  NodeHandle ChildOrEmpty(std::uint64_t position);

  std::int32_t m_number;
  KeyTreeChildArray m_children;
  NodeHandle m_parent;
  NodeHandle m_payload;
  std::int32_t m_key;
  std::uint8_t m_flags[2] = {0, 0};  // flag A, flag B
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_KEYTREENODE_H
