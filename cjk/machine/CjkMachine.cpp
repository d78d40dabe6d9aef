// Building a CJK processor's machines and running the main one.

#include "cjk/machine/CjkMachine.h"

#include "cjk/machine/StrategySelection.h"

namespace QV {

// The handlers' addresses only: they are built after the registry.
MachineCommandHandlers CjkMachine::Handlers() {
  MachineCommandHandlers handlers;
  handlers.scan = &scanHandler;
  handlers.check = &checkHandler;
  handlers.lineCheck = &lineCheckHandler;
  handlers.parseStrategy = &parseStrategyHandler;
  handlers.tokenStrategy = &tokenStrategyHandler;
  return handlers;
}

// Members are initialised in their declared order, whatever the order written here, and later ones
// keep pointers to earlier ones: the record to parseItems, the token engine to the evaluation
// runner's machine, the line runner to the token engine. Moving a declaration in the header can
// therefore hand a constructor a member that is not built yet.
CjkMachine::CjkMachine(ZBRL::Allocator* longLivedAllocator, ZBRL::Allocator* perCallAllocator,
                       std::int32_t countryIndex)
    : longLived(longLivedAllocator),
      perCall(perCallAllocator),
      country(countryIndex),
      workItems(perCallAllocator),
      parseItems(longLivedAllocator, perCallAllocator),
      scanners(longLivedAllocator, perCallAllocator, countryIndex),
      parseContext(longLivedAllocator, perCallAllocator, countryIndex),
      record(longLivedAllocator, &parseItems, parseItems.GetAllocator()),
      registry(longLivedAllocator, Handlers()),
      evaluationRunner(longLivedAllocator, &registry, &scanners, countryIndex),
      tokenEngine(longLivedAllocator, perCallAllocator, &evaluationRunner.Machine(),
                  &parseContext, countryIndex),
      lineRunner(longLivedAllocator, &registry, &scanners, &tokenEngine, countryIndex),
      machine(longLivedAllocator, &registry),
      scanHandler(&scanners),
      checkHandler(&parseContext),
      lineCheckHandler(&lineRunner),
      parseStrategyHandler(&evaluationRunner),
      tokenStrategyHandler(&tokenEngine) {
  // The evaluation runner and the token engine need each other. The engine is built from the
  // runner's machine, so the runner can only be given the engine here, once both exist.
  evaluationRunner.SetEngine(&tokenEngine);
  // The selection's answer is not needed: selecting installs the states.
  StrategyBuildContext context(longLivedAllocator, &machine, &tokenEngine);
  SelectStrategy(context, country, strategyType);
}

// The work items are left alone; CjkProcessor::Reset destroys them itself right after this call.
void CjkMachine::ResetRunState() {
  record.Destroy();
  parseItems.Clear();
  parseContext.ResetCountryHandlers();
  scanners.Reset();
  tokenEngine.Reset();
}

std::int32_t CjkMachine::Run(const UniString& text) {
  parseContext.SetWorkItemList(&workItems);
  record.Destroy();
  parseItems.Clear();
  // One machine serves many texts, so position, counters and flags are set again for each run. A
  // new record field that a run changes needs its line here too, unless record.Destroy resets it,
  // or its last value leaks into the next text.
  record.reference = 0;
  record.Position = 0;
  record.PreviousPosition = 0;
  record.lineStart = 0;
  record.NewItemCount = 0;
  record.LineChanged = 0;
  record.NothingFound = 0;
  record.startsSet = 1;
  record.startsClear = 0;
  record.lineIndex = 0;
  record.lineCount = 0;
  record.lineCounter = 0;
  record.savedLineCounter = 0;
  record.stopFlag = 0;
  record.commandSelector = kStrategyEventNone;
  record.stateEntries = 0;
  record.nextEvent = kStrategyEventNone;
  parseContext.ResetCountryHandlers();
  record.romanisedDispatch = 0;
  // Both script values are read from the machine at this point, so a caller has to set them before
  // calling Run; a later change counts from the next run.
  record.nativeScript = nativeScript;
  record.preferredScript = preferredScript;
  scanners.Reset();
  tokenEngine.Reset();
  record.text.Assign(text);
  // The checks measure their tokens against the line being parsed: until a
  // walk over several lines loads one, that is the whole input.
  record.lineText.AssignOrClear(text);
  record.severalResults = notParseMode;
  return machine.RunMain(record, startWithStrategy != 0);
}

}  // namespace QV
