// Block 15 of the per-country rule-id lists: the enabled rules of the
// FunctionGrammar (see RuleIdLists.h): every country tries rule 1.
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr RuleIdBlock EveryCountryRuleOne(RuleIdBlock block) {
  for (std::int32_t c = 0; c <= kMaxCountryIndex; ++c) block.lists[c][0] = 1;
  return block;
}

}  // namespace

constexpr RuleIdBlock kRuleIdBlock15 = EveryCountryRuleOne(MakeRuleIdBlock({}));

}  // namespace QV
