/*
 * Feeds small hand-built slot tables to the combination search and checks which combinations it
 * holds, in what order and after how many scorings. Slots builds the tables and wraps the call,
 * and a CombinationHolder carries the outcome back: records in storage order, pointers in order,
 * and the scored count. Other tests call the storing, comparing and penalty functions directly.
 * The last part runs the search against ReferenceChoice, an exhaustive enumeration, on generated
 * tables and expects identical records.
 */
#include "parse/CombinationChoice.h"

#include <gtest/gtest.h>

#include <vector>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;


// Up to 21 slots of up to 11 alternatives; rule id and tag derive from the
// slot and alternative so the stored entries can be traced.
struct Slots {
  // Rows and columns count from 1, so 22 by 12 leaves room for 21 slots of 11 alternatives. Column
  // 0 of hints holds the union of the slot's alternatives, and a zero hint marks the end of a slot
  // with fewer than 11.
  std::int32_t hints[22][12] = {};
  std::int32_t scores[22][12] = {};
  std::int32_t ruleIds[22][12] = {};
  std::int32_t tags[22][12] = {};
  std::uint64_t n = 0;

  // Adds the next slot and returns the object so calls can be chained. Nothing checks the indexes:
  // callers keep to 21 slots and 11 alternatives.
  Slots& Slot(std::vector<std::pair<ElementHintMask, std::int32_t>> alternatives) {
    ++n;
    int a = 1;
    for (auto [h, s] : alternatives) {
      hints[n][a] = static_cast<std::int32_t>(h);
      hints[n][0] |= static_cast<std::int32_t>(h);
      scores[n][a] = s;
      // Slot 2, alternative 1 gets 201, so a stored rule id tells which reading was chosen.
      ruleIds[n][a] = static_cast<std::int32_t>(100 * n) + a;
      tags[n][a] = a;
      ++a;
    }
    return *this;
  }
  SlotAlternativesView View() const { return {hints, scores, ruleIds, tags}; }
  bool Choose(CombinationHolder& held, std::int32_t country = kDEU, bool certified = false) const {
    CombinationScoringContext context;
    context.country = country;
    context.certified = certified;
    context.formattedLines = true;
    return ChooseBestCombinations(View(), n, context, held);
  }
};

// The parentheses select the count-and-value constructor: eleven copies of one reading, enough to
// fill a slot.
std::vector<std::pair<ElementHintMask, std::int32_t>> Eleven(ElementHintMask h, std::int32_t score) {
  return std::vector<std::pair<ElementHintMask, std::int32_t>>(11, {h, score});
}

TEST(CombinationChoiceTest, OneAlternativePerSlotGivesOneCombination) {
  Slots s;
  s.Slot({{D_ST | D_NR, 90}}).Slot({{C_PC | C_LO1, 80}}).Slot({{C_CO, 70}});
  CombinationHolder held;
  ASSERT_TRUE(s.Choose(held));
  ASSERT_EQ(held.count, 1);
  EXPECT_EQ(held.scored, 1u);
  // Entry 0 sums up the combination and entry k belongs to slot k, so three slots give a count of
  // 4. Its score is the average, (90 + 80 + 70) / 3 = 80, with no penalty because no address
  // element is missing.
  const Combination& c = *held.order[0];
  EXPECT_EQ(c.count, 4u);
  EXPECT_EQ(c.entries[0].score, 80);
  EXPECT_EQ(c.entries[0].country, kDEU);
  EXPECT_EQ(c.entries[2].hints, C_PC | C_LO1);
  EXPECT_EQ(c.entries[2].score, 80);
  EXPECT_EQ(c.entries[2].ruleId, 201);
  EXPECT_EQ(c.entries[3].country, kDEU);
}

TEST(CombinationChoiceTest, RefusesEmptyAndOversizedSets) {
  CombinationHolder held;
  Slots empty;
  // Raising n without calling Slot leaves row 1 all zero, which is a slot with no alternative to
  // choose.
  empty.n = 1;
  EXPECT_FALSE(empty.Choose(held));
  // A later slot without alternatives leaves no complete combination.
  Slots gap;
  gap.Slot({{D_ST, 90}});
  gap.n = 2;
  EXPECT_FALSE(gap.Choose(held));
  Slots twenty, twentyOne;
  for (int i = 0; i < 20; ++i) twenty.Slot({{X_RES, 50}});
  for (int i = 0; i < 21; ++i) twentyOne.Slot({{X_RES, 50}});
  EXPECT_TRUE(twenty.Choose(held));
  EXPECT_EQ(held.order[0]->count, 21u);
  EXPECT_FALSE(twentyOne.Choose(held));
  // The same holder has just taken the result for twenty slots, so a zero here shows that a
  // refused call also resets it.
  EXPECT_EQ(held.scored, 0u);
}

TEST(CombinationChoiceTest, EnumeratesElevenAlternativesAndNoMore) {
  Slots s;
  s.Slot(Eleven(X_RES, 50));
  CombinationHolder held;
  ASSERT_TRUE(s.Choose(held));
  // All eleven are scored, yet the holder has room for six, so scored and count differ.
  EXPECT_EQ(held.scored, 11u);
  EXPECT_EQ(held.count, 6);
}

TEST(CombinationChoiceTest, SkipsBranchesThatCannotComeNearTheBest) {
  // Slot 1's second reading scores 10: with slots 2 and 3 at best 100 the
  // average is at most 70, more than 22 below the 100 already held.
  Slots s;
  s.Slot({{D_ST | D_NR, 100}, {D_ST | D_NR, 10}}).Slot(Eleven(C_PC | C_LO1, 100)).Slot({{C_CO, 100}});
  CombinationHolder held;
  ASSERT_TRUE(s.Choose(held));
  // Only the 1 * 11 * 1 combinations under the first reading are scored; the skipped branch would
  // have added another 11.
  EXPECT_EQ(held.scored, 11u);
  ASSERT_EQ(held.count, 6);
  for (int i = 0; i < held.count; ++i) {
    EXPECT_EQ(held.order[i]->entries[0].score, 100);
    EXPECT_EQ(held.order[i]->entries[1].score, 100);
  }
  // A reading that can still come within 22 is scored.
  s.scores[1][2] = 60;  // average at most 86
  // (60 + 100 + 100) / 3 gives 86, and 86 + 22 is not below 100, so both branches are walked: 2 *
  // 11 = 22.
  ASSERT_TRUE(s.Choose(held));
  EXPECT_EQ(held.scored, 22u);
}

TEST(CombinationChoiceTest, StopsScoringAtTheBudget) {
  Slots s;
  // Every reading is identical, so no branch falls behind another and the budget is what ends the
  // search. The call still succeeds with what it holds by then.
  for (int k = 0; k < 6; ++k) s.Slot(Eleven(X_RES, 50));  // 11^6 combinations
  CombinationHolder held;
  ASSERT_TRUE(s.Choose(held));
  EXPECT_EQ(held.scored, kMaxScoredCombinations);
  EXPECT_TRUE(held.budgetReached);
  EXPECT_EQ(held.count, 6);
}

TEST(CombinationChoiceTest, ASeventhCombinationReplacesTheLowestHeld) {
  Slots s;
  s.Slot({{X_RES, 50}});
  CombinationHolder held;
  const std::int32_t choice[2] = {1, 1};
  // Six stores fill records 0 to 5 in call order. The lowest score, 95, then stands at both 1 and
  // 3, and the earlier position is the one given up.
  for (std::int32_t score : {100, 95, 97, 95, 98, 96})
    StoreCombination(s.View(), 1, score, choice, kDEU, held);
  // Storing does not compare the new score with the one it replaces, so a caller that wants poor
  // combinations dropped has to filter them first, as ReferenceChoice does.
  StoreCombination(s.View(), 1, 90, choice, kDEU, held);  // lower still: replaces the first 95
  EXPECT_EQ(held.count, 6);
  EXPECT_EQ(held.records[1].entries[0].score, 90);
  EXPECT_EQ(held.records[3].entries[0].score, 95);
  StoreCombination(s.View(), 1, 99, choice, kDEU, held);  // replaces the 90
  EXPECT_EQ(held.records[1].entries[0].score, 99);
}

TEST(CombinationChoiceTest, EqualScoresAreOrderedByConflictsOutsideTheCertifiedMode) {
  // Both readings score the same; the second puts the organisation after the
  // street, one order conflict more.
  Combination a{}, b{};
  a.count = b.count = 3;
  a.entries[0] = b.entries[0] = {0, 80, 0, 0, 0, kDEU};
  a.entries[1].hints = R_ORG;
  a.entries[2].hints = D_ST;
  b.entries[1].hints = D_ST;
  b.entries[2].hints = R_ORG;
  Combination* pa = &a;
  Combination* pb = &b;
  // The comparators take pointers to array elements that are themselves pointers, as qsort passes
  // them. A positive result places the first argument later: more conflicts or a lower score sorts
  // behind. The score-only comparator leaves the tie at 0.
  EXPECT_EQ(CompareCombinations(&pb, &pa), 1);
  EXPECT_EQ(CompareCombinations(&pa, &pb), -1);
  EXPECT_EQ(CompareCombinationsByScore(&pa, &pb), 0);
  b.entries[0].score = 81;
  EXPECT_GT(CompareCombinations(&pa, &pb), 0);
  EXPECT_GT(CompareCombinationsByScore(&pa, &pb), 0);
}

TEST(CombinationChoiceTest, OrderConflicts) {
  // Here before is the union of hints already placed and h the next one. A department with no
  // organisation before it is a conflict, and so is a street that follows a street or a postal
  // code.
  const struct {
    ElementHintMask before, h;
    std::int32_t conflicts;
  } cases[] = {
      {0, R_ORG, 0},          {D_ST, D_ST, 1},         {C_PC, D_ST, 1},
      {R_DEP, R_ORG, 1},       {0, R_DEP, 1},          {R_ORG, R_DEP, 0},
      {0, 0x400000, 1},      {0x80000, 0x400000, 0}, {0x400000, 0x80000, 1},
      {D_ST, R_ORG, 1},        {C_LO1 | C_PC, R_ORG, 1}, {C_CO, C_CO | 0x2, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountOrderConflicts(c.before, c.h), c.conflicts) << std::hex << c.before << " " << c.h;
}

TEST(CombinationChoiceTest, KindPenaltyCountsExcessAndBrokenLevelChains) {
  // The penalty adds up what exceeds the country's limit for each kind and what breaks a level
  // chain. Two streets cost USA 1 and CAN nothing, while under CSK the locality and the street
  // each cost 1.
  const struct {
    std::vector<ElementHintMask> entries;
    std::int32_t country;
    std::int32_t penalty;
  } cases[] = {
      {{D_ST}, kDEU, 1},                          // no locality at all
      {{C_LO1}, kDEU, 0},
      {{C_LO1, C_LO3}, kDEU, 1 + 1},               // level 3 below a missing 2; 2 localities
      {{C_LO2 | C_LO3}, kDEU, 3 + 1},              // no C_LO1, two levels; 2 localities
      {{C_LO1, C_LO2}, kGBR, 0},                   // GBR allows three
      {{C_LO1, C_PV2}, kUSA, 1},                   // province level 2 without level 1
      {{C_LO1, C_PV2}, kDEU, 1 + 1},               // and DEU allows no province
      {{C_LO1, D_ST, D_ST}, kCAN, 0},
      {{C_LO1, D_ST, D_ST}, kUSA, 1},
      {{C_LO1, D_ST}, kCSK, 2},                    // every limit 0
  };
  for (const auto& c : cases) {
    Combination comb{};
    comb.entries[0].country = c.country;
    ElementHintMask all = 0;
    for (std::size_t k = 0; k < c.entries.size(); ++k) {
      comb.entries[k + 1].hints = c.entries[k];
      all |= c.entries[k];
    }
    comb.count = c.entries.size() + 1;
    // CountElementKinds has to run first, because the penalty reads its counts together with the
    // union mask and the country in entry 0.
    std::array<std::int32_t, 26> counts{};
    CountElementKinds(comb, counts);
    EXPECT_EQ(ElementKindPenalty(comb, all, counts), c.penalty)
        << CountryAlpha3Code(c.country) << " " << std::hex << all;
  }
}

TEST(CombinationChoiceTest, HoldsTheBestOfSeveralReadings) {
  // Line 1 may be a street or a residue, line 2 a postal code and locality
  // or a residue: the full reading wins.
  Slots s;
  s.Slot({{X_RES, 60}, {D_ST | D_NR, 80}}).Slot({{X_RES, 60}, {C_PC | C_LO1, 80}}).Slot({{C_CO, 80}});
  CombinationHolder held;
  ASSERT_TRUE(s.Choose(held));
  const Combination& best = *held.order[0];
  EXPECT_EQ(best.entries[1].hints, D_ST | D_NR);
  EXPECT_EQ(best.entries[2].hints, C_PC | C_LO1);
  EXPECT_EQ(best.entries[0].score, 80);
  for (int i = 1; i < held.count; ++i)
    EXPECT_LE(held.order[i]->entries[0].score, best.entries[0].score);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// The enumeration without any skipping: every combination scored in order,
// dropped when more than 10 below the best so far, else held.
void ReferenceChoice(const Slots& s, const CombinationScoringContext& context,
                     CombinationHolder& held) {
  const std::uint64_t n = s.n;
  std::int32_t choice[22] = {};
  ElementHintMask hints[22] = {};
  std::int32_t scores[22] = {};
  for (std::uint64_t k = 1; k <= n; ++k) choice[k] = 1;
  CombinationScoringInput in;
  in.country = context.country;
  in.n = n;
  // The input keeps pointers to these arrays, so refilling them in the loop is enough to present
  // the next combination to the scorer.
  in.hints = hints;
  in.scores = scores;
  ElementHintMask combined[22] = {};
  for (std::uint64_t k = 1; k <= n; ++k) combined[k] = static_cast<ElementHintMask>(s.hints[k][0]);
  in.combined = combined;
  in.formattedLines = context.formattedLines;
  std::int32_t best = INT32_MIN;
  const CombinationScorer scorer = ScoringHandlerFor(context.country, context.certified);
  for (;;) {
    for (std::uint64_t k = 1; k <= n; ++k) {
      hints[k] = static_cast<ElementHintMask>(s.hints[k][choice[k]]);
      scores[k] = s.scores[k][choice[k]];
    }
    in.best = best;
    const std::int32_t score = scorer(in);
    // The sum is widened so that adding 10 cannot overflow. With a best of 98, a score of 88 is
    // held and 87 is dropped; the first score always passes because best starts at the minimum.
    if (!(static_cast<std::int64_t>(score) + 10 < best)) {
      best = std::max(best, score);
      StoreCombination(s.View(), n, score, choice, context.country, held);
    }
    // Counts like an odometer with the last slot fastest: a slot at its end returns to 1 and
    // carries to the left, so with 2 and 3 alternatives (1, 3) is followed by (2, 1). The test for
    // 11 comes first because column 12 lies outside the row.
    std::uint64_t k = n;
    while (k >= 1 && (choice[k] == 11 || s.hints[k][choice[k] + 1] == 0)) choice[k--] = 1;
    if (k == 0) return;
    ++choice[k];
  }
}

// Skipping branches that cannot come near the best changes nothing held.
TEST(CombinationChoiceTest, SkippingHoldsWhatTheFullEnumerationHolds) {
  // A fixed seed makes each run produce the same 400 tables, so the round number in a failure
  // message is enough to find the case again.
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t below) {
    // The low bits of such a generator repeat after short periods, so they are shifted out before
    // the remainder is taken.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  // The bounds 13 and 7 passed to next must match the lengths of these two arrays.
  constexpr ElementHintMask kReadings[] = {D_ST | D_NR, D_ST,  C_PC | C_LO1, C_LO1, C_PC,
                                           R_ORG,       R_DEP, D_BLDG,       C_CO,  X_RES,
                                           C_LO3,       R_FCT, D_NR};
  constexpr std::int32_t kCountries[] = {kDEU, kUSA, kTUR, kIND, kCHN, kFRA, kGBR};
  for (int round = 0; round < 400; ++round) {
    Slots s;
    // At most 4 slots of 5 readings, 625 combinations, keeps the exhaustive side quick.
    const int n = 1 + static_cast<int>(next(4));
    for (int k = 0; k < n; ++k) {
      std::vector<std::pair<ElementHintMask, std::int32_t>> readings;
      const int count = 1 + static_cast<int>(next(5));
      for (int a = 0; a < count; ++a)
        readings.push_back({kReadings[next(13)], static_cast<std::int32_t>(next(101))});
      s.Slot(readings);
    }
    CombinationScoringContext context;
    context.country = kCountries[next(7)];
    context.certified = next(2) == 0;
    context.formattedLines = next(2) == 0;
    CombinationHolder fast, full;
    ASSERT_TRUE(ChooseBestCombinations(s.View(), s.n, context, fast));
    ReferenceChoice(s, context, full);
    ASSERT_EQ(fast.count, full.count) << round;
    // Records are compared by storage position, so both sides must also have made the same
    // replacements in the same sequence. The rule ids tell apart readings that share hints and
    // score.
    for (int i = 0; i < full.count; ++i) {
      EXPECT_EQ(fast.records[i].entries[0].score, full.records[i].entries[0].score) << round;
      for (std::uint64_t k = 1; k <= s.n; ++k)
        EXPECT_EQ(fast.records[i].entries[k].ruleId, full.records[i].entries[k].ruleId) << round;
    }
  }
}

}  // namespace
}  // namespace QV
