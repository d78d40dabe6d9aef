// Block 14 of the per-country rule-id lists: the enabled rules of the
// DepartmentGrammar, one row per country with an order of its own (see
// RuleIdLists.h). Every other country tries 50, 51.
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr RuleIdBlock WithDepartmentDefault(RuleIdBlock block) {
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    if (block.lists[c][0] != 0) continue;
    block.lists[c][0] = 50;
    block.lists[c][1] = 51;
  }
  return block;
}

}  // namespace

constexpr RuleIdBlock kRuleIdBlock14 = WithDepartmentDefault(MakeRuleIdBlock({
    {Country::kNone, {1}},
    {Country::kAUS, {50, 51}},
    {Country::kDEU, {50, 51}},
    {Country::kARE, {1, 50, 51}},
    {Country::kISR, {1, 50, 51}},
    {Country::kCAN, {501, 500}},
    {Country::kGBR, {50, 51, 52}},
}));

}  // namespace QV
