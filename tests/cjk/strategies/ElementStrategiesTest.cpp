// Tests of the element strategies and the built-in token patterns: the
// groups and tables each strategy loads, lookups through a table's key
// index against the entry list (repeated keys, keys without REST), the flags
// of the longest Hong Kong rows, and sums over every row that a changed or
// lost row of the data would move.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/NullTokenPattern.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/StrategyMachine.h"
#include "cjk/machine/StrategySelection.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "cjk/strategies/PatternSetLoader.h"

namespace QV {
namespace {

// Loads a country's built-in token patterns through its element strategy and checks them at three
// depths: the number of entries per table, sums over all rows, and single rows. Load builds the
// context and the engine, and SelectStrategy fills the engine's pattern lists. Shape and ListSums
// then select a list and walk its groups by line count, while Indexed goes through a table's key
// index and GetPattern goes by position. The selected list is state of the engine, so a test has
// to select the list it wants before it asks for a group. The short enumerators let expected keys
// read like pattern rows.
enum : std::int32_t {
  CNTR = TOKEN_CLASS_CNTR, PC = TOKEN_CLASS_PC, PV = TOKEN_CLASS_PV, LO = TOKEN_CLASS_LO,
  DLO = TOKEN_CLASS_DLO, DDLO = TOKEN_CLASS_DDLO, STREET = TOKEN_CLASS_STREET,
  HNO = TOKEN_CLASS_HNO, BLDG = TOKEN_CLASS_BLDG, SBLDG = TOKEN_CLASS_SBLDG,
  CMP = TOKEN_CLASS_CMP, REST = TOKEN_CLASS_REST
};

class ElementStrategiesTest : public ::testing::Test {
 protected:
  // The engine of `country` after its element strategy.
  void Load(std::int32_t country) {
    // Both pointers are overwritten here, so a test that loads a second country has to delete the
    // first engine and context itself.
    context = new ParseContext(&heap, &heap, country);
    engine = new TokenStrategyEngine(&heap, &heap, nullptr, context, country);
    StrategyBuildContext build(&heap, &machine, engine);
    // ASSERT_EQ returns from the enclosing function, which must therefore be void; it ends Load
    // but not the test that called it.
    ASSERT_EQ(SelectStrategy(build, country, 1), 1);
  }
  // The engine was given the context and goes first. Tests that never call Load leave both
  // pointers null, and deleting null does nothing.
  ~ElementStrategiesTest() override {
    delete engine;
    delete context;
  }

  // Entry counts of the tables of every group of `list`.
  std::vector<std::vector<std::uint64_t>> Shape(std::int32_t list) {
    // The list stays selected after the call, which affects later calls of GroupForLineCount.
    engine->SelectPatternList(list);
    std::vector<std::vector<std::uint64_t>> shape;
    for (std::int32_t lines = 1; lines <= 9; ++lines) {
      PatternGroup& group = engine->GroupForLineCount(lines);
      // Line counts without a group are skipped, so a position in the result is not a line count:
      // the first entry for Japan's list A belongs to two lines.
      if (group.GetCount() == 0) continue;
      std::vector<std::uint64_t> tables;
      for (std::uint32_t t = 0; t < group.GetCount(); ++t) tables.push_back(group.At(t).GetCount());
      shape.push_back(tables);
    }
    return shape;
  }

  static void Fill(ZBRL::IntArray& key, std::initializer_list<std::int32_t> c) {
    for (std::int32_t x : c) key.Append(&x);
  }
  // The score of the entry the table's key index names for the key; -1
  // when the key is not indexed.
  std::int64_t Indexed(ZBRL::IntHashMap& table, std::initializer_list<std::int32_t> c) {
    ZBRL::IntArray key(&heap, 1);
    Fill(key, c);
    const ZBRL::IntHashMap::Index* index = table.GetIndex();
    if (index == nullptr) return -1;
    // The lookup goes by hash alone, so a different key with the same hash finds the same entry.
    const std::uint64_t* at = index->Find(table.HashKey(key));
    if (at == nullptr) return -1;
    return table.GetPattern(static_cast<std::uint32_t>(*at)).GetScore();
  }
  static std::vector<std::int32_t> Classes(const EmptyTokenPattern& p) {
    std::vector<std::int32_t> out;
    for (std::uint64_t i = 0; i < p.GetLength(); ++i) out.push_back(p.GetClassAt(i));
    return out;
  }

  // Unsigned fields make an overflowing sum wrap modulo 2^32, so the expected totals stay well
  // defined. A sum does not depend on row order; the tests that read rows by position cover that.
  struct Sums {
    std::uint32_t rows = 0, scores = 0, hashes = 0, flagA = 0, flagB = 0;
  };
  static void Add(Sums& s, PatternGroup& group) {
    for (std::uint32_t t = 0; t < group.GetCount(); ++t) {
      ZBRL::IntHashMap& table = group.At(t);
      for (std::uint32_t e = 0; e < table.GetCount(); ++e) {
        const EmptyTokenPattern& p = table.GetPattern(e);
        ++s.rows;
        s.scores += p.GetScore();
        s.hashes += static_cast<std::uint32_t>(p.GetKeyHash());
        s.flagA += p.GetFlagA();
        s.flagB += p.GetFlagB();
      }
    }
  }
  Sums ListSums(std::int32_t list) {
    engine->SelectPatternList(list);
    Sums s;
    for (std::int32_t lines = 1; lines <= 9; ++lines) {
      PatternGroup& group = engine->GroupForLineCount(lines);
      if (group.GetCount() != 0) Add(s, group);
    }
    return s;
  }

  // Declared first and so destroyed last, after the registry and the machine that were given its
  // address.
  ZBRL::HeapManager heap{1u << 24, "Patterns"};
  EventCommandRegistry registry{&heap};
  StrategyMachine machine{&heap, &registry};
  ParseContext* context = nullptr;
  TokenStrategyEngine* engine = nullptr;
};

TEST_F(ElementStrategiesTest, JapanLoadsEightGroupsIntoListAAndTwoIntoListB) {
  Load(110);
  EXPECT_TRUE(engine->IsPrepared(0));
  EXPECT_TRUE(engine->IsPrepared(1));
  EXPECT_EQ(engine->SelectedPatternList(), 1);  // the last strategy's list
  // Groups in creation order: 4, 5, 3, 2, 6, 7, 8 and 9 tables.
  engine->SelectPatternList(0);
  ASSERT_EQ(engine->GroupCount(0), 8u);
  const std::uint64_t lineCounts[] = {4, 5, 3, 2, 6, 7, 8, 9};
  // In list A a group has one table per line of the address, so the table count equals the line
  // count.
  for (std::uint64_t lines : lineCounts) {
    EXPECT_EQ(engine->GroupForLineCount(static_cast<std::int32_t>(lines)).GetCount(), lines);
  }
  using V = std::vector<std::uint64_t>;
  // The outer entries run from two to nine lines, the inner ones from the first line's table to
  // the last. Together they hold the 899 rows that RowSumsOfEveryList expects; list B's 33 + 4 +
  // 13 make its 50.
  EXPECT_EQ(Shape(0), (std::vector<V>{{22, 14},
                                      {81, 35, 14},
                                      {111, 35, 29, 17},
                                      {99, 37, 20, 16, 8},
                                      {51, 28, 20, 14, 6, 5},
                                      {20, 17, 17, 9, 9, 5, 5},
                                      {15, 14, 11, 9, 8, 5, 6, 5},
                                      {16, 15, 11, 10, 8, 5, 7, 5, 5}}));
  EXPECT_EQ(Shape(1), (std::vector<V>{{33}, {4, 13}}));
  // No group for one line or ten in list A.
  engine->SelectPatternList(0);
  EXPECT_EQ(engine->GroupForLineCount(1).GetCount(), 0u);
  // The addresses are compared: line counts without a group share one empty group object.
  EXPECT_EQ(&engine->GroupForLineCount(10), &engine->GroupForLineCount(1));
}

TEST_F(ElementStrategiesTest, HongKongLoadsOneTableIntoListB) {
  Load(93);
  EXPECT_EQ(engine->GroupCount(0), 0u);
  using V = std::vector<std::uint64_t>;
  EXPECT_EQ(Shape(1), (std::vector<V>{{46}}));
  EXPECT_EQ(engine->GroupForLineCount(2).GetCount(), 0u);
}

TEST_F(ElementStrategiesTest, RowSumsOfEveryList) {
  Load(110);
  const Sums a = ListSums(0);
  EXPECT_EQ(a.rows, 899u);
  EXPECT_EQ(a.scores, 4388323u);
  EXPECT_EQ(a.hashes, 1531969375u);
  EXPECT_EQ(a.flagA + a.flagB, 0u);
  const Sums b = ListSums(1);
  EXPECT_EQ(b.rows, 50u);
  EXPECT_EQ(b.scores, 445866u);
  EXPECT_EQ(b.hashes, 2221315801u);
  EXPECT_EQ(b.flagA, 3u);
  EXPECT_EQ(b.flagB, 0u);

  // Load would overwrite the pointers, so the Japanese pair is deleted before Hong Kong is loaded
  // into the same fixture.
  delete engine;
  delete context;
  engine = nullptr;
  context = nullptr;
  Load(93);
  const Sums h = ListSums(1);
  EXPECT_EQ(h.rows, 46u);
  EXPECT_EQ(h.scores, 265019u);
  EXPECT_EQ(h.hashes, 3054554010u);
  EXPECT_EQ(h.flagA, 4u);
  EXPECT_EQ(h.flagB, 1u);
}

TEST_F(ElementStrategiesTest, HongKongRepeatedKeyAndFlaggedRows) {
  Load(93);
  ZBRL::IntHashMap& table = engine->GroupForLineCount(1).At(0);
  // Row 8 and row 21 share their key: the index leads to the first.
  EXPECT_EQ(Indexed(table, {PC, PV, LO, DLO, DDLO, STREET, BLDG, REST}), 8000);
  // Positions count from 0, so row 21 is pattern 20. The repeated row stays in the entry list with
  // its own score, 5300, though the index leads its key to the 8000 of row 8.
  const EmptyTokenPattern& second = table.GetPattern(20);
  EXPECT_EQ(Classes(second), (std::vector<std::int32_t>{PC, PV, LO, DLO, DDLO, STREET, BLDG, REST}));
  EXPECT_EQ(second.GetScore(), 5300u);

  const EmptyTokenPattern& b = table.GetPattern(38);
  EXPECT_EQ(Classes(b), (std::vector<std::int32_t>{BLDG, PV, STREET, HNO, BLDG, REST}));
  EXPECT_EQ(b.GetScore(), 4307u);
  EXPECT_EQ(b.GetFlagA(), 0);
  EXPECT_EQ(b.GetFlagB(), 1);
  // The four flag-A rows are the longest, 17 classes first.
  const EmptyTokenPattern& a = table.GetPattern(41);
  EXPECT_EQ(a.GetLength(), 17u);
  EXPECT_EQ(a.GetFlagA(), 1);
  EXPECT_EQ(a.GetFlagB(), 0);
  // Patterns 41 and 44 are read as the ends of the flagged run; the total of four comes from
  // RowSumsOfEveryList.
  EXPECT_EQ(table.GetPattern(44).GetFlagA(), 1);
  EXPECT_EQ(table.GetPattern(45).GetFlagA(), 0);  // the closing REST
  EXPECT_EQ(Classes(table.GetPattern(45)), (std::vector<std::int32_t>{REST}));
  // One past the last of the 46 entries gives the shared null pattern, recognised by its address.
  EXPECT_EQ(&table.GetPattern(46), &ZBRL::NullTokenPattern);
}

TEST_F(ElementStrategiesTest, JapaneseTablesOfALine) {
  Load(110);
  // Needed because loading Japan leaves list B selected.
  engine->SelectPatternList(0);
  ZBRL::IntHashMap& four0 = engine->GroupForLineCount(4).At(0);
  // Pattern 7 below has this same key but scores 10260, so the index leads to another entry that
  // carries 10659.
  EXPECT_EQ(Indexed(four0, {HNO, DDLO, DLO, REST}), 10659);
  EXPECT_EQ(Classes(four0.GetPattern(7)), (std::vector<std::int32_t>{HNO, DDLO, DLO, REST}));
  EXPECT_EQ(four0.GetPattern(7).GetScore(), 10260u);
  EXPECT_EQ(Classes(four0.GetLastPattern()), (std::vector<std::int32_t>{REST}));
  EXPECT_EQ(four0.GetLastPattern().GetScore(), 8075u);

  // Line 1 of seven: BLDG and CMP stand alone, without REST.
  ZBRL::IntHashMap& seven1 = engine->GroupForLineCount(7).At(1);
  EXPECT_EQ(Indexed(seven1, {BLDG}), 11);
  EXPECT_EQ(Indexed(seven1, {CMP}), 8);
  // A key is looked up whole, closing REST included, so the entry for BLDG alone does not answer
  // for BLDG REST.
  EXPECT_EQ(Indexed(seven1, {BLDG, REST}), -1);

  ZBRL::IntHashMap& two1 = engine->GroupForLineCount(2).At(1);
  EXPECT_EQ(Classes(two1.GetPattern(0)), (std::vector<std::int32_t>{CNTR, REST}));
  EXPECT_EQ(two1.GetPattern(0).GetScore(), 60000u);

  // A key the lines of one group weigh differently, in list B.
  engine->SelectPatternList(1);
  PatternGroup& two = engine->GroupForLineCount(2);
  // The same key scores by line: PC REST gets 90000 in the first table and 55186 in the second,
  // while CNTR REST goes the other way, 10000 and 60000.
  EXPECT_EQ(Indexed(two.At(0), {PC, REST}), 90000);
  EXPECT_EQ(Indexed(two.At(1), {PC, REST}), 55186);
  EXPECT_EQ(Indexed(two.At(0), {CNTR, REST}), 10000);
  EXPECT_EQ(Indexed(two.At(1), {CNTR, REST}), 60000);
}

TEST_F(ElementStrategiesTest, KeyHashes) {
  // The table stays empty: HashKey works from the key it is handed and needs no entries.
  ZBRL::IntHashMap table(&heap);
  struct Case {
    std::initializer_list<std::int32_t> key;
    std::uint32_t hash;
  };
  const Case cases[] = {
      {{}, 0u},
      {{REST}, 31u},
      {{DLO, REST}, 247u},
      {{DDLO, PC}, 247u},  // the same hash as DLO REST
      {{HNO, DDLO, DLO, REST}, 282370u},
      {{HNO, SBLDG, DDLO, STREET, PV, LO, PV, REST}, 1258772179u},  // wrapped
  };
  for (const Case& c : cases) {
    ZBRL::IntArray key(&heap, 1);
    Fill(key, c.key);
    EXPECT_EQ(table.HashKey(key), c.hash);
  }
}

TEST_F(ElementStrategiesTest, ARowTakesItsScoreAndFlagsAndARepeatedHashKeepsTheFirst) {
  ZBRL::ItemArray group(&heap);
  const std::uint8_t dloRest[] = {DLO, REST};
  const std::uint8_t ddloPc[] = {DDLO, PC};
  group.Append();
  // The last numbers are score, flag A and flag B. A score of 70000 does not fit in 16 bits, so a
  // narrower field would show up here.
  AddTokenPattern(group.Last(), dloRest, 2, 70000, 0, 1, &heap);
  AddTokenPattern(group.Last(), ddloPc, 2, 5, 1, 0, &heap);
  ZBRL::IntHashMap& table = group.Last();
  // Both rows are stored although their hashes are both 247; the collision affects the index and
  // not the entry list.
  ASSERT_EQ(table.GetCount(), 2u);
  EXPECT_EQ(table.GetPattern(0).GetScore(), 70000u);
  EXPECT_EQ(table.GetPattern(0).GetFlagB(), 1);
  EXPECT_EQ(table.GetPattern(1).GetScore(), 5u);
  EXPECT_EQ(table.GetPattern(1).GetFlagA(), 1);
  // Asking for DDLO PC returns the score of DLO REST, 70000, and not its own 5.
  EXPECT_EQ(Indexed(table, {DDLO, PC}), 70000);  // the index names the first
}

}  // namespace
}  // namespace QV
