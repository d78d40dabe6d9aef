// EvaluationRuleList: the rules of one evaluation in priority order, the
// match state their predicates run on, and the context their actions
// receive: the check handler whose results they write, the record of the
// current command (status, token list, positions) and the index of the
// result the stores go to.
//
// Evaluate tries the rules in order and stops at the first that applies
// (its predicate holds and its actions report success). After every rule
// that does not apply the state starts afresh: both stacks emptied, the
// flags cleared, the position back at the start position, the current
// result and the spare int 0. Nothing is reset before the first rule.
//
// The list holds copies of the rules it is given (sharing their predicate
// clones); the action lists stay the caller's and must outlive Evaluate.
//
//     EvaluationRuleList rules(allocator, &handler, &record);   // record's line
//     rules.Add(ruleOne);
//     rules.Add(ruleTwo);
//     rules.Evaluate();      // true: one rule applied
//
// Thread-safety: one evaluation, one thread.

#ifndef QV_CJK_CHECKS_EVALUATIONRULELIST_H
#define QV_CJK_CHECKS_EVALUATIONRULELIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "cjk/machine/TokenPredicates.h"

namespace QV {

class CheckHandler;
class EvaluationRule;
struct MachineRecord;

class EvaluationRuleList {
 public:
  struct AnyGroup {
    bool any;
  };
  struct StartAt {
    std::int32_t position;
  };

  // No rules; the state at position 0 over the record's token list (its
  // active list when the record's use-active flag is set), wanting the
  // record's line group.
  EvaluationRuleList(ZBRL::Allocator* allocator, CheckHandler* handler, MachineRecord* item);
  // As above; with `any` set, tokens of every group are wanted.
  EvaluationRuleList(ZBRL::Allocator* allocator, CheckHandler* handler, MachineRecord* item,
                     AnyGroup group);
  // As the first form, the position and the start position at `start`.
  EvaluationRuleList(ZBRL::Allocator* allocator, CheckHandler* handler, MachineRecord* item,
                     StartAt start);
  ~EvaluationRuleList();
  EvaluationRuleList(const EvaluationRuleList&) = delete;
  EvaluationRuleList& operator=(const EvaluationRuleList&) = delete;

  // Appends a copy of the rule on the list's allocator.
  void Add(const EvaluationRule& rule);
  void Add(const EvaluationRule* rule) { Add(*rule); }
  std::uint64_t Count() const { return m_rules.Count(); }
  // The rules in order; true at the first that applies, false when none
  // does (or there is no token list).
  bool Evaluate();
  // One rule at its turn in such an evaluation: true when it applies;
  // otherwise false and the state starts afresh for the next. The rule need
  // not be on the list: a caller may build each rule only when it is tried.
  bool TryRule(const EvaluationRule& rule);

  CheckHandler* GetHandler() const { return m_handler; }
  MachineRecord* GetItem() const { return m_item; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  EvaluationState& State() { return m_state; }

 private:
  ZBRL::Allocator* m_allocator;
  CheckHandler* m_handler;
  MachineRecord* m_item;
  ZBRL::PointerList<EvaluationRule*> m_rules;
  EvaluationState m_state;

 public:
  // The result the store actions write (the state's; set by sel n).
  std::uint64_t& currentResult = m_state.currentResult;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_EVALUATIONRULELIST_H
