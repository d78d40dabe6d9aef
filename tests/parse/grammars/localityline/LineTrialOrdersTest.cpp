/*
 * Pins which locality-line rules each country tries, and in what order. LineList copies a
 * country's standard lists and cuts out the locality-line one. The first test compares the result
 * with literal rows, so a swapped pair fails as surely as a missing rule. The second walks through
 * the country rows and counts distinct lists and the rows that name a rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using V = std::vector<std::int32_t>;

V LineList(std::int32_t country) {
  RuleIdListSet set;
  CopyStandardRuleIdLists(country, set);
  const std::int32_t* list = set.lists[RuleIdBlockOf(LocalityLineGrammar)];
  V out;
  // The list ends at its first zero or after kRuleIdListPlaces entries, so a full list needs no
  // closing zero. A list that begins with zero gives an empty vector, as for kNone and kJPN.
  for (std::int32_t i = 0; i < kRuleIdListPlaces && list[i] != 0; ++i) out.push_back(list[i]);
  return out;
}

TEST(LocalityLineTrialOrdersTest, CountryRows) {
  const struct {
    std::int32_t country;
    V ids;
  } cases[] = {
      {Country::kNone, {}},
      {Country::kJPN, {}},
      {Country::kAFG, {5, 19, 7, 8, 991, 994}},
      {Country::kSSD, {5, 19, 7, 8, 991, 994}},
      {Country::kKEN, {7, 990}},
      {Country::kZWE, {990}},
      {Country::kDEU, {5, 23, 6, 12, 19, 13, 7, 8, 34, 990, 991, 994}},
      {Country::kAUS, {12, 612, 13, 27, 680, 28, 19, 31, 15, 7, 8, 9, 990, 994}},
      {Country::kCHN, {6, 13, 27, 19, 16, 30, 35, 7, 8, 9, 7, 994}},
      {Country::kCZE, {1, 36, 5, 19, 7, 8, 100011, 993, 991, 994}},
      {Country::kTWN, {19, 7, 8, 100005, 994}},
      {Country::kFRA,
       {5, 19, 3, 38, 1, 6, 7, 8, 450, 460, 462, 454, 456, 455, 458, 40, 990, 994}},
      {Country::kGBR, {7, 19, 5, 991, 994}},
      {Country::kSYC, {29, 13, 9, 7, 992}},
      {Country::kTHA, {45, 46, 28, 12, 19, 9, 7, 8, 995, 994}},
      {Country::kPHL, {127, 6, 5, 11, 8, 994}},
      {Country::kCSK, {1, 36, 5, 19, 7, 8, 993, 991, 994}},
  };
  for (const auto& c : cases) EXPECT_EQ(LineList(c.country), c.ids) << c.country;
}

// How many lists name each rule, and how many distinct lists there are.
TEST(LocalityLineTrialOrdersTest, ListCounts) {
  std::set<V> distinct;
  std::map<std::int32_t, int> naming;
  for (std::int32_t c = 0; c < kRuleIdCountryRows; ++c) {
    const V ids = LineList(c);
    EXPECT_LE(ids.size(), 39u) << c;
    distinct.insert(ids);
    // The set drops repeats within a row: kCHN lists 7 twice but adds only one to naming[7].
    for (std::int32_t id : std::set<std::int32_t>(ids.begin(), ids.end())) ++naming[id];
  }
  // Equal rows such as kAFG and kSSD fall together here, while the same ids in another order would
  // count as a new list.
  EXPECT_EQ(distinct.size(), 79u);
  const std::map<std::int32_t, int> expected = {
      {5, 167}, {7, 238}, {8, 177}, {9, 46},    {19, 160},    {990, 116},    {991, 131},
      {992, 1}, {993, 3}, {994, 179}, {995, 1}, {100005, 1}, {100011, 1}, {36, 19}, {13, 39},
  };
  for (const auto& [id, count] : expected) EXPECT_EQ(naming[id], count) << id;
  // Rules named by no list.
  for (std::int32_t id : {400, 459, 505, 590, 690, 794}) EXPECT_EQ(naming.count(id), 0u) << id;
}

}  // namespace
}  // namespace QV
