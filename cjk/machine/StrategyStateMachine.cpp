// Feeding one event to a strategy state machine.

#include "cjk/machine/StrategyStateMachine.h"

#include "text/charset/CharsetCodes.h"

namespace QV {

// An 8-bit text (bytes as U+0000 to U+00FF) on the default allocator; a
// null text gives the empty string.
static UniString Latin(const char* text) {
  return UniString::ConstructFromText(text, kCharsetLatin1);
}

NullStateClass::NullStateClass() : StrategyState(Latin("Null State")) {}

StrategyState& NullStateClass::NullState() {
  static NullStateClass state;
  return state;
}

StrategyStateMachine::StrategyStateMachine(ZBRL::Allocator* allocator,
                                           EventCommandRegistry* registry, StrategyState* start)
    : m_start(start),
      m_current(start),
      m_globalEvents(allocator, allocator, 6),
      m_registry(registry) {}

void StrategyStateMachine::AddGlobalEvent(StrategyEventId event) {
  m_globalEvents.MakeRoom();
  m_globalEvents.GetTable()->Insert(event, true);
}

bool StrategyStateMachine::HandleEvent(StrategyEventId event, void* item) {
  if (m_current != nullptr && m_current->HasTransition(event)) {
    StrategyState* target = m_current->TransitionTarget(event);
    if (target != nullptr) {
      m_current = target->AsState();
      m_current->Enter(item);
      return true;
    }
  }
  const auto* global = m_globalEvents.GetTable();
  if (global != nullptr && global->Contains(event) && m_start != nullptr) {
    m_current = m_start;
    m_current->Enter(item);
    return true;
  }
  return false;
}

}  // namespace QV
