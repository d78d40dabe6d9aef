// Block 3 of the per-country rule-id lists: the enabled rules of the
// LocalityGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock3 = MakeRuleIdBlock({
    {Country::kNone, {1}},
    {Country::kAUS, {601, 600, 602}},
    {Country::kDEU, {1, 2, 21}},
});

}  // namespace QV
