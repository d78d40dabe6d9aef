// Block 8 of the per-country rule-id lists: the enabled rules of the
// StreetGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock8 = MakeRuleIdBlock({
    {Country::kAUS, {331, 610, 630, 631, 54, 55, 51, 70, 71, 605, 138, 123, 124, 100161, 661,
                     100052, 100071, 5, 650, 151, 156}},
    {Country::kDEU, {157, 102, 128, 122, 120, 18, 125, 124, 162, 54, 50, 52, 100120, 100124,
                     100123, 100100, 154, 156, 153, 152, 151, 163}},
});

}  // namespace QV
