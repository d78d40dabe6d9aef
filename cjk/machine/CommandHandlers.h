// The five command handlers of a CJK processor. Each pairs the handler
// interface with its target and forwards a command, with the machine record
// unchanged, to the target's command operation; the result is the target's.
// The registry binds every command id to one of them:
//
//   ScanCommandHandler            ScannerSet           16-30, 80
//   CheckCommandHandler           ParseContext         31, 32, 37-78, 81
//   LineCheckCommandHandler       LineRunner           33
//   ParseStrategyCommandHandler   EvaluationRunner     82
//   TokenStrategyCommandHandler   TokenStrategyEngine  79, 83-88
//
// Thread-safety: as the processor that owns them.

#ifndef QV_CJK_MACHINE_COMMANDHANDLERS_H
#define QV_CJK_MACHINE_COMMANDHANDLERS_H

#include <cstdint>

#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/Runners.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "cjk/strategies/ScannerSet.h"

namespace QV {

template <class Target, std::int32_t (*Operation)(Target&, MachineRecord&)>
class TargetCommandHandler final : public CommandHandler {
 public:
  explicit TargetCommandHandler(Target* target = nullptr) : m_target(target) {}

  void SetTarget(Target* target) { m_target = target; }
  Target* GetTarget() const { return m_target; }

  // `item` is the machine record; a handler without a target answers 0.
  std::int32_t Execute(void* item) override {
    if (m_target == nullptr || item == nullptr) return 0;
    return Operation(*m_target, *static_cast<MachineRecord*>(item));
  }

 private:
  Target* m_target;
};

inline std::int32_t RunScanCommand(ScannerSet& scanners, MachineRecord& record) {
  return scanners.RunElementScan(record);
}
inline std::int32_t RunTokenCommand(TokenStrategyEngine& engine, MachineRecord& record) {
  return engine.Execute(record);
}

using ScanCommandHandler = TargetCommandHandler<ScannerSet, RunScanCommand>;
using CheckCommandHandler = TargetCommandHandler<ParseContext, DispatchCheckCommand>;
using LineCheckCommandHandler = TargetCommandHandler<LineRunner, RunLineWalk>;
using ParseStrategyCommandHandler = TargetCommandHandler<EvaluationRunner, RunEvaluation>;
using TokenStrategyCommandHandler = TargetCommandHandler<TokenStrategyEngine, RunTokenCommand>;

}  // namespace QV

#endif  // QV_CJK_MACHINE_COMMANDHANDLERS_H
