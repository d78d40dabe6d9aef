/*
 * Pins which street rule ids the standard lists hold for each country, and in what order. Both
 * tests read the lists through one helper that copies a country's lists and takes the street
 * block. One compares whole lists for chosen countries, the other counts how many countries list a
 * given id.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "parse/ElementHints.h"
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using V = std::vector<std::int32_t>;

V StreetList(std::int32_t country) {
  RuleIdListSet set;
  CopyStandardRuleIdLists(country, set);
  const std::int32_t block = RuleIdBlockOf(StreetGrammar);
  V out;
  // A zero id ends the list; the place limit stops the loop when a list fills every place and has
  // no zero.
  for (std::int32_t i = 0; i < kRuleIdListPlaces && set.lists[block][i] != 0; ++i) {
    out.push_back(set.lists[block][i]);
  }
  return out;
}

std::int32_t CountListsWith(std::int32_t id) {
  std::int32_t count = 0;
  for (std::int32_t country = 0; country <= kMaxCountryIndex; ++country) {
    for (std::int32_t listed : StreetList(country)) {
      // Ids are compared whole, so 120 and 100120 count separately: Country::kMAR adds to the
      // count of 100120 but not to that of 120.
      if (listed == id) {
        ++count;
        // One match is enough, so the result counts countries, not occurrences.
        break;
      }
    }
  }
  return count;
}

TEST(StreetRuleListsTest, TrialOrdersOfSharedAndSingleRows) {
  const V common{122, 123, 125, 124, 154, 153, 152, 151};
  // Differs from common only in its first two ids; vector equality depends on order, so swapping
  // 122 and 123 in a list fails the test.
  const V swapped{123, 122, 125, 124, 154, 153, 152, 151};
  struct Case {
    std::int32_t country;
    V ids;
  };
  const Case cases[] = {
      {Country::kKEN, common},
      {Country::kABW, common},
      {Country::kYUG, common},
      {Country::kJPN, swapped},
      {Country::kZMB, swapped},
      {Country::kCZE, {121, 122, 123, 120, 125, 124, 100121, 100120, 154, 153, 152, 151}},
      {Country::kMAR, {121, 123, 124, 100121, 153, 154, 151, 100125, 100120, 100122, 152}},
      {Country::kGBR, {138, 136, 121, 123, 124, 116, 52, 53, 51, 100121, 100124, 163, 387, 5,
                       154, 153, 152, 151, 100053, 100051}},
      {Country::kNLD, {121, 122, 123, 120, 125, 124, 100121, 100120, 154, 153, 152, 151, 100102}},
      {Country::kDEU, {157, 102, 128, 122, 120, 18, 125, 124, 162, 54, 50, 52, 100120, 100124,
                       100123, 100100, 154, 156, 153, 152, 151, 163}},
      {Country::kVNM, {123, 124, 154, 153, 151}},
      {Country::kNone, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(StreetList(c.country), c.ids) << c.country;
}

TEST(StreetRuleListsTest, ListCountsPerRule) {
  // Every country but "no country" has a street list.
  std::int32_t withList = 0;
  for (std::int32_t country = 1; country <= kMaxCountryIndex; ++country) {
    if (!StreetList(country).empty()) ++withList;
  }
  // The loop starts at 1, so equality here means that no index up to the maximum has an empty
  // list.
  EXPECT_EQ(withList, kMaxCountryIndex);
  // Each pair is a rule id and the number of countries listing it, so adding or removing an id in
  // one country's list shifts its count.
  const std::int32_t counts[][2] = {{122, 229}, {154, 245}, {153, 243},
                                    {152, 231}, {120, 55},  {100120, 35}};
  for (const auto& c : counts) EXPECT_EQ(CountListsWith(c[0]), c[1]) << c[0];
  // Rules listed nowhere.
  for (std::int32_t id : {19, 134, 260, 806}) EXPECT_EQ(CountListsWith(id), 0) << id;
}

}  // namespace
}  // namespace QV
