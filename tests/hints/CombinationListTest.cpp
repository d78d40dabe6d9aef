#include "hints/CombinationList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "base/HeapManager.h"
#include "parse/ParseTestText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using testtext::Add;

class CombinationListTest : public ::testing::Test {
 protected:
  CombinationListTest() : heap(1 << 26, "hints"), tokenizer(nullptr, Country::kDEU) {
    Add(tokenizer, u"Main Street 12 10115 Berlin");
    whole = TokenRange::ConstructWhole(tokenizer);
  }
  // A decided (state 1) combination of one group over `tokens` tokens with
  // the hint, scored `score`.
  void AddOne(CombinationList& list, std::uint64_t tokens, ElementHintMask hint,
              std::int32_t score, std::int32_t state = 1) {
    HintCombination c(&heap, whole);
    TokenRange r = TokenRange::ConstructSub(whole, 0, tokens);
    r.SetHintMask(hint);
    c.AddGroup(r);
    c.SetScore(score);
    c.SetState(state);
    list.AddCopy(c);
  }
  // Undecided empty combinations up to `count`.
  void FillTo(CombinationList& list, std::uint64_t count) {
    HintCombination empty(&heap, whole);
    while (list.GetCount() < count) list.AddCopy(empty);
  }
  std::vector<std::int32_t> Scores(const CombinationList& list) {
    std::vector<std::int32_t> s;
    for (std::uint64_t i = 0; i < list.GetCount(); ++i) s.push_back(list.GetAt(i).GetScore());
    return s;
  }

  ZBRL::HeapManager heap;
  Tokenizer tokenizer;
  TokenRange whole;
};

TEST_F(CombinationListTest, AddCopyIsDeepAndRaisesTheBestScore) {
  CombinationList list(&heap, whole);
  HintCombination c(&heap, whole);
  TokenRange r = TokenRange::ConstructSub(whole, 0, 2);
  r.SetHintMask(D_ST);
  c.AddGroup(r);
  r = TokenRange::ConstructSub(whole, 2, 1);
  r.SetHintMask(D_NR);
  c.AddGroup(r);
  c.RemoveGroup(1);
  c.SetScore(250);
  c.SetState(2);
  c.SetOrderBroken(1);
  c.SetPatternMatched(1);
  c.SetZones(4, 2);
  c.CountExtension();
  c.SetRatingCounters(1, 2, 3);
  list.AddCopy(c);
  c.SetScore(100);
  list.AddCopy(c);
  EXPECT_EQ(list.GetBestScore(), 250);
  ASSERT_EQ(list.GetCount(), 2u);
  const HintCombination& copy = list.GetAt(0);
  EXPECT_NE(&copy, &c);
  EXPECT_NE(&copy.GetGroup(0), &c.GetGroup(0));
  EXPECT_EQ(copy.GetGroupCount(), 1u);
  EXPECT_EQ(copy.GetGroup(0).GetCount(), 2u);
  EXPECT_EQ(copy.GetHintUnion(), D_ST | D_NR);
  EXPECT_EQ(copy.GetScore(), 250);
  EXPECT_EQ(copy.GetState(), 2);
  EXPECT_TRUE(copy.IsOrderBroken());
  EXPECT_TRUE(copy.IsPatternMatched());
  EXPECT_EQ(copy.GetCurrentZone(), 4);
  EXPECT_EQ(copy.GetFirstZone(), 2);
  EXPECT_EQ(copy.GetExtensionCount(), 1u);
  EXPECT_EQ(copy.GetConfirmedTokens(), 3);
  EXPECT_THROW(list.GetAt(2), ZBRL::Exception::AssertException);
}

TEST_F(CombinationListTest, AddCopyThatFailsLeavesTheList) {
  ZBRL::HeapManager small(4096, "small");
  CombinationList list(&small, whole);
  HintCombination c(&heap, whole);
  for (std::uint64_t i = 0; i < 5; ++i) c.AddGroup(TokenRange::ConstructSub(whole, i, 1));
  // The records come from the list's small allocator, the groups from the
  // source's.
  std::uint64_t added = 0;
  EXPECT_THROW(
      for (;;) {
        list.AddCopy(c);
        ++added;
      },
      ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(list.GetCount(), added);
  EXPECT_GT(added, 0u);
}

TEST_F(CombinationListTest, PruneDropsDecidedCombinationsFarBelowTheBest) {
  CombinationList list(&heap, whole);
  AddOne(list, 1, D_ST, 300);
  AddOne(list, 2, D_ST, 250);
  AddOne(list, 3, D_ST, 200);
  AddOne(list, 4, D_ST, 5, 0);  // undecided: never pruned
  FillTo(list, 999);
  EXPECT_EQ(list.Prune(false), 999u);  // not yet grown by the threshold
  FillTo(list, 1000);
  EXPECT_EQ(list.Prune(false), 999u);
  const std::vector<std::int32_t> scores = Scores(list);
  EXPECT_EQ((std::vector<std::int32_t>{300, 250, 5}),
            std::vector<std::int32_t>(scores.begin(), scores.begin() + 3));
  // The next pass comes 1000 after the count the last one left.
  FillTo(list, 1997);
  AddOne(list, 1, C_PC, 1);
  EXPECT_EQ(list.Prune(false), 1998u);
  AddOne(list, 1, C_PC, 1);
  EXPECT_EQ(list.Prune(false), 1997u);  // at 1999 both are pruned
}

TEST_F(CombinationListTest, ClearKeepsTheBestScore) {
  CombinationList list(&heap, whole);
  AddOne(list, 1, D_ST, 900);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0u);
  EXPECT_EQ(list.GetBestScore(), 900);
  AddOne(list, 1, D_ST, 500);
  FillTo(list, 1000);
  list.Prune(false);
  EXPECT_EQ(list.GetCount(), 999u);  // 500 + 99 is below 900
}

TEST_F(CombinationListTest, RemoveDuplicatesComparesOnlyTheFirstHalf) {
  struct Case {
    std::vector<ElementHintMask> hints;  // one group each, of one token
    std::vector<ElementHintMask> kept;
  } cases[] = {
      {{D_ST, D_NR, C_PC, C_PC}, {D_ST, D_NR, C_PC, C_PC}},
      {{D_ST, D_ST, D_NR, C_PC}, {D_ST, D_NR, C_PC}},
      {{C_PC, D_ST, D_NR, C_PC, C_PC}, {C_PC, D_ST, D_NR}},
  };
  for (const Case& c : cases) {
    CombinationList list(&heap, whole);
    for (ElementHintMask h : c.hints) AddOne(list, 1, h, 10);
    list.RemoveDuplicates();
    std::vector<ElementHintMask> kept;
    for (std::uint64_t i = 0; i < list.GetCount(); ++i) {
      kept.push_back(list.GetAt(i).GetGroup(0).GetHintMask());
    }
    EXPECT_EQ(kept, c.kept);
  }
}

// The removal as a plain walk over keys (token count, hint mask): entry i of
// the first half, as the count stands, removes every later equal entry.
std::vector<std::pair<std::uint64_t, ElementHintMask>> WalkedRemoval(
    std::vector<std::pair<std::uint64_t, ElementHintMask>> keys) {
  for (std::size_t i = 0; i < keys.size() / 2; ++i) {
    for (std::size_t j = i + 1; j < keys.size();) {
      if (keys[j] == keys[i]) {
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
  }
  return keys;
}

TEST_F(CombinationListTest, RemoveDuplicatesKeepsTheWalkedOrder) {
  // Lists of up to 40 one-group combinations over three token counts and
  // three hints (many repeats, classes straddling the half), and lists of
  // groups that differ only in their second group.
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  const ElementHintMask hints[] = {D_ST, D_NR, C_PC};
  for (int round = 0; round < 300; ++round) {
    const std::uint32_t n = next(41);
    const std::uint32_t kinds = 1 + next(9);
    std::vector<std::pair<std::uint64_t, ElementHintMask>> keys;
    CombinationList list(&heap, whole);
    for (std::uint32_t k = 0; k < n; ++k) {
      const std::uint32_t kind = next(kinds);
      keys.emplace_back(1 + kind % 3, hints[kind / 3]);
      AddOne(list, keys.back().first, keys.back().second, static_cast<std::int32_t>(k));
    }
    list.RemoveDuplicates();
    const auto expected = WalkedRemoval(keys);
    ASSERT_EQ(list.GetCount(), expected.size()) << "round " << round;
    std::int32_t lastScore = -1;
    for (std::uint64_t i = 0; i < list.GetCount(); ++i) {
      const HintCombination& c = list.GetAt(i);
      EXPECT_EQ(c.GetGroup(0).GetCount(), expected[i].first) << "round " << round;
      EXPECT_EQ(c.GetGroup(0).GetHintMask(), expected[i].second) << "round " << round;
      EXPECT_GT(c.GetScore(), lastScore);  // the first of each kept class, in order
      lastScore = c.GetScore();
    }
  }
  // Two groups: equal only when both groups match.
  CombinationList list(&heap, whole);
  for (ElementHintMask second : {D_NR, C_PC, D_NR, D_NR}) {
    HintCombination c(&heap, whole);
    TokenRange r = TokenRange::ConstructSub(whole, 0, 2);
    r.SetHintMask(D_ST);
    c.AddGroup(r);
    r = TokenRange::ConstructSub(whole, 2, 1);
    r.SetHintMask(second);
    c.AddGroup(r);
    list.AddCopy(c);
  }
  list.RemoveDuplicates();
  ASSERT_EQ(list.GetCount(), 2u);
  EXPECT_EQ(list.GetAt(0).GetGroup(1).GetHintMask(), D_NR);
  EXPECT_EQ(list.GetAt(1).GetGroup(1).GetHintMask(), C_PC);
}

TEST_F(CombinationListTest, RemoveDuplicatesOfALargeList) {
  // 20,000 distinct combinations, then a copy of each in the same order:
  // step i removes one copy while i is below half the count left
  // (40,000 - i), so the copies of the first 13,333 go and those of 13,333
  // on stay. Comparing each kept entry with all later ones makes some 400
  // million comparisons here.
  constexpr std::uint64_t kDistinct = 20000;
  constexpr std::uint64_t kStepsRun = 13333;
  CombinationList list(&heap, whole, 1);  // grown in steps, not one by one
  for (int copy = 0; copy < 2; ++copy) {
    for (std::uint64_t k = 0; k < kDistinct; ++k) {
      AddOne(list, 1 + k % 5, static_cast<ElementHintMask>(k / 5 + 1), 10);
    }
  }
  list.RemoveDuplicates();
  ASSERT_EQ(list.GetCount(), 2 * kDistinct - kStepsRun);
  for (std::uint64_t i = 0; i < list.GetCount(); ++i) {
    const std::uint64_t k = i < kDistinct ? i : kStepsRun + (i - kDistinct);
    ASSERT_EQ(list.GetAt(i).GetGroup(0).GetCount(), 1 + k % 5) << i;
    ASSERT_EQ(list.GetAt(i).GetGroup(0).GetHintMask(), static_cast<ElementHintMask>(k / 5 + 1))
        << i;
  }
}

TEST_F(CombinationListTest, PruneWithDedupe) {
  CombinationList list(&heap, whole);
  AddOne(list, 1, D_ST, 10);
  AddOne(list, 1, D_ST, 20);
  FillTo(list, 1000);
  EXPECT_EQ(list.Prune(true), 2u);  // one D_ST and one empty combination
}

int ByScoreDescending(void* a, void* b) {
  const auto* x = *static_cast<HintCombination**>(a);
  const auto* y = *static_cast<HintCombination**>(b);
  return y->GetScore() - x->GetScore();
}

TEST_F(CombinationListTest, SortAndAddAll) {
  CombinationList list(&heap, whole);
  list.Sort(ByScoreDescending);  // no array: nothing
  AddOne(list, 1, D_ST, 10);
  list.Sort(ByScoreDescending);
  AddOne(list, 1, D_ST, 30);
  AddOne(list, 1, D_ST, 20);
  list.Sort(ByScoreDescending);
  EXPECT_EQ(Scores(list), (std::vector<std::int32_t>{30, 20, 10}));
  CombinationList other(&heap, whole);
  other.AddAll(list);
  other.AddAll(other);
  EXPECT_EQ(Scores(other), (std::vector<std::int32_t>{30, 20, 10, 30, 20, 10}));
  other.RemoveAt(1);
  EXPECT_EQ(Scores(other), (std::vector<std::int32_t>{30, 10, 30, 20, 10}));
}

}  // namespace
}  // namespace QV
