// Block 7 of the per-country rule-id lists: the enabled rules of the
// DeliveryServiceGrammar, one row per country that enables any (see RuleIdLists.h).
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr RuleIdBlock kRuleIdBlock7 = MakeRuleIdBlock({
    {Country::kNone, {1}},
    {Country::kAUS, {601, 606, 608, 620, 630, 20, 650, 651}},
    {Country::kDEU, {1, 10, 8, 150}},
});

}  // namespace QV
