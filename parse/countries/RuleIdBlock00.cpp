// Block 0 of the per-country rule-id lists: the enabled rules of the
// CountryGrammar (see RuleIdLists.h). Every country tries rule 1, except
// CHN and TWN, which try rule 2 (it also reads "PR CHINA").
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr RuleIdBlock WithRuleOneElsewhere(RuleIdBlock block) {
  for (std::int32_t c = 0; c < kRuleIdCountryRows; ++c) {
    if (block.lists[c][0] == 0) block.lists[c][0] = 1;
  }
  return block;
}

}  // namespace

constexpr RuleIdBlock kRuleIdBlock0 = WithRuleOneElsewhere(MakeRuleIdBlock({
    {Country::kCHN, {2}},
    {Country::kTWN, {2}},
}));

}  // namespace QV
