/*
 * Exercises the store that keeps one list of hint records per token position, the growing arrays
 * beneath it, and two tables used with it. Hints are added with a source, mask, first position,
 * count and percent; deactivated records stay in their list but are passed over by the ordinary
 * queries. The mask table is filled from a finished store and holds one row of ORed masks per
 * source group. The last test looks up which elements a country has.
 */
#include "hints/HintStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/HeapManager.h"
#include "hints/CountryElementTable.h"
#include "hints/HintMaskTable.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Gives each test a new store with positions 0 to 7, so 8 is the first position outside. The
// default argument matters because TEST_F constructs the fixture without arguments.
class HintStoreTest : public ::testing::Test {
 protected:
  explicit HintStoreTest(int positions = 8) : heap(1 << 24, "hints"), store(&heap, nullptr) {
    store.Reserve(50);
    for (int i = 0; i < positions; ++i) store.AppendPosition();
  }
  // A marker has count 0: it sits at the position it follows and covers no tokens.
  void Break(std::int32_t p) { store.SetHint(HS_LINEBREAK, X_LINEBREAK, p, 0, 0); }

  // Must stay declared before the store, which holds its address. Members are destroyed in reverse
  // order, so the heap outlives the store.
  ZBRL::HeapManager heap;
  HintStore store;
};

TEST_F(HintStoreTest, SetHintRefusesAnActiveTwin) {
  EXPECT_EQ(store.SetHint(HS_KEYWORD, D_ST, 2, 1, 1000000), 0);
  // The percent is not part of the comparison, and the refused call leaves the first record's
  // 1000000 as it was.
  EXPECT_EQ(store.SetHint(HS_KEYWORD, D_ST, 2, 1, 500000), -1);
  ASSERT_EQ(store.GetList(2).Count(), 1u);
  EXPECT_EQ(store.GetList(2)[0].GetPercent(), 1000000);
  // Another count, source or mask is no twin.
  EXPECT_EQ(store.SetHint(HS_KEYWORD, D_ST, 2, 2, 1), 1);
  EXPECT_EQ(store.SetHint(HS_GRAMMAR, D_ST, 2, 1, 1), 2);
  // A deactivated twin does not block.
  store.GetList(2)[0].Deactivate();
  // The result is the new record's index in its list. It is 3, not 0, because the deactivated
  // record keeps its slot.
  EXPECT_EQ(store.SetHint(HS_KEYWORD, D_ST, 2, 1, 7), 3);
  EXPECT_EQ(store.GetList(2)[3].GetFirst(), 2);
  // Positions outside the store take nothing.
  EXPECT_EQ(store.SetHint(HS_KEYWORD, D_ST, 8, 1, 1), -1);
  EXPECT_EQ(store.SetHint(HS_KEYWORD, D_ST, -1, 1, 1), -1);
}

TEST_F(HintStoreTest, BreakInsideIgnoresTheWindowsLastPosition) {
  const std::int64_t s = 3;
  Break(s + 2);
  // The window covers 3 to 5 and the break follows 5, so it ends the window without splitting it.
  // A break after 4 does split it.
  EXPECT_FALSE(store.HasBreakInside(s, 3));
  Break(s + 1);
  EXPECT_TRUE(store.HasBreakInside(s, 3));
  EXPECT_FALSE(store.HasBreakInside(s, 0));
  // This window is position 4 alone, so the break after 4 lies at its end.
  EXPECT_FALSE(store.HasBreakInside(s + 1, 1));
  EXPECT_TRUE(store.HasBreakInside(-5, 1000));  // clipped to the store
}

TEST_F(HintStoreTest, TestsSeeActiveRecordsWithEqualMasks) {
  store.SetHint(HS_KEYWORD, C_LO1, 1, 2, 1);
  store.SetHint(HS_REFERENCE, C_PC, 1, 1, 1);
  store.GetList(1)[1].Deactivate();
  EXPECT_TRUE(store.HasMask(C_LO1, 1));
  EXPECT_FALSE(store.HasMask(C_LO1 | C_PC, 1));  // equality, not overlap
  EXPECT_FALSE(store.HasMask(C_PC, 1));
  EXPECT_TRUE(store.HasDeactivated(C_PC, 1));
  EXPECT_TRUE(store.HasMaskCount(C_LO1, 1, 2));
  // The record starts at 1 with count 2, so its last position is 1 + 2 - 1 = 2.
  EXPECT_TRUE(store.HasMaskEndingAt(C_LO1, 2));
  EXPECT_FALSE(store.HasMaskEndingAt(C_LO1, 1));
  EXPECT_FALSE(store.HasActive(0));
  EXPECT_TRUE(store.HasActive(1));
  EXPECT_FALSE(store.HasActive(99));
}

TEST_F(HintStoreTest, ResetCorrectionsLeavesTheScannersHints) {
  store.SetHint(HS_CORRECTION, D_NR, 4, 1, 1);
  store.SetHint(HS_KEYWORD, D_ST, 4, 1, 1);
  // Corrections now stand on both sides of the keyword hint, at indexes 0 and 2, so removing them
  // must move the kept record down to 0.
  store.SetHint(HS_CORRECTION, C_PC, 4, 1, 1);
  store.GetList(4)[0].SetNote(UniString::ConstructFromUnitsCounted(u"correctHints_x", 14));
  store.GetList(4)[1].Deactivate();
  store.ResetCorrections();
  ASSERT_EQ(store.GetList(4).Count(), 1u);
  EXPECT_EQ(store.GetList(4)[0].GetSource(), HS_KEYWORD);
  EXPECT_EQ(store.GetList(4)[0].GetMask(), D_ST);
  // Slot 0 held the correction with the note before. The note has to go with its record and not
  // stay behind in the slot.
  EXPECT_TRUE(store.GetList(4)[0].GetNote().IsEmpty());
}

TEST_F(HintStoreTest, CollectOverlappingTakesHintsStartingOrEndingInTheSpan) {
  store.SetHint(HS_KEYWORD, C_LO1, 1, 3, 1);   // 1-3
  store.SetHint(HS_KEYWORD, D_ST, 2, 5, 1);    // 2-6
  store.SetHint(HS_GRAMMAR, C_PC, 4, 1, 1);    // 4
  Break(3);
  HintRecordPointers found(&heap, 1);
  // The hint over 2-6 covers the whole span but neither starts nor ends in it, so it is left out.
  // The marker at 3 is not collected either.
  store.CollectOverlapping(found, 3, 3);  // span 3-5
  ASSERT_EQ(found.Count(), 2u);
  EXPECT_EQ(found[0]->GetMask(), C_LO1);
  EXPECT_EQ(found[1]->GetMask(), C_PC);

  HintRecordPointers starting(&heap, 1);
  store.CollectStartingIn(starting, 2, 40);
  ASSERT_EQ(starting.Count(), 2u);  // D_ST at 2, C_PC at 4; no marker
}

TEST_F(HintStoreTest, ListsSurviveGrowthIntoANewBlock) {
  // A store whose array starts small grows by copying its lists.
  HintStore small(&heap, nullptr);
  small.Reserve(1);
  small.AppendPosition();
  small.SetHint(HS_CORRECTION, D_ST, 0, 1, 5);
  small.GetList(0)[0].SetNote(
      UniString::ConstructFromUnitsCounted(u"correctHints_add_missing_hints_over_truncation", 46));
  // The array grows from room for one list to 31 lists. The list at 0 was filled beforehand, so
  // its record and the record's note must both come through.
  for (int i = 0; i < 30; ++i) {
    small.AppendPosition();
    small.SetHint(HS_KEYWORD, C_LO1, i + 1, 1, i);
  }
  EXPECT_EQ(small.GetPositionCount(), 31u);
  EXPECT_EQ(small.GetList(0)[0].GetNote().GetUnitLength(), 46u);
  EXPECT_EQ(small.GetList(30)[0].GetPercent(), 29);
}

TEST_F(HintStoreTest, CollectorsTakeActiveRecordsInListOrder) {
  store.SetHint(HS_KEYWORD, D_ST, 5, 1, 1);      // 0
  store.SetHint(HS_GRAMMAR, D_ST, 5, 2, 2);      // 1
  store.SetHint(HS_KEYWORD, D_ST, 5, 2, 3);      // 2
  store.SetHint(HS_KEYWORD, C_LO1, 5, 2, 4);     // 3
  store.SetHint(HS_CORRECTION, D_ST, 5, 2, 5);   // 4, switched off below
  // The record stays at index 4 of the list, yet its percent, 5, appears in no expected result.
  store.GetList(5)[4].Deactivate();
  using Collect = std::function<void(HintRecordPointers&)>;
  struct Case {
    const char* name;
    Collect collect;
    std::vector<std::int32_t> percents;
  } cases[] = {
      {"mask", [&](HintRecordPointers& l) { store.CollectMask(l, D_ST, 5); }, {1, 2, 3}},
      {"source mask",
       [&](HintRecordPointers& l) { store.CollectSourceMask(l, HS_KEYWORD, D_ST, 5); },
       {1, 3}},
      {"source count",
       [&](HintRecordPointers& l) { store.CollectSourceCount(l, HS_KEYWORD, 5, 2); },
       {3, 4}},
      {"mask count", [&](HintRecordPointers& l) { store.CollectMaskCount(l, D_ST, 5, 2); },
       {2, 3}},
      {"source mask count",
       [&](HintRecordPointers& l) { store.CollectSourceMaskCount(l, HS_KEYWORD, D_ST, 5, 2); },
       {3}},
  };
  for (const Case& c : cases) {
    HintRecordPointers found(&heap, 1);
    c.collect(found);
    // Collectors append to what the list already holds, so a call that finds nothing must leave
    // the earlier results in place.
    store.CollectMask(found, D_ST, 50);  // no such position: nothing
    std::vector<std::int32_t> percents;
    for (std::uint64_t i = 0; i < found.Count(); ++i) percents.push_back(found[i]->GetPercent());
    EXPECT_EQ(percents, c.percents) << c.name;
  }
}

TEST(HintListArrayTest, RefusedGrowthLeavesTheLists) {
  ZBRL::HeapManager small(2048, "small");
  HintListArray lists(&small);
  lists.Reserve(2);
  lists[lists.AppendEmpty()].AppendEmpty();
  lists.AppendEmpty();
  // After the refusal the capacity, both lists and the record in the first must be unchanged, so
  // growth may not give up the old block before it has the new one.
  EXPECT_THROW(lists.Reserve(1000), ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(lists.Capacity(), 2u);
  ASSERT_EQ(lists.Count(), 2u);
  EXPECT_EQ(lists[0].Count(), 1u);
  EXPECT_EQ(lists[0][0].GetFirst(), -1);
}

TEST(HintListTest, AppendEmptyGrowsByTheGrowthRule) {
  ZBRL::HeapManager heap(1 << 20, "hints");
  HintList list(&heap, 1);
  // Capacity after each append. The third finds 2 of 2 slots used and goes to 4; the ninth finds 8
  // of 8 used and goes to 11.
  const std::uint64_t expected[] = {2, 2, 4, 4, 6, 6, 8, 8, 11};
  for (std::uint64_t want : expected) {
    const std::uint64_t i = list.AppendEmpty();
    EXPECT_EQ(list.Capacity(), want);
    EXPECT_EQ(list[i].GetFirst(), -1);
    EXPECT_EQ(list[i].GetCount(), -1);
  }
  // Nine records stand in room for 11, so the index is checked against the count, not the
  // capacity.
  EXPECT_THROW(list[9], ZBRL::Exception::AssertException);
}

TEST_F(HintStoreTest, MaskTableOrsWindowsAndMarkers) {
  store.SetHint(HS_GRAMMAR, C_LO1, 4, 2, 1);
  store.SetHint(HS_KEYWORD, D_ST, 4, 1, 1);
  store.SetHint(HS_REFERENCE, C_PC, 6, 5, 1);   // past the end: clipped
  store.SetHint(HS_CORRECTION, D_NR, 0, 1, 1);
  store.SetHint(HS_CORRECTION, D_DS, 1, 1, 1);
  store.GetList(1)[0].Deactivate();
  store.SetHint(HS_JOINED, X_JOINED, 2, 0, 0);
  Break(3);
  HintMaskTable table(&heap);
  table.Fill(store);
  EXPECT_EQ(table.GetCount(), 8u);
  // Grammar hints are ORed into the keyword row: C_LO1 covers 4 and 5, and D_ST joins it at 4.
  const HintMaskArray& keyword = table.GetRow(HS_KEYWORD);
  EXPECT_EQ(keyword.Get(4), C_LO1 | D_ST);
  EXPECT_EQ(keyword.Get(5), C_LO1);
  EXPECT_EQ(keyword.Get(6), 0u);
  EXPECT_EQ(table.GetRow(HS_REFERENCE).OrRange(0, 50), C_PC);
  EXPECT_EQ(table.GetRow(HS_REFERENCE).Get(7), C_PC);
  // D_DS at position 1 is missing because its record was deactivated before the fill.
  EXPECT_EQ(table.GetRow(HS_CORRECTION).OrRange(0, 8), D_NR);
  // Markers have count 0 but still set their bit at their own position.
  EXPECT_EQ(table.GetRow(HS_JOINED).Get(2), X_JOINED);
  EXPECT_EQ(table.GetRow(HS_LINEBREAK).Get(3), X_LINEBREAK);
  EXPECT_EQ(table.GetAllAt(4), C_LO1 | D_ST);
  EXPECT_EQ(table.GetRow(HS_KEYWORD).OrRange(8, 3), 0u);
}

TEST(HintMaskTableTest, PositionsPastFiftyAreClipped) {
  ZBRL::HeapManager heap(1 << 24, "hints");
  HintStore store(&heap, nullptr);
  for (int i = 0; i < 60; ++i) store.AppendPosition();
  store.SetHint(HS_KEYWORD, D_ST, 48, 10, 1);
  store.SetHint(HS_KEYWORD, C_PC, 55, 1, 1);
  HintMaskTable table(&heap);
  table.Fill(store);
  EXPECT_EQ(table.GetCount(), 50u);
  // The hint over 48 to 57 keeps only 48 and 49, and the one at 55 is dropped, although the store
  // itself has 60 positions.
  EXPECT_EQ(table.GetRow(HS_KEYWORD).OrRange(0, 100), D_ST);
  EXPECT_EQ(table.GetRow(HS_KEYWORD).At(50), nullptr);
  table.Resize(70);
  EXPECT_EQ(table.GetCount(), 50u);
  // Position 49 held D_ST before, so resizing also clears the rows, even where the count stays at
  // 50.
  EXPECT_EQ(table.GetAllAt(49), 0u);
}

TEST(CountryElementTableTest, ElementsByCountry) {
  EXPECT_TRUE(CountryHasElement(D_BLDG, Country::kHKG));
  EXPECT_FALSE(CountryHasElement(D_BLDG, Country::kUSA));
  EXPECT_FALSE(CountryHasElement(D_SBLDG, Country::kDNK));
  EXPECT_TRUE(CountryHasElement(D_SBLDG, Country::kDEU));
  for (std::int32_t c = 0; c < kCountryElementRows; ++c) {
    EXPECT_FALSE(CountryHasElement(C_CO, c));
    EXPECT_FALSE(CountryHasElement(R_ORG, c));
    // Some masks of several bits are accepted: 0xFC answers as C_LO2 does in every row, and 0x700
    // is found for DEU below. A free combination such as D_ST | D_NR is not.
    EXPECT_EQ(CountryHasElement(C_LO2, c), CountryHasElement(0xFC, c));
  }
  EXPECT_TRUE(CountryHasElement(0x700, Country::kDEU));
  EXPECT_FALSE(CountryHasElement(C_ISO, Country::kDEU));
  EXPECT_FALSE(CountryHasElement(D_ST | D_NR, Country::kDEU));
  EXPECT_FALSE(CountryHasElement(D_ST, 250));
  EXPECT_FALSE(CountryHasElement(D_ST, -1));
}

}  // namespace
}  // namespace QV
