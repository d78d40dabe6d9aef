// First-match evaluation of a rule list.

#include "cjk/checks/EvaluationRuleList.h"

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/EvaluationRule.h"
#include "cjk/machine/MachineRecord.h"

namespace QV {

bool EvaluationRuleList::Evaluate() {
  if (m_item == nullptr) return false;
  const ParseItemList* tokens = CheckHandler::TokensOf(*m_item);
  if (tokens == nullptr) return false;
  EvaluationState state(tokens, m_allocator);
  state.wantedGroup = -1;
  for (std::uint64_t i = 0; i < m_rules.Count(); ++i) {
    if (m_rules[i]->Evaluate(state, this)) return true;
    state.positionStack.Clear();
    state.alternatives.Clear();
    state.located = 0;
    state.anchored = 0;
    state.position = state.startPosition;
    currentResult = 0;
  }
  return false;
}

}  // namespace QV
