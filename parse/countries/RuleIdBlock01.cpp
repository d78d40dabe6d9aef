// Block 1 of the per-country rule-id lists: the enabled rules of the
// LocalityLineGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock1 = MakeRuleIdBlock({
    {Country::kAUS, {12, 612, 13, 27, 680, 28, 19, 31, 15, 7, 8, 9, 990, 994}},
    {Country::kDEU, {5, 23, 6, 12, 19, 13, 7, 8, 34, 990, 991, 994}},
});

}  // namespace QV
