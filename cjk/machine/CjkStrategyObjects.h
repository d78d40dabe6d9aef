// The objects a CJK machine's commands are executed by, besides the scan
// state: the parse context with the check handlers, the parse strategy, the
// token strategy and the line checker; the strategy selector that installs
// a country's line strategy; and the command operations the processor's
// command handlers forward to.
//
// Stand-in: the strategy state machine core, the token strategy engine, the
// line strategies and runners, the parse strategies and the check handlers
// replace these. Until then each object keeps what it is bound to, every
// command operation answers 0 and leaves the record as it is, and selecting
// a strategy installs nothing.
//
// Thread-safety: belong to one processor; used under its address object's
// mutex.

#ifndef QV_CJK_MACHINE_CJKSTRATEGYOBJECTS_H
#define QV_CJK_MACHINE_CJKSTRATEGYOBJECTS_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class ScanState;
class StrategyStateMachine;
class WorkItemList;
struct MachineRecord;

class CjkParseContext {
 public:
  CjkParseContext(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall, std::int32_t country)
      : m_longLived(longLived), m_perCall(perCall), m_country(country) {}
  CjkParseContext(const CjkParseContext&) = delete;
  CjkParseContext& operator=(const CjkParseContext&) = delete;

  std::int32_t GetCountry() const { return m_country; }
  void SetWorkItemList(WorkItemList* items) { m_workItems = items; }
  WorkItemList* GetWorkItemList() const { return m_workItems; }

 private:
  ZBRL::Allocator* m_longLived;
  ZBRL::Allocator* m_perCall;
  std::int32_t m_country;
  WorkItemList* m_workItems = nullptr;
};

class CjkParseStrategy {
 public:
  CjkParseStrategy(ZBRL::Allocator* allocator, void* processor, std::int32_t country)
      : m_allocator(allocator), m_processor(processor), m_country(country) {}
  CjkParseStrategy(const CjkParseStrategy&) = delete;
  CjkParseStrategy& operator=(const CjkParseStrategy&) = delete;

  // The inner object handed to the token strategy.
  void* Inner() { return this; }
  std::int32_t GetCountry() const { return m_country; }

 private:
  ZBRL::Allocator* m_allocator;
  void* m_processor;
  std::int32_t m_country;
};

class CjkTokenStrategy {
 public:
  CjkTokenStrategy(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall, void* parseStrategy,
                   CjkParseContext* context, std::int32_t country)
      : m_longLived(longLived),
        m_perCall(perCall),
        m_parseStrategy(parseStrategy),
        m_context(context),
        m_country(country) {}
  CjkTokenStrategy(const CjkTokenStrategy&) = delete;
  CjkTokenStrategy& operator=(const CjkTokenStrategy&) = delete;

  std::int32_t GetCountry() const { return m_country; }

 private:
  ZBRL::Allocator* m_longLived;
  ZBRL::Allocator* m_perCall;
  void* m_parseStrategy;
  CjkParseContext* m_context;
  std::int32_t m_country;
};

class CjkLineChecker {
 public:
  CjkLineChecker(ZBRL::Allocator* allocator, void* processor, std::int32_t country)
      : m_allocator(allocator), m_processor(processor), m_country(country) {}
  CjkLineChecker(const CjkLineChecker&) = delete;
  CjkLineChecker& operator=(const CjkLineChecker&) = delete;

  std::int32_t GetCountry() const { return m_country; }

 private:
  ZBRL::Allocator* m_allocator;
  void* m_processor;
  std::int32_t m_country;
};

// Installs the states and transitions of `strategyType` for `country` (type
// 0: the country's line strategy) in the machine.
class StrategySelector {
 public:
  StrategySelector(ZBRL::Allocator* allocator, StrategyStateMachine* machine,
                   CjkTokenStrategy* tokens)
      : m_allocator(allocator), m_machine(machine), m_tokens(tokens) {}
  std::int32_t Select(std::int32_t country, std::int32_t strategyType);

 private:
  ZBRL::Allocator* m_allocator;
  StrategyStateMachine* m_machine;
  CjkTokenStrategy* m_tokens;
};

// The command operations of the receivers (scan commands, check commands,
// CHECK_LINE_CMD, PARSE_STRATEGY_CMD, the token strategy's steps).
std::int32_t ExecuteScanCommand(ScanState& state, MachineRecord& record);
std::int32_t DispatchCheckCommand(CjkParseContext& context, MachineRecord& record);
std::int32_t ExecuteLineCheckCommand(CjkLineChecker& checker, MachineRecord& record);
std::int32_t ExecuteParseStrategyCommand(CjkParseStrategy& strategy, MachineRecord& record);
std::int32_t ExecuteTokenStrategyCommand(CjkTokenStrategy& strategy, MachineRecord& record);

}  // namespace QV

#endif  // QV_CJK_MACHINE_CJKSTRATEGYOBJECTS_H
