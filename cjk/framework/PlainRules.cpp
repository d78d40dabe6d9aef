// NullRule, NopRule and NamedRule.

#include "cjk/framework/PlainRules.h"

#include <new>

#include "cjk/framework/MatchContext.h"
#include "cjk/framework/MatchOutcome.h"
#include "cjk/framework/RuleMemo.h"
#include "cjk/framework/StartShape.h"

namespace QV {

Rule* NullRule::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) NullRule(m_allocator, *this) : nullptr;
}
bool NullRule::Parse(MatchContext&) const { return true; }
void NullRule::Accept(RuleVisitor&) const {}

void NullRule::DescribeStart(StartShape& shape, StartAnalysis&) const {
  shape.outcome = StartOutcome::kEmpty;
}

Rule* NopRule::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) NopRule(m_allocator, *this) : nullptr;
}
bool NopRule::Parse(MatchContext&) const { return true; }
void NopRule::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

void NopRule::DescribeStart(StartShape& shape, StartAnalysis&) const {
  shape.outcome = StartOutcome::kEmpty;
}

NamedRule::NamedRule(ZBRL::Allocator* allocator, const char*)
    : Rule(NextId()), m_allocator(allocator) {
  MarkSnapshotFreeParse();
  m_handle = RuleHandle::ConstructFromRule(allocator, NopRule(allocator));
}

NamedRule::NamedRule(ZBRL::Allocator* allocator, const NamedRule& other)
    : Rule(other.GetId()), m_allocator(allocator) {
  MarkSnapshotFreeParse();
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
  ForgetStartShapes();
  return *this;
}

Rule& NamedRule::AssignHandle(const RuleHandle& handle) {
  if (handle.node == nullptr || handle.node == this) return *this;
  return AssignRule(*handle.node);
}

bool NamedRule::Parse(MatchContext& context) const { return ParseWithMemo(context, false); }

bool NamedRule::ParseUnderSnapshot(MatchContext& context) const {
  return ParseWithMemo(context, true);
}

bool NamedRule::ParseWithMemo(MatchContext& context, bool underSnapshot) const {
  const Rule& body = *m_handle.node;
  auto parseBody = [&] {
    return underSnapshot ? body.ParseUnderCallerSnapshot(context) : body.Parse(context);
  };
  const std::uint32_t id = GetId();
  if (id == 0) return parseBody();
  const std::int32_t p = context.GetPosition();
  RuleMemo* memo = context.GetMemo();
  if (const RuleMemoEntry* entry = memo->Find(id, p); entry != nullptr) {
    // The entry moves only when the growth replaces the table.
    const RuleMemoTable* table = memo->GetTable();
    memo->Grow();
    if (memo->GetTable() != table) entry = memo->Find(id, p);
    if (!entry->value.outcome && entry->value.recordedPosition == p) {
      context.SetFailed(true);
      return false;
    }
    if (entry->replay != nullptr) {
      if (!entry->replay->StartsFrom(context)) return parseBody();
      entry->replay->ApplyTo(context);
      return true;
    }
    // A success parsed again. The first parse may differ from this one: a
    // rule that failed there by parsing leaves the context otherwise than
    // one that fails here from the memo. When this parse records nothing
    // new, every rule it reaches answers from entries that never change, so
    // any later parse from the same state does exactly what it did: keep
    // its outcome for those.
    const std::uint64_t entriesBefore = memo->GetEntryCount();
    const MatchOutcome::Start start(memo->GetAllocator(), context);
    if (!parseBody()) return false;
    if (memo->GetEntryCount() == entriesBefore) {
      memo->AttachOutcome(id, p, MatchOutcome::Make(memo->GetAllocator(), start, context));
    }
    return true;
  }
  if (!parseBody()) {
    memo->Record(id, p, RuleMemoValue{false, p});
    context.SetFailed(true);
    return false;
  }
  memo->Record(id, p, RuleMemoValue{true, p});
  return true;
}

void NamedRule::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

void NamedRule::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  const StartShape& body = analysis.Describe(*m_handle.node);
  if (GetId() == 0) {
    shape = body;
    return;
  }
  // Only a failure is one memo record whatever came before; a success there
  // records a success and may be parsed again.
  if (body.outcome != StartOutcome::kFails) return;
  shape = body;
  StartShape self;
  self.failedNamedRules.push_back(GetId());
  shape.Join(self);
}

}  // namespace QV
