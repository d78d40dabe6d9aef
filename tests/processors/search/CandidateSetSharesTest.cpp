// The budget and entry shares of the reference-id passes.

#include <gtest/gtest.h>

#include <vector>

#include "processors/search/CandidateSetShares.h"

namespace QV {
namespace {

using V = std::vector<std::uint64_t>;

TEST(CandidateSetSharesTest, BudgetHandedToGroupsInTurns) {
  struct Case {
    std::uint64_t budget;
    V sizes;
    V takes;
  };
  const Case cases[] = {
      {5, {1, 3, 4}, {1, 2, 2}},
      {10, {1, 3, 4}, {1, 3, 4}},
      {20, {1, 3, 4}, {1, 3, 4}},  // a turn that gives nothing ends it
      {0, {1, 3, 4}, {}},
      {2, {5, 5, 5}, {1, 1}},      // only the first `budget` groups
      {4, {0, 9}, {0, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShareInTurns(c.budget, c.sizes), c.takes) << c.budget;
}

TEST(CandidateSetSharesTest, HundredEntriesSharedAmongIdsInTurns) {
  struct Case {
    V counts;
    std::uint64_t wanted;
    V budgets;
    bool more;
  };
  const Case cases[] = {
      {{50, 50, 50}, 1000, {34, 33, 33}, false},
      {{150}, 1000, {100}, false},
      {{5, 200}, 1000, {95, 95}, false},        // turn 95 passes 99 at the second id
      {{3, 4}, 1000, {100, 100}, false},        // never passes 99
      {{3, 4}, 7, {100, 100}, true},
      {{50, 50, 50}, 6, {34, 33, 33}, true},
  };
  for (const Case& c : cases) {
    const EntryShares s = ShareEntries(c.counts, c.wanted);
    EXPECT_EQ(s.budgets, c.budgets) << c.counts.size() << " " << c.counts[0];
    EXPECT_EQ(s.moreResults, c.more) << c.counts[0];
  }
}

}  // namespace
}  // namespace QV
