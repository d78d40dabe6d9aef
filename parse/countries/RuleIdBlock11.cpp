// Block 11 of the per-country rule-id lists: the enabled rules of the
// HouseNumberGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock11 = MakeRuleIdBlock({
    {Country::kNone, {3}},
    {Country::kAUS, {600, 602, 603, 91, 93, 601, 614, 604, 610, 620, 606}},
    {Country::kDEU, {40, 63, 10, 85, 7, 36, 21, 19}},
});

}  // namespace QV
