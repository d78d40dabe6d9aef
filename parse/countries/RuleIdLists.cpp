/*
 * Gathers one country's row from the sixteen blocks into a RuleIdListSet; a country with certified
 * lists of its own gets that set whole instead.
 */
#include "parse/countries/RuleIdLists.h"

#include <cstring>

#include "parse/countries/CertifiedRuleIdLists.h"

namespace QV {

namespace {

// Block k must stand at position k, because the copy uses the same k for the list it fills.
const RuleIdBlock* const kStandardBlocks[kRuleIdBlockCount] = {
    &kRuleIdBlock0,  &kRuleIdBlock1,  &kRuleIdBlock2,  &kRuleIdBlock3,
    &kRuleIdBlock4,  &kRuleIdBlock5,  &kRuleIdBlock6,  &kRuleIdBlock7,
    &kRuleIdBlock8,  &kRuleIdBlock9,  &kRuleIdBlock10, &kRuleIdBlock11,
    &kRuleIdBlock12, &kRuleIdBlock13, &kRuleIdBlock14, &kRuleIdBlock15,
};

}  // namespace

void CopyStandardRuleIdLists(std::int32_t country, RuleIdListSet& out) {
  if (country < 0 || country >= kRuleIdCountryRows) {
    out = RuleIdListSet{};
    return;
  }
  for (std::int32_t k = 0; k < kRuleIdBlockCount; ++k) {
    // All 40 places are copied, so the terminating 0 comes along and no older id survives.
    std::memcpy(out.lists[k], kStandardBlocks[k]->lists[country], sizeof out.lists[k]);
  }
}

void CopyCertifiedRuleIdLists(std::int32_t country, RuleIdListSet& out) {
  if (const RuleIdListSet* own = FindCertifiedRuleIdLists(country)) {
    out = *own;
  } else {
    CopyStandardRuleIdLists(country, out);
  }
}

bool AreRuleIdListsTerminated(const RuleIdListSet& set) {
  for (const auto& list : set.lists) {
    if (!IsRuleIdListTerminated(list)) return false;
  }
  return true;
}

}  // namespace QV
