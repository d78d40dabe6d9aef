/*
 * Picks the best-scoring readings of a group's slots by a pruned depth-first search and writes
 * them into the group's candidates. ChooseCombinations gathers the scoring inputs from the
 * workspace and passes them, with a view of candidate 0's rows, to ChooseBestCombinations. There
 * each complete choice that survives pruning is scored by the country's handler and, if close
 * enough to the best so far, copied into the caller's holder. The held pointers are then sorted,
 * and write-back comes last because it overwrites word 0 of rows the search reads.
 */
#include "parse/CombinationChoice.h"

#include <algorithm>
#include <bit>

#include "base/Sort.h"
#include "parse/ElementCountLimits.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr ElementHintMask kRecipient = 0x4E0000;
constexpr ElementHintMask kKindsSeenTwice = 0x4FFFFF;
constexpr ElementHintMask kLastLine = 0xFFF;
constexpr ElementHintMask kDeliveryOrRecipient = 0x1CFF000;
constexpr ElementHintMask kDelivery = 0x181F000;

// A single-bit kind and its ElementKindLimits column.
struct KindColumn {
  ElementHintMask bit;
  int column;
};
constexpr KindColumn kSingleKinds[] = {
    {R_ORG, kOrganizationColumn}, {R_DEP, kDepartmentColumn},   {R_CNT, kContactColumn},
    {R_FCT, kFunctionColumn},     {D_SBLDG, kSubBuildingColumn}, {D_BLDG, kBuildingColumn},
    {D_ST, kStreetColumn},        {D_NR, kHouseNumberColumn},    {D_DS, kDeliveryServiceColumn},
    {C_PC, kPostalCodeColumn},    {C_CO, kCountryColumn}};

const Combination& Deref(void* p) { return **static_cast<Combination**>(p); }

std::int32_t CompareScores(const Combination& a, const Combination& b) {
  // Taken in 64 bits because the difference of two 32-bit scores can overflow. The higher score
  // sorts first: a at 80 against b at 90 returns 1.
  const std::int64_t d =
      static_cast<std::int64_t>(b.entries[0].score) - static_cast<std::int64_t>(a.entries[0].score);
  return d > 0 ? 1 : d < 0 ? -1 : 0;
}

// Lower is better. Each slot is tested against the union of the earlier ones, so the same readings
// in another slot order can cost differently; the finished union then feeds the level checks in
// ElementKindPenalty.
std::int32_t Cost(const Combination& c) {
  std::int32_t cost = 0;
  ElementHintMask before = 0;
  for (std::uint64_t k = 1; k < c.count; ++k) {
    cost += CountOrderConflicts(before, c.entries[k].hints);
    before |= c.entries[k].hints;
  }
  std::array<std::int32_t, 26> counts{};
  CountElementKinds(c, counts);
  return cost + ElementKindPenalty(c, before, counts);
}

}  // namespace

// Adds one per repeated kind and one per broken order rule. R_DEP in a slot ahead of R_ORG is hit
// twice: first because no R_ORG precedes it, then when R_ORG follows. Since before excludes the
// current slot, both sharing the first slot still costs one.
std::int32_t CountOrderConflicts(ElementHintMask before, ElementHintMask h) noexcept {
  std::int32_t n = std::popcount(before & h & kKindsSeenTwice);
  if ((before & kLastLine) && (h & kDeliveryOrRecipient)) ++n;
  if ((before & R_DEP) && (h & R_ORG)) ++n;
  if ((before & R_FCT) && (h & R_CNT)) ++n;
  if (!(before & R_ORG) && (h & R_DEP)) ++n;
  if (!(before & R_CNT) && (h & R_FCT)) ++n;
  if ((before & kDelivery) && (h & kRecipient)) ++n;
  return n;
}

void CountElementKinds(const Combination& combination,
                       std::array<std::int32_t, 26>& counts) noexcept {
  for (std::uint64_t k = 1; k < combination.count; ++k) {
    const ElementHintMask h = combination.entries[k].hints;
    for (const KindColumn& kind : kSingleKinds)
      if (h & kind.bit) ++counts[kind.column];
    // Counts set bits, so one slot holding two locality levels adds 2, whereas a single-bit kind
    // adds at most 1 per slot.
    counts[kLocalityColumn] += std::popcount(h & KIND_LOCALITY);
    counts[kProvinceColumn] += std::popcount(h & KIND_PROVINCE);
  }
}

std::int32_t ElementKindPenalty(const Combination& combination, ElementHintMask all,
                                const std::array<std::int32_t, 26>& counts) noexcept {
  const std::int32_t country = combination.entries[0].country;
  std::int32_t penalty = 0;
  auto excess = [&](int column) {
    // Only the surplus counts: 3 found with a limit of 1 adds 2, and staying below a limit earns
    // nothing back.
    penalty += std::max(0, counts[column] - ElementKindLimitOf(country, column));
  };
  for (const KindColumn& kind : kSingleKinds) excess(kind.column);
  excess(kLocalityColumn);
  excess(kProvinceColumn);
  // Levels present below a missing one: the locality chain from C_LO1 down
  // to C_LO6 (a missing C_LO1 costs 1 itself), the province chain from C_PV1.
  bool broken = (all & C_LO1) == 0;
  if (broken) ++penalty;
  // Once a level is missing, broken stays true and each lower level present costs 1. With C_LO1
  // set, the next level missing and the two after it present, the chain adds 2.
  for (ElementHintMask level = C_LO1 >> 1; level >= 0x4; level >>= 1) {
    if (!(all & level))
      broken = true;
    else if (broken)
      ++penalty;
  }
  // Unlike C_LO1, a missing C_PV1 is free by itself; C_PV3 alone adds 1.
  broken = (all & C_PV1) == 0;
  for (ElementHintMask level : {C_PV2, C_PV3}) {
    if (!(all & level))
      broken = true;
    else if (broken)
      ++penalty;
  }
  return penalty;
}

std::int32_t CompareCombinationsByScore(void* first, void* second) {
  return CompareScores(Deref(first), Deref(second));
}

std::int32_t CompareCombinations(void* first, void* second) {
  const Combination& a = Deref(first);
  const Combination& b = Deref(second);
  if (const std::int32_t d = CompareScores(a, b); d != 0) return d;
  const std::int32_t ca = Cost(a), cb = Cost(b);
  return ca == cb ? 0 : ca > cb ? 1 : -1;
}

void StoreCombination(const SlotAlternativesView& slots, std::uint64_t n, std::int32_t score,
                      const std::int32_t* choice, std::int32_t country,
                      CombinationHolder& held) noexcept {
  Combination* target;
  if (held.count < kHeldCombinations) {
    // The order entries point into records of the same holder, so sorting moves pointers only, and
    // a copied holder would still point into its source.
    target = &held.records[held.count];
    held.order[held.count++] = target;
  } else {
    target = held.order[0];
    for (int i = 1; i < kHeldCombinations; ++i)
      if (held.order[i]->entries[0].score < target->entries[0].score) target = held.order[i];
  }
  target->entries[0] = {0, score, 0, 0, 0, country};
  for (std::uint64_t k = 1; k <= n; ++k) {
    const std::int32_t a = choice[k];
    target->entries[k] = {static_cast<std::uint32_t>(slots.hints[k][a]), slots.scores[k][a], slots.ruleIds[k][a],
                          slots.tags[k][a], 0, country};
  }
  // Entries beyond count may remain from a longer combination stored earlier, so readers must stop
  // at count.
  target->count = n + 1;
}

bool ChooseBestCombinations(const SlotAlternativesView& slots, std::uint64_t n,
                            const CombinationScoringContext& context, CombinationHolder& held) {
  held.count = 0;
  held.scored = 0;
  held.budgetReached = false;
  if (n == 0 || n > kMaxChosenSlots || slots.hints[1][1] == 0) return false;

  // The best score each slot offers, summed from each slot to the last: a
  // branch whose chosen scores plus these cannot average within 22 of the
  // best so far holds nothing worth scoring.
  std::int64_t laterBest[kCombinationSlots + 1] = {};
  // Runs backwards because each sum needs the one after it; laterBest[n + 1] stays 0, which lets
  // the pruning test work at the last slot too.
  for (std::uint64_t k = n; k >= 1; --k) {
    std::int32_t top = INT32_MIN;
    for (int a = 1; a <= 11 && slots.hints[k][a] != 0; ++a) top = std::max(top, slots.scores[k][a]);
    if (top == INT32_MIN) return false;  // a slot without alternatives: no combination
    laterBest[k] = laterBest[k + 1] + top;
  }

  const CombinationScorer scorer = ScoringHandlerFor(context.country, context.certified);
  ElementHintMask combined[kCombinationSlots] = {};
  for (std::uint64_t k = 1; k <= n; ++k) combined[k] = static_cast<ElementHintMask>(slots.hints[k][0]);
  ElementHintMask hints[kCombinationSlots] = {};
  std::int32_t scores[kCombinationSlots] = {};
  std::int32_t choice[kCombinationSlots] = {};
  std::int64_t chosenSum[kCombinationSlots] = {};
  CombinationScoringInput input;
  input.country = context.country;
  input.n = n;
  // The search updates these arrays in place through the pointers held here, so only best has to
  // be refreshed before each scoring.
  input.hints = hints;
  input.scores = scores;
  input.combined = combined;
  input.buildingWordAtEdge = context.buildingWordAtEdge;
  input.inputCounts = context.inputCounts;
  input.formattedLines = context.formattedLines;
  std::int32_t best = INT32_MIN;
  const std::int64_t slotsCount = static_cast<std::int64_t>(n);

  // Depth-first over the slots, slot 1 outermost; choice[k] is the
  // alternative taken at depth k, 0 before the first.
  std::uint64_t k = 1;
  choice[1] = 0;
  while (k >= 1) {
    // Advancing first lets each continue below simply move on: to the next alternative here, to
    // the parent after --k, or to the deeper slot just reset to 0. Exhausting slot 1 brings k to 0
    // and ends the loop.
    const std::int32_t a = ++choice[k];
    if (a > 11 || slots.hints[k][a] == 0) {  // this depth is done
      --k;
      continue;
    }
    hints[k] = static_cast<ElementHintMask>(slots.hints[k][a]);
    scores[k] = slots.scores[k][a];
    chosenSum[k] = chosenSum[k - 1] + scores[k];
    // With two slots, 40 chosen in the first and 60 the most the second offers, the average is 50
    // and the bound 72: a best of 73 skips the branch, a best of 72 does not.
    if (best != INT32_MIN && (chosenSum[k] + laterBest[k + 1]) / slotsCount + 22 < best)
      continue;  // nothing below this alternative can be held
    if (k < n) {
      choice[++k] = 0;
      continue;
    }
    // Checked before scoring, so budgetReached is set only when a further combination is waiting.
    // It breaks instead of returning so that the held combinations are still sorted.
    if (held.scored == kMaxScoredCombinations) {
      held.budgetReached = true;
      break;
    }
    ++held.scored;
    input.best = best;
    const std::int32_t score = scorer(input);
    // The margin is measured against the best so far, so a 70 stored early can stay held after a
    // 90 arrives; ChooseCombinations cuts such leftovers off. The first score is always stored,
    // since best is still INT32_MIN.
    if (static_cast<std::int64_t>(score) + 10 < best) continue;
    best = std::max(best, score);
    StoreCombination(slots, n, score, choice, context.country, held);
  }
  if (held.count == 0) return false;
  ZBRL::QuickSortPointers(held.order.data(), static_cast<std::uint64_t>(held.count),
                          context.certified ? &CompareCombinationsByScore : &CompareCombinations);
  return true;
}

}  // namespace QV

namespace QV {
namespace {

// What the input's separate elements gave, by hint bit position.
std::array<std::int32_t, 32> InputCounts(const ParseWorkspace& ws) {
  std::array<std::int32_t, 32> counts{};
  // The index is the position of the mask's lowest set bit. The mask must not be 0, which would
  // give 32, one past the end.
  auto at = [&](ElementHintMask bit) -> std::int32_t& { return counts[std::countr_zero(bit)]; };
  const ParseResult& in = ws.Input;
  at(C_CO) = static_cast<std::int32_t>(in.CountryList.Count());
  if (ws.CountryIndex == Country::kTUR) {
    for (std::uint64_t i = 0; i < in.LocalityList.Count(); ++i) {
      const std::uint32_t level = in.LocalityList[i].Level;
      // Level is tested as a bit set: a Level of 3 counts under both C_LO1 and C_LO2, and one with
      // none of the three bits counts nowhere.
      if (level & 1) ++at(C_LO1);
      if (level & 2) ++at(C_LO2);
      if (level & 4) ++at(C_LO3);
    }
  } else {
    at(C_LO1) = static_cast<std::int32_t>(in.LocalityList.Count());
  }
  at(C_PC) = static_cast<std::int32_t>(in.PostalCodeList.Count());
  at(C_PV1) = static_cast<std::int32_t>(in.ProvinceList.Count());
  at(D_ST) = static_cast<std::int32_t>(in.StreetList.Count());
  at(D_NR) = static_cast<std::int32_t>(in.HouseNumberList.Count());
  at(D_BLDG) = static_cast<std::int32_t>(in.BuildingList.Count());
  at(D_SBLDG) = static_cast<std::int32_t>(in.SubBuildingList.Count());
  at(D_DS) = static_cast<std::int32_t>(in.DeliveryServiceList.Count());
  at(R_ORG) = static_cast<std::int32_t>(in.OrganizationList.Count());
  at(R_DEP) = static_cast<std::int32_t>(in.DepartmentList.Count());
  at(R_CNT) = static_cast<std::int32_t>(in.ContactList.Count());
  at(R_FCT) = static_cast<std::int32_t>(in.FunctionList.Count());
  return counts;
}

// The slot's first or last token is a building or sub-building word.
bool BuildingWordAtEdge(const TokenRange& range) {
  constexpr std::uint32_t kBuildingWords = 0x2000 | 0x4000;
  // An empty range has no last token, so GetCount() - 1 would not be a valid position.
  if (range.IsEmpty()) return false;
  return ((range.GetWordInfoAt(0, 1).classBits | range.GetWordInfoAt(range.GetCount() - 1, 1).classBits) &
          kBuildingWords) != 0;
}

}  // namespace

bool ChooseCombinations(ParseWorkspace& ws, LineGroup& group, std::int32_t effectiveMode,
                        std::int32_t optimizationLevel, CombinationHolder& held) {
  const std::uint64_t entries = group.Lines.Count();
  const std::uint64_t n = entries == 0 ? 0 : entries - 1;
  if (n == 0 || n > kMaxChosenSlots) {
    // Empties a reused holder so that its earlier choice is not taken for this one.
    held.count = 0;
    return false;
  }
  ParseCandidate& first = group.FirstCandidate();
  bool edges[kCombinationSlots] = {};
  if (ws.CountryIndex == Country::kIND)
    for (std::uint64_t k = 1; k <= n; ++k) edges[k] = BuildingWordAtEdge(group.Lines[k]);
  const std::array<std::int32_t, 32> inputCounts = InputCounts(ws);
  CombinationScoringContext context;
  context.country = ws.CountryIndex;
  context.certified = effectiveMode == 0;
  context.buildingWordAtEdge = edges;
  context.inputCounts = &inputCounts;
  context.formattedLines = group.Lines[0].GetOriginFlags() == 1;
  const SlotAlternativesView view{first.HintRecords, first.EntryScores, first.EntryWords,
                                  first.EntryFlags};
  if (!ChooseBestCombinations(view, n, context, held)) return false;

  const int limit = optimizationLevel == 1 ? held.count : 1;
  const std::int64_t threshold = static_cast<std::int64_t>(held.order[0]->entries[0].score) - 10;
  int written = 0;
  while (written < limit) {
    const Combination& chosen = *held.order[written];
    // Adds candidates until index written exists. Only those added here are Reset; candidates
    // already present keep their other contents.
    while (group.CandidateCount <= static_cast<std::uint64_t>(written))
      group.Candidates[group.CandidateCount++].Reset();
    ParseCandidate& c = group.Candidates[written];
    for (std::uint64_t k = 1; k <= n; ++k) {
      const CombinationEntry& e = chosen.entries[k];
      c.HintRecords[k][0] = static_cast<std::int32_t>(e.hints);
      c.EntryFlags[k][0] = e.tag;
      c.EntryWords[k][0] = e.ruleId;
      // Must come before the X_NOHINT test clears the slot's word, so that the bit still reaches
      // the candidate-wide mask. This mask and SecondRow[0] both build on what the candidate
      // already holds.
      c.HintRecords[0][0] |= static_cast<std::int32_t>(e.hints);
      if (e.hints & X_NOHINT) c.HintRecords[k][0] = 0;
      if (c.HintRecords[k][0] == 0) ++c.SecondRow[0];
    }
    ++written;
    // Held scores of 90, 84, 80 and 79 give three candidates under WIDE: the threshold is 80,
    // which 80 meets and 79 does not.
    if (written < held.count && held.order[written]->entries[0].score < threshold) break;
  }
  group.CombinationCount = static_cast<std::uint64_t>(written);
  return true;
}

}  // namespace QV
