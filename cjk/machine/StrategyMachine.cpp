// The states of a CJK strategy machine, the machine's step and its main
// run.

#include "cjk/machine/StrategyMachine.h"

#include <cstring>
#include <memory>
#include <new>

#include "cjk/machine/MachineRecord.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// Implements an event-driven machine whose states hold transitions and an ordered list of
// commands. ProcessEvent looks up the target for an event in the current state, falls back to the
// start state for restart events, and executes the commands of the state it enters on the shared
// record. RunMain repeats this with record.nextEvent until an event is refused. The machine owns
// the states made by AddState, while transitions merely point at them, so states and transitions
// have to be dropped together.
constexpr std::uint64_t kMapExponent = 6;
constexpr StrategyEventId kStartParsing = 0;
constexpr StrategyEventId kReset = 1;
constexpr StrategyEventId kStartStrategy = 13;
constexpr StrategyEventId kSelectAnd = 89;
constexpr StrategyEventId kSelectOr = 90;

UniString Latin(const char* text) { return UniString::ConstructFromText(text, kCharsetLatin1); }

// One more below 8 elements, else five quarters.
std::uint64_t GrowthModeOne(std::uint64_t n) { return n <= 7 ? n + 1 : n * 5 / 4; }

}  // namespace

// ---- StrategyState ----

StrategyState::StrategyState(ZBRL::Allocator* allocator, const UniString& name)
    : m_allocator(allocator),
      m_transitions(allocator, allocator, kMapExponent),
      m_positions(allocator, allocator, kMapExponent),
      m_name(allocator) {
  m_name.Assign(name);
}

StrategyState::~StrategyState() { Clear(); }

void StrategyState::Clear() {
  m_transitions.Reset();
  m_positions.Reset();
  if (m_commands != nullptr) {
    // The block is returned with the capacity it was allocated with, so the capacity may be zeroed
    // only afterwards.
    m_allocator->Free(m_commands, m_commandCapacity * sizeof(CommandBinding));
    m_commands = nullptr;
  }
  m_commandCount = 0;
  m_commandCapacity = 0;
}

void StrategyState::AddTransition(StrategyEventId event, StrategyState* target) {
  if (target == nullptr) return;
  // Comes before GetTable, which can be null on a map without entries, as the lookups below allow
  // for.
  m_transitions.MakeRoom();
  m_transitions.GetTable()->Insert(event, target);  // an existing one stays
}

StrategyState& StrategyState::AddCommand(const CommandBinding& command) {
  if (m_commandCount == m_commandCapacity) {
    // Exactly the needed count: states get their commands once.
    const std::uint64_t capacity = m_commandCount + 1;
    auto* grown = static_cast<CommandBinding*>(
        ZBRL::Allocate(m_allocator, capacity * sizeof(CommandBinding)));
    if (m_commandCount != 0) {
      std::memcpy(grown, m_commands, m_commandCount * sizeof(CommandBinding));
    }
    if (m_commands != nullptr) {
      m_allocator->Free(m_commands, m_commandCapacity * sizeof(CommandBinding));
    }
    m_commands = grown;
    m_commandCapacity = capacity;
  }
  m_positions.MakeRoom();
  // Stores the index the command is about to get, so this has to happen before the count goes up.
  m_positions.GetTable()->Insert(command.id, static_cast<std::int64_t>(m_commandCount));
  m_commands[m_commandCount++] = command;
  return *this;
}

void StrategyState::RunCommand(const CommandBinding& command, MachineRecord& record,
                               std::int32_t& result) const {
  // Set before the call so that one handler serving several commands can tell which of them is
  // running.
  record.commandId = command.id;
  // A command without a handler (an unregistered name) does nothing.
  if (command.handler != nullptr) result = command.handler->Execute(&record);
}

std::int32_t StrategyState::Execute(MachineRecord& record) {
  record.stopFlag = 0;
  const StrategyEventId selector = record.commandSelector;
  // Returned unchanged when a full pass meets no command with a handler.
  std::int32_t result = selector;
  if (selector == kSelectOr || selector == kStrategyEventNone) {
    // Runs the whole list whatever stopFlag becomes; the result is that of the last command with a
    // handler.
    for (std::uint64_t i = 0; i < m_commandCount; ++i) RunCommand(m_commands[i], record, result);
  } else if (selector == kSelectAnd) {
    result = 0;
    for (std::uint64_t i = 0; i < m_commandCount; ++i) {
      std::int32_t ignored = 0;
      RunCommand(m_commands[i], record, ignored);
      // Selector 89 ends at the first command that raises stopFlag and gives 1. If the second of
      // three commands raises it, the third does not run; if none does, the result is 0.
      if (record.stopFlag != 0) {
        result = 1;
        break;
      }
    }
    record.stopFlag = static_cast<std::uint8_t>(result);
  } else {
    const auto* table = m_positions.GetTable();
    const std::int64_t* position = table != nullptr ? table->Find(selector) : nullptr;
    // A selector that matches no command counts as position 0, so the state's first command runs;
    // a state without commands returns 0.
    const std::int64_t p = position != nullptr ? *position : 0;
    if (p >= 0 && static_cast<std::uint64_t>(p) < m_commandCount) {
      RunCommand(m_commands[p], record, result);
    } else {
      result = static_cast<std::int32_t>(p);
    }
  }
  // A selector serves one execution. Clearing it after the commands also drops a value that one of
  // them wrote meanwhile.
  record.commandSelector = kStrategyEventNone;
  return result;
}

bool StrategyState::HasTransition(StrategyEventId event) const {
  const auto* table = m_transitions.GetTable();
  return table != nullptr && table->Contains(event);
}

StrategyState* StrategyState::GetTransitionTarget(StrategyEventId event) const {
  const auto* table = m_transitions.GetTable();
  StrategyState* const* target = table != nullptr ? table->Find(event) : nullptr;
  return target != nullptr ? *target : nullptr;
}

const CommandBinding& StrategyState::CommandAt(std::uint64_t i) const {
  return i < m_commandCount ? m_commands[i] : NotFoundCommandBinding;
}

std::uint64_t StrategyState::TransitionCount() const {
  const auto* table = m_transitions.GetTable();
  return table != nullptr ? table->GetEntryCount() : 0;
}

// ---- NullState ----

NullState::NullState() : StrategyState(ZBRL::GetDefaultAllocator(), Latin("Null State")) {}

NullState& NullState::Instance() {
  // Built on first use and shared by all machines; it is not entered in m_states, so DestroyStates
  // does not free it.
  static NullState state;
  return state;
}

// ---- StrategyMachine ----

StrategyMachine::StrategyMachine(ZBRL::Allocator* allocator, const EventCommandRegistry* registry)
    : m_allocator(allocator),
      m_start(ZBRL::GetDefaultAllocator(), Latin("StartState")),
      m_current(&m_start),
      m_restartEvents(allocator, allocator, kMapExponent),
      m_registry(registry) {}

StrategyMachine::~StrategyMachine() { DestroyStates(); }

void StrategyMachine::DestroyStates() {
  for (std::uint64_t i = m_stateCount; i > 0; --i) {
    StrategyState* state = m_states[i - 1];
    std::destroy_at(state);
    m_allocator->Free(state, sizeof(StrategyState));
  }
  if (m_states != nullptr) m_allocator->Free(m_states, m_stateCapacity * sizeof(StrategyState*));
  m_states = nullptr;
  m_stateCount = 0;
  m_stateCapacity = 0;
}

StrategyState* StrategyMachine::AddState(const UniString& name) {
  if (m_stateCount == m_stateCapacity) {
    // Reached only when the array is full, and always gives more room: 0 becomes 1, 7 becomes 8
    // and 8 becomes 10.
    const std::uint64_t capacity = GrowthModeOne(m_stateCount);
    auto* grown = static_cast<StrategyState**>(
        ZBRL::Allocate(m_allocator, capacity * sizeof(StrategyState*)));
    if (m_stateCount != 0) std::memcpy(grown, m_states, m_stateCount * sizeof(StrategyState*));
    if (m_states != nullptr) m_allocator->Free(m_states, m_stateCapacity * sizeof(StrategyState*));
    m_states = grown;
    m_stateCapacity = capacity;
  }
  void* storage = m_allocator->Allocate(sizeof(StrategyState));
  // When no storage is to be had, the caller gets the shared null state rather than a null
  // pointer, and the machine's list stays as it was.
  if (storage == nullptr) return &NullState::Instance();
  StrategyState* state;
  try {
    state = new (storage) StrategyState(m_allocator, name);
  } catch (...) {
    m_allocator->Free(storage, sizeof(StrategyState));
    throw;
  }
  // The slot was secured before the state was built, so nothing can fail between creating the
  // state and recording it.
  m_states[m_stateCount++] = state;
  return state;
}

StrategyState* StrategyMachine::StateAt(std::uint64_t i) const {
  return i < m_stateCount ? m_states[i] : &NullState::Instance();
}

const StrategyEventId& StrategyMachine::GetEventId(const UniString& displayName) const {
  return m_registry != nullptr ? m_registry->FindEvent(displayName) : NotFoundEventId;
}

const CommandBinding& StrategyMachine::GetCommand(const UniString& identifierName) const {
  return m_registry != nullptr ? m_registry->FindCommand(identifierName)
                               : NotFoundCommandBinding;
}

const CommandBinding& StrategyMachine::GetCommandById(StrategyEventId id) const {
  return m_registry != nullptr ? m_registry->FindCommandById(id) : NotFoundCommandBinding;
}

void StrategyMachine::AddRestartEvent(StrategyEventId event) {
  m_restartEvents.MakeRoom();
  m_restartEvents.GetTable()->Insert(event, true);
}

bool StrategyMachine::IsRestartEvent(StrategyEventId event) const {
  const auto* table = m_restartEvents.GetTable();
  return table != nullptr && table->Contains(event);
}

bool StrategyMachine::ProcessEvent(StrategyEventId event, MachineRecord& record) {
  StrategyState* next = nullptr;
  if (m_current->HasTransition(event)) {
    StrategyState* target = m_current->GetTransitionTarget(event);
    next = target != nullptr ? target->Resolve() : nullptr;
  }
  // The current state's own transition wins; a restart event leads to the start state only when
  // that gave no target.
  if (next == nullptr && IsRestartEvent(event)) next = &m_start;
  if (next == nullptr) return false;
  // The count lives in the record, so machines that run on the same record draw on one budget. It
  // is checked after the target is found, so an event that leads nowhere costs nothing, and a stop
  // leaves m_current unchanged.
  if (record.stateEntries >= MachineRecord::kMaxStateEntries) {
    ++record.budgetStops;
    return false;
  }
  ++record.stateEntries;
  m_current = next;
  // The commands' result is dropped: true from this method means a state was entered, not that a
  // check held.
  m_current->Execute(record);
  return true;
}

std::int32_t StrategyMachine::RunMain(MachineRecord& record, bool startWithStrategy) {
  ProcessEvent(kReset, record);
  if (!startWithStrategy) {
    if (!ProcessEvent(kStartParsing, record)) return 1;
  } else if (!ProcessEvent(kStartStrategy, record)) {
    return 1;
  }
  // The body is empty because the commands choose the next event through the record. If they leave
  // nextEvent as it is, the same event is sent again, until it is refused or the entry budget is
  // used up.
  while (ProcessEvent(record.nextEvent, record)) {
  }
  return 1;
}

void StrategyMachine::Reset() {
  DestroyStates();
  // The start state is a member and outlives DestroyStates, so its transitions to the destroyed
  // states must be cleared here. The restart events and the registry are kept.
  m_start.Clear();
  m_current = &m_start;
}

}  // namespace QV
