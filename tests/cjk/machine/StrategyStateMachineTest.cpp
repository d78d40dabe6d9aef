// Tests of StrategyStateMachine::HandleEvent: transitions, the global
// events that restart the machine, and events that change nothing.

#include "cjk/machine/StrategyStateMachine.h"

#include <gtest/gtest.h>

#include <map>

#include "base/HeapManager.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

// A state whose transitions are a plain map and which records its entries, so a test can wire
// edges by hand and see where HandleEvent went and with which item. The first test follows an edge
// from start to scan and returns by a global event; the second looks at the shared null state
// alone.
class TestState : public StrategyState {
 public:
  explicit TestState(const char16_t* name) : StrategyState(U(name)) {}
  void Enter(void* item) override {
    ++entered;
    lastItem = item;
  }
  bool HasTransition(StrategyEventId event) const override { return edges.count(event) != 0; }
  StrategyState* TransitionTarget(StrategyEventId event) const override {
    // at() throws for an event without an edge, so HasTransition has to be asked first.
    return edges.at(event);
  }
  std::map<StrategyEventId, StrategyState*> edges;
  int entered = 0;
  void* lastItem = nullptr;
};

TEST(StrategyStateMachineTest, TransitionsGlobalEventsAndUnknownEvents) {
  ZBRL::HeapManager heap(1u << 20, "Machine");
  {
    TestState start(u"StartState"), scan(u"Scan Line");
    start.edges[0] = &scan;  // START_PARSING
    StrategyStateMachine machine(&heap, nullptr, &start);
    int record = 0;
    EXPECT_TRUE(machine.HandleEvent(0, &record));
    EXPECT_EQ(machine.GetCurrentState(), &scan);
    EXPECT_EQ(scan.entered, 1);
    EXPECT_EQ(scan.lastItem, &record);
    // RESET: no transition and no global event set yet.
    EXPECT_FALSE(machine.HandleEvent(1, &record));
    EXPECT_EQ(machine.GetCurrentState(), &scan);
    machine.AddGlobalEvent(1);
    EXPECT_TRUE(machine.HandleEvent(1, &record));
    EXPECT_EQ(machine.GetCurrentState(), &start);
    // One entry, from the restart alone: being the initial state did not call Enter.
    EXPECT_EQ(start.entered, 1);
    EXPECT_FALSE(machine.HandleEvent(7, &record));  // neither: nothing changes
    EXPECT_EQ(machine.GetCurrentState(), &start);
  }
  // The machine and both states ended with the inner block, so whatever they took from the heap
  // must be back.
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST(StrategyStateMachineTest, NullStateHasNoTransitions) {
  StrategyState& null = NullStateClass::NullState();
  EXPECT_EQ(S(null.GetName()), u"Null State");
  EXPECT_FALSE(null.HasTransition(0));
  EXPECT_EQ(&NullStateClass::NullState(), &null);
}

}  // namespace
}  // namespace QV
