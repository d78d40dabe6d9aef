// SubGrammarRuntime: what the fifteen sub-grammars share while they run.
//
// The entry guard (GrammarEntryStack) bounds nesting to four grammar
// entries and lets a grammar enter itself again only on a strictly shorter
// range. GrammarRunState holds the busy flags of the rules now running (one
// per grammar, rule and busy level), the recorded rule ids of the list
// positions that have succeeded, the refusal bytes set by the rule passes,
// and whether every enabled rule may run.
//
//     GrammarRunState& state = parser.GetGrammarRunState();
//     if (state.MarkBusy(g, ruleId, state.busyLevel)) { ...; state.ClearBusy(...); }
//
// Thread-safety: belongs to one GeneralParser and one thread.
#ifndef QV_PARSE_SUBGRAMMARRUNTIME_H
#define QV_PARSE_SUBGRAMMARRUNTIME_H

#include <cstdint>
#include <cstring>

#include "parse/ElementHints.h"
#include "parse/GrammarRule.h"
#include "parse/countries/RuleIdLists.h"

namespace QV {

struct GrammarEntryStack {
  static constexpr std::uint64_t kMaxDepth = 4;
  struct Entry {
    std::int32_t grammar = 0;
    std::uint64_t tokenCount = 0;
  };
  std::uint64_t depth = 0;
  Entry entries[kMaxDepth];
};

struct GrammarRunState {
  static constexpr std::uint64_t kBusyLevels = 4;
  static constexpr std::int32_t kBusyRules = 1000;
  static constexpr std::int32_t kRefusalBytes = 32;

  // Marks rule `ruleId` (folded) of grammar g busy at `level`; false, and
  // nothing marked, for a level of 4 or more, a grammar outside 0-14 or a
  // rule id outside 0-999.
  bool MarkBusy(std::int32_t g, std::int32_t ruleId, std::uint64_t level) {
    if (!InRange(g, ruleId, level)) return false;
    const std::uint64_t bit = BusyBit(g, ruleId, level);
    busyFlags[bit / 64] |= std::uint64_t{1} << (bit % 64);
    return true;
  }
  void ClearBusy(std::int32_t g, std::int32_t ruleId, std::uint64_t level) {
    if (!InRange(g, ruleId, level)) return;
    const std::uint64_t bit = BusyBit(g, ruleId, level);
    busyFlags[bit / 64] &= ~(std::uint64_t{1} << (bit % 64));
  }
  // False outside the ranges MarkBusy accepts.
  bool IsBusy(std::int32_t g, std::int32_t ruleId, std::uint64_t level) const {
    if (!InRange(g, ruleId, level)) return false;
    const std::uint64_t bit = BusyBit(g, ruleId, level);
    return (busyFlags[bit / 64] >> (bit % 64) & 1) != 0;
  }
  // The refusal byte k (0 outside the bytes).
  bool IsRefused(std::int32_t k) const {
    return k >= 0 && k < kRefusalBytes && refusalFlags[k] != 0;
  }
  void SetRefused(std::int32_t k, bool refused) {
    if (k >= 0 && k < kRefusalBytes) refusalFlags[k] = refused ? 1 : 0;
  }

  // One bit per grammar, rule and level (a new state is cleared in one
  // eighth of the bytes a flag array would take).
  static constexpr std::uint64_t kBusyBits =
      std::uint64_t{kSubGrammarCount} * kBusyRules * kBusyLevels;
  std::uint64_t busyFlags[(kBusyBits + 63) / 64] = {};
  std::uint64_t busyLevel = 0;  // rule functions now running
  std::uint8_t allRulesFlag = 1;
  std::uint8_t refusalFlags[kRefusalBytes] = {};
  RuleIdListSet recordedRuleIds = {};

 private:
  static std::uint64_t BusyBit(std::int32_t g, std::int32_t ruleId, std::uint64_t level) {
    return (static_cast<std::uint64_t>(g) * kBusyRules + static_cast<std::uint64_t>(ruleId)) *
               kBusyLevels +
           level;
  }
  static bool InRange(std::int32_t g, std::int32_t ruleId, std::uint64_t level) {
    return g >= 0 && g < kSubGrammarCount && ruleId >= 0 && ruleId < kBusyRules &&
           level < kBusyLevels;
  }
};

// True when more than limit + 1 of the first `count` grammar numbers equal
// g; false for count 0.
bool IsGrammarNestedTooDeep(std::int32_t g, std::int32_t limit, const std::int32_t* active,
                            std::uint64_t count);

}  // namespace QV

#endif  // QV_PARSE_SUBGRAMMARRUNTIME_H
