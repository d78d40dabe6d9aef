// Block 0 of the per-country rule-id lists: the enabled rules of the
// CountryGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock0 = MakeRuleIdBlock({
    {Country::kNone, {1}},
    {Country::kAUS, {1}},
    {Country::kDEU, {1}},
});

}  // namespace QV
