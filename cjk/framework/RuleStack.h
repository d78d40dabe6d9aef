// RuleStack: an ordered list of rule handles, each holding a use of its own;
// a grammar class keeps its start rules in one.
//
// Push grows the array to exactly count + 1 (in place when the allocator
// can): stacks are filled once, with a handful of rules. Pushing a handle that
// lies in the stack itself is allowed.
//
//     RuleStack starts(allocator);
//     RuleHandle h = RuleHandle::ConstructFromRule(allocator, rule);
//     starts.Push(h);
//     h.Release();          // the stack holds the only use now
//
// Thread-safety: none; built once, then read.

#ifndef QV_CJK_FRAMEWORK_RULESTACK_H
#define QV_CJK_FRAMEWORK_RULESTACK_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/Rule.h"

namespace QV {

class RuleStack {
 public:
  // Empty stack on `allocator` (not null).
  explicit RuleStack(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  RuleStack(const RuleStack&) = delete;
  RuleStack& operator=(const RuleStack&) = delete;
  // Releases the handles from the last to the first and frees the array.
  ~RuleStack() { Destroy(); }

  // Makes room for n handles. Throws OutOfMemoryException, the stack
  // unchanged.
  void Reserve(std::uint64_t n);
  // Appends a shared copy of `handle`; returns its index (the old count).
  std::uint64_t Push(const RuleHandle& handle);
  // Makes this stack an equal copy of `other`: handles shared (counts
  // incremented), a slot already naming the same node left alone, surplus
  // handles released from the top down. When the capacity is below other's
  // count, the array is replaced by one of exactly that count first (every
  // old handle released). Nothing happens when `other` is this stack.
  // Throws OutOfMemoryException when that array cannot be had, the stack
  // unchanged.
  void Assign(const RuleStack& other);
  // Releases every handle (last first) and frees the array; the stack is
  // empty afterwards and may be filled again.
  void Destroy();

  std::uint64_t GetCount() const { return m_count; }
  std::uint64_t GetCapacity() const { return m_capacity; }
  // The handle at `index`; an index at or past the count gives an empty
  // handle.
  const RuleHandle& At(std::uint64_t index) const;

 private:
  ZBRL::Allocator* m_allocator;
  RuleHandle* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_RULESTACK_H
