// Block 2 of the per-country rule-id lists: it serves no sub-grammar and is
// empty for every country (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock2 = MakeRuleIdBlock({});

}  // namespace QV
