// Block 12 of the per-country rule-id lists: the enabled rules of the
// ContactGrammar, one row per country with an order of its own (see
// RuleIdLists.h). Every other country tries 1, 6, 5, 4, 40.
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr RuleIdBlock WithContactDefault(RuleIdBlock block) {
  constexpr std::int32_t kDefault[] = {1, 6, 5, 4, 40};
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    if (block.lists[c][0] != 0) continue;
    for (std::int32_t i = 0; i < 5; ++i) block.lists[c][i] = kDefault[i];
  }
  return block;
}

}  // namespace

constexpr RuleIdBlock kRuleIdBlock12 = WithContactDefault(MakeRuleIdBlock({
    {Country::kNone, {1}},
    {Country::kAUS, {601, 606, 604, 605}},
    {Country::kDEU, {111, 1, 6, 5, 4, 40}},
    {Country::kCAN, {110, 1, 6, 5, 4, 40}},
    {Country::kGBR, {100, 1, 6, 5, 4, 40, 2}},
    {Country::kTHA, {1, 6, 5, 4, 40, 800}},
}));

}  // namespace QV
