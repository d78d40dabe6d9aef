// CjkMachine: the three strategy machines of one CJK processor with
// everything their states and commands work on: the work items, the token
// list, the scanners with the country's grammars, the parse context with
// the check handlers, the machine record, the registry of event and command
// names, the evaluation runner (PARSE_STRATEGY_CMD's machine), the token
// strategy engine, the line runner (CHECK_LINE_CMD's machine), the main
// machine with the country's line strategy, and the five command handlers
// that route commands to them.
//
// Built once per processor (when its address object is built) on two
// allocators: `longLived` (the process-wide default allocator) for the
// machine parts, `perCall` (the address object's own) for work items and
// per-call data; never rebuilt between calls. The registry is filled before
// the runners build their machines from its names. Members are built in the
// order they are declared and torn down in the reverse order, so a failed
// construction releases exactly the members built so far.
//
//     CjkMachine machine(ZBRL::GetDefaultAllocator(), region, 110);   // JPN
//     machine.Run(text);        // RESET, START_PARSING, then events
//
// Thread-safety: belongs to one address object; used under its mutex.

#ifndef QV_CJK_MACHINE_CJKMACHINE_H
#define QV_CJK_MACHINE_CJKMACHINE_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/CommandHandlers.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/Runners.h"
#include "cjk/machine/StrategyMachine.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "cjk/strategies/ScannerSet.h"

namespace QV {

// The registry, filled with the vocabulary bound to the five handlers when
// it is built.
class FilledRegistry : public EventCommandRegistry {
 public:
  FilledRegistry(ZBRL::Allocator* allocator, const MachineCommandHandlers& handlers)
      : EventCommandRegistry(allocator) {
    RegisterEventsAndCommands(handlers);
  }
};

class CjkMachine {
 public:
  CjkMachine(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall, std::int32_t country);
  CjkMachine(const CjkMachine&) = delete;
  CjkMachine& operator=(const CjkMachine&) = delete;

  // One run over `text`: the record reset and given the text and the mode
  // values, the scanners reset, then the main machine's run. The budget of
  // state entries starts anew. Returns 1.
  std::int32_t Run(const UniString& text);
  // Forgets what the last call left (record, handlers, scanners, engine,
  // tokens).
  void ResetRunState();

  ZBRL::Allocator* const longLived;
  ZBRL::Allocator* const perCall;
  std::int64_t reserved = 0;
  std::int32_t strategyType = 0;  // the strategy installed at construction
  const std::int32_t country;
  std::uint8_t notParseMode = 0;       // 1: several result records may be written
  std::uint8_t startWithStrategy = 0;  // 1: a run starts with START_STRATEGY
  WorkItemList workItems;
  ParseItemList parseItems;
  ScannerSet scanners;
  std::int32_t nativeScript = 1;
  std::int32_t preferredScript = 1;
  ParseContext parseContext;
  MachineRecord record;
  FilledRegistry registry;
  EvaluationRunner evaluationRunner;
  TokenStrategyEngine tokenEngine;
  LineRunner lineRunner;
  StrategyMachine machine;
  ScanCommandHandler scanHandler;
  CheckCommandHandler checkHandler;
  LineCheckCommandHandler lineCheckHandler;
  ParseStrategyCommandHandler parseStrategyHandler;
  TokenStrategyCommandHandler tokenStrategyHandler;

 private:
  MachineCommandHandlers Handlers();
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_CJKMACHINE_H
