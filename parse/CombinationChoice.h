// CombinationChoice: the best combinations of slot alternatives of a result
// set.
//
// Every slot (1 to n) of a result set carries up to eleven alternative
// readings in words 1 to 11 of four parallel rows: hint mask, score, rule id
// and source tag; a 0 hint mask ends the list. The choice enumerates every
// combination of one alternative per slot, has each scored by the country's
// handler (CombinationScoring.h), holds the six best and sorts them:
//
//     CombinationHolder held;
//     if (ChooseBestCombinations(view, n, country, certified, held))
//       for (int i = 0; i < held.count; ++i) ... *held.order[i] ...
//
// Bounds that ordinary addresses never reach: more than 20 slots are refused
// at once; a branch whose best possible average cannot come within 22 of the
// best score so far is skipped, which drops nothing (no handler scores above
// the average plus 12, and a combination more than 10 below the best is
// dropped); at most 100,000 combinations are scored per call, after which the
// combinations held so far are kept.
//
// Everything lives in the caller's holder; nothing is shared between calls.
#ifndef QV_PARSE_COMBINATIONCHOICE_H
#define QV_PARSE_COMBINATIONCHOICE_H

#include <array>
#include <cstdint>

#include "parse/CombinationScoring.h"
#include "parse/ElementHints.h"

namespace QV {

class ParseWorkspace;
struct LineGroup;

inline constexpr int kCombinationSlots = 22;   // the head and slots 1 to 21
inline constexpr std::uint64_t kMaxChosenSlots = 20;
inline constexpr int kHeldCombinations = 6;
inline constexpr std::uint64_t kMaxScoredCombinations = 100000;

// The four parallel alternative rows of every slot, indexed [slot][word];
// word 0 of a hint row is the slot's combined mask.
struct SlotAlternativesView {
  const std::int32_t (*hints)[12];
  const std::int32_t (*scores)[12];
  const std::int32_t (*ruleIds)[12];
  const std::int32_t (*tags)[12];
};

// Entry 0 is the head {0, combination score, 0, 0, 0, country}; entry k the
// chosen alternative of slot k {hints, score, rule id, tag, 0, country}.
struct CombinationEntry {
  std::uint32_t hints;
  std::int32_t score;
  std::int32_t ruleId;
  std::int32_t tag;
  std::int32_t reserved;
  std::int32_t country;
};

struct Combination {
  CombinationEntry entries[kCombinationSlots];
  std::uint64_t count;  // n + 1
};

struct CombinationHolder {
  std::array<Combination, kHeldCombinations> records{};
  std::array<Combination*, kHeldCombinations> order{};
  int count = 0;
  // Statistics of the last choice.
  std::uint64_t scored = 0;
  bool budgetReached = false;
};

// What a choice needs beyond the alternatives: the scoring handler's inputs
// that do not depend on the combination.
struct CombinationScoringContext {
  std::int32_t country = 0;
  bool certified = false;  // the effective process mode is CERTIFIED
  const bool* buildingWordAtEdge = nullptr;           // [1..n]
  const std::array<std::int32_t, 32>* inputCounts = nullptr;
  bool formattedLines = false;
};

// Enumerates, scores and holds the best combinations of slots 1 to n, then
// sorts the held ones (by score alone in the certified mode, else by score,
// then order conflicts and kind excess). False when nothing is held: slot 1
// without alternatives, more than 20 slots, or no combination at all.
bool ChooseBestCombinations(const SlotAlternativesView& slots, std::uint64_t n,
                            const CombinationScoringContext& context, CombinationHolder& held);

// Holds one combination: the next free record while fewer than six are held,
// else the record with the lowest score (the first among equals in the order
// array), whatever the new score.
void StoreCombination(const SlotAlternativesView& slots, std::uint64_t n, std::int32_t score,
                      const std::int32_t* choice, std::int32_t country,
                      CombinationHolder& held) noexcept;

// Quicksort comparisons over pointers to Combination pointers.
std::int32_t CompareCombinationsByScore(void* first, void* second);
std::int32_t CompareCombinations(void* first, void* second);

// Order conflicts of one hint mask after the OR of the earlier ones.
std::int32_t CountOrderConflicts(ElementHintMask before, ElementHintMask hints) noexcept;
// Adds the element kinds of entries 1 to n to `counts` (26 counters).
void CountElementKinds(const Combination& combination, std::array<std::int32_t, 26>& counts) noexcept;
// Kinds above the country's ElementKindLimits plus gaps in the locality and
// province level chains.
std::int32_t ElementKindPenalty(const Combination& combination, ElementHintMask allHints,
                                const std::array<std::int32_t, 26>& counts) noexcept;

// The choice for one result set of the workspace: chooses over candidate 0's
// slots, then writes the best held combination (up to six under WIDE, those
// within 10 of the best) into candidates 0, 1, ... of the set: each slot's
// word 0 of hint mask, source tag and rule id, the candidate-wide mask, and
// the count of slots without an element (an X_NOHINT or empty reading, which
// is written as 0). Sets the set's kept count. False, writing nothing, when
// no combination is held. `effectiveMode` 0 is CERTIFIED; `optimizationLevel`
// 1 is WIDE.
bool ChooseCombinations(ParseWorkspace& ws, LineGroup& group, std::int32_t effectiveMode,
                        std::int32_t optimizationLevel, CombinationHolder& held);

}  // namespace QV

#endif  // QV_PARSE_COMBINATIONCHOICE_H
