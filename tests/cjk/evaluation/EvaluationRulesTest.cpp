// Tests of the rule-table notation and the Korean and Chinese evaluation
// bodies: the pattern semantics of class chains, opt and not; the readings
// the tables write into the handler's results.

#include "cjk/evaluation/EvaluationRules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/HeapManager.h"
#include "cjk/checks/CheckHandlerKOR.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/RuleTable.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::Span;
using Testing::Utf8Text;

class EvaluationRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    handler.Bind(&results, &tokens);
  }
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  // Tokens of line 0 at consecutive offsets, each assigned its own class.
  void Add(std::initializer_list<std::pair<std::int32_t, const char*>> items) {
    std::int32_t at = 0;
    for (const auto& [c, text] : items) {
      MatchInfo info = Span(at, 2);
      info.group = 0;
      CjkToken& t = AddToken(tokens, c, text, info);
      t.SetAssignedClass(c);
      at += 2;
    }
  }
  std::string Text(std::uint64_t result, std::int32_t c) {
    return Utf8Text(results[result]->results.SlotForClass(c).text);
  }
  // Whether a one-row table of the condition holds on the tokens.
  bool Holds(const char* condition) {
    const RuleTableRow rows[] = {{condition, "status 9"}};
    const RuleTable table(rows, 1, nullptr, 0);
    record.nextEvent = 0;
    RunRuleTable(table, &heap, &handler, record, tokens, nullptr, 0, false);
    return record.nextEvent == 9;
  }

  ZBRL::HeapManager heap{1u << 22, "Evaluation"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerKOR handler{&heap};
};

TEST_F(EvaluationRulesTest, ClassChainsMatchAdjacentItems) {
  struct Case {
    std::initializer_list<std::int32_t> classes;
    const char* condition;
    bool holds;
  };
  const Case cases[] = {
      {{TOKEN_CLASS_STREET, TOKEN_CLASS_DLO, TOKEN_CLASS_HNO}, "STREET then HNO", false},
      {{TOKEN_CLASS_STREET, TOKEN_CLASS_DLO, TOKEN_CLASS_HNO}, "STREET then opt(DLO) then HNO", true},
      {{TOKEN_CLASS_DLO, TOKEN_CLASS_HNO}, "not(STREET) then HNO", true},
      {{TOKEN_CLASS_STREET, TOKEN_CLASS_HNO}, "not(STREET) then HNO", false},
      {{TOKEN_CLASS_DLO, TOKEN_CLASS_DLO, TOKEN_CLASS_HNO}, "not(STREET) then HNO", false},
      // Only the first STREET is tried.
      {{TOKEN_CLASS_STREET, TOKEN_CLASS_DLO, TOKEN_CLASS_STREET, TOKEN_CLASS_HNO},
       "STREET · HNO", false},
      {{}, "not(REST)", true},
      {{}, "empty(STREET) then true", true},
      {{TOKEN_CLASS_STREET, TOKEN_CLASS_HNO}, "STREET then false then HNO", false},
  };
  for (const Case& c : cases) {
    for (std::int32_t k : c.classes) Add({{k, "x"}});
    EXPECT_EQ(Holds(c.condition), c.holds) << c.condition << " on " << c.classes.size();
    tokens.Clear();
  }
}

// A row whose predicate cannot hold is passed over without being built; an
// operand that does not hold must fail the row only where the combinator
// needs it (And), never under Or, Else, Not or opt. C1 is false here.
TEST_F(EvaluationRulesTest, OperandsThatDoNotHoldFailOnlyTheRowsThatNeedThem) {
  struct Case {
    const char* condition;
    bool holds;
  };
  const Case cases[] = {
      {"C1 or STREET", true},
      {"STREET or C1", true},
      {"STREET else C1", true},
      {"false else HNO", true},
      {"not(C1) then HNO", true},
      {"opt(C1) then STREET", true},
      {"empty(BLDG) then STREET", true},
      {"[HNO text = h] or C1", true},
      {"STREET then C1", false},
      {"C1 or [HNO text = x]", false},
      {"(C1 or false) else marked(HNO)", false},
      {"STREET then HNO then empty(STREET)", false},
  };
  Add({{TOKEN_CLASS_STREET, "s"}, {TOKEN_CLASS_HNO, "h"}});
  for (const Case& c : cases) EXPECT_EQ(Holds(c.condition), c.holds) << c.condition;
}

// The list a row shares with an earlier one is built when the later row
// applies it, after the earlier row was passed over (C1 false) and a
// middle row was tried and failed; a sub-list named twice in one list (once
// through another sub-list) acts twice.
TEST_F(EvaluationRulesTest, ASharedListActsThroughALaterRow) {
  const RuleTableSubList subs[] = {{"K1", "dup 0"}, {"K2", "K1; status 6"}};
  const RuleTableRow rows[] = {{"C1 then STREET", "STREET; K2; K1"},
                               {"STREET then BLDG", "HNO; status 2"},
                               {"HNO", "actions as rule 1"}};
  const RuleTable table(rows, 3, subs, 2);
  Add({{TOKEN_CLASS_STREET, "s"}, {TOKEN_CLASS_HNO, "h"}});
  const bool conditions[] = {false};
  record.nextEvent = 0;
  EXPECT_TRUE(RunRuleTable(table, &heap, &handler, record, tokens, conditions, 1, false));
  EXPECT_EQ(record.nextEvent, 6);
  ASSERT_EQ(results.Count(), 3u);
  for (std::uint64_t r = 0; r < 3; ++r) {
    EXPECT_EQ(Text(r, TOKEN_CLASS_STREET), "s") << r;
    EXPECT_EQ(Text(r, TOKEN_CLASS_HNO), "") << r;
  }
}

// Rows that begin alike share their first terms; terms that differ only in
// one argument (an ordinal, the operand order, the kind, a condition's
// number) stay apart: the first row fails and the second holds. C1 is
// false, C2 true.
TEST_F(EvaluationRulesTest, TermsThatDifferOnlySlightlyStayApart) {
  struct Case {
    std::initializer_list<std::int32_t> classes;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {{TOKEN_CLASS_STREET}, "empty(STREET)", "empty(STREET#2)"},
      {{TOKEN_CLASS_HNO, TOKEN_CLASS_STREET}, "STREET then HNO", "HNO then STREET"},
      {{TOKEN_CLASS_STREET, TOKEN_CLASS_HNO}, "not(STREET) then HNO", "opt(STREET) then HNO"},
      {{TOKEN_CLASS_STREET}, "C1 then STREET", "C2 then STREET"},
      {{TOKEN_CLASS_STREET, TOKEN_CLASS_HNO}, "STREET then HNO then BLDG", "STREET then HNO"},
  };
  const bool conditions[] = {false, true};
  for (const Case& c : cases) {
    for (std::int32_t k : c.classes) Add({{k, "x"}});
    const RuleTableRow rows[] = {{c.first, "status 1"}, {c.second, "status 2"}};
    const RuleTable table(rows, 2, nullptr, 0);
    record.nextEvent = 0;
    RunRuleTable(table, &heap, &handler, record, tokens, conditions, 2, false);
    EXPECT_EQ(record.nextEvent, 2) << c.first << " / " << c.second;
    tokens.Clear();
  }
}

TEST_F(EvaluationRulesTest, KoreanStreetWithHouseNumberGivesTwoReadings) {
  Add({{TOKEN_CLASS_STREET, "테헤란로"}, {TOKEN_CLASS_HNO, "123"}});
  EvaluationContext context(&heap, record);
  EvaluateTokensKOR(context, handler);
  ASSERT_EQ(results.Count(), 2u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "테헤란로");
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "123");
  EXPECT_EQ(Text(1, TOKEN_CLASS_STREET), "테헤란로123");
  EXPECT_EQ(Text(1, TOKEN_CLASS_HNO), "");
  EXPECT_EQ(record.nextEvent, 5);
}

TEST_F(EvaluationRulesTest, KoreanDistrictStreetAndNumberClearOnlyTheLastResult) {
  Add({{TOKEN_CLASS_DLO, "역삼동"}, {TOKEN_CLASS_STREET, "테헤란로"}, {TOKEN_CLASS_DEPST, "23"}});
  results[0]->results.SlotForClass(TOKEN_CLASS_HNO).text.Assign(
      UniString::ConstructFromText("9", kCharsetUtf8));
  EvaluationContext context(&heap, record);
  EvaluateTokensKOR(context, handler);
  ASSERT_EQ(results.Count(), 4u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "테헤란로23");
  EXPECT_EQ(Text(0, TOKEN_CLASS_DLO), "역삼동");
  EXPECT_EQ(Text(1, TOKEN_CLASS_HNO), "923");  // result 1's house number kept
  EXPECT_EQ(Text(2, TOKEN_CLASS_STREET), "역삼동테헤란로23");
  EXPECT_EQ(Text(3, TOKEN_CLASS_HNO), "23");
  EXPECT_EQ(Text(3, TOKEN_CLASS_STREET), "역삼동테헤란로");
}

TEST_F(EvaluationRulesTest, KoreanDepstAwayFromTheStreetMatchesNoRule) {
  Add({{TOKEN_CLASS_DEPST, "23"}, {TOKEN_CLASS_HNO, "1"}});
  record.nextEvent = 0;
  EvaluationContext context(&heap, record);
  EvaluateTokensKOR(context, handler);
  EXPECT_EQ(results.Count(), 1u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "");
  EXPECT_EQ(record.nextEvent, 5);
}

TEST_F(EvaluationRulesTest, ChineseTwoDistrictsAndABuildingGiveThreeReadings) {
  Add({{TOKEN_CLASS_DDLO, "朝阳"}, {TOKEN_CLASS_DDLO, "建外"}, {TOKEN_CLASS_BLDG, "SOHO"}});
  EvaluationContext context(&heap, record);
  RunEvaluationRulesCHN(context, handler);
  ASSERT_EQ(results.Count(), 3u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_DDLO), "朝阳");
  EXPECT_EQ(Text(0, TOKEN_CLASS_BLDG), "建外SOHO");
  EXPECT_EQ(Text(1, TOKEN_CLASS_DDLO), "朝阳建外");
  EXPECT_EQ(Text(1, TOKEN_CLASS_BLDG), "SOHO");
  EXPECT_EQ(Text(2, TOKEN_CLASS_DDLO), "朝阳");
  EXPECT_EQ(Text(2, TOKEN_CLASS_STREET), "建外SOHO");
}

TEST_F(EvaluationRulesTest, ChineseRowsOfTheTable) {
  // A district directly followed by a building (row 2).
  Add({{TOKEN_CLASS_DLO, "海淀"}, {TOKEN_CLASS_BLDG, "大厦"}});
  EvaluationContext context(&heap, record);
  RunEvaluationRulesCHN(context, handler);
  ASSERT_EQ(results.Count(), 3u);
  for (std::uint64_t r = 0; r < 3; ++r) EXPECT_EQ(Text(r, TOKEN_CLASS_DLO), "海淀");
  EXPECT_EQ(Text(0, TOKEN_CLASS_BLDG), "大厦");
  EXPECT_EQ(Text(1, TOKEN_CLASS_DDLO), "大厦");
  EXPECT_EQ(Text(2, TOKEN_CLASS_STREET), "大厦");
}

TEST_F(EvaluationRulesTest, ChineseLeadingRestStoresNothing) {
  Add({{TOKEN_CLASS_REST, "某"}, {TOKEN_CLASS_HNO, "1"}});
  EvaluationContext context(&heap, record);
  RunEvaluationRulesCHN(context, handler);
  EXPECT_EQ(results.Count(), 1u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "");
}

TEST_F(EvaluationRulesTest, HongKongTwoStreetsGiveThreeReadings) {
  Add({{TOKEN_CLASS_STREET, "皇后大道"}, {TOKEN_CLASS_STREET, "中"}});
  EvaluationContext context(&heap, record);
  RunEvaluationRulesHKG(context, handler);
  ASSERT_EQ(results.Count(), 3u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "皇后大道");
  EXPECT_EQ(Text(0, TOKEN_CLASS_TRASH), "中");
  EXPECT_EQ(Text(1, TOKEN_CLASS_STREET), "中");
  EXPECT_EQ(Text(1, TOKEN_CLASS_TRASH), "皇后大道");
  EXPECT_EQ(Text(2, TOKEN_CLASS_STREET), "皇后大道中");
}

TEST_F(EvaluationRulesTest, MacaneseTaipaStreetGivesFourReadings) {
  Add({{TOKEN_CLASS_LO, "氹仔"}, {TOKEN_CLASS_STREET, "東北大馬路"}, {TOKEN_CLASS_BLDG, "花園"},
       {TOKEN_CLASS_BLDG2, "第一座"}, {TOKEN_CLASS_SBLDG, "3樓"}});
  EvaluationContext context(&heap, record);
  RunEvaluationRulesMAC(context, handler);
  ASSERT_EQ(results.Count(), 4u);
  for (std::uint64_t r = 0; r < 4; ++r) EXPECT_EQ(Text(r, TOKEN_CLASS_LO), "氹仔") << r;
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "氹仔東北大馬路");
  EXPECT_EQ(Text(1, TOKEN_CLASS_STREET), "氹仔東北大馬路");
  EXPECT_EQ(Text(2, TOKEN_CLASS_STREET), "東北大馬路");
  EXPECT_EQ(Text(1, TOKEN_CLASS_BLDG), "花園第一座");
  EXPECT_EQ(Text(0, TOKEN_CLASS_BLDG2), "第一座");
  EXPECT_EQ(Text(3, TOKEN_CLASS_BLDG), "花園第一座");
}

TEST_F(EvaluationRulesTest, MacaneseOtherLocalityFallsToRowThree) {
  Add({{TOKEN_CLASS_LO, "澳門"}, {TOKEN_CLASS_STREET, "東北大馬路"}, {TOKEN_CLASS_BLDG, "花園"},
       {TOKEN_CLASS_BLDG2, "第一座"}, {TOKEN_CLASS_SBLDG, "3樓"}});
  EvaluationContext context(&heap, record);
  RunEvaluationRulesMAC(context, handler);
  EXPECT_EQ(results.Count(), 2u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "東北大馬路");
}

TEST_F(EvaluationRulesTest, TablesParse) {
  EXPECT_EQ(KoreanRuleTable().Rows().size(), 11u);
  EXPECT_EQ(ChineseRuleTable().Rows().size(), 16u);
  // Shared lists: Korean 4 and 11, Chinese 6.
  EXPECT_EQ(KoreanRuleTable().Rows()[3].list, KoreanRuleTable().Rows()[0].list);
  EXPECT_EQ(KoreanRuleTable().Rows()[10].list, KoreanRuleTable().Rows()[2].list);
  EXPECT_EQ(ChineseRuleTable().Rows()[5].list, ChineseRuleTable().Rows()[4].list);
  EXPECT_EQ(HongKongRuleTable().Rows().size(), 17u);
  EXPECT_EQ(HongKongRuleTable().Rows()[11].list, HongKongRuleTable().Rows()[10].list);
  EXPECT_EQ(MacaneseRuleTable().Rows().size(), 16u);
  EXPECT_EQ(MacaneseRuleTable().Rows()[13].list, MacaneseRuleTable().Rows()[2].list);
}

}  // namespace
}  // namespace QV
