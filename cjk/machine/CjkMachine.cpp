// Building a CJK processor's machine: its members in their order, then the
// registry's vocabulary bound to the five handlers and the country's line
// strategy installed.

#include "cjk/machine/CjkMachine.h"

namespace QV {

CjkMachine::CjkMachine(ZBRL::Allocator* longLivedAllocator, ZBRL::Allocator* perCallAllocator,
                       std::int32_t countryIndex)
    : longLived(longLivedAllocator),
      perCall(perCallAllocator),
      country(countryIndex),
      workItems(perCallAllocator),
      parseItems(longLivedAllocator, perCallAllocator),
      scanState(longLivedAllocator, perCallAllocator),
      parseContext(longLivedAllocator, perCallAllocator, countryIndex),
      record(longLivedAllocator, &parseItems, parseItems.GetAllocator()),
      registry(longLivedAllocator),
      parseStrategy(longLivedAllocator, this, countryIndex),
      tokenStrategy(longLivedAllocator, perCallAllocator, parseStrategy.Inner(), &parseContext,
                    countryIndex),
      lineChecker(longLivedAllocator, this, countryIndex),
      machine(longLivedAllocator, &registry, nullptr),
      scanHandler(&scanState),
      checkHandler(&parseContext),
      lineCheckHandler(&lineChecker),
      parseStrategyHandler(&parseStrategy),
      tokenStrategyHandler(&tokenStrategy) {
  MachineCommandHandlers handlers;
  handlers.scan = &scanHandler;
  handlers.check = &checkHandler;
  handlers.lineCheck = &lineCheckHandler;
  handlers.parseStrategy = &parseStrategyHandler;
  handlers.tokenStrategy = &tokenStrategyHandler;
  registry.RegisterEventsAndCommands(handlers);
  // The selector's answer is not needed: selecting installs the states.
  StrategySelector selector(longLivedAllocator, &machine, &tokenStrategy);
  selector.Select(country, strategyType);
}

}  // namespace QV
