// Block 4 of the per-country rule-id lists: the enabled rules of the
// PostalCodeGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock4 = MakeRuleIdBlock({
    {Country::kAUS, {2, 100002}},
    {Country::kDEU, {3, 50, 100003}},
    {Country::kUSA, {3, 15, 100003, 100015}},
});

}  // namespace QV
