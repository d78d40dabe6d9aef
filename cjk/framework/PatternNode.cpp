// Nodes of the pattern tree.

#include "cjk/framework/PatternNode.h"

#include <new>

#include "base/Exceptions.h"

namespace QV {

// Builds and searches a trie node whose children are kept in creation order. CreateChild makes a
// node and stores one reference in m_children, handing the other to the caller. The has-tests and
// child getters share one linear scan, FindChild, which reports a miss as the child count; the
// has-tests compare against that count, while the getters pass it to ChildOrPlaceholder. Every
// child getter therefore returns a handle the caller must release, whereas parent and next handles
// are plain copies that carry no reference.
PatternNode::PatternNode(ZBRL::Allocator* allocator, std::int32_t tokenClass,
                         std::int32_t number)
    : m_allocator(allocator), m_number(number), m_children(allocator), m_class(tokenClass) {}

PatternNode::PatternNode(ZBRL::Allocator* allocator, const PatternNode& other)
    : m_allocator(allocator),
      m_number(other.m_number),
      m_children(allocator),
      m_parent(other.m_parent),
      m_next(other.m_next),
      m_class(other.m_class),
      m_flags{other.m_flags[0], other.m_flags[1]} {
  // On a throw the children member releases what it already holds.
  m_children.Reserve(other.m_children.Count());
  for (std::uint64_t i = 0; i < other.m_children.Count(); ++i) {
    m_children.Push(other.m_children[i]);
  }
}

PatternNode::~PatternNode() = default;  // m_children releases from the top down

std::uint64_t PatternNode::GetObjectSize() const { return sizeof(PatternNode); }

// The copy is shallow: the new node shares this node's children instead of cloning the subtree. A
// derived class with fields of its own must override this method along with GetObjectSize, since
// the object built here is a plain PatternNode.
NodeHandle PatternNode::Clone(ZBRL::Allocator* allocator) const {
  return NodeHandle::Make(allocator, GetObjectSize(), [&](void* storage) {
    return new (storage) PatternNode(allocator, *this);
  });
}

NodeHandle PatternNode::CreateChildWithoutFlags(std::int32_t tokenClass, std::int32_t number,
                                                const NodeHandle& parent) {
  static constexpr std::uint8_t kNoFlags[2] = {0, 0};
  return CreateChild(tokenClass, number, parent, kNoFlags);
}

NodeHandle PatternNode::CreateChild(std::int32_t tokenClass, std::int32_t number,
                                    const NodeHandle& parent, const std::uint8_t* flags) {
  if (flags == nullptr) throw ZBRL::Exception::AssertException("flags != nullptr");
  // The prototype lives on the stack and only carries the field values into Clone. It has no
  // children, so its destruction releases no node, and the parent handle set on it gains no
  // reference.
  PatternNode prototype(m_allocator, tokenClass, number);
  prototype.m_parent = parent;
  prototype.m_flags[0] = flags[0];
  prototype.m_flags[1] = flags[1];
  NodeHandle child = prototype.Clone(m_allocator);
  try {
    m_children.Push(child);
  } catch (...) {
    // A failed push leaves the new handle with the only reference, so without this release the
    // node would leak.
    child.Release();
    throw;
  }
  // The count started at 1 and the children took one more: the caller owns
  // the first reference.
  return child;
}

bool PatternNode::HasParent() const { return !m_parent.IsEmpty(); }

template <class Test>
std::uint64_t PatternNode::FindChild(Test test) const {
  std::uint64_t i = 0;
  for (; i < m_children.Count(); ++i) {
    const PatternNode* child = m_children[i].object;
    // Handles without an object are skipped before the test, which dereferences the child.
    if (child != nullptr && test(*child)) break;
  }
  // With child classes 5, 7, 7, a test for class 7 stops at 1, and a test for class 9 runs through
  // and returns 3, the count.
  return i;
}

bool PatternNode::HasChild(std::int32_t tokenClass) const {
  return FindChild([&](const PatternNode& c) { return c.m_class == tokenClass; }) <
         m_children.Count();
}

// Class and flag must match on the same child. CreateChild doesn't reject a repeated class, so the
// scan goes on past a child of that class whose flag is clear.
bool PatternNode::HasSuffixChild(std::int32_t tokenClass) const {
  return FindChild([&](const PatternNode& c) {
           return c.m_class == tokenClass && c.m_flags[0] != 0;
         }) < m_children.Count();
}

bool PatternNode::HasSeparateChild(std::int32_t tokenClass) const {
  return FindChild([&](const PatternNode& c) {
           return c.m_class == tokenClass && c.m_flags[1] != 0;
         }) < m_children.Count();
}

bool PatternNode::HasChildNumbered(std::int32_t number) const {
  return FindChild([&](const PatternNode& c) { return c.m_number == number; }) <
         m_children.Count();
}

NodeHandle PatternNode::GetParent() const { return m_parent; }

// A placeholder is not pushed on m_children, so changes made to it never reach the tree. Callers
// that must tell a miss from a real child ask the matching has-operation first.
NodeHandle PatternNode::ChildOrPlaceholder(std::uint64_t position) {
  if (position < m_children.Count()) return m_children[position].Share();
  PatternNode placeholder(m_allocator, 0, 0);
  return placeholder.Clone(m_allocator);
}

NodeHandle PatternNode::GetChild(std::int32_t tokenClass) {
  return ChildOrPlaceholder(
      FindChild([&](const PatternNode& c) { return c.m_class == tokenClass; }));
}

NodeHandle PatternNode::GetChildNumbered(std::int32_t number) {
  return ChildOrPlaceholder(
      FindChild([&](const PatternNode& c) { return c.m_number == number; }));
}

NodeHandle PatternNode::GetSuffixChild(std::int32_t tokenClass) {
  return ChildOrPlaceholder(FindChild([&](const PatternNode& c) {
    return c.m_class == tokenClass && c.m_flags[0] != 0;
  }));
}

NodeHandle PatternNode::GetSeparateChild(std::int32_t tokenClass) {
  return ChildOrPlaceholder(FindChild([&](const PatternNode& c) {
    return c.m_class == tokenClass && c.m_flags[1] != 0;
  }));
}

void PatternNode::SetNext(const NodeHandle& next) {
  if (m_next.SameNode(next)) return;
  m_next = next;
}

bool PatternNode::HasNext() const { return !m_next.IsEmpty(); }
NodeHandle PatternNode::GetNext() const { return m_next; }
std::int32_t PatternNode::GetClass() const { return m_class; }
// The byte is stored as given, and the child tests count any nonzero value as set.
void PatternNode::SetSuffixFlag(std::uint8_t flag) { m_flags[0] = flag; }
std::int32_t PatternNode::GetNumber() const { return m_number; }
void PatternNode::SetSeparateFlag(std::uint8_t flag) { m_flags[1] = flag; }
std::uint8_t PatternNode::GetSeparateFlag() const { return m_flags[1]; }
std::uint8_t PatternNode::GetSuffixFlag() const { return m_flags[0]; }
// The pointer leads into the node itself, so it is valid only while the node lives and shows later
// flag changes.
const std::uint8_t* PatternNode::GetFlags() const { return m_flags; }

}  // namespace QV
