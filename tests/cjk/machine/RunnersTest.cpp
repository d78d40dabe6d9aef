// Tests of the line-walking and evaluation runs: one-line input, the last
// line loaded first, lines read from the last to the first, the pattern
// list by line count, and the inner loop's bound.

#include "cjk/machine/Runners.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/HeapManager.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "cjk/strategies/ScannerSet.h"
#include "support/Utf16Text.h"
#include "support/cjk/ScriptedHandler.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::S;
using Testing::ScriptedHandler;
using Testing::U;

class RunnersTest : public ::testing::Test {
 protected:
  RunnersTest() { registry.RegisterEventsAndCommands(handler.All()); }
  ~RunnersTest() override {
    tokens.Clear();
    record.Destroy();
  }
  // The lines of `text` in the scanners.
  void Lines(const char16_t* text) {
    scanners.Reset();
    record.Position = 0;  // a new request scans from the start
    record.text.Assign(U(text));
    record.commandId = 16;
    scanners.RunElementScan(record);
  }

  ZBRL::HeapManager heap{1u << 23, "Runners"};
  ScriptedHandler handler;
  EventCommandRegistry registry{&heap};
  ScannerSet scanners{&heap, &heap, 110};
  ParseItemList tokens{&heap, &heap};
  MachineRecord record{&heap, &tokens, &heap};
};

TEST_F(RunnersTest, LineWalkNeedsTwoLinesInAnotherScript) {
  ParseContext context(&heap, &heap, 42);
  TokenStrategyEngine engine(&heap, &heap, nullptr, &context, 42);
  LineRunner runner(&heap, &registry, &scanners, &engine, 42);
  EXPECT_EQ(runner.Machine().StateCount(), 0u);
  Lines(u"BEIJING ROAD 1");
  record.nativeScript = 0;
  record.lineCounter = 3;
  EXPECT_EQ(runner.Run(record), 0);
  EXPECT_EQ(record.nextEvent, 3);
  EXPECT_EQ(record.romanisedDispatch, 0);
  EXPECT_EQ(record.savedLineCounter, 3);
  EXPECT_EQ(record.lineCounter, 0);

  Lines(u"1 BEIJING ROAD\r\nCHAOYANG\r\nBEIJING");
  ASSERT_EQ(scanners.LineCount(), 3);
  Testing::AddTokens(tokens, {{10, 0}});
  record.nativeScript = 1;  // the country's script: one line
  EXPECT_EQ(runner.Run(record), 0);
  EXPECT_EQ(tokens.Count(), 1);
  record.nativeScript = 0;
  EXPECT_EQ(runner.Run(record), 0);  // its machine has no state to go to
  EXPECT_EQ(record.nextEvent, 3);
  EXPECT_EQ(S(record.lineText), u"BEIJING");  // the last line, loaded first
  EXPECT_EQ(record.lineIndex, 2);
  EXPECT_EQ(tokens.Count(), 0);
  // The inner loop on line 0 moves on at once.
  record.lineIndex = 0;
  EXPECT_TRUE(runner.RunRepeatedLine(record));
  EXPECT_EQ(record.nextEvent, 10);
}

TEST_F(RunnersTest, RepeatedLineLoopStopsAfterItsBound) {
  ParseContext context(&heap, &heap, 42);
  TokenStrategyEngine engine(&heap, &heap, nullptr, &context, 42);
  LineRunner runner(&heap, &registry, &scanners, &engine, 42);
  StrategyMachine& m = runner.Machine();
  StrategyState* a = m.AddState(U(u"A"));
  StrategyState* b = m.AddState(U(u"B"));
  a->AddCommand(m.GetCommand(U(u"SCAN_PC_CMD")));
  b->AddCommand(m.GetCommand(U(u"SCAN_PV_CMD")));
  a->AddTransition(2, b);
  b->AddTransition(2, a);
  handler.events[18] = 2;
  handler.events[19] = 2;
  m.SetCurrentState(a);
  Lines(u"A\r\nB\r\nC");
  record.lineIndex = 2;
  record.nextEvent = 2;
  EXPECT_TRUE(runner.RunRepeatedLine(record));
  EXPECT_EQ(handler.ran.size(), static_cast<std::size_t>(LineRunner::kMaxRepeatedSteps));
}

TEST_F(RunnersTest, EvaluationReadsTheLinesFromTheLastToTheFirst) {
  ParseContext context(&heap, &heap, 110);
  EvaluationRunner runner(&heap, &registry, &scanners, 110);
  TokenStrategyEngine engine(&heap, &heap, &runner.Machine(), &context, 110);
  runner.SetEngine(&engine);
  EXPECT_EQ(runner.Machine().StateCount(), 5u);
  // Every table has a combination that checks out: NEXT_LINE each time.
  std::vector<std::int32_t> lines;
  handler.byRange = [&](StrategyEventId id) -> StrategyEventId {
    if (id == 86) return 2;  // TOKEN_FOUND
    if (id == 79) {
      lines.push_back(record.lineIndex);
      return 10;  // NEXT_LINE
    }
    return 12;  // SUCCESS
  };
  Lines(u"A\r\nB\r\nC");
  record.nativeScript = 0;
  EXPECT_EQ(runner.Run(record), 1);
  EXPECT_EQ(lines, (std::vector<std::int32_t>{2, 1, 0}));
  EXPECT_EQ(record.nextEvent, 14);
  EXPECT_EQ(record.romanisedDispatch, 1);
  EXPECT_EQ(engine.SelectedPatternList(), 0);
  // One line: list B, the multi-line flag 0.
  Lines(u"A");
  lines.clear();
  EXPECT_EQ(runner.Run(record), 1);
  EXPECT_EQ(lines, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(engine.SelectedPatternList(), 1);
  EXPECT_EQ(record.romanisedDispatch, 0);
  // No line at all: nothing runs.
  scanners.Reset();
  handler.ran.clear();
  EXPECT_EQ(runner.Run(record), 0);
  EXPECT_TRUE(handler.ran.empty());
}

}  // namespace
}  // namespace QV
