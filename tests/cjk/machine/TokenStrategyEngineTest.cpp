// Tests of the token strategy engine: the prepared flag, the table of a
// line, the end of a scanned table, the evaluation of an empty combination,
// the removal of a failed combination's tokens by line, and the ids it
// leaves alone.

#include "cjk/machine/TokenStrategyEngine.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/StrategySelection.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddTokens;

class TokenStrategyEngineTest : public ::testing::Test {
 protected:
  ~TokenStrategyEngineTest() override { record.Destroy(); }
  std::int32_t Command(TokenStrategyEngine& engine, StrategyEventId id,
                       StrategyEventId event = kStrategyEventNone) {
    record.commandId = id;
    if (event != kStrategyEventNone) record.nextEvent = event;
    return engine.Execute(record);
  }
  // A group of `tables` tables, the first of which holds the pattern REST.
  void AddGroup(TokenStrategyEngine& engine, std::uint32_t tables) {
    engine.BeginPatternGroup();
    for (std::uint32_t i = 0; i < tables; ++i) engine.CurrentPatternGroup().Append();
    ZBRL::IntArray classes(&heap, 1);
    const std::int32_t rest = TOKEN_CLASS_REST;
    classes.Append(&rest);
    ZBRL::IntHashMap& table = engine.CurrentPatternGroup().At(0);
    table.AddPattern(classes, table.HashKey(classes));
  }
  std::vector<std::int32_t> Classes() const {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < tokens.Count(); ++i) {
      out.push_back(tokens.TokenAt(i).GetTokenClass() * 10 + tokens.TokenAt(i).GetMatchInfo().group);
    }
    return out;
  }

  ZBRL::HeapManager heap{1u << 22, "Engine"};
  ParseItemList tokens{&heap, &heap};
  MachineRecord record{&heap, &tokens, &heap};
};

TEST_F(TokenStrategyEngineTest, TablesOfALineAndTheEndOfAScannedTable) {
  ParseContext context(&heap, &heap, 110);
  TokenStrategyEngine engine(&heap, &heap, nullptr, &context, 110);
  engine.SelectPatternList(0);
  EXPECT_EQ(Command(engine, 83), 0);  // not prepared yet
  EXPECT_EQ(record.nextEvent, 12);
  AddGroup(engine, 4);
  engine.PreparePatternGroups();
  EXPECT_TRUE(engine.IsPrepared(0));
  EXPECT_FALSE(engine.IsPrepared(1));
  EXPECT_EQ(Command(engine, 83), 1);

  // Three lines: no group of three tables, the default group's empty table.
  record.lineCount = 3;
  record.lineIndex = 0;
  EXPECT_EQ(Command(engine, 85, 12), 0);
  EXPECT_EQ(record.nextEvent, 3);

  record.lineCount = 4;
  EXPECT_EQ(Command(engine, 85, 12), 1);  // the table goes to the scanner
  EXPECT_EQ(record.nextEvent, 12);
  EXPECT_EQ(Command(engine, 85, 6), 1);   // after TOKEN_ERROR it keeps it
  EXPECT_EQ(record.nextEvent, 12);
  Command(engine, 86);                    // the walk tries the one node
  EXPECT_EQ(engine.Scanner().State(), 5u);
  EXPECT_EQ(engine.Scanner().ScanRecords().Count(), 2u);  // node 1 recorded
  EXPECT_EQ(record.reference, 0);
  // Back after TOKEN_NOT_FOUND with no node left: not found, instead of
  // scanning the table again for ever.
  EXPECT_EQ(Command(engine, 85, 3), 0);
  EXPECT_EQ(record.nextEvent, 3);

  // Ids the engine does not run.
  for (StrategyEventId id : {80, 81, 82, 77}) {
    record.nextEvent = 5;
    EXPECT_EQ(Command(engine, id), 1);
    EXPECT_EQ(record.nextEvent, 5);
  }
}

TEST_F(TokenStrategyEngineTest, EvaluatingAnEmptyCombination) {
  ParseContext context(&heap, &heap, 110);
  TokenStrategyEngine engine(&heap, &heap, nullptr, &context, 110);
  record.lineIndex = 1;
  AddTokens(tokens, {{TOKEN_CLASS_PC, 1}, {TOKEN_CLASS_REST, 1}});
  EXPECT_EQ(Command(engine, 79), 1);
  EXPECT_EQ(record.nextEvent, 10);  // NEXT_LINE: nothing to check
  EXPECT_EQ(context.CountryHandler()->DispatchCount(), 0u);

  record.lineIndex = 0;  // no REST token on line 0
  record.lineCounter = 4;
  EXPECT_EQ(Command(engine, 79), 0);
  EXPECT_EQ(record.nextEvent, 6);
  EXPECT_EQ(tokens.Count(), 2);
  EXPECT_EQ(record.savedLineCounter, 4);
  EXPECT_EQ(record.lineCounter, 0);

  record.lineIndex = 1;
  record.stopFlag = 1;  // a stopped scan: nothing runs
  EXPECT_EQ(Command(engine, 79), 0);
  EXPECT_EQ(record.nextEvent, 6);
}

TEST_F(TokenStrategyEngineTest, FailedCombinationLosesItsTokensOfTheLine) {
  struct Case {
    std::int32_t country;
    std::vector<std::int32_t> combination;
    std::vector<std::int32_t> left;  // class * 10 + line
  };
  const Case cases[] = {
      // The house number's classes, then the street's; line 1 stays.
      {110, {TOKEN_CLASS_STREET, TOKEN_CLASS_HNO}, {101, 141, 42}},
      // A street alone: Hong Kong also drops the line's house numbers.
      {110, {TOKEN_CLASS_STREET}, {142, 101, 182, 141, 42}},
      {93, {TOKEN_CLASS_STREET}, {101, 182, 141, 42}},
  };
  for (const Case& k : cases) {
    tokens.Clear();
    ParseContext context(&heap, &heap, k.country);
    TokenStrategyEngine engine(&heap, &heap, nullptr, &context, k.country);
    ZBRL::TokenClassList& c = engine.Scanner().CurrentCombination();
    for (std::int32_t cls : k.combination) {
      ZBRL::TokenClassEntry e{static_cast<std::uint32_t>(cls), 0, 0};
      c.Append(&e);
    }
    AddTokens(tokens, {{TOKEN_CLASS_STREET, 2}, {TOKEN_CLASS_NR1, 2}, {TOKEN_CLASS_HNO, 2},
                       {TOKEN_CLASS_STREET, 1}, {TOKEN_CLASS_DEPST, 2}, {TOKEN_CLASS_NR4, 2},
                       {TOKEN_CLASS_HNO, 1}, {TOKEN_CLASS_PC, 2}});
    engine.RemoveCombinationTokens(record, 2);
    EXPECT_EQ(Classes(), k.left) << k.country << " " << k.combination.size();
  }
  // A lone REST element: nothing goes when the last token is of the line.
  tokens.Clear();
  ParseContext context(&heap, &heap, 110);
  TokenStrategyEngine engine(&heap, &heap, nullptr, &context, 110);
  ZBRL::TokenClassEntry rest{TOKEN_CLASS_REST, 0, 0};
  engine.Scanner().CurrentCombination().Append(&rest);
  AddTokens(tokens, {{TOKEN_CLASS_REST, 1}, {TOKEN_CLASS_REST, 0}});
  engine.RemoveCombinationTokens(record, 0);
  EXPECT_EQ(tokens.Count(), 2);
  engine.RemoveCombinationTokens(record, 1);
  EXPECT_EQ(Classes(), (std::vector<std::int32_t>{310}));
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(TokenStrategyEngineTest, ElementStrategiesPrepareTheirListsOnce) {
  ParseContext context(&heap, &heap, 110);
  TokenStrategyEngine engine(&heap, &heap, nullptr, &context, 110);
  EventCommandRegistry registry(&heap);
  StrategyMachine machine(&heap, &registry);
  StrategyBuildContext build(&heap, &machine, &engine);
  EXPECT_EQ(SelectStrategy(build, 110, 1), 1);
  EXPECT_TRUE(engine.IsPrepared(0));
  EXPECT_TRUE(engine.IsPrepared(1));
  EXPECT_EQ(engine.GroupCount(0), 8u);
  // Again: more groups, nothing prepared anew, no state in the machine.
  EXPECT_EQ(SelectStrategy(build, 110, 1), 1);
  EXPECT_EQ(engine.GroupCount(0), 16u);
  EXPECT_EQ(machine.StateCount(), 0u);
  // List B got its two groups each time; the default group stands in for a
  // line count without a group.
  engine.SelectPatternList(1);
  EXPECT_EQ(engine.GroupCount(1), 4u);
  EXPECT_EQ(engine.GroupForLineCount(3).GetCount(), 0u);
  EXPECT_EQ(&engine.GroupForLineCount(3), &engine.GroupForLineCount(10));
  EXPECT_NE(&engine.CurrentPatternGroup(), &engine.GroupForLineCount(3));
}

TEST_F(TokenStrategyEngineTest, ChecksGoToTheHandlerOfTheCountryOrTheRomanisedOne) {
  // A street and its number: a house number the Hong Kong handler (an HNO
  // token) and the Japanese one (an NR1 token) accept.
  for (std::int32_t country : {93, 110, 77}) {
    tokens.Clear();
    Testing::AddToken(tokens, TOKEN_CLASS_STREET, "本町", Testing::Span(0, 2));
    Testing::AddToken(tokens, country == 93 ? TOKEN_CLASS_HNO : TOKEN_CLASS_NR1, "3",
                      Testing::Span(2, 1));
    ParseContext context(&heap, &heap, country);
    record.commandId = 45;  // CHECK_HNO_CMD
    record.romanisedDispatch = 0;
    const std::int32_t own = DispatchCheckCommand(context, record);
    if (country == 77) {
      EXPECT_EQ(own, 0);  // no handler of its own: nothing runs
      EXPECT_FALSE(context.DispatchCheck(record));
      continue;
    }
    EXPECT_EQ(own, 1);
    EXPECT_EQ(record.nextEvent, 5);
    EXPECT_EQ(context.CountryHandler()->DispatchCount(), 1u);
    record.romanisedDispatch = 1;
    // The romanised handler runs its own house-number check (its answers are
    // tested with its own suite); here it must be the one that ran.
    context.DispatchCheck(record);
    EXPECT_EQ(context.Romanised().DispatchCount(), 1u);
    EXPECT_EQ(context.CountryHandler()->DispatchCount(), 1u);
    record.romanisedDispatch = 4;  // any other flag runs nothing
    EXPECT_EQ(DispatchCheckCommand(context, record), 0);
    EXPECT_FALSE(context.DispatchCheck(record));
    EXPECT_EQ(context.CountryHandler()->DispatchCount(), 1u);
  }
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(TokenStrategyEngineTest, ClassTestsOfThePatternScanner) {
  ParseContext context(&heap, &heap, 110);
  TokenStrategyEngine engine(&heap, &heap, nullptr, &context, 110);
  record.lineIndex = 0;
  AddTokens(tokens, {{TOKEN_CLASS_PC, 0}, {TOKEN_CLASS_REST, 0}, {TOKEN_CLASS_LO, 1}});
  record.nextEvent = 2;  // TOKEN_FOUND
  // An unflagged class: found on the line anywhere in the list.
  EXPECT_TRUE(engine.CheckClass(TOKEN_CLASS_PC, 0, 0, record, 0));
  EXPECT_FALSE(engine.CheckClass(TOKEN_CLASS_LO, 0, 0, record, 0));  // line 1
  EXPECT_FALSE(engine.CheckClass(TOKEN_CLASS_PC, 0, 0, record, 3));  // past the list
  // REST: true when no REST token of the line follows the position.
  EXPECT_FALSE(engine.CheckClass(TOKEN_CLASS_REST, 0, 0, record, 0));
  EXPECT_TRUE(engine.CheckClass(TOKEN_CLASS_REST, 0, 0, record, 2));
  // A flagged class is checked by the country's handler.
  EXPECT_TRUE(engine.CheckClass(TOKEN_CLASS_LO, 1, 0, record, 9));
  EXPECT_EQ(record.commandId, 41);
  EXPECT_EQ(context.CountryHandler()->DispatchCount(), 1u);
  // Without a pending TOKEN_FOUND every test fails.
  record.nextEvent = 3;
  EXPECT_FALSE(engine.CheckClass(TOKEN_CLASS_PC, 0, 0, record, 0));
  EXPECT_FALSE(engine.CheckClass(TOKEN_CLASS_REST, 0, 0, record, 2));
  EXPECT_FALSE(engine.CheckClass(TOKEN_CLASS_LO, 0, 1, record, 0));
}

}  // namespace
}  // namespace QV
