// The detailed kind of comparison after the alignment, with pair records set
// directly; the kind-order code.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "match/engines/CompareEngineB.h"
#include "support/MatchTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// KindOrderCode is a template that finds these two members by name, so this small struct can
// replace a full word list. The zeros matter: unused places hold no kind, and an order code of 0
// means nothing is cached yet.
struct KindList {
  std::int32_t m_ai32KindCodes[8] = {};
  std::int32_t m_i32KindOrderCode = 0;
};

// Builds a new list for each call, so a cached code can't leak from one row of the table into the
// next. At most eight codes fit.
std::int32_t Code(std::vector<std::int32_t> codes) {
  KindList list;
  for (std::size_t i = 0; i < codes.size(); ++i) list.m_ai32KindCodes[i] = codes[i];
  return KindOrderCode(list);
}

// Each order of the kinds 8, 1 and 3 that includes 8 has its own bit, so a set of orders can be
// tested with one mask.
TEST(KindOrderCodeTest, Table) {
  EXPECT_EQ(Code({8, 1, 3}), 1);
  EXPECT_EQ(Code({8, 3, 1}), 2);
  EXPECT_EQ(Code({1, 8, 3}), 4);
  EXPECT_EQ(Code({1, 3, 8}), 8);
  EXPECT_EQ(Code({3, 8, 1}), 16);
  EXPECT_EQ(Code({3, 1, 8}), 32);
  EXPECT_EQ(Code({1, 8}), 64);
  EXPECT_EQ(Code({8, 1}), 128);
  EXPECT_EQ(Code({3, 8}), 256);
  EXPECT_EQ(Code({8, 3}), 512);
  EXPECT_EQ(Code({8}), 1024);
  // Other kinds are skipped: 8, 9, 9, 1 reads as 8, 1 and gives the same 128.
  EXPECT_EQ(Code({8, 9, 9, 1}), 128);
  // 4096 collects mixtures that fit no listed order: kind 1 twice beside 8 and 3, or 1 and 3
  // without 8. Kinds 1 or 3 alone, even repeated, give 0.
  EXPECT_EQ(Code({8, 1, 3, 1}), 4096);
  EXPECT_EQ(Code({1, 3}), 4096);
  EXPECT_EQ(Code({1}), 0);
  EXPECT_EQ(Code({3}), 0);
  EXPECT_EQ(Code({1, 1}), 0);
}

TEST(KindOrderCodeTest, CachedUnlessZero) {
  KindList list;
  list.m_ai32KindCodes[0] = 8;
  EXPECT_EQ(KindOrderCode(list), 1024);
  EXPECT_EQ(list.m_i32KindOrderCode, 1024);
  // Changing the kinds after the first call has no effect, so a list must have its final kinds
  // before its code is first asked for.
  list.m_ai32KindCodes[0] = 1;
  EXPECT_EQ(KindOrderCode(list), 1024);  // the cache holds
  KindList one;
  one.m_ai32KindCodes[0] = 1;
  EXPECT_EQ(KindOrderCode(one), 0);
  // A stored 0 looks the same as an empty cache, so such a list gains nothing from the first call.
  EXPECT_EQ(one.m_i32KindOrderCode, 0);
}

// Same approach as a full alignment would leave behind: one record for each position, always with
// the first forms, and a matching pair count.
class CompareEngineBTest : public ::testing::Test {
 protected:
  void Pair(const std::vector<std::int32_t>& partners, std::int32_t score = 1000000) {
    comparer.Reset(static_cast<std::uint32_t>(partners.size()));
    for (std::uint32_t i = 0; i < partners.size(); ++i) SetPair(comparer, i, 6, score, partners[i]);
    comparer.m_ui32PairCount = static_cast<std::uint32_t>(partners.size());
  }

  TokenListComparer comparer{nullptr};
};

TEST_F(CompareEngineBTest, CanadianOrderRule) {
  comparer.SetUp(Country::kCAN, true);
  comparer.m_i32Mode = 1;
  struct Case {
    std::vector<std::int32_t> first, second;
    std::int32_t expected;
  } cases[] = {{{8, 1, 3}, {1, 8, 3}, 1000000}, {{8, 3}, {3, 8}, 995000}};
  // Partners 1, 0, 2 hold one inversion. The orders 8, 1, 3 and 1, 8, 3 (codes 1 and 4) are let
  // off, while 8, 3 against 3, 8 (codes 512 and 256) pays 5,000.
  for (const Case& c : cases) {
    // Built anew for each case, since a list keeps its order code once that is nonzero.
    TestList F({{"MAIN", 8}, {"ST", 1}, {"N", 3}});
    TestList S({{"ST", 1}, {"MAIN", 8}, {"N", 3}});
    for (std::size_t i = 0; i < c.first.size(); ++i) F.m_ai32KindCodes[i] = c.first[i];
    for (std::size_t i = 0; i < c.second.size(); ++i) S.m_ai32KindCodes[i] = c.second[i];
    Pair({1, 0, 2});
    EXPECT_EQ(comparer.ScoreDetailedAlignedSequence(F, S, false, 0, 1000000), c.expected);
  }
  // Elsewhere the inversion always costs 5,000.
  comparer.SetUp(Country::kUSA, false);
  TestList F({{"MAIN", 8}, {"ST", 1}, {"N", 3}});
  TestList S({{"ST", 1}, {"MAIN", 8}, {"N", 3}});
  Pair({1, 0, 2});
  EXPECT_EQ(comparer.ScoreDetailedAlignedSequence(F, S, false, 0, 1000000), 995000);
}

TEST_F(CompareEngineBTest, CapAtEightHundredThousandAndSecondaryFloor) {
  comparer.m_i32Mode = 1;
  TestList list({{"MAIN", 8}, {"ST", 1}});
  Pair({0, 1});
  // Set after Pair, which resets the comparer. Two exact pairs would otherwise earn more than the
  // 800,000 expected here.
  comparer.m_bNumberWordPair = 1;
  EXPECT_EQ(comparer.ScoreDetailedAlignedSequence(list, list, false, 0, 1000000), 800000);
  Pair({0, 1}, 0);
  // Undoes the count made by Pair, so the secondary score has to decide. Its 900,000 comes out as
  // 850,000, both as the return value and in the field.
  comparer.m_ui32PairCount = 0;
  comparer.m_i32AltTextScore = 900000;
  EXPECT_EQ(comparer.ScoreDetailedAlignedSequence(list, list, false, 0, 1000000), 850000);
  EXPECT_EQ(comparer.m_i32AltTextScore, 850000);
}

TEST_F(CompareEngineBTest, NoPairsAndNumberWordsOnBothSides) {
  TestList first({{"12", 7}});
  TestList second({{"14", 7}});
  // The number-word counts are set by hand on both sides; with no pair between them, the
  // whole-text score of 600,000 must not survive.
  first.m_ui32NumberWords = 1;
  second.m_ui32NumberWords = 1;
  comparer.Reset(1);
  comparer.m_i32TextScore = 600000;
  // Any nonzero value would do: it shows that the call clears the old result.
  comparer.m_i32Result = 5;
  EXPECT_EQ(comparer.ScoreDetailedAlignedSequence(first, second, false, 0, 1000000), 0);
  EXPECT_EQ(comparer.m_i32TextScore, 0);
  EXPECT_EQ(comparer.m_i32Result, 0);
}

}  // namespace
