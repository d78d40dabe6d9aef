// HintCombinationScorer: rates the complete combinations of a free-form
// input. It matches a combination against the country's hint patterns,
// scores every group by the reference data and the sub-grammars, decides
// whether the combination is accepted (state 1) or rejected (state 2),
// whether its groups keep the address's line order, and gives it one score.
//
//     HintCombinationScorer scorer(allocator, &context);
//     scorer.LoadElementLimits();
//     scorer.JoinRepeatedGroups(c, store);
//     scorer.Rate(c, tokenCount, store, country);
//     if (c.GetState() == 1 && !c.IsOrderBroken()) ...
//
// Element limits are the country's maximum groups per element. Rating work
// beyond the pattern match happens once, while the combination is unrated.
// Allocation failures raise OutOfMemoryException.
//
// Thread-safety: belongs to one hint-parser run on one thread; the rule and
// pattern tables are constant.
#ifndef QV_HINTS_HINTCOMBINATIONSCORER_H
#define QV_HINTS_HINTCOMBINATIONSCORER_H

#include <cstdint>

#include "base/Allocator.h"
#include "hints/HintCombination.h"

namespace QV {

class HintContext;
class HintStore;

// The address zone of a hint mask: 4 last line, 2 delivery, 1 recipient,
// 0 any other mask (masks are compared whole).
std::int32_t GetHintLevel(ElementHintMask mask) noexcept;

// The sub-grammar number a hint is tested with (14 when none).
std::int32_t ElementKindOfHint(ElementHintMask mask) noexcept;

// Group statistics of one element category.
struct ElementStats {
  std::uint64_t count = 0;
  std::uint64_t fewestTokens = 1024;
  std::uint64_t mostTokens = 0;
  std::uint64_t shortestText = 1024;
  std::uint64_t longestText = 0;
};

struct RuleCondition {
  bool enabled;
  std::int32_t test;
  std::int32_t a, b, c, d;
  std::int32_t score;
};

// Condition k applies to ElementStats category k: D_SBLDG, D_BLDG, D_ST,
// D_NR, D_DS, C_PC, locality, all provinces.
inline constexpr int kStatsCategories = 8;
struct CombinationRule {
  RuleCondition conditions[kStatsCategories];
};

class HintCombinationScorer {
 public:
  // Limits in order: R_ORG, R_DEP, R_CNT, R_FCT, D_SBLDG, D_BLDG, D_ST, D_NR,
  // D_DS, C_PC, locality, province, C_CO.
  static constexpr int kLimitCount = 13;
  enum Limit {
    kOrganization, kDepartment, kContact, kFunction, kSubBuilding, kBuilding, kStreet,
    kHouseNumber, kDeliveryService, kPostalCode, kLocality, kProvince, kCountry
  };

  HintCombinationScorer(ZBRL::Allocator* allocator, HintContext* context)
      : m_allocator(allocator), m_context(context) {}

  // Fills the limits from the general parser's per-country table (CHE and
  // DEU: one province; USA: two localities).
  void LoadElementLimits();
  std::uint64_t GetLimit(Limit k) const { return m_limits[k]; }
  void SetLimit(Limit k, std::uint64_t v) { m_limits[k] = v; }

  // No element has more groups than its limit; false at once for a marker
  // group.
  bool FitsElementLimits(const HintCombination& c) const;
  // Merges each run of neighbouring groups of one joinable hint (C_PC,
  // D_DS, D_ST, D_NR, D_SBLDG) without a line break inside into one group.
  void JoinRepeatedGroups(HintCombination& c, const HintStore& store) const;
  // Pattern match, then (only for an unrated combination with groups) the
  // verdict, the order flag, the counters and the score.
  void Rate(HintCombination& c, std::uint64_t expectedTokens, const HintStore& store,
            std::int32_t country) const;

  static std::int32_t EvaluateRule(const CombinationRule& rule,
                                   const ElementStats (&stats)[kStatsCategories]);
  static bool ConditionHolds(const RuleCondition& condition, const ElementStats& stats);
  // The 19 rules of the combination penalty.
  static const CombinationRule* GetRules(std::uint64_t* count);

 private:
  bool MatchesPattern(const HintCombination& c, std::int32_t country) const;

  ZBRL::Allocator* m_allocator;
  HintContext* m_context;
  std::uint64_t m_limits[kLimitCount] = {};
};

}  // namespace QV

#endif  // QV_HINTS_HINTCOMBINATIONSCORER_H
