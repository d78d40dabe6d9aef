// Block 6 of the per-country rule-id lists: the enabled rules of the
// OrganizationGrammar, one row per country with an order of its own (see
// RuleIdLists.h). Every other country tries 3, 2, 1, 10.
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr RuleIdBlock WithOrganisationDefault(RuleIdBlock block) {
  constexpr std::int32_t kDefault[] = {3, 2, 1, 10};
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    if (block.lists[c][0] != 0) continue;
    for (std::int32_t i = 0; i < 4; ++i) block.lists[c][i] = kDefault[i];
  }
  return block;
}

}  // namespace

constexpr RuleIdBlock kRuleIdBlock6 = WithOrganisationDefault(MakeRuleIdBlock({
    {Country::kNone, {3, 2, 1}},
    {Country::kAUS, {603, 602, 601, 10}},
    {Country::kDEU, {100020, 3, 2, 1, 4, 10}},
    {Country::kARE, {20, 3, 2, 1, 10}},
    {Country::kBRA, {20, 3, 2, 1, 10}},
    {Country::kBTN, {20, 3, 2, 1, 10}},
    {Country::kCHE, {20, 3, 2, 1, 10}},
    {Country::kISR, {20, 3, 2, 1, 10}},
    {Country::kCHN, {3, 2, 1, 10, 6}},
    {Country::kTWN, {3, 2, 1, 10, 6}},
    {Country::kCAN, {501, 502}},
    {Country::kESP, {20, 3, 2, 1, 4, 10}},
    {Country::kFRA, {410, 3, 2, 1, 10}},
    {Country::kGBR, {100020, 3, 2, 1, 10}},
    {Country::kSGP, {3, 2, 1, 4, 5}},
    {Country::kTHA, {820, 20, 802, 3, 2, 1, 10}},
}));

}  // namespace QV
