// Block 6 of the per-country rule-id lists: the enabled rules of the
// OrganizationGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock6 = MakeRuleIdBlock({
    {Country::kNone, {3, 2, 1}},
    {Country::kAUS, {603, 602, 601, 10}},
    {Country::kDEU, {100020, 3, 2, 1, 4, 10}},
});

}  // namespace QV
