// CjkMachine: the strategy machine of one CJK processor with everything its
// states and commands work on: the work items, the parse items, the scan
// state with the country's grammars, the parse context, the machine record,
// the registry of event and command names, the strategies, the line checker
// and the five command handlers that route commands to them.
//
// Built once per processor (when its address object is built) on two
// allocators: `longLived` (the process-wide default allocator) for the
// machine parts, `perCall` (the address object's own) for work items and
// per-call data; never rebuilt between calls. Members are built in the
// order they are declared and torn down in the reverse order, so a failed
// construction releases exactly the members built so far.
//
//     CjkMachine machine(ZBRL::GetDefaultAllocator(), region, 110);   // JPN
//     machine.registry.FindCommandById(16).handler->Execute(&machine.record);
//
// Thread-safety: belongs to one address object; used under its mutex.

#ifndef QV_CJK_MACHINE_CJKMACHINE_H
#define QV_CJK_MACHINE_CJKMACHINE_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/ScanState.h"
#include "cjk/machine/CjkStrategyObjects.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/CommandHandlers.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/StrategyStateMachine.h"

namespace QV {

class CjkMachine {
 public:
  CjkMachine(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall, std::int32_t country);
  CjkMachine(const CjkMachine&) = delete;
  CjkMachine& operator=(const CjkMachine&) = delete;

  ZBRL::Allocator* const longLived;
  ZBRL::Allocator* const perCall;
  std::int64_t reserved = 0;
  std::int32_t strategyType = 0;  // the strategy installed at construction
  const std::int32_t country;
  std::uint8_t notParseMode = 0;       // 1: several result records may be written
  std::uint8_t startWithStrategy = 0;  // 1: a run starts with START_STRATEGY
  WorkItemList workItems;
  ParseItemList parseItems;
  ScanState scanState;
  std::int32_t nativeScript = 1;
  std::int32_t preferredScript = 1;
  CjkParseContext parseContext;
  MachineRecord record;
  EventCommandRegistry registry;
  CjkParseStrategy parseStrategy;
  CjkTokenStrategy tokenStrategy;
  CjkLineChecker lineChecker;
  StrategyStateMachine machine;
  ScanCommandHandler scanHandler;
  CheckCommandHandler checkHandler;
  LineCheckCommandHandler lineCheckHandler;
  ParseStrategyCommandHandler parseStrategyHandler;
  TokenStrategyCommandHandler tokenStrategyHandler;
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_CJKMACHINE_H
