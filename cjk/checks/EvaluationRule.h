// EvaluationRule: one rule of an evaluation table: a predicate over the
// token list and the actions to take when it holds, with a fallback action
// for when the rule does not succeed. TruePredicate is the predicate that
// always holds and never moves the state.
//
// The rule owns a clone of its predicate, shared with the rule's copies
// through a count: the last copy destroyed frees the clone. The actions are
// borrowed: the code that builds a table keeps them alive while its rules
// run.
//
//     TokenClassPredicate street(TOKEN_CLASS_STREET);
//     EvaluationRule rule(allocator, street, &actions);   // fallback: NoAction
//     EvaluationRule copy(allocator, rule);              // shares the clone
//     rule.Evaluate(state, context);   // actions on a match; false otherwise
//
// Allocation failures throw OutOfMemoryException; nothing is kept then.
//
// Thread-safety: a rule belongs to the thread of its table's owner; counts
// are plain integers.

#ifndef QV_CJK_CHECKS_EVALUATIONRULE_H
#define QV_CJK_CHECKS_EVALUATIONRULE_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/checks/TokenAction.h"
#include "cjk/machine/TokenPredicates.h"

namespace QV {

class TruePredicate final : public TokenPredicate {
 public:
  std::uint64_t GetSize() const override { return sizeof(TruePredicate); }
  void* CloneInto(void* storage) const override;
  bool Test(const CjkToken&) const override { return true; }
  bool Evaluate(EvaluationState&) const override { return true; }
  bool CanMatch(EvaluationState&) const override { return true; }
};

class EvaluationRule {
 public:
  // A rule of a clone of `predicate` (on `allocator`) and `actions` (null:
  // NoAction); the fallback is `fallback` or the shared NoAction.
  EvaluationRule(ZBRL::Allocator* allocator, const TokenPredicate& predicate,
                 const TokenAction* actions, const TokenAction* fallback = nullptr);
  // A rule that takes over `predicate` (no clone: the rule holds the
  // handle's use and releases it) with `actions` (null: NoAction) and the
  // shared NoAction as fallback.
  EvaluationRule(ZBRL::Allocator* allocator, PredicateHandle predicate, const TokenAction* actions);
  // A TruePredicate with NoAction as action and fallback.
  explicit EvaluationRule(ZBRL::Allocator* allocator);
  // Shares other's predicate clone (count + 1) and its actions.
  EvaluationRule(ZBRL::Allocator* allocator, const EvaluationRule& other);
  ~EvaluationRule() { m_predicate.Release(); }
  EvaluationRule(const EvaluationRule&) = delete;
  EvaluationRule& operator=(const EvaluationRule&) = delete;

  // The predicate on the state; when it holds, the actions on the context,
  // true when they succeed. Otherwise the fallback runs (its result
  // ignored) and the rule yields false.
  bool Evaluate(EvaluationState& state, EvaluationRuleList* context) const;

  const PredicateHandle& Predicate() const { return m_predicate; }
  const TokenAction* Actions() const { return m_actions; }
  const TokenAction* Fallback() const { return m_fallback; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  ZBRL::Allocator* m_allocator;
  PredicateHandle m_predicate;
  const TokenAction* m_actions;
  const TokenAction* m_fallback;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_EVALUATIONRULE_H
