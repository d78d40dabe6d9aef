// CheckRuleTable: the small rule table of one check. Each row is a pattern
// and the action list that runs when it holds; Evaluate tries the rows in
// the order they were added and stops at the first that holds. The table
// keeps its patterns and action lists until it is destroyed, so the tokens
// its leaves and actions borrow must outlive it.
//
//     CheckRuleTable table(allocator, &handler, record);
//     table.Row(M(TOKEN_CLASS_LO))
//         .Add(AssignClassAction(&lo, TOKEN_CLASS_LO))
//         .Add(SetStatusAction(CheckHandler::kTokenOk));
//     table.Evaluate();   // true: a row held
//
// Thread-safety: one check, one thread.

#ifndef QV_CJK_CHECKS_CHECKRULETABLE_H
#define QV_CJK_CHECKS_CHECKRULETABLE_H

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "base/Allocator.h"
#include "cjk/checks/EvaluationRule.h"
#include "cjk/checks/EvaluationRuleList.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenActions.h"

namespace QV {

class CheckRuleTable {
 public:
  static constexpr int kMaxRows = 12;

  // Rows evaluated from position 0 over the record's list.
  CheckRuleTable(ZBRL::Allocator* a, CheckHandler* handler, MachineRecord& record)
      : m_a(a), m_rules(a, handler, &record) {}
  // Rows evaluated from item index `start`.
  CheckRuleTable(ZBRL::Allocator* a, CheckHandler* handler, MachineRecord& record,
                 EvaluationRuleList::StartAt start)
      : m_a(a), m_rules(a, handler, &record, start) {}
  CheckRuleTable(const CheckRuleTable&) = delete;
  CheckRuleTable& operator=(const CheckRuleTable&) = delete;

  // The action list of a new row; more than kMaxRows rows is a programming
  // error and throws std::length_error.
  TokenActionList& Row(const Expr& pattern);
  bool Evaluate();

 private:
  ZBRL::Allocator* m_a;
  std::optional<TokenActionList> m_lists[kMaxRows];
  std::optional<Expr> m_patterns[kMaxRows];
  int m_count = 0;
  EvaluationRuleList m_rules;
};

inline TokenActionList& CheckRuleTable::Row(const Expr& pattern) {
  if (m_count == kMaxRows) throw std::length_error("check rule table full");
  m_lists[m_count].emplace(m_a);
  m_patterns[m_count].emplace(pattern);
  return *m_lists[m_count++];
}

inline bool CheckRuleTable::Evaluate() {
  for (int i = 0; i < m_count; ++i) {
    const EvaluationRule rule(m_a, m_patterns[i]->Node(), &*m_lists[i]);
    m_rules.Add(rule);
  }
  return m_rules.Evaluate();
}

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKRULETABLE_H
