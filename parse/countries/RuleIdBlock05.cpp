// Block 5 of the per-country rule-id lists: the enabled rules of the
// ProvinceGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock5 = MakeRuleIdBlock({
    {Country::kNone, {1}},
    {Country::kAUS, {604, 1, 2, 3, 100}},
    {Country::kDEU, {4, 1}},
});

}  // namespace QV
