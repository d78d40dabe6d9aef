// The candidate check loop.

#include "cjk/checks/CandidateCheckLoop.h"

#include "cjk/checks/CheckHandlers.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/strategies/PatternScanner.h"

namespace QV {

// Scans and checks the candidates on one shared record without stopping at the first pass, so a
// later candidate starts from the position an earlier one left.
bool CheckAllCandidates(ParseContext& context, CandidateStrategy& strategy, MachineRecord& record) {
  constexpr StrategyEventId kTokenFound = 2;
  constexpr StrategyEventId kTokenNotFound = 3;
  bool passed = false;
  const std::int32_t n = strategy.CandidateCount();
  for (std::int32_t k = 0; k < n; ++k) {
    const StrategyCandidate candidate = strategy.CandidateAt(k);
    const std::int32_t p0 = record.Position;
    strategy.SetCurrentCandidate(candidate);
    strategy.RunCurrentCandidate(record);
    // A skipped candidate never reaches SetPosition, so p0 only serves failed checks.
    if (record.nextEvent != kTokenFound) continue;
    record.thirdEvent = kStrategyEventNone;
    record.commandId = CheckCommandForClass(candidate.tokenClass);
    if (context.DispatchCheck(record)) {
      passed = true;
    } else {
      CheckHandler::SetPosition(p0, record);
    }
  }
  // The event still holds the last candidate's outcome here; it is overwritten with the verdict
  // over the whole loop, 3 when there were no candidates.
  record.nextEvent = passed ? kTokenFound : kTokenNotFound;
  return passed;
}

}  // namespace QV
