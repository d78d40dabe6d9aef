// First-match evaluation of a rule list.

#include "cjk/checks/EvaluationRuleList.h"

#include <new>

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/EvaluationRule.h"
#include "cjk/machine/MachineRecord.h"

namespace QV {

// Tries rules in order against one match state and stops at the first that succeeds. The
// constructors fix the token list, the wanted group and the start position; Add stores copies that
// share their predicates, and Evaluate passes each to TryRule, which rewinds the state after a
// failure. Actions receive this list as their context.
EvaluationRuleList::EvaluationRuleList(ZBRL::Allocator* allocator, CheckHandler* handler,
                                       MachineRecord* item)
    : m_allocator(allocator),
      m_handler(handler),
      m_item(item),
      m_rules(allocator, 1),
      m_state(item != nullptr ? CheckHandler::TokensOf(*item) : nullptr, allocator) {
  m_state.item = item;
  m_state.wantedGroup = item != nullptr ? item->lineIndex : -1;
}

EvaluationRuleList::EvaluationRuleList(ZBRL::Allocator* allocator, CheckHandler* handler,
                                       MachineRecord* item, AnyGroup group)
    : EvaluationRuleList(allocator, handler, item) {
  if (group.any) m_state.wantedGroup = -1;
}

EvaluationRuleList::EvaluationRuleList(ZBRL::Allocator* allocator, CheckHandler* handler,
                                       MachineRecord* item, StartAt start)
    : EvaluationRuleList(allocator, handler, item) {
  m_state.position = start.position;
  // TryRule rewinds to startPosition, so setting position alone would let every rule after the
  // first failure begin at 0.
  m_state.startPosition = start.position;
}

EvaluationRuleList::~EvaluationRuleList() {
  for (std::uint64_t i = m_rules.Count(); i > 0; --i) {
    EvaluationRule* rule = m_rules[i - 1];
    // Rules were built by placement new in allocator storage, so each needs an explicit destructor
    // call, which releases its predicate use, before the memory goes back with the same size.
    rule->~EvaluationRule();
    m_allocator->Free(rule, sizeof(EvaluationRule));
  }
  m_rules.Clear();
}

void EvaluationRuleList::Add(const EvaluationRule& rule) {
  m_rules.Reserve(m_rules.Count() + 1);  // the append below cannot throw
  void* storage = ZBRL::Allocate(m_allocator, sizeof(EvaluationRule));
  EvaluationRule* copy = new (storage) EvaluationRule(m_allocator, rule);
  m_rules.Append(&copy);
}

bool EvaluationRuleList::Evaluate() {
  if (m_state.tokens == nullptr) return false;
  for (std::uint64_t i = 0; i < m_rules.Count(); ++i) {
    if (TryRule(*m_rules[i])) return true;
  }
  return false;
}

bool EvaluationRuleList::TryRule(const EvaluationRule& rule) {
  if (m_state.tokens == nullptr) return false;
  if (rule.Evaluate(m_state, this)) return true;
  // A failed predicate or action may have moved the state, and the next rule must not see that.
  // After a success nothing is reset, so the state stays as the winning rule left it.
  m_state.positionStack.Clear();
  m_state.alternatives.Clear();
  m_state.located = 0;
  m_state.anchored = 0;
  m_state.position = m_state.startPosition;
  m_state.currentResult = 0;
  m_state.spare = 0;
  return false;
}

}  // namespace QV
