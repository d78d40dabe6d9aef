// Block 9 of the per-country rule-id lists: the enabled rules of the
// BuildingGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock9 = MakeRuleIdBlock({
    {Country::kNone, {7, 2}},
    {Country::kAUS, {13, 14, 1, 7, 625, 51, 215, 202, 201}},
    {Country::kDEU, {1, 2, 3, 7, 50, 215, 202}},
});

}  // namespace QV
