// The id tests of the candidate set that narrows the reference reads.

#include <gtest/gtest.h>

#include "processors/search/ReferenceCandidateSet.h"

namespace QV {
namespace {

ReferenceCandidateSet Set() {
  ReferenceCandidateSet set;
  set.firstFamily.push_back({0, {7, 3}, {}});
  set.firstFamily.push_back({1, {9}, {40, 50}});
  set.secondFamily.push_back({10, 20, 30});
  set.thirdFamily.push_back({60});
  set.sortedLists.push_back({100, 200});
  return set;
}

TEST(ReferenceCandidateSetTest, EmptyOnlyWithoutAnyFamily) {
  ReferenceCandidateSet set;
  EXPECT_TRUE(set.IsEmpty());
  set.sortedLists.push_back({1});
  set.pairIndexA = {1};
  EXPECT_TRUE(set.IsEmpty());
  set.thirdFamily.push_back({});
  EXPECT_FALSE(set.IsEmpty());
  set.Reset();
  EXPECT_TRUE(set.IsEmpty());
  EXPECT_TRUE(set.sortedLists.empty());
}

TEST(ReferenceCandidateSetTest, ContainsByFamilyOrSortedLists) {
  const ReferenceCandidateSet set = Set();
  struct Case {
    std::uint32_t id;
    bool sorted, expected;
  } cases[] = {
      {20, false, true},  {60, false, true},   {3, false, true},  // second, third, first
      {25, false, false}, {100, false, false},                    // sorted lists need `sorted`
      {100, true, true},  {200, true, true},   {20, true, false}, {3, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(set.Contains(c.id, c.sorted), c.expected) << c.id << " " << c.sorted;
  }
  EXPECT_TRUE(set.ContainsInFirstFamily(7));
  EXPECT_FALSE(set.ContainsInFirstFamily(20));
}

TEST(ReferenceCandidateSetTest, PairsThroughKindOneGroupsAndThePairIndexes) {
  ReferenceCandidateSet set = Set();
  struct Case {
    std::uint32_t primary, secondary;
    bool expected;
  } cases[] = {
      {9, 40, true},   // its own kind-1 group pairs it
      {7, 50, true},   // a kind-1 group after the first group holding 7
      {9, 41, false},  // no group pairs 41, no pair index
      {8, 40, false},  // no group holds the primary id
  };
  for (const Case& c : cases) {
    EXPECT_EQ(set.ContainsPair(c.primary, c.secondary), c.expected) << c.primary << " " << c.secondary;
  }
  // A kind-1 group before the first group holding the id does not count.
  ReferenceCandidateSet before;
  before.firstFamily.push_back({1, {5}, {40}});
  before.firstFamily.push_back({0, {6}, {}});
  EXPECT_FALSE(before.ContainsPair(6, 40));
  // The pair indexes pair any id a group holds.
  set.pairIndexB = {41};
  EXPECT_TRUE(set.ContainsPair(9, 41));
  EXPECT_FALSE(set.ContainsPair(8, 41));
}

}  // namespace
}  // namespace QV
