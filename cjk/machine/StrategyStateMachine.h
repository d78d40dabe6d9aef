// StrategyState and StrategyStateMachine: the states of a CJK strategy
// machine and the step that feeds one event to the machine.
//
// HandleEvent asks the current state for a transition on the event; when it
// has one, the target becomes the current state and is entered with the
// item. Otherwise an event of the machine's global event set restarts the
// machine: its start state ("StartState") becomes current and is entered.
// Any other event changes nothing and answers false.
//
// Stand-in: the strategy state machine core replaces StrategyState and the
// rest of StrategyStateMachine (states by name, transitions, strategies,
// the main run); only what HandleEvent uses is here.
//
//     StrategyStateMachine machine(allocator, &registry);
//     machine.AddGlobalEvent(1);               // RESET restarts
//     machine.HandleEvent(0, &record);         // START_PARSING
//
// Thread-safety: a machine is run by the thread that holds its address
// object.

#ifndef QV_CJK_MACHINE_STRATEGYSTATEMACHINE_H
#define QV_CJK_MACHINE_STRATEGYSTATEMACHINE_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/KeyedTable.h"
#include "text/UniString.h"

namespace QV {

class StrategyState {
 public:
  explicit StrategyState(const UniString& name) : m_name(name) {}
  virtual ~StrategyState() = default;
  StrategyState(const StrategyState&) = delete;
  StrategyState& operator=(const StrategyState&) = delete;

  virtual void Enter(void* item) = 0;
  virtual bool HasTransition(StrategyEventId event) const = 0;
  // The target of the event's transition (only asked after HasTransition).
  virtual StrategyState* TransitionTarget(StrategyEventId event) const = 0;
  virtual StrategyState* AsState() { return this; }

  const UniString& GetName() const { return m_name; }

 private:
  UniString m_name;
};

// The state the machine gives out for a state that does not exist: it has
// no transition and entering it does nothing.
class NullStateClass : public StrategyState {
 public:
  NullStateClass();
  void Enter(void*) override {}
  bool HasTransition(StrategyEventId) const override { return false; }
  StrategyState* TransitionTarget(StrategyEventId) const override { return nullptr; }
  // The program's one null state, named "Null State"; never owned by a
  // machine.
  static StrategyState& NullState();
};

class StrategyStateMachine {
 public:
  // `start` is the machine's "StartState" (not owned here); the current
  // state is the start state.
  StrategyStateMachine(ZBRL::Allocator* allocator, EventCommandRegistry* registry,
                       StrategyState* start);
  StrategyStateMachine(const StrategyStateMachine&) = delete;
  StrategyStateMachine& operator=(const StrategyStateMachine&) = delete;

  // Events after which the machine restarts from its start state wherever
  // it stands.
  void AddGlobalEvent(StrategyEventId event);
  bool HandleEvent(StrategyEventId event, void* item);

  StrategyState* GetCurrentState() const { return m_current; }
  void SetCurrentState(StrategyState* state) { m_current = state; }
  EventCommandRegistry* GetRegistry() const { return m_registry; }

 private:
  StrategyState* m_start;
  StrategyState* m_current;
  KeyedTableHolder<IdKeys, bool> m_globalEvents;
  EventCommandRegistry* m_registry;
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_STRATEGYSTATEMACHINE_H
