// Rule ids, the shared null rule and counted rule handles.

#include "cjk/framework/Rule.h"

#include <mutex>

#include "cjk/framework/PlainRules.h"
#include "cjk/framework/StartShape.h"

namespace QV {

namespace {

std::mutex g_ruleIdMutex;
std::uint32_t g_ruleIdCounter = 0;

// Owns the shared null rule; released at exit.
struct SharedNullRuleHolder {
  SharedNullRuleHolder()
      : handle(RuleHandle::ConstructFromRule(ZBRL::GetDefaultAllocator(),
                                             NullRule(ZBRL::GetDefaultAllocator()))) {}
  ~SharedNullRuleHolder() { handle.Release(); }
  RuleHandle handle;
};

}  // namespace

void RuleVisitor::Visit(const Rule&) {}

std::uint32_t Rule::NextId() {
  std::lock_guard<std::mutex> lock(g_ruleIdMutex);
  return ++g_ruleIdCounter;
}

Rule& Rule::AssignRule(const Rule&) { return *this; }
Rule& Rule::AssignHandle(const RuleHandle&) { return *this; }
const Rule* Rule::GetLeft() const { return GetSharedNullRule(); }
const Rule* Rule::GetRight() const { return GetSharedNullRule(); }
void Rule::WriteProperties(PropertyWriter&) const {}

void Rule::DescribeStart(StartShape&, StartAnalysis&) const {}

namespace {

// The one unknown shape every node without a known one keeps: most nodes of
// a grammar have none, and a shape each would cost memory for nothing.
// Never destroyed: nodes of grammars freed at exit still compare with it.
StartShape* SharedUnknownShape() {
  static StartShape* const unknown = new StartShape();
  return unknown;
}

}  // namespace

Rule::~Rule() { ForgetStartShapes(); }

void Rule::ForgetStartShapes() {
  for (std::atomic<StartShape*>& slot : m_startShapes) {
    StartShape* shape = slot.exchange(nullptr);
    if (shape != SharedUnknownShape()) delete shape;
  }
}

const StartShape& Rule::GetStartShape(bool latinText) const {
  StartShape* kept = m_startShapes[latinText ? 1 : 0].load(std::memory_order_acquire);
  if (kept != nullptr) return *kept;
  StartAnalysis analysis(latinText);
  return analysis.Describe(*this);
}

const StartShape& Rule::ShapeFor(StartAnalysis& analysis) const {
  std::atomic<StartShape*>& slot = m_startShapes[analysis.LatinText() ? 1 : 0];
  StartShape* kept = slot.load(std::memory_order_acquire);
  if (kept != nullptr) return *kept;
  auto* made = new StartShape();
  DescribeStart(*made, analysis);
  if (made->outcome == StartOutcome::kUnknown) {
    delete made;
    made = SharedUnknownShape();
  }
  // Two threads may both have made one: the first one kept stays.
  if (slot.compare_exchange_strong(kept, made, std::memory_order_acq_rel)) return *made;
  if (made != SharedUnknownShape()) delete made;
  return *kept;
}

const Rule* GetSharedNullRule() {
  static SharedNullRuleHolder holder;
  return holder.handle.node;
}

RuleHandle RuleHandle::ConstructFromRule(ZBRL::Allocator* allocator, const Rule& rule) {
  auto* count = static_cast<std::int32_t*>(ZBRL::Allocate(allocator, sizeof(std::int32_t)));
  *count = 0;
  const std::uint64_t size = rule.GetSize();
  Rule* node;
  try {
    void* storage = ZBRL::Allocate(allocator, size);
    try {
      node = rule.CloneInto(storage);
    } catch (...) {
      allocator->Free(storage, size);
      throw;
    }
  } catch (...) {
    allocator->Free(count, sizeof(std::int32_t));
    throw;
  }
  *count = 1;
  return RuleHandle{allocator, node, size, count};
}

void RuleHandle::Release() {
  // Take the fields first: destroying the node may free the storage this
  // handle lives in. A released handle never keeps fields it no longer owns.
  const RuleHandle held = *this;
  *this = RuleHandle();
  if (held.count == nullptr) return;
  if (--*held.count > 0) return;
  if (held.node != nullptr) {
    held.node->~Rule();
    held.allocator->Free(held.node, held.nodeSize);
  }
  held.allocator->Free(held.count, sizeof(std::int32_t));
}

}  // namespace QV
