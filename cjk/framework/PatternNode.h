// PatternNode: a node of the pattern tree of a pattern table (IntHashMap).
//
// The tree is a trie over the class sequences of the table's patterns. Each
// node has a number (its place in creation order), a token class, two flag
// bytes (suffix flag, then separate-path flag), its children in creation
// order, a parent handle and a next handle. The children handles hold
// references; the parent and next handles hold none (they are plain copies,
// never released), so the tree is owned from the root down and a node lives
// as long as some counted handle names it.
//
//     NodeHandle child = root->CreateChild(TOKEN_CLASS_STREET, 1, rootHandle, flags);
//     if (root->HasChild(TOKEN_CLASS_STREET)) {
//       NodeHandle again = root->GetChild(TOKEN_CLASS_STREET);  // same node
//       again.Release();
//     }
//     child.Release();
//
// Nodes and their counts are allocated from the node's allocator.
//
// Thread-safety: none; see NodeHandle.

#ifndef QV_CJK_FRAMEWORK_PATTERNNODE_H
#define QV_CJK_FRAMEWORK_PATTERNNODE_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/NodeHandle.h"
#include "cjk/framework/NodeHandleStack.h"

namespace QV {

class PatternNode {
 public:
  // A node of `tokenClass` and `number` on `allocator`: both flags clear, no
  // children, empty parent and next handles.
  PatternNode(ZBRL::Allocator* allocator, std::int32_t tokenClass, std::int32_t number);

  // A copy of `other` on `allocator`: number, class and flags copied; the
  // children array gets exactly other's child count and shared copies of
  // other's child handles; parent and next handles copied as they are.
  // Throws OutOfMemoryException (releasing what it took) when the children
  // array cannot be had.
  PatternNode(ZBRL::Allocator* allocator, const PatternNode& other);

  // Releases the child handles from the last to the first (a child whose
  // count drops to zero is destroyed in turn) and frees the children array;
  // parent and next handles are not released.
  virtual ~PatternNode();

  PatternNode(const PatternNode&) = delete;
  PatternNode& operator=(const PatternNode&) = delete;

  // Bytes of the node object (what its storage was allocated with).
  virtual std::uint64_t GetObjectSize() const;

  // A copy of this node on `allocator` (GetObjectSize() bytes from it) under
  // a new handle of count 1.
  virtual NodeHandle Clone(ZBRL::Allocator* allocator) const;

  // CreateChild with both flags clear.
  virtual NodeHandle CreateChildWithoutFlags(std::int32_t tokenClass, std::int32_t number,
                                             const NodeHandle& parent);

  // Builds a node of `tokenClass`, `number`, the parent handle `parent` (no
  // reference kept), an empty next handle, no children and the two flag
  // bytes at `flags` (not null); allocates it and a count of 1 from this
  // node's allocator, pushes its handle on this node's children and returns
  // a shared copy of that handle (the caller releases it).
  virtual NodeHandle CreateChild(std::int32_t tokenClass, std::int32_t number,
                                 const NodeHandle& parent, const std::uint8_t* flags);

  virtual bool HasParent() const;

  // Whether some child has the class; with its suffix flag set; with its
  // separate-path flag set; whether some child has the number.
  virtual bool HasChild(std::int32_t tokenClass) const;
  virtual bool HasSuffixChild(std::int32_t tokenClass) const;
  virtual bool HasSeparateChild(std::int32_t tokenClass) const;
  virtual bool HasChildNumbered(std::int32_t number) const;

  // The parent handle (a plain copy, no reference).
  virtual NodeHandle GetParent() const;

  // A shared copy of the handle of the first child, in creation order, that
  // passes the test of the matching has-operation. When none does: the
  // handle (count 1) of a new placeholder node (class 0, number 0) allocated
  // from this node's allocator. The caller releases the result.
  virtual NodeHandle GetChild(std::int32_t tokenClass);
  virtual NodeHandle GetChildNumbered(std::int32_t number);
  virtual NodeHandle GetSuffixChild(std::int32_t tokenClass);
  virtual NodeHandle GetSeparateChild(std::int32_t tokenClass);

  // The next handle becomes `next` (a plain copy, no reference kept);
  // nothing changes when it already names the same node.
  virtual void SetNext(const NodeHandle& next);
  virtual bool HasNext() const;
  // The next handle (a plain copy, no reference).
  virtual NodeHandle GetNext() const;

  virtual std::int32_t GetClass() const;
  virtual void SetSuffixFlag(std::uint8_t flag);
  virtual std::int32_t GetNumber() const;
  virtual void SetSeparateFlag(std::uint8_t flag);
  virtual std::uint8_t GetSeparateFlag() const;
  virtual std::uint8_t GetSuffixFlag() const;
  // Address of the two flag bytes (suffix flag first).
  virtual const std::uint8_t* GetFlags() const;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  // The children, in creation order.
  const NodeHandleStack& GetChildren() const { return m_children; }

 private:
  // Position of the first child passing the test, or the child count.
  template <class Test>
  std::uint64_t FindChild(Test test) const;
  // Shared copy of the child at `position`, or a placeholder handle when the
  // position is the child count.
  NodeHandle ChildOrPlaceholder(std::uint64_t position);

  ZBRL::Allocator* m_allocator;
  std::int32_t m_number;
  NodeHandleStack m_children;
  NodeHandle m_parent;
  NodeHandle m_next;
  std::int32_t m_class;
  std::uint8_t m_flags[2] = {0, 0};  // suffix flag, separate-path flag
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_PATTERNNODE_H
