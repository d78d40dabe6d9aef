// EventCommandRegistry: the vocabulary of one CJK strategy machine. Events
// (ids 0-15) are looked up by their display names ("StartEvent"), commands
// (ids 16-90) by their symbolic names ("SCAN_LINE_CMD") or ids, giving a
// CommandBinding: the id and the handler that executes it. 91 (NONE) is
// what a lookup of an unknown name or id gives.
//
//     EventCommandRegistry registry(allocator);
//     registry.RegisterEventsAndCommands(handlers);
//     registry.FindEvent(name);                  // 0 for "StartEvent"
//     registry.FindCommandById(82).handler;      // the parse-strategy handler
//
// Lookups never insert. Registering a name or id again changes nothing.
//
// Thread-safety: filled while the machine is built, then read only by the
// thread that holds its address object.

#ifndef QV_CJK_MACHINE_EVENTCOMMANDREGISTRY_H
#define QV_CJK_MACHINE_EVENTCOMMANDREGISTRY_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/machine/KeyedTable.h"
#include "text/UniString.h"

namespace QV {

// The machine's signals: events 0-15, commands 16-90, 91 none.
using StrategyEventId = std::int32_t;
inline constexpr StrategyEventId kStrategyEventNone = 91;
inline constexpr std::int32_t kStrategyEventIdCount = 92;

// The symbolic name of an id from 0 to 91 ("START_PARSING" ... "NONE");
// null for any other id.
const char* StrategyEventName(StrategyEventId id);

// Executes the commands bound to it (the five handlers of a machine).
class CommandHandler {
 public:
  virtual ~CommandHandler() = default;
  virtual std::int32_t Execute(void* item) = 0;
};

struct CommandBinding {
  StrategyEventId id = kStrategyEventNone;
  CommandHandler* handler = nullptr;  // not owned
};

// The values the lookups give for absent keys.
extern const StrategyEventId NotFoundEventId;
extern const CommandBinding NotFoundCommandBinding;

// The five handlers of a machine, by the commands they execute.
struct MachineCommandHandlers {
  CommandHandler* scan = nullptr;            // SCAN_*_CMD
  CommandHandler* check = nullptr;           // STORE_*, CHECK_*, EVALUATE_TOKENS_CMD
  CommandHandler* lineCheck = nullptr;       // CHECK_LINE_CMD
  CommandHandler* parseStrategy = nullptr;   // PARSE_STRATEGY_CMD
  CommandHandler* tokenStrategy = nullptr;   // the token strategy's steps
};

class EventCommandRegistry {
 public:
  // Three empty holders on `allocator` (exponent 6); nothing allocated.
  explicit EventCommandRegistry(ZBRL::Allocator* allocator);
  EventCommandRegistry(const EventCommandRegistry&) = delete;
  EventCommandRegistry& operator=(const EventCommandRegistry&) = delete;
  ~EventCommandRegistry() { Destroy(); }

  // The fourteen events under their display names and the seventy commands
  // with their handlers.
  void RegisterEventsAndCommands(const MachineCommandHandlers& handlers);

  // The id stored for `name` (the first one registered).
  const StrategyEventId& AddEvent(const UniString& name, StrategyEventId id);
  // Binds `id` to `handler` under its id and its symbolic name (the empty
  // name outside 0-91); the binding stored for the name.
  const CommandBinding& AddCommand(StrategyEventId id, CommandHandler* handler);

  const StrategyEventId& FindEvent(const UniString& name) const;
  const CommandBinding& FindCommand(const UniString& name) const;
  const CommandBinding& FindCommandById(StrategyEventId id) const;

  // Releases the command-id, command-name and event tables, in this order;
  // the holders are left empty (a second Destroy frees nothing).
  void Destroy();

  // The three tables, for the strategies that read them when they are built.
  const KeyedTableHolder<NameKeys, StrategyEventId>& EventTable() const { return m_events; }
  const KeyedTableHolder<NameKeys, CommandBinding>& CommandNameTable() const {
    return m_commandNames;
  }
  const KeyedTableHolder<IdKeys, CommandBinding>& CommandIdTable() const { return m_commandIds; }

 private:
  KeyedTableHolder<NameKeys, StrategyEventId> m_events;
  KeyedTableHolder<NameKeys, CommandBinding> m_commandNames;
  KeyedTableHolder<IdKeys, CommandBinding> m_commandIds;
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_EVENTCOMMANDREGISTRY_H
