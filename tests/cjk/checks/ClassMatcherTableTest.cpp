// Tests of the per-class window table: one entry per class, updated in
// place; the null answer for a class without an entry, which no write
// reaches; classes outside the token classes refused.

#include "cjk/checks/ClassMatcherTable.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"

namespace QV {
namespace {

SearchWindow Window(std::int32_t ws, std::int32_t we, std::int32_t ms, std::int32_t me) {
  SearchWindow w;
  w.SetWindowStart(ws);
  w.SetWindowEnd(we);
  w.SetMatch(ms, me);
  return w;
}

void ExpectWindow(const SearchWindow& w, std::int32_t ws, std::int32_t we, std::int32_t ms,
                  std::int32_t me, bool matched) {
  EXPECT_EQ(w.GetWindowStart(), ws);
  EXPECT_EQ(w.GetWindowEnd(), we);
  EXPECT_EQ(w.GetMatchStart(), ms);
  EXPECT_EQ(w.GetMatchEnd(), me);
  EXPECT_EQ(w.IsMatched(), matched);
}

TEST(ClassMatcherTableTest, OneEntryPerClassUpdatedInPlace) {
  ZBRL::HeapManager heap{1u << 16, "Windows"};
  ClassMatcherTable table(&heap);
  ASSERT_TRUE(table.SetClassWindow(TOKEN_CLASS_DDLO, Window(0, 5, 0, 3), true));
  SearchWindow& s = table.LastOfClass(TOKEN_CLASS_DDLO);
  ASSERT_TRUE(table.SetClassWindow(TOKEN_CLASS_STREET, Window(3, 5, 3, 5), false));
  // The second window of a class goes into its entry; the matched flag is
  // the call's, not the window's.
  SearchWindow retry = Window(0, 2, 1, 2);
  retry.SetMatched(true);
  ASSERT_TRUE(table.SetClassWindow(TOKEN_CLASS_DDLO, retry, false));
  EXPECT_EQ(table.EntryCount(), 2u);
  EXPECT_EQ(&table.LastOfClass(TOKEN_CLASS_DDLO), &s);  // still the same entry
  ExpectWindow(s, 0, 2, 1, 2, false);
  ExpectWindow(table.LastOfClass(TOKEN_CLASS_STREET), 3, 5, 3, 5, false);
  // A write through the answer is the entry's.
  table.LastOfClass(TOKEN_CLASS_STREET).SetMatchEnd(4);
  EXPECT_EQ(table.LastOfClass(TOKEN_CLASS_STREET).GetMatchEnd(), 4);
  EXPECT_TRUE(table.HasClass(TOKEN_CLASS_STREET));
  EXPECT_FALSE(table.HasClass(TOKEN_CLASS_DLO));
}

TEST(ClassMatcherTableTest, MissingClassReadsANullWindowThatNoWriteReaches) {
  ZBRL::HeapManager heap{1u << 16, "Windows"};
  ClassMatcherTable table(&heap);
  table.SetClassWindow(TOKEN_CLASS_DDLO, Window(0, 5, 0, 3), true);
  for (std::int32_t c : {std::int32_t{TOKEN_CLASS_DLO}, -1, 39, 63, 64}) {
    SearchWindow& d = table.LastOfClass(c);
    d.SetMatch(2, 3);
    d.SetMatched(true);
    d.SetWindow(1, 4);
    ExpectWindow(d, 0, 0, -1, -1, false);
    EXPECT_FALSE(table.HasClass(c)) << c;
  }
  // A null window given to a class copies the empty values.
  ASSERT_TRUE(table.SetClassWindow(TOKEN_CLASS_DLO, NullSearchWindow(), true));
  ExpectWindow(table.LastOfClass(TOKEN_CLASS_DLO), 0, 0, -1, -1, true);
  // Classes outside the token classes get nothing.
  for (std::int32_t c : {-1, 39, 63, 64}) {
    EXPECT_FALSE(table.SetClassWindow(c, Window(0, 1, 0, 1), true)) << c;
  }
  EXPECT_EQ(table.EntryCount(), 2u);
  ExpectWindow(table.LastOfClass(TOKEN_CLASS_DDLO), 0, 5, 0, 3, true);
}

}  // namespace
}  // namespace QV
