// Tests of the strategy machine core: a state's commands by selector, the
// first transition winning, restarts, lookups that never insert, the main
// run and the budget of state entries.

#include "cjk/machine/StrategyMachine.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/HeapManager.h"
#include "cjk/machine/MachineRecord.h"
#include "support/Utf16Text.h"
#include "support/cjk/ScriptedHandler.h"

namespace QV {
namespace {

using Testing::S;
using Testing::ScriptedHandler;
using Testing::U;

class StrategyMachineTest : public ::testing::Test {
 protected:
  StrategyMachineTest() { registry.RegisterEventsAndCommands(handler.All()); }
  ~StrategyMachineTest() override {
    registry.Destroy();
    record.Destroy();
  }

  ZBRL::HeapManager heap{1u << 22, "Machine"};
  ScriptedHandler handler;
  EventCommandRegistry registry{&heap};
  MachineRecord record{&heap, nullptr, &heap};
};

TEST_F(StrategyMachineTest, SelectorsChooseTheCommandsAStateRuns) {
  StrategyMachine machine(&heap, &registry);
  StrategyState* state = machine.AddState(U(u"Scan PC"));
  state->AddCommand(machine.GetCommand(U(u"SCAN_PC_CMD")))
      .AddCommand(machine.GetCommand(U(u"CHECK_PC_CMD")));
  // Every command in order, each id stored before its handler runs.
  EXPECT_EQ(state->Execute(record), 380);
  EXPECT_EQ(handler.ran, (std::vector<StrategyEventId>{18, 38}));
  EXPECT_EQ(record.commandId, 38);
  EXPECT_EQ(record.commandSelector, 91);

  // Without commands the selector is the answer; only the stop flag changes.
  StrategyState* empty = machine.AddState(U(u"End"));
  record.stopFlag = 1;
  EXPECT_EQ(empty->Execute(record), 91);
  EXPECT_EQ(record.stopFlag, 0);
  EXPECT_EQ(record.commandId, 38);

  // 89: in order until a handler sets the stop flag.
  StrategyState* three = machine.AddState(U(u"Scans"));
  for (const char16_t* name : {u"SCAN_PV_CMD", u"SCAN_LOC_CMD", u"SCAN_DLOC_CMD"}) {
    three->AddCommand(machine.GetCommand(U(name)));
  }
  handler.ran.clear();
  handler.stopOn[20] = true;
  record.commandSelector = 89;
  EXPECT_EQ(three->Execute(record), 1);
  EXPECT_EQ(handler.ran, (std::vector<StrategyEventId>{19, 20}));
  EXPECT_EQ(record.stopFlag, 1);
  EXPECT_EQ(record.commandSelector, 91);
  // A single command by id.
  handler.ran.clear();
  record.commandSelector = 21;
  EXPECT_EQ(three->Execute(record), 210);
  EXPECT_EQ(handler.ran, (std::vector<StrategyEventId>{21}));
}

TEST_F(StrategyMachineTest, NamesTransitionsAndRestarts) {
  StrategyMachine machine(&heap, &registry);
  EXPECT_EQ(machine.GetEventId(U(u"LinesFoundEvent")), 91);  // never registered
  EXPECT_EQ(machine.GetEventId(U(u"NextLineEvent")), 10);
  EXPECT_EQ(machine.GetCommand(U(u"SCAN_STREET_CHN_CMD")).id, 91);
  EXPECT_EQ(machine.GetCommand(U(u"SCAN_STREET_CHN_CMD")).handler, nullptr);

  StrategyState* a = machine.AddState(U(u"X"));
  StrategyState* b = machine.AddState(U(u"X"));
  EXPECT_NE(a, b);
  EXPECT_EQ(machine.StateCount(), 2u);
  StrategyState& start = machine.GetStartState();
  EXPECT_EQ(S(start.GetName()), u"StartState");
  start.AddTransition(2, a);
  start.AddTransition(2, b);  // the first one added wins
  EXPECT_TRUE(machine.ProcessEvent(2, record));
  EXPECT_EQ(machine.GetCurrentState(), a);

  // No transition and no restart event: nothing changes; a lookup of an
  // absent event inserts nothing.
  EXPECT_FALSE(machine.ProcessEvent(1, record));
  EXPECT_EQ(a->GetTransitionTarget(7), nullptr);
  EXPECT_EQ(a->TransitionCount(), 0u);
  machine.AddRestartEvent(1);
  machine.AddRestartEvent(1);
  EXPECT_TRUE(machine.ProcessEvent(1, record));
  EXPECT_EQ(machine.GetCurrentState(), &start);

  // A reset drops the states and the start state's transitions, keeps the
  // restart events.
  machine.Reset();
  EXPECT_EQ(machine.StateCount(), 0u);
  EXPECT_EQ(start.TransitionCount(), 0u);
  EXPECT_TRUE(machine.IsRestartEvent(1));
}

TEST_F(StrategyMachineTest, MainRunStepsUntilAnEventHasNoTransition) {
  StrategyMachine machine(&heap, &registry);
  machine.AddRestartEvent(1);
  // START_PARSING without a transition: the run ends after RESET.
  EXPECT_EQ(machine.RunMain(record, false), 1);
  EXPECT_EQ(machine.GetCurrentState(), &machine.GetStartState());
  EXPECT_EQ(record.stateEntries, 1u);

  StrategyState* scan = machine.AddState(U(u"Scan Line"));
  StrategyState* end = machine.AddState(U(u"End"));
  scan->AddCommand(machine.GetCommand(U(u"SCAN_LINE_CMD")));
  machine.GetStartState().AddTransition(0, scan);
  scan->AddTransition(3, end);
  handler.events[16] = 3;  // the scan finds nothing
  record.stateEntries = 0;
  EXPECT_EQ(machine.RunMain(record, false), 1);
  EXPECT_EQ(machine.GetCurrentState(), end);
  EXPECT_EQ(record.stateEntries, 3u);  // start, "Scan Line", "End"
  // START_STRATEGY has no transition from the start state.
  handler.ran.clear();
  EXPECT_EQ(machine.RunMain(record, true), 1);
  EXPECT_TRUE(handler.ran.empty());
}

TEST_F(StrategyMachineTest, BudgetEndsARunThatNeverReachesAnEnd) {
  StrategyMachine machine(&heap, &registry);
  StrategyState* a = machine.AddState(U(u"A"));
  StrategyState* b = machine.AddState(U(u"B"));
  a->AddCommand(machine.GetCommand(U(u"SCAN_PC_CMD")));
  b->AddCommand(machine.GetCommand(U(u"SCAN_PV_CMD")));
  machine.GetStartState().AddTransition(0, a);
  a->AddTransition(2, b);
  b->AddTransition(3, a);
  handler.events[18] = 2;
  handler.events[19] = 3;
  EXPECT_EQ(machine.RunMain(record, false), 1);
  EXPECT_EQ(record.stateEntries, MachineRecord::kMaxStateEntries);
  EXPECT_EQ(record.budgetStops, 1u);
  EXPECT_FALSE(machine.ProcessEvent(2, record));  // used up for this call
}

// An allocator that gives out no storage for a state.
class NoStateStorage : public ZBRL::HeapManager {
 public:
  NoStateStorage() : HeapManager(1u << 20, "No states") {}
  void* Allocate(std::uint64_t size) override {
    return size == sizeof(StrategyState) ? nullptr : HeapManager::Allocate(size);
  }
};

TEST_F(StrategyMachineTest, AStateWithoutStorageIsTheNullState) {
  NoStateStorage none;
  {
    StrategyMachine machine(&none, &registry);
    StrategyState* state = machine.AddState(U(u"Scan Line"));
    EXPECT_EQ(state, &NullState::Instance());
    EXPECT_EQ(S(state->GetName()), u"Null State");
    state->AddCommand(machine.GetCommand(U(u"SCAN_LINE_CMD")));
    state->AddTransition(0, &machine.GetStartState());
    EXPECT_EQ(state->CommandCount(), 0u);
    EXPECT_FALSE(state->HasTransition(0));
    EXPECT_EQ(machine.StateCount(), 0u);
  }
  EXPECT_EQ(none.GetUsed(), 0u);
}

}  // namespace
}  // namespace QV
