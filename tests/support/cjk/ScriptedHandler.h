// A command handler for machine tests: it records the command ids it runs
// and answers each with the event its script names for the id (or leaves
// the event alone), optionally setting the stop flag.

#ifndef QV_TESTS_SUPPORT_CJK_SCRIPTEDHANDLER_H
#define QV_TESTS_SUPPORT_CJK_SCRIPTEDHANDLER_H

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/MachineRecord.h"

namespace QV::Testing {

struct ScriptedHandler : CommandHandler {
  std::int32_t Execute(void* item) override {
    auto& record = *static_cast<MachineRecord*>(item);
    ran.push_back(record.commandId);
    if (auto it = events.find(record.commandId); it != events.end()) {
      record.nextEvent = it->second;
    } else if (byRange) {
      record.nextEvent = byRange(record.commandId);
    }
    if (stopOn.count(record.commandId) != 0) record.stopFlag = 1;
    return record.commandId * 10;
  }
  MachineCommandHandlers All() {
    MachineCommandHandlers h;
    h.scan = h.check = h.lineCheck = h.parseStrategy = h.tokenStrategy = this;
    return h;
  }

  std::vector<StrategyEventId> ran;
  std::map<StrategyEventId, StrategyEventId> events;
  std::function<StrategyEventId(StrategyEventId)> byRange;
  std::map<StrategyEventId, bool> stopOn;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_CJK_SCRIPTEDHANDLER_H
