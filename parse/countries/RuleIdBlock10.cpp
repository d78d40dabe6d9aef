// Block 10 of the per-country rule-id lists: the enabled rules of the
// SubBuildingGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock10 = MakeRuleIdBlock({
    {Country::kNone, {4, 7, 9, 15, 14}},
    {Country::kAUS, {4, 600, 601, 604, 606, 602, 614, 155, 630, 647, 250, 650, 652}},
    {Country::kDEU, {1, 4, 42, 7, 8, 17, 15, 22, 150, 2}},
});

}  // namespace QV
