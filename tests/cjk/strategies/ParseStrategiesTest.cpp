// Tests of the evaluation and token strategy graphs: their states, commands
// and transitions, where a failure leads, and the countries that build
// nothing.

#include "cjk/strategies/ParseStrategies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/StrategyMachine.h"
#include "cjk/machine/StrategySelection.h"
#include "support/Utf16Text.h"
#include "support/cjk/ScriptedHandler.h"

namespace QV {
namespace {

using Testing::S;

// Builds the evaluation graph (type 3) and the token graph (type 2) for several countries and
// compares their structure with what is expected. Select fills a StrategyMachine through
// SelectStrategy, ShapeOf reduces the machine to three counts, and Named finds a state whose
// transitions are then followed by event number. No command is run: the handler is there so that
// the registry has events and commands to build from.
class ParseStrategiesTest : public ::testing::Test {
 protected:
  ParseStrategiesTest() { registry.RegisterEventsAndCommands(handler.All()); }
  ~ParseStrategiesTest() override { registry.Destroy(); }

  struct Shape {
    std::uint64_t states = 0, commands = 0, transitions = 0;
    bool operator==(const Shape&) const = default;
  };
  // The start state is not among the states StateAt lists, so its transitions are added
  // separately; it does not count as a state.
  static Shape ShapeOf(StrategyMachine& m) {
    Shape s;
    s.states = m.StateCount();
    s.transitions = m.GetStartState().TransitionCount();
    for (std::uint64_t i = 0; i < m.StateCount(); ++i) {
      s.commands += m.StateAt(i)->CommandCount();
      s.transitions += m.StateAt(i)->TransitionCount();
    }
    return s;
  }
  // Returns the first state with the name, or null if there is none.
  static StrategyState* Named(StrategyMachine& m, const std::u16string& name) {
    for (std::uint64_t i = 0; i < m.StateCount(); ++i) {
      if (S(m.StateAt(i)->GetName()) == name) return m.StateAt(i);
    }
    return nullptr;
  }
  // No token engine is passed; types 2 and 3 build their graphs without one.
  std::int32_t Select(StrategyMachine& m, std::int32_t country, std::int32_t type) {
    StrategyBuildContext context(&heap, &m, nullptr);
    return SelectStrategy(context, country, type);
  }

  ZBRL::HeapManager heap{1u << 22, "Strategies"};
  Testing::ScriptedHandler handler;
  EventCommandRegistry registry{&heap};
};

TEST_F(ParseStrategiesTest, EvaluationGraph) {
  for (std::int32_t country : {110, 93}) {
    // A fresh machine per country keeps the counts of one graph apart from the other.
    StrategyMachine m(&heap, &registry);
    EXPECT_EQ(Select(m, country, 3), 1);
    EXPECT_EQ(ShapeOf(m), (Shape{5, 4, 9}));
    std::vector<std::u16string> names;
    for (std::uint64_t i = 0; i < m.StateCount(); ++i) names.push_back(S(m.StateAt(i)->GetName()));
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Get Token Combination", u"Scan Tokens",
                                                   u"Evaluate Tokens", u"EndState",
                                                   u"Init States"}));
    StrategyState* get = Named(m, u"Get Token Combination");
    StrategyState* scan = Named(m, u"Scan Tokens");
    StrategyState* evaluate = Named(m, u"Evaluate Tokens");
    StrategyState* init = Named(m, u"Init States");
    // Init States is last in the list but is entered first, on event 0 from the start state.
    EXPECT_EQ(m.GetStartState().GetTransitionTarget(0), init);
    EXPECT_EQ(scan->GetTransitionTarget(3), get);      // not found: the next combination
    EXPECT_EQ(evaluate->GetTransitionTarget(6), get);  // a failed check too
    EXPECT_EQ(evaluate->GetTransitionTarget(10), init);
    EXPECT_FALSE(get->HasTransition(3));
    EXPECT_EQ(get->CommandAt(0).id, 85);
    EXPECT_EQ(Named(m, u"EndState")->CommandCount(), 0u);
  }
}

TEST_F(ParseStrategiesTest, TokenGraph) {
  StrategyMachine m(&heap, &registry);
  EXPECT_EQ(Select(m, 110, 2), 1);
  EXPECT_EQ(ShapeOf(m), (Shape{11, 9, 19}));
  EXPECT_EQ(m.GetStartState().TransitionCount(), 1u);
  // This listed state is not the machine's own start state: it has no commands or transitions,
  // while GetStartState() has one transition.
  StrategyState* start = Named(m, u"Start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->CommandCount() + start->TransitionCount(), 0u);
  StrategyState* generate = Named(m, u"Generate Permutation");
  EXPECT_EQ(generate->GetTransitionTarget(4), generate);  // SKIP repeats it
  EXPECT_EQ(Named(m, u"Get Token Combination")->GetTransitionTarget(3), generate);
  EXPECT_EQ(Named(m, u"Scan Tokens")->GetTransitionTarget(3), generate);
  // Event 3 falls back one stage at a time: from Scan Tokens2 to the next combination, and from
  // there to a new permutation.
  EXPECT_EQ(Named(m, u"Scan Tokens2")->GetTransitionTarget(3), Named(m, u"Get Token Combination"));
  // Both scan states run the same command and differ in where event 3 leads.
  EXPECT_EQ(Named(m, u"Scan Tokens2")->CommandAt(0).id, Named(m, u"Scan Tokens")->CommandAt(0).id);
  EXPECT_EQ(Named(m, u"Evaluate Tokens2")->GetTransitionTarget(5), Named(m, u"Sort Tokens"));
  EXPECT_EQ(Named(m, u"Store Tokens")->GetTransitionTarget(12), Named(m, u"Init States"));
}

TEST_F(ParseStrategiesTest, CountriesWithoutTheseStrategies) {
  StrategyMachine m(&heap, &registry);
  for (std::int32_t type : {2, 3}) {
    // A result of 1 does not mean that something was built: 218 returns 1 and 57 returns 0, yet
    // the machine is still empty after all four calls.
    EXPECT_EQ(Select(m, 218, type), 1);
    EXPECT_EQ(Select(m, 57, type), 0);
  }
  EXPECT_EQ(ShapeOf(m), (Shape{0, 0, 0}));
}

}  // namespace
}  // namespace QV
