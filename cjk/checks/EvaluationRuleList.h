// EvaluationRuleList: the rules one evaluation runs over a token list, and
// the context their actions receive: the check handler whose results they
// write, the record of the current command (status, token list, positions)
// and the index of the result the stores go to.
//
// Evaluate tries the rules in order and stops at the first that applies;
// after every rule whose predicate fails the current result goes back to 0.
// The rules are borrowed: their builder keeps them alive.
//
//     EvaluationRuleList rules(allocator, &handler, &record);
//     rules.Add(&ruleOne);
//     rules.Add(&ruleTwo);
//     rules.Evaluate();      // true: one rule applied
//
// Stand-in: the CJK token evaluation replaces this with its rule list and
// evaluation frame (alternative walks, the state of a body); what the
// actions read of the context is here.
//
// Thread-safety: one evaluation, one thread.

#ifndef QV_CJK_CHECKS_EVALUATIONRULELIST_H
#define QV_CJK_CHECKS_EVALUATIONRULELIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"

namespace QV {

class CheckHandler;
class EvaluationRule;
struct MachineRecord;

class EvaluationRuleList {
 public:
  EvaluationRuleList(ZBRL::Allocator* allocator, CheckHandler* handler, MachineRecord* item)
      : m_allocator(allocator), m_handler(handler), m_item(item), m_rules(allocator, 1) {}
  EvaluationRuleList(const EvaluationRuleList&) = delete;
  EvaluationRuleList& operator=(const EvaluationRuleList&) = delete;

  void Add(const EvaluationRule* rule) { m_rules.Append(&rule); }
  std::uint64_t Count() const { return m_rules.Count(); }
  // Each rule in turn on one state over the item's token list (any line);
  // true at the first that applies, false when none does (or there is no
  // item). After a rule that does not apply the state starts afresh and
  // the current result is 0 again.
  bool Evaluate();

  CheckHandler* GetHandler() const { return m_handler; }
  MachineRecord* GetItem() const { return m_item; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

  std::uint64_t currentResult = 0;

 private:
  ZBRL::Allocator* m_allocator;
  CheckHandler* m_handler;
  MachineRecord* m_item;
  ZBRL::PointerList<const EvaluationRule*> m_rules;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_EVALUATIONRULELIST_H
