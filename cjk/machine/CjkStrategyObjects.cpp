// The receivers of a CJK machine's commands, as far as they exist yet.

#include "cjk/machine/CjkStrategyObjects.h"

namespace QV {

std::int32_t StrategySelector::Select(std::int32_t, std::int32_t) { return 0; }

std::int32_t ExecuteScanCommand(ScanState&, MachineRecord&) { return 0; }
std::int32_t DispatchCheckCommand(CjkParseContext&, MachineRecord&) { return 0; }
std::int32_t ExecuteLineCheckCommand(CjkLineChecker&, MachineRecord&) { return 0; }
std::int32_t ExecuteParseStrategyCommand(CjkParseStrategy&, MachineRecord&) { return 0; }
std::int32_t ExecuteTokenStrategyCommand(CjkTokenStrategy&, MachineRecord&) { return 0; }

}  // namespace QV
