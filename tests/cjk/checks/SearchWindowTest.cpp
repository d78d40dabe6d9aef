// Tests of the search window: the window never ending before it starts,
// filling from a text, rebasing on a longer and a shorter text, and the
// null window that ignores every change.

#include "cjk/checks/SearchWindow.h"

#include <gtest/gtest.h>

#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

struct Positions {
  std::int32_t ws, we, ms, me;
};

Positions Of(const SearchWindow& w) {
  return {w.GetWindowStart(), w.GetWindowEnd(), w.GetMatchStart(), w.GetMatchEnd()};
}

void ExpectPositions(const SearchWindow& w, Positions p) {
  const Positions got = Of(w);
  EXPECT_EQ(got.ws, p.ws);
  EXPECT_EQ(got.we, p.we);
  EXPECT_EQ(got.ms, p.ms);
  EXPECT_EQ(got.me, p.me);
}

TEST(SearchWindowTest, SetWindowAndFromText) {
  SearchWindow w;
  w.SetMatch(2, 4);
  w.SetWindow(5, 3);
  ExpectPositions(w, {5, 5, 5, 4});
  w.SetMatch(7, 8);
  w.SetWindow(5, 9);
  ExpectPositions(w, {5, 9, 7, 8});

  w.SetFromText(UniString::ConstructFromText("本町三", kCharsetUtf8));
  ExpectPositions(w, {0, 2, 0, 2});
  w.SetMatched(true);
  w.SetFromText(UniString());
  ExpectPositions(w, {-1, -1, -1, -1});
  EXPECT_TRUE(w.IsMatched());  // untouched by the fill
}

TEST(SearchWindowTest, Rebase) {
  const struct {
    Positions before;
    std::int32_t length;
    Positions after;
  } cases[] = {
      {{2, 5, 3, 4}, 8, {4, 7, 5, 6}},
      {{2, 5, 3, 4}, 4, {0, 3, 1, 2}},
      {{1, 5, 3, 4}, 2, {1, 1, -1, 0}},  // start kept: 4 > 1
      {{2, 5, 3, 4}, 6, {2, 5, 3, 4}},
  };
  for (const auto& c : cases) {
    SearchWindow w;
    w.SetWindowStart(c.before.ws);
    w.SetWindowEnd(c.before.we);
    w.SetMatch(c.before.ms, c.before.me);
    w.Rebase(c.length);
    ExpectPositions(w, c.after);
  }
}

TEST(SearchWindowTest, NullWindowIgnoresChangesAndAssignCopies) {
  NullSearchWindow null;
  null.SetWindow(3, 9);
  null.SetMatch(1, 2);
  null.SetMatched(true);
  null.Rebase(20);
  null.SetFromText(UniString::ConstructFromText("abc", kCharsetUtf8));
  ExpectPositions(null, {0, 0, -1, -1});
  EXPECT_FALSE(null.IsMatched());

  SearchWindow w;
  w.SetWindow(1, 4);
  w.SetMatch(2, 3);
  w.SetMatched(true);
  SearchWindow copy;
  EXPECT_EQ(&copy.Assign(w), &copy);
  ExpectPositions(copy, {1, 4, 2, 3});
  EXPECT_TRUE(copy.IsMatched());
  copy.Assign(null);  // a null entry reads as the empty window
  ExpectPositions(copy, {0, 0, -1, -1});
  EXPECT_EQ(&null.Assign(w), &null);
  ExpectPositions(null, {0, 0, -1, -1});
}

}  // namespace
}  // namespace QV
