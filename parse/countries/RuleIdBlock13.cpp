// Block 13 of the per-country rule-id lists: the enabled rules of the
// ResidueGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock13 = MakeRuleIdBlock({
    {Country::kNone, {1}},
    {Country::kAUS, {1, 2}},
    {Country::kDEU, {1, 2}},
});

}  // namespace QV
