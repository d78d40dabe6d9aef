// Block 12 of the per-country rule-id lists: the enabled rules of the
// ContactGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock12 = MakeRuleIdBlock({
    {Country::kNone, {1}},
    {Country::kAUS, {601, 606, 604, 605}},
    {Country::kDEU, {111, 1, 6, 5, 4, 40}},
});

}  // namespace QV
