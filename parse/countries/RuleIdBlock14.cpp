// Block 14 of the per-country rule-id lists: the enabled rules of the
// DepartmentGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock14 = MakeRuleIdBlock({
    {Country::kNone, {1}},
    {Country::kAUS, {50, 51}},
    {Country::kDEU, {50, 51}},
});

}  // namespace QV
