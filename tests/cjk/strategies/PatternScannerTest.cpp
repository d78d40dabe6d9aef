// Tests of the token-scanning walk over a line's class tree, with scans
// scripted per class: a failed first branch and the alternative under the
// root, a confirmed path collected and evaluated, a scan result reused at
// the same position, the empty tree, and the step budget.

#include "cjk/strategies/PatternScanner.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/StrategyMachine.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "cjk/strategies/PatternSetLoader.h"
#include "support/cjk/ScriptedHandler.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

std::vector<std::uint32_t> Classes(const ZBRL::TokenClassList& list) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(list[i].tokenClass);
  return out;
}

class PatternScannerTest : public ::testing::Test {
 protected:
  // What a scripted scan of a class does: the token it adds (none when
  // `adds` is false), how far it moves the position, the event it leaves.
  struct Scan {
    bool adds;
    std::int32_t length;
    StrategyEventId event;
    bool nothingFound = false;  // the scanner reports that it found nothing
  };

  PatternScannerTest() {
    // An output record, so that a check that accepts its token can store it.
    results.AddItem();
    context.SetWorkItemList(&results);
    registry.RegisterEventsAndCommands(handler.All());
    handler.byRange = [this](StrategyEventId id) -> StrategyEventId {
      auto it = script.find(id);
      if (it == script.end()) return record.nextEvent;
      ++scans[id];
      if (it->second.nothingFound) record.NothingFound = 1;
      if (it->second.adds) {
        MatchInfo info;
        info.group = record.lineIndex;
        CjkTokenHandle token = CjkTokenHandle::Make(&heap, classOfScan.at(id), info);
        // A prefecture token names a prefecture, so that its check accepts it.
        if (token.token->IsClass(TOKEN_CLASS_PV)) {
          token.token->SetText(UniString::ConstructFromText("東京都", kCharsetUtf8));
        }
        // A scan stores where the record's use-active flag points.
        (record.reference != 0 ? tokens.GetActive() : tokens).Append(token);
        record.Position += it->second.length;
      }
      return it->second.event;
    };
  }
  ~PatternScannerTest() override {
    engine.Reset();
    record.Destroy();
    results.Destroy();
    registry.Destroy();
  }

  // One table of the given patterns (scores 1), prepared.
  void Table(std::initializer_list<std::vector<std::uint8_t>> patterns) {
    engine.SelectPatternList(1);
    engine.BeginPatternGroup();
    engine.CurrentPatternGroup().Append();
    for (const auto& p : patterns) {
      AddTokenPattern(engine.CurrentPatternGroup().Last(), p.data(),
                      static_cast<std::uint32_t>(p.size()), 1, 0, 0, &heap);
    }
    engine.PreparePatternGroups();
    record.lineCount = 1;
    record.lineIndex = 0;
  }
  std::int32_t Command(StrategyEventId id, StrategyEventId event = kStrategyEventNone) {
    record.commandId = id;
    if (event != kStrategyEventNone) record.nextEvent = event;
    return engine.Execute(record);
  }

  ZBRL::HeapManager heap{1u << 23, "Walk"};
  Testing::ScriptedHandler handler;
  EventCommandRegistry registry{&heap};
  StrategyMachine machine{&heap, &registry};
  WorkItemList results{&heap};
  ParseContext context{&heap, &heap, 110};
  TokenStrategyEngine engine{&heap, &heap, &machine, &context, 110};
  ParseItemList tokens{&heap, &heap};
  MachineRecord record{&heap, &tokens, &heap};
  std::map<StrategyEventId, Scan> script;
  std::map<StrategyEventId, std::int32_t> scans;
  const std::map<StrategyEventId, std::int32_t> classOfScan = {
      {19, TOKEN_CLASS_PV}, {20, TOKEN_CLASS_LO}, {28, TOKEN_CLASS_CMP}, {30, TOKEN_CLASS_REST}};
};

constexpr std::uint8_t PV = TOKEN_CLASS_PV, LO = TOKEN_CLASS_LO, CMP = TOKEN_CLASS_CMP,
                       REST = TOKEN_CLASS_REST;

TEST_F(PatternScannerTest, FailedBranchThenAlternativeUnderTheRoot) {
  // Nodes: LO 1, REST 2; PV 3, REST 4 (the alternative of 1 and 2 is 3).
  Table({{LO, REST}, {PV, REST}});
  script[20] = {false, 0, 3};  // no LO
  script[19] = {true, 3, 2};   // PV over three characters
  script[30] = {false, 0, 2};  // no REST, TOKEN_FOUND still pending
  record.Position = 5;
  Command(83);
  EXPECT_EQ(Command(85, 12), 1);
  EXPECT_EQ(Command(86), 1);
  EXPECT_EQ(record.nextEvent, 2);
  EXPECT_EQ(engine.Scanner().State(), 5u);
  EXPECT_EQ(engine.Scanner().NextNumber(), 4);
  EXPECT_EQ(record.Position, 3);  // the PV scan started again at 0
  EXPECT_EQ(record.PreviousPosition, 5);
  EXPECT_EQ(scans[20], 1);
  EXPECT_EQ(scans[19], 1);
  const MatchSlotList& records = engine.Scanner().ScanRecords();
  ASSERT_TRUE(records.SlotHasKey(3, TOKEN_CLASS_PV));
  MatchRecordHandle pv = records.GetHandle(3);
  EXPECT_EQ(pv.record->GetFlag(), 1);
  EXPECT_EQ(pv.record->Items().Count(), 1u);
  EXPECT_EQ(pv.record->GetSecondKey(), 0);
  EXPECT_EQ(pv.record->GetThirdValue(), 3);
  pv.Release();
  MatchRecordHandle lo = records.GetHandle(1);
  EXPECT_EQ(lo.record->GetFlag(), 0);
  lo.Release();

  // The path is the combination checked: PV through the country's handler.
  EXPECT_EQ(Command(79), 1);
  EXPECT_EQ(record.nextEvent, 10);  // NEXT_LINE
  EXPECT_EQ(context.CountryHandler()->DispatchCount(), 1u);
  EXPECT_EQ(tokens.Count(), 1);  // a list without a referred-to one keeps its tokens once
}

TEST_F(PatternScannerTest, ResultOfAClassAtAPositionIsReused) {
  // PV 1, LO 2, REST 3; CMP 4, LO 5, REST 6.
  Table({{PV, LO, REST}, {CMP, LO, REST}});
  script[19] = {true, 3, 2};
  script[28] = {true, 3, 2};
  script[20] = {false, 0, 3};
  Command(83);
  Command(85, 12);
  Command(86);
  EXPECT_EQ(scans[20], 1);  // LO at 3 once, for node 2; node 5 reuses it
  EXPECT_EQ(scans[28], 1);
  EXPECT_TRUE(engine.Scanner().ScanRecords().SlotHasKey(5, TOKEN_CLASS_LO));
  EXPECT_EQ(record.nextEvent, 3);
  EXPECT_EQ(record.Position, 3);
  EXPECT_EQ(engine.Scanner().State(), 5u);
  EXPECT_LE(engine.Scanner().StepsTaken(), engine.Scanner().StepBudget());

  // The walk stopped on node 5, whose child REST 6 is still to go to.
  EXPECT_TRUE(engine.Scanner().HasEntriesLeft());
  EXPECT_EQ(Command(85, 3), 1);
  EXPECT_EQ(record.nextEvent, 12);
}

TEST_F(PatternScannerTest, ASecondWalkOverLiveRecordsStillEnds) {
  Table({{PV, LO, REST}, {CMP, LO, REST}});
  script[19] = {true, 3, 2};
  script[28] = {true, 3, 2};
  script[20] = {false, 0, 3};
  Command(83);
  Command(85, 12);
  Command(86);
  // The same line again without clearing the records: node 5's own slot is
  // live when the LO result of node 2 is found for it.
  record.Position = 0;
  Command(85, 12);
  Command(86);
  EXPECT_EQ(engine.Scanner().State(), 5u);
  EXPECT_EQ(engine.Scanner().BudgetStops(), 0u);
  EXPECT_EQ(scans[20], 1);  // every result reused, no scanner ran again
  EXPECT_EQ(scans[19], 1);
  EXPECT_EQ(scans[28], 1);
  EXPECT_TRUE(engine.Scanner().ScanRecords().SlotHasKey(5, TOKEN_CLASS_LO));
}

TEST_F(PatternScannerTest, ScanAfterARefusedNodeMovesTheReferencedListsStart) {
  // PV 1, LO 2, REST 3; CMP 4 (the alternative of LO 2), REST 5. LO is
  // refused after PV's token, so the combination starts again with the
  // next scan that finds something: CMP's token, item 1 of the list.
  struct Case {
    bool cmpFindsNothing;
    std::int32_t start;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(c.cmpFindsNothing);
    engine.Reset();
    tokens.Clear();
    Table({{PV, LO, REST}, {PV, CMP, REST}});
    script.clear();
    script[19] = {true, 3, 2};
    script[20] = {false, 0, 6};
    script[28] = {!c.cmpFindsNothing, 2, 2, c.cmpFindsNothing};
    script[30] = {true, 1, 2};
    record.Position = 0;
    record.NothingFound = 0;
    Command(83);
    Command(85, 12);
    Command(86);
    EXPECT_EQ(engine.Scanner().State(), 5u);
    EXPECT_EQ(tokens.GetActive().GetStartPosition(), c.start);
    EXPECT_EQ(tokens.GetStartPosition(), 0);  // only a referenced list keeps one
  }
}

TEST_F(PatternScannerTest, ConfirmedFlagANodeStartsTheCombinationAtItsScan) {
  engine.SelectPatternList(1);
  engine.BeginPatternGroup();
  engine.CurrentPatternGroup().Append();
  const std::uint8_t pattern[] = {PV, REST};
  AddTokenPattern(engine.CurrentPatternGroup().Last(), pattern, 2, 1, 1, 0, &heap);
  engine.PreparePatternGroups();
  record.lineCount = 1;
  record.lineIndex = 0;
  // A token of an earlier line is already in the list the walk scans into.
  tokens.GetActive().Append(CjkTokenHandle::Make(&heap, TOKEN_CLASS_LO, MatchInfo()));
  script[19] = {true, 3, 2};
  script[30] = {false, 0, 3};
  Command(83);
  Command(85, 12);
  Command(86);
  EXPECT_EQ(engine.Scanner().State(), 5u);
  EXPECT_EQ(record.nextEvent, 2);  // a flag-A node was confirmed
  EXPECT_EQ(tokens.GetActive().GetStartPosition(), 1);
}

TEST_F(PatternScannerTest, EmptyTreeFinishesAtOnce) {
  ZBRL::IntHashMap table(&heap);
  table.BuildPatternTree(1, 0);
  PatternScanner& scanner = engine.Scanner();
  scanner.LoadTable(table);
  scanner.Restart();
  record.nextEvent = 12;
  EXPECT_TRUE(scanner.Step(engine, record));
  EXPECT_EQ(scanner.State(), 5u);
  EXPECT_EQ(record.nextEvent, 3);
  EXPECT_FALSE(scanner.Step(engine, record));
  EXPECT_FALSE(scanner.HasEntriesLeft());
  scanner.CollectPath(record);
  EXPECT_EQ(Classes(scanner.CurrentCombination()), std::vector<std::uint32_t>{});
  EXPECT_EQ(tokens.Count(), 0);
  EXPECT_EQ(record.reference, 0);
}

}  // namespace
}  // namespace QV
