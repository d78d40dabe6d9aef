/*
 * Pins the standard trial orders of the building and sub-building grammars as they come out of the
 * country rule-id lists. ListOf copies one country's lists and cuts out the ids of one grammar,
 * and the tests compare that with literal lists for chosen countries. Two further tests run over
 * every country row and count the distinct lists, so an edit to a row that is not spelled out here
 * can still show up as a changed total. No rule is run: only ids and their order are looked at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using V = std::vector<std::int32_t>;

// The standard trial order of grammar g for the country.
V ListOf(std::int32_t country, std::int32_t g) {
  RuleIdListSet set;
  CopyStandardRuleIdLists(country, set);
  const std::int32_t* list = set.lists[RuleIdBlockOf(g)];
  V out;
  // A zero ends a list early; a list that fills its places has no zero, so the bound has to stop
  // the loop first.
  for (std::int32_t i = 0; i < kRuleIdListPlaces && list[i] != 0; ++i) out.push_back(list[i]);
  return out;
}

TEST(BuildingTrialOrdersTest, CountryRows) {
  const struct {
    std::int32_t country;
    V ids;
  } cases[] = {
      {Country::kNone, {7, 2}},
      {Country::kUSA, {1, 7, 202}},
      {Country::kSSD, {1, 7, 202}},
      {Country::kITA, {1, 7, 215, 202}},
      {Country::kSUN, {1, 2, 7, 50, 10, 202, 201}},
      {Country::kDEU, {1, 2, 3, 7, 50, 215, 202}},
      {Country::kAUS, {13, 14, 1, 7, 625, 51, 215, 202, 201}},
      {Country::kFRA, {1, 2, 402, 51, 50, 433, 230, 451, 452, 455}},
      {Country::kMYS, {13, 1, 170, 7, 51, 100050, 202, 201}},
      {Country::kSGP,
       {1, 15, 14, 12, 51, 50, 17, 4, 19, 18, 10, 100015, 100006, 230, 215, 202, 100018}},
      {Country::kZAF, {16, 1, 5, 115, 17, 7, 202, 219, 221, 218}},
  };
  // Vectors compare by length, value and position, so two swapped ids fail just as a missing one
  // does.
  for (const auto& c : cases) EXPECT_EQ(ListOf(c.country, BuildingGrammar), c.ids) << c.country;
  // Only the length and two places of the long CHN list are pinned: index 21 is the 22nd id,
  // back() the 26th.
  const V chn = ListOf(Country::kCHN, BuildingGrammar);
  ASSERT_EQ(chn.size(), 26u);
  EXPECT_EQ(chn[21], 100057);
  EXPECT_EQ(chn.back(), 201);
}

TEST(BuildingTrialOrdersTest, FortyEightListsAndTheDefaultRow) {
  std::set<V> distinct;
  int defaults = 0, withRuleOne = 0;
  for (std::int32_t c = 0; c < kRuleIdCountryRows; ++c) {
    const V ids = ListOf(c, BuildingGrammar);
    EXPECT_LE(ids.size(), 39u) << c;
    distinct.insert(ids);
    // Only an exact match counts as the default: kUSA and kSSD do, kITA with its extra 215 does
    // not.
    if (ids == V{1, 7, 202}) ++defaults;
    if (!ids.empty() && std::find(ids.begin(), ids.end(), 1) != ids.end()) ++withRuleOne;
  }
  EXPECT_EQ(distinct.size(), 48u);
  EXPECT_EQ(defaults, 194);
  EXPECT_EQ(withRuleOne, 250);  // every country, not the entry for none
}

TEST(SubBuildingTrialOrdersTest, CountryRows) {
  const struct {
    std::int32_t country;
    V ids;
  } cases[] = {
      {Country::kNone, {4, 7, 9, 15, 14}},
      {Country::kABW, {4, 7, 9, 15}},
      {Country::kYUG, {4, 7, 9, 15}},
      {Country::kUKR, {4, 7, 9, 21, 15}},
      {Country::kDEU, {1, 4, 42, 7, 8, 17, 15, 22, 150, 2}},
      {Country::kAUT, {16, 7, 1, 17, 4, 170, 171, 42, 18, 100, 9, 15, 100055, 2}},
      {Country::kCAN,
       {500, 511, 510, 501, 504, 503, 256, 506, 507, 174, 172, 173, 46, 508, 515, 256, 509, 502}},
      {Country::kGBR, {140, 141, 4, 40, 41, 5, 17, 6, 7, 9, 15, 30, 32, 201, 250, 100023}},
      {Country::kPOL, {4, 9, 15}},
      {Country::kSUN, {4, 17, 6, 7, 9, 15}},
  };
  for (const auto& c : cases) EXPECT_EQ(ListOf(c.country, SubBuildingGrammar), c.ids) << c.country;
  EXPECT_EQ(ListOf(Country::kCHN, SubBuildingGrammar).size(), 25u);
}

TEST(SubBuildingTrialOrdersTest, FiftyEightListsAndNoCountryWithout) {
  std::set<V> distinct;
  for (std::int32_t c = 0; c < kRuleIdCountryRows; ++c) {
    const V ids = ListOf(c, SubBuildingGrammar);
    EXPECT_FALSE(ids.empty()) << c;
    EXPECT_LE(ids.size(), 39u) << c;
    distinct.insert(ids);
  }
  EXPECT_EQ(distinct.size(), 58u);
}

}  // namespace
}  // namespace QV
