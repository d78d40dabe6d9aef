// StrategyState and StrategyMachine: the event-driven graphs that parse a
// CJK address.
//
// A state holds an ordered list of commands (an id and the handler that
// runs it) and a table of transitions keyed by event id. Entering a state
// executes its commands; each command leaves the next event in the machine
// record, and the machine follows the current state's transition on it.
// An event without a transition restarts the machine at its start state
// when it is a restart event, otherwise the run ends. The first transition
// added for an event wins. Lookups never insert.
//
// Graphs are built in code, once, when the machine's owner is built:
//
//     StrategyMachine machine(allocator, &registry);
//     StrategyState* scan = machine.AddState(Name("Scan Line"));
//     scan->AddCommand(machine.GetCommand(Name("SCAN_LINE_CMD")));
//     machine.GetStartState().AddTransition(machine.GetEventId(Name("StartEvent")), scan);
//     machine.AddRestartEvent(1);                            // RESET
//     machine.RunMain(record, false);
//
// Every state entry counts against the record's budget of state entries
// (kMaxStateEntries per process call over all machines of a processor):
// once it is used up, no further event is handled, as if it had no
// transition, and the record counts the stop.
//
// Thread-safety: a machine belongs to one processor and is run by the
// thread that holds its address object. The null state is built on first
// use and only read afterwards.

#ifndef QV_CJK_MACHINE_STRATEGYMACHINE_H
#define QV_CJK_MACHINE_STRATEGYMACHINE_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/KeyedTable.h"
#include "text/UniString.h"

namespace QV {

struct MachineRecord;

class StrategyState {
 public:
  // A state named by a copy of `name`; its maps and commands on `allocator`.
  StrategyState(ZBRL::Allocator* allocator, const UniString& name);
  virtual ~StrategyState();
  StrategyState(const StrategyState&) = delete;
  StrategyState& operator=(const StrategyState&) = delete;

  // Adds the transition on `event` unless the state already has one.
  virtual void AddTransition(StrategyEventId event, StrategyState* target);
  // Appends the command (again, when its id is already listed: the
  // recorded position stays that of the first).
  virtual StrategyState& AddCommand(const CommandBinding& command);
  // Runs the commands the record's selector names: 91 (none) and 90 every
  // command in order, 89 in order until one sets the stop flag, any other
  // value the command of that id. Stores each command's id in the record
  // before its handler runs; leaves the selector at 91. The result is the
  // last handler's (with 89: whether one stopped; with no command: the
  // selector).
  virtual std::int32_t Execute(MachineRecord& record);
  virtual bool HasTransition(StrategyEventId event) const;
  // The target of the transition on `event`; null when there is none.
  virtual StrategyState* GetTransitionTarget(StrategyEventId event) const;
  // The state the machine enters in place of this one.
  virtual StrategyState* Resolve() { return this; }

  const UniString& GetName() const { return m_name; }
  std::uint64_t CommandCount() const { return m_commandCount; }
  // The command at `i`; the not-found binding past the end.
  const CommandBinding& CommandAt(std::uint64_t i) const;
  std::uint64_t TransitionCount() const;

  // Drops the transitions, command positions and commands.
  void Clear();

 private:
  void RunCommand(const CommandBinding& command, MachineRecord& record,
                  std::int32_t& result) const;

  ZBRL::Allocator* m_allocator;
  KeyedTableHolder<IdKeys, StrategyState*> m_transitions;
  KeyedTableHolder<IdKeys, std::int64_t> m_positions;
  CommandBinding* m_commands = nullptr;
  std::uint64_t m_commandCount = 0;
  std::uint64_t m_commandCapacity = 0;
  UniString m_name;
};

// The state that stands for one that could not be built: it takes no
// command and no transition, executing it does nothing. There is one, named
// "Null State"; no machine owns it.
class NullState final : public StrategyState {
 public:
  static NullState& Instance();
  void AddTransition(StrategyEventId, StrategyState*) override {}
  StrategyState& AddCommand(const CommandBinding&) override { return *this; }
  std::int32_t Execute(MachineRecord&) override { return 0; }
  bool HasTransition(StrategyEventId) const override { return false; }
  StrategyState* GetTransitionTarget(StrategyEventId) const override { return nullptr; }

 private:
  NullState();
};

class StrategyMachine {
 public:
  // An empty machine: its start state "StartState" (on the default
  // allocator) is current, no restart event.
  StrategyMachine(ZBRL::Allocator* allocator, const EventCommandRegistry* registry);
  ~StrategyMachine();
  StrategyMachine(const StrategyMachine&) = delete;
  StrategyMachine& operator=(const StrategyMachine&) = delete;

  // A new state owned by the machine (a second state of a name is a new
  // state too); the null state when the allocator gives no storage.
  StrategyState* AddState(const UniString& name);
  const StrategyEventId& GetEventId(const UniString& displayName) const;
  const CommandBinding& GetCommand(const UniString& identifierName) const;
  const CommandBinding& GetCommandById(StrategyEventId id) const;
  // Makes `event` a restart event (once).
  void AddRestartEvent(StrategyEventId event);
  bool IsRestartEvent(StrategyEventId event) const;

  // One step: the current state's transition on `event` (its target
  // becomes current and is executed), else a restart at the start state for
  // a restart event; false when neither applies or the budget is used up.
  bool ProcessEvent(StrategyEventId event, MachineRecord& record);
  // The main run: RESET, then START_PARSING (or START_STRATEGY when
  // `startWithStrategy`), then the record's event step by step until one
  // is not handled. Returns 1.
  std::int32_t RunMain(MachineRecord& record, bool startWithStrategy);

  // Destroys the added states (last first) and empties the start state;
  // the start state becomes current; restart events stay.
  void Reset();

  StrategyState& GetStartState() { return m_start; }
  StrategyState* GetCurrentState() const { return m_current; }
  void SetCurrentState(StrategyState* state) { m_current = state; }
  std::uint64_t StateCount() const { return m_stateCount; }
  // The added state at `i` in order of creation; the null state past the end.
  StrategyState* StateAt(std::uint64_t i) const;
  const EventCommandRegistry* GetRegistry() const { return m_registry; }

 private:
  void DestroyStates();

  ZBRL::Allocator* m_allocator;
  StrategyState** m_states = nullptr;
  std::uint64_t m_stateCount = 0;
  std::uint64_t m_stateCapacity = 0;
  StrategyState m_start;
  StrategyState* m_current;
  KeyedTableHolder<IdKeys, bool> m_restartEvents;
  const EventCommandRegistry* m_registry;
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_STRATEGYMACHINE_H
