/*
 * Pins the order in which delivery service rule ids are tried, country by country. Each test asks
 * ListOf for a country's row and compares it with literal ids, and since vectors compare element
 * by element, a swap of two ids fails just as a missing one does. Exact rows cover a sample of
 * countries, a sweep over the row indexes checks where id 1 stands, and the last test asks for the
 * certified variant by passing true.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "parse/countries/RuleIdLists.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using V = std::vector<std::int32_t>;
using rulelisttest::ListOf;

TEST(DeliveryServiceTrialOrdersTest, CountryRows) {
  const struct {
    std::int32_t country;
    V ids;
  } cases[] = {
      {Country::kNone, {1}},
      {Country::kGBR, {1, 22, 50}},
      {Country::kITA, {1}},
      {Country::kDEU, {1, 10, 8, 150}},
      {Country::kAUS, {601, 606, 608, 620, 630, 20, 650, 651}},
      {Country::kMEX, {7, 1, 6, 9}},
      {Country::kCHN, {1, 7, 3, 8, 100002, 100013}},
      {Country::kTWN, {1, 13, 2, 7, 3}},
      {Country::kCIV, {23, 1, 49}},
      {Country::kMYS, {1, 6, 12, 19, 72, 51}},
      {Country::kSGP, {2, 1}},
      {Country::kPHL, {3, 1}},
      {Country::kFRA, {1, 100, 405, 401, 100003, 100002, 150}},
      {Country::kNZL, {29, 1, 6, 707, 8, 740, 720}},
      {Country::kCRI, {1, 50, 49, 3}},
      {Country::kBGD, {1, 11, 8, 51}},
      {Country::kISR, {1, 74, 76, 75}},
      {Country::kTHA, {1, 14, 8}},
      {Country::kIND, {1, 8, 160}},
      {Country::kCYP, {1, 160}},
      {Country::kPOL, {8, 1}},
      {Country::kTZA, {1, 8}},
      {Country::kTCA, {1, 6}},
      {Country::kESP, {1, 150}},
      {Country::kARE, {1, 173}},
      {Country::kPRT, {1, 123}},
      {Country::kSAU, {1, 170}},
      {Country::kOMN, {1, 50}},
      {Country::kQAT, {1, 100008}},
      {Country::kBTN, {1, 8, 53, 55, 161}},
      {Country::kVCT, {1, 8, 52}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListOf(c.country, DeliveryServiceGrammar), c.ids) << c.country;
  }
  // Canada's row is pinned by its length and three positions, not in full. The size assertion
  // comes first because index 21, front and back may only be read once the row is known to be long
  // enough.
  const V can = ListOf(Country::kCAN, DeliveryServiceGrammar);
  ASSERT_EQ(can.size(), 26u);
  EXPECT_EQ(can.front(), 505);
  EXPECT_EQ(can[21], 73);
  EXPECT_EQ(can.back(), 553);
}

TEST(DeliveryServiceTrialOrdersTest, PostBoxRuleLeadsAllButAustraliaAndCanada) {
  for (std::int32_t c = 0; c < kRuleIdCountryRows; ++c) {
    const V ids = ListOf(c, DeliveryServiceGrammar);
    if (c == Country::kAUS || c == Country::kCAN) {
      // In these two rows id 1 must be missing altogether, not merely moved back.
      EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), 0) << c;
      continue;
    }
    ASSERT_FALSE(ids.empty()) << c;
    // These countries try one other rule before id 1, so it is looked for at index 1. Mexico's
    // row, for instance, is 7, 1, 6, 9.
    const bool second = c == Country::kCIV || c == Country::kMEX || c == Country::kSGP ||
                        c == Country::kPHL || c == Country::kTUR || c == Country::kNZL ||
                        c == Country::kMNG || c == Country::kPOL;
    EXPECT_EQ(ids[second ? 1 : 0], 1) << c;
  }
}

TEST(DeliveryServiceTrialOrdersTest, CertifiedRowsOfTheFourCountries) {
  // Australia's certified row is its plain row without id 20, while New Zealand's also differs in
  // its leading ids and Britain's is unchanged.
  EXPECT_EQ(ListOf(Country::kAUS, DeliveryServiceGrammar, true),
            (V{601, 606, 608, 620, 630, 650, 651}));
  EXPECT_EQ(ListOf(Country::kNZL, DeliveryServiceGrammar, true),
            (V{701, 706, 708, 707, 740, 720}));
  EXPECT_EQ(ListOf(Country::kGBR, DeliveryServiceGrammar, true), (V{1, 22, 50}));
}

}  // namespace
}  // namespace QV
