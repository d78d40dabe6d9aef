// NullRule, NopRule and NamedRule.

#include "cjk/framework/PlainRules.h"

#include <new>

#include "cjk/framework/MatchContext.h"
#include "cjk/framework/RuleMemo.h"

namespace QV {

Rule* NullRule::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) NullRule(m_allocator, *this) : nullptr;
}
bool NullRule::Parse(MatchContext&) const { return true; }
void NullRule::Accept(RuleVisitor&) const {}

Rule* NopRule::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) NopRule(m_allocator, *this) : nullptr;
}
bool NopRule::Parse(MatchContext&) const { return true; }
void NopRule::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

NamedRule::NamedRule(ZBRL::Allocator* allocator, const char*)
    : Rule(NextId()), m_allocator(allocator) {
  m_handle = RuleHandle::ConstructFromRule(allocator, NopRule(allocator));
}

NamedRule::NamedRule(ZBRL::Allocator* allocator, const NamedRule& other)
    : Rule(other.GetId()), m_allocator(allocator) {
  m_handle = RuleHandle::ConstructFromRule(allocator, *other.m_handle.node);
}

Rule* NamedRule::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) NamedRule(m_allocator, *this) : nullptr;
}

Rule& NamedRule::AssignRule(const Rule& rule) {
  if (&rule == this) return *this;
  // Clone first: the old expression may be (or contain) the rule assigned.
  RuleHandle clone = RuleHandle::ConstructFromRule(m_allocator, rule);
  m_handle.Release();
  m_handle = clone;
  return *this;
}

Rule& NamedRule::AssignHandle(const RuleHandle& handle) {
  if (handle.node == nullptr || handle.node == this) return *this;
  return AssignRule(*handle.node);
}

bool NamedRule::Parse(MatchContext& context) const {
  const std::uint32_t id = GetId();
  if (id == 0) return m_handle.node->Parse(context);
  const std::int32_t p = context.GetPosition();
  RuleMemo* memo = context.GetMemo();
  if (memo->Find(id, p) != nullptr) {
    memo->Grow();
    const RuleMemoEntry* entry = memo->Find(id, p);
    if (!entry->value.outcome && entry->value.recordedPosition == p) {
      context.SetFailed(true);
      return false;
    }
    return m_handle.node->Parse(context);
  }
  if (!m_handle.node->Parse(context)) {
    memo->Record(id, p, RuleMemoValue{false, p});
    context.SetFailed(true);
    return false;
  }
  memo->Record(id, p, RuleMemoValue{true, p});
  return true;
}

void NamedRule::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

}  // namespace QV
