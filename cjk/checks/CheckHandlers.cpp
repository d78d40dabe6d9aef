// The check handlers' answers while they store nothing.

#include "cjk/checks/CheckHandlers.h"

#include "cjk/machine/MachineRecord.h"

namespace QV {

bool CheckHandler::Dispatch(MachineRecord& record) {
  const StrategyEventId id = record.commandId;
  if (id == 78) {  // EVALUATE_TOKENS_CMD
    ++m_dispatches;
    record.nextEvent = 7;  // END_PARSING
  } else if (id >= 37 && id <= 50) {
    ++m_dispatches;
    record.nextEvent = 5;  // TOKEN_OK
  }
  return true;
}

}  // namespace QV
