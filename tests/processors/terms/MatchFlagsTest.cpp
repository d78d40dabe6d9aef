// Copies and exchanges of the match flag area: every field before the lists,
// both counts and the used list entries arrive.

#include <gtest/gtest.h>

#include <cstdint>

#include "processors/matching/MatchDetailExchange.h"
#include "processors/terms/MatchFlags.h"

namespace QV {
namespace {

// Sets the count of `list` and fills its used entries with values made from
// `seed`.
void FillEntries(WordMatchList& list, std::uint64_t count, std::uint64_t seed) {
  list.m_u64Count = count;
  for (std::uint64_t i = 0; i < list.UsedEntries(); ++i) {
    for (std::uint64_t w = 0; w < 4; ++w) list.m_aEntries[i][w] = seed * 1000 + i * 10 + w;
  }
}

void ExpectEntries(const WordMatchList& list, std::uint64_t count, std::uint64_t seed) {
  ASSERT_EQ(list.m_u64Count, count);
  for (std::uint64_t i = 0; i < list.UsedEntries(); ++i) {
    for (std::uint64_t w = 0; w < 4; ++w) {
      EXPECT_EQ(list.m_aEntries[i][w], seed * 1000 + i * 10 + w) << "entry " << i << " word " << w;
    }
  }
}

TEST(MatchFlagsTest, CopiesTakeTheHeadTheCountsAndTheUsedEntries) {
  struct Case {
    std::uint64_t first;
    std::uint64_t second;
  };
  // Empty lists, partly used ones, full ones and a count past the capacity
  // (only the capacity's entries exist).
  const Case cases[] = {{0, 0}, {2, 0}, {0, 1}, {3, 29}, {30, 30}, {31, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "/" << c.second);
    MatchFlags source;
    source.m_bCount = 3;
    source.m_bFlag2 = 1;
    source.m_ai32Counters[4] = -8;
    source.m_i32Kept = 11;
    source.m_i32Weight = -250;
    source.m_i32Value = 77;
    source.m_bExcluded = 1;
    source.m_ai32Tail[1] = 5;
    FillEntries(source.m_awmWordMatches[0], c.first, 1);
    FillEntries(source.m_awmWordMatches[1], c.second, 2);

    // An assignment over a target with longer lists of other values, and a
    // new copy.
    MatchFlags assigned;
    assigned.m_i32Kept = 99;
    FillEntries(assigned.m_awmWordMatches[0], 30, 7);
    FillEntries(assigned.m_awmWordMatches[1], 30, 8);
    assigned = source;
    const MatchFlags constructed(source);

    const MatchFlags* const copies[] = {&assigned, &constructed};
    for (const MatchFlags* copy : copies) {
      EXPECT_EQ(copy->m_bCount, 3);
      EXPECT_EQ(copy->m_bFlag2, 1);
      EXPECT_EQ(copy->m_ai32Counters[4], -8);
      EXPECT_EQ(copy->m_ai32Counters[0], 0);
      EXPECT_EQ(copy->m_i32Kept, 11);
      EXPECT_EQ(copy->m_i32Weight, -250);
      EXPECT_EQ(copy->m_i32Value, 77);
      EXPECT_EQ(copy->m_bExcluded, 1);
      EXPECT_EQ(copy->m_ai32Tail[1], 5);
      ExpectEntries(copy->m_awmWordMatches[0], c.first, 1);
      ExpectEntries(copy->m_awmWordMatches[1], c.second, 2);
    }
    // Assigning a copy to itself keeps it.
    MatchFlags& self = assigned;
    assigned = self;
    ExpectEntries(assigned.m_awmWordMatches[0], c.first, 1);
  }
}

TEST(MatchFlagsTest, ExchangeOfListsOfUnequalLengthsMovesEveryUsedEntry) {
  struct Case {
    std::uint64_t a;
    std::uint64_t b;
  };
  const Case cases[] = {{3, 5}, {5, 3}, {30, 1}, {0, 30}, {31, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "/" << c.b);
    MatchFlags a;
    MatchFlags b;
    FillEntries(a.m_awmWordMatches[0], c.a, 1);
    FillEntries(b.m_awmWordMatches[0], c.b, 2);
    FillEntries(a.m_awmWordMatches[1], c.b, 3);
    FillEntries(b.m_awmWordMatches[1], c.a, 4);
    ExchangeMatchDetails(a, b);
    ExpectEntries(a.m_awmWordMatches[0], c.b, 2);
    ExpectEntries(b.m_awmWordMatches[0], c.a, 1);
    ExpectEntries(a.m_awmWordMatches[1], c.a, 4);
    ExpectEntries(b.m_awmWordMatches[1], c.b, 3);
    // And back again.
    ExchangeMatchDetails(a, b);
    ExpectEntries(a.m_awmWordMatches[0], c.a, 1);
    ExpectEntries(b.m_awmWordMatches[0], c.b, 2);
  }
}

}  // namespace
}  // namespace QV
