// Evaluation rules, the predicate that always holds and the shared action
// that does nothing.

#include "cjk/checks/EvaluationRule.h"

namespace QV {

// Runs one predicate and action pair, with a fallback for failure. The constructors replace null
// actions by this shared do-nothing instance, so Evaluate can call both action pointers without a
// null test. The predicate clone is counted, and each rule gives up its use on destruction.
constinit const NoAction NoActionInstance{};

void* TruePredicate::CloneInto(void* storage) const {
  if (storage != nullptr) new (storage) TruePredicate();
  return storage;
}

EvaluationRule::EvaluationRule(ZBRL::Allocator* allocator, const TokenPredicate& predicate,
                               const TokenAction* actions, const TokenAction* fallback)
    : m_allocator(allocator),
      m_predicate(PredicateHandle::MakeFrom(allocator, predicate)),
      m_actions(actions != nullptr ? actions : &NoActionInstance),
      m_fallback(fallback != nullptr ? fallback : &NoActionInstance) {}

EvaluationRule::EvaluationRule(ZBRL::Allocator* allocator, PredicateHandle predicate,
                               const TokenAction* actions)
    : m_allocator(allocator),
      m_predicate(predicate),
      m_actions(actions != nullptr ? actions : &NoActionInstance),
      m_fallback(&NoActionInstance) {}

EvaluationRule::EvaluationRule(ZBRL::Allocator* allocator)
    : EvaluationRule(allocator, TruePredicate(), &NoActionInstance, &NoActionInstance) {}

EvaluationRule::EvaluationRule(ZBRL::Allocator* allocator, const EvaluationRule& other)
    : m_allocator(allocator),
      m_predicate(other.m_predicate.Share()),
      m_actions(other.m_actions),
      m_fallback(other.m_fallback) {}

bool EvaluationRule::Evaluate(EvaluationState& state, EvaluationRuleList* context) const {
  // The actions run only after the predicate holds; if they then report failure, the fallback
  // still runs after them.
  if (m_predicate.node != nullptr && m_predicate.node->Evaluate(state) &&
      m_actions->Apply(context)) {
    return true;
  }
  m_fallback->Apply(context);
  return false;
}

}  // namespace QV
