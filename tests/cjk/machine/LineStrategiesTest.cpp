// Tests of the line strategies: the size of each country's graph, the
// start state's transitions, the command order of the run when nothing is
// found, the edges that differ between the graphs, and the graphs two
// countries share.

#include "cjk/machine/LineStrategies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/StrategySelection.h"
#include "support/Utf16Text.h"
#include "support/cjk/ScriptedHandler.h"

namespace QV {
namespace {

using Testing::S;
using Testing::ScriptedHandler;
using Testing::U;

// Builds the line strategy graph of each country into a StrategyMachine and checks it in two ways:
// by its shape, through states, edges and commands, and by running it. In a run the
// ScriptedHandler answers each command with an event, the event picks the next edge, and the
// handler's list of ids shows the path taken. The constructor registers that handler before any
// test builds a machine on the shared registry. States are looked up by name, since each machine
// has its own state objects.
class LineStrategiesTest : public ::testing::Test {
 protected:
  LineStrategiesTest() { registry.RegisterEventsAndCommands(handler.All()); }
  // Both are emptied while the heap still exists; their own destructors run afterwards on objects
  // that hold nothing.
  ~LineStrategiesTest() override {
    registry.Destroy();
    record.Destroy();
  }

  // The machine of `country` with its line strategy.
  StrategyMachine* Build(StrategyMachine& machine, std::int32_t country) {
    // The context serves only this one call, while the states built through it stay with the
    // machine. Type 0 selects the line strategy, and 1 reports that the selection was found.
    StrategyBuildContext context(&heap, &machine, nullptr);
    EXPECT_EQ(SelectStrategy(context, country, 0), 1);
    return &machine;
  }
  // The start state is not among the states StateAt returns, so its edges are added separately:
  // Japan's total of 65 includes the 2 that leave its start.
  static std::uint64_t TransitionTotal(StrategyMachine& m) {
    std::uint64_t n = m.GetStartState().TransitionCount();
    for (std::uint64_t i = 0; i < m.StateCount(); ++i) n += m.StateAt(i)->TransitionCount();
    return n;
  }
  // The match is exact, including case: Japan's "Scan Line" and Hong Kong's "Scan LINE" are
  // different names. Null means that no state has the name.
  static StrategyState* Named(StrategyMachine& m, const char16_t* name) {
    for (std::uint64_t i = 0; i < m.StateCount(); ++i) {
      if (S(m.StateAt(i)->GetName()) == name) return m.StateAt(i);
    }
    return nullptr;
  }
  // An empty `from` stands for the start state, which Named cannot find. "(none)" is the answer
  // both for a state that does not exist and for one without an edge on `e`.
  static std::u16string Target(StrategyMachine& m, const char16_t* from, StrategyEventId e) {
    StrategyState* s = from[0] == 0 ? &m.GetStartState() : Named(m, from);
    StrategyState* t = s != nullptr ? s->GetTransitionTarget(e) : nullptr;
    return t != nullptr ? S(t->GetName()) : u"(none)";
  }

  // Declared first and so destroyed last, after the registry and the record that allocate from it.
  // The handler likewise precedes the registry, which keeps pointers to it.
  ZBRL::HeapManager heap{1u << 22, "Graphs"};
  ScriptedHandler handler;
  EventCommandRegistry registry{&heap};
  MachineRecord record{&heap, nullptr, &heap};
};

TEST_F(LineStrategiesTest, GraphSizesAndStartTransitions) {
  struct Row {
    std::int32_t country;
    std::uint64_t states, transitions, fromStart;
  };
  for (const Row& r : {Row{110, 32, 65, 2}, Row{42, 30, 59, 1}, Row{130, 30, 59, 1},
                       Row{218, 32, 63, 1}, Row{117, 32, 63, 1}, Row{93, 31, 62, 2}}) {
    // Each row needs a fresh machine, because building adds states and the counts would otherwise
    // sum over countries.
    StrategyMachine machine(&heap, &registry);
    Build(machine, r.country);
    EXPECT_EQ(machine.StateCount(), r.states) << r.country;
    EXPECT_EQ(TransitionTotal(machine), r.transitions) << r.country;
    EXPECT_EQ(machine.GetStartState().TransitionCount(), r.fromStart) << r.country;
    EXPECT_EQ(machine.GetStartState().CommandCount(), 0u) << r.country;
    EXPECT_TRUE(machine.IsRestartEvent(1)) << r.country;
  }
}

// Scans find nothing, checks pass, the parse strategy and the line check
// find nothing, the evaluation ends the parse.
TEST_F(LineStrategiesTest, CommandsOfARunThatFindsNothing) {
  // The tests for 78 and 82 must come before the one for 37 and above, which would answer 5 for
  // both. So 16 gives 3, 44 gives 5 and 78 gives 7.
  handler.byRange = [](StrategyEventId id) -> StrategyEventId {
    if (id == 78) return 7;                   // END_PARSING
    if (id == 82 || id == 33) return 3;       // TOKEN_NOT_FOUND
    if (id >= 37) return 5;                   // TOKEN_OK
    return 3;                                 // scans: TOKEN_NOT_FOUND
  };
  struct Row {
    std::int32_t country;
    std::vector<StrategyEventId> commands;
    const char16_t* end;
  };
  // The order comes from the edges, not from the ids: 27 runs before 25 and 26 in every row.
  const Row rows[] = {
      // Japan: the street check follows a house-number scan without result.
      {110, {16, 82, 17, 18, 19, 20, 21, 22, 23, 24, 44, 27, 25, 26, 28, 29, 30, 78}, u"End"},
      {93, {16, 82, 17, 18, 19, 20, 21, 22, 23, 24, 27, 25, 26, 28, 29, 30, 78}, u"EndState"},
      {42, {16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 25, 26, 28, 29, 30, 78}, u"EndState"},
      {218, {16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 25, 26, 28, 29, 30, 78}, u"EndState"},
  };
  for (const Row& r : rows) {
    StrategyMachine machine(&heap, &registry);
    Build(machine, r.country);
    // The handler and the record outlive the row. Without clearing, Japan's 18 ids would stand in
    // front of Hong Kong's.
    handler.ran.clear();
    record.stateEntries = 0;
    EXPECT_EQ(machine.RunMain(record, false), 1);
    EXPECT_EQ(handler.ran, r.commands) << r.country;
    // The id list alone would not show where the run stopped, so the final state is checked too.
    EXPECT_EQ(S(machine.GetCurrentState()->GetName()), r.end) << r.country;
  }
}

TEST_F(LineStrategiesTest, EdgesThatSetTheGraphsApart) {
  StrategyMachine jpn(&heap, &registry), hkg(&heap, &registry), chn(&heap, &registry),
      twn(&heap, &registry);
  Build(jpn, 110);
  Build(hkg, 93);
  Build(chn, 42);
  Build(twn, 218);
  // Event 13 is one of the two edges from Japan's start; China's start has a single edge and
  // answers "(none)" to the same event.
  EXPECT_EQ(Target(jpn, u"", 13), u"Scan Line Strategy State");
  EXPECT_EQ(Target(jpn, u"Scan Line Strategy State", 3), u"End");
  EXPECT_EQ(Target(jpn, u"Scan Line", 2), u"Parse Strategy State");
  EXPECT_EQ(Target(jpn, u"Parse Strategy State", 14), u"Evaluate All Tokens");
  EXPECT_EQ(Target(jpn, u"Scan House Number", 3), u"Check Street");
  EXPECT_EQ(Target(jpn, u"Check Street", 3), u"Scan Delivery Service");
  EXPECT_EQ(Target(jpn, u"Check Country", 3), u"(none)");
  EXPECT_EQ(Target(hkg, u"Scan LINE", 2), u"Parse Strategy State");
  EXPECT_EQ(Target(hkg, u"Scan Line Strategy State", 3), u"EndState");
  EXPECT_EQ(Target(chn, u"", 13), u"(none)");
  EXPECT_EQ(Target(chn, u"Scan LINE", 2), u"Check LINE");
  EXPECT_EQ(Target(chn, u"Check LINE", 7), u"Eval All Token");
  EXPECT_EQ(Target(chn, u"Scan ST + HNO", 2), u"Check ST + HNO");
  EXPECT_EQ(Target(twn, u"Check ST", 6), u"Scan HNO");
  // A found token leads straight to the evaluation here, while China's scans above pass through a
  // check state first.
  EXPECT_EQ(Target(twn, u"Scan REST", 2), u"Eval All Token");

  // The fourteen scans of the evaluation's scan state, in element order.
  StrategyState* scans = Named(jpn, u"Evaluation Scan Token");
  ASSERT_NE(scans, nullptr);
  ASSERT_EQ(scans->CommandCount(), 14u);
  // Here 25 and 26 come before 27, unlike in the run above: these are commands listed within one
  // state, not states joined by edges.
  const StrategyEventId order[] = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
  for (std::uint64_t i = 0; i < 14; ++i) EXPECT_EQ(scans->CommandAt(i).id, order[i]) << i;
  EXPECT_EQ(Named(chn, u"Check ST + HNO")->CommandAt(0).id, 45);  // CHECK_HNO_CMD only
}

// States are paired by index, so the two graphs must also create their states in the same order.
TEST_F(LineStrategiesTest, MacauAndKoreaShareTheirNeighboursGraphs) {
  struct Pair {
    std::int32_t a, b;
  };
  for (const Pair& p : {Pair{42, 130}, Pair{218, 117}}) {
    StrategyMachine ma(&heap, &registry), mb(&heap, &registry);
    Build(ma, p.a);
    Build(mb, p.b);
    ASSERT_EQ(ma.StateCount(), mb.StateCount());
    for (std::uint64_t i = 0; i < ma.StateCount(); ++i) {
      StrategyState* x = ma.StateAt(i);
      StrategyState* y = mb.StateAt(i);
      EXPECT_EQ(S(x->GetName()), S(y->GetName()));
      ASSERT_EQ(x->CommandCount(), y->CommandCount());
      for (std::uint64_t k = 0; k < x->CommandCount(); ++k) {
        EXPECT_EQ(x->CommandAt(k).id, y->CommandAt(k).id);
      }
      // The range stops at 16, the first command id, and so covers the event ids.
      for (StrategyEventId e = 0; e < 16; ++e) {
        StrategyState* tx = x->GetTransitionTarget(e);
        StrategyState* ty = y->GetTransitionTarget(e);
        // Targets are compared by name because the machines own separate states. A missing edge
        // becomes an empty string, so two missing edges count as equal.
        EXPECT_EQ(tx != nullptr ? S(tx->GetName()) : u"", ty != nullptr ? S(ty->GetName()) : u"");
      }
    }
  }
}

// Types 1 to 3 are accepted for 42 yet add no state to this machine, so the final count of 0
// covers the accepted calls as well as the refused ones.
TEST_F(LineStrategiesTest, SelectionOutsideTheTable) {
  StrategyMachine machine(&heap, &registry);
  StrategyBuildContext context(&heap, &machine, nullptr);
  for (std::int32_t type : {1, 2, 3}) EXPECT_EQ(SelectStrategy(context, 42, type), 1);
  EXPECT_EQ(SelectStrategy(context, 42, 4), 0);
  EXPECT_EQ(SelectStrategy(context, 42, -1), 0);
  for (std::int32_t type : {0, 1, 2, 3}) EXPECT_EQ(SelectStrategy(context, 77, type), 0);
  EXPECT_EQ(machine.StateCount(), 0u);
}

}  // namespace
}  // namespace QV
