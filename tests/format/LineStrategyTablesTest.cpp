/*
 * Checks the tables that give each country its recipient and formatted strategies. A lookup turns
 * a country index into a pointer to entries and their count, and several countries may share the
 * same entries, which the tests detect by comparing pointers. The codes and steps of an entry sit
 * in fixed arrays filled up with zeros, so they are trimmed before they are compared. Counts and
 * sharing are checked over the whole index range, single entries and their rules for chosen
 * countries.
 */
#include "format/context/LineStrategyTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Removes the zeros at the end of the array but keeps those between codes: 1, 0, 2, 0, 0 becomes
// 1, 0, 2. An array of zeros gives an empty vector.
template <std::size_t N>
std::vector<std::uint32_t> Codes(const std::array<std::uint32_t, N>& a) {
  std::vector<std::uint32_t> v(a.begin(), a.end());
  while (!v.empty() && v.back() == 0) v.pop_back();
  return v;
}

// Indexes past the table, such as 1000, get Germany's counts of 4 and 3. Zero and negative indexes
// get an empty list, so a caller must look at the count before reading an entry.
TEST(LineStrategyTablesTest, CountsByCountry) {
  const struct {
    std::int32_t country;
    std::uint32_t recipient, formatted;
  } rows[] = {
      {Country::kFRA, 3, 2},  {Country::kDEU, 4, 3},  {Country::kIRL, 1, 16}, {Country::kKOR, 5, 4},
      {Country::kJPN, 1, 3},  {Country::kABW, 1, 1},  {Country::kGBR, 2, 2},  {Country::kYUG, 4, 3},
      {251, 4, 3},            {1000, 4, 3},           {0, 0, 0},              {-1, 0, 0},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(RecipientStrategiesOf(r.country).count, r.recipient) << r.country;
    EXPECT_EQ(FormattedStrategiesOf(r.country).count, r.formatted) << r.country;
  }
  // Every country has an entry in both sets; index 251 takes Germany's.
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    EXPECT_GE(RecipientStrategiesOf(c).count, 1u);
    EXPECT_GE(FormattedStrategiesOf(c).count, 1u);
  }
  EXPECT_EQ(RecipientStrategiesOf(251).entries, RecipientStrategiesOf(Country::kDEU).entries);
  EXPECT_EQ(FormattedStrategiesOf(251).entries, FormattedStrategiesOf(Country::kDEU).entries);
}

TEST(LineStrategyTablesTest, DefaultsCoverTheUnnamedCountries) {
  int recipientDefault = 0, formattedDefault = 0;
  const RecipientStrategy* r0 = RecipientStrategiesOf(Country::kABW).entries;
  const FormattedStrategy* f0 = FormattedStrategiesOf(Country::kABW).entries;
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    // Adds 1 for each country whose list is the very same array as Aruba's. A country that gets
    // entries of its own lowers the total, even if their content is equal.
    recipientDefault += RecipientStrategiesOf(c).entries == r0;
    formattedDefault += FormattedStrategiesOf(c).entries == f0;
  }
  EXPECT_EQ(recipientDefault, 220);
  EXPECT_EQ(formattedDefault, 141);
  EXPECT_EQ(Codes(r0[0].codes), (std::vector<std::uint32_t>{2, 3, 1, 4}));
  EXPECT_EQ(Codes(f0[0].steps), (std::vector<std::uint32_t>{1, 2, 24, 28}));
}

TEST(LineStrategyTablesTest, EntriesAndRules) {
  const FormattedStrategyList fra = FormattedStrategiesOf(Country::kFRA);
  EXPECT_EQ(Codes(fra.entries[1].steps), (std::vector<std::uint32_t>{11, 24, 28}));
  EXPECT_EQ(fra.entries[1].rule[10], 1u);  // CERTIFIED only
  EXPECT_EQ(fra.entries[0].rule[10], 0u);  // outside CERTIFIED only
  const RecipientStrategyList fraR = RecipientStrategiesOf(Country::kFRA);
  EXPECT_EQ(Codes(fraR.entries[2].codes), (std::vector<std::uint32_t>{1, 18}));
  EXPECT_EQ(fraR.entries[2].rule, (RecipientRule{0, 1, 1, 1, 0, 0, 1}));
  const RecipientStrategyList can = RecipientStrategiesOf(Country::kCAN);
  EXPECT_EQ(can.entries[0].rule[6], 2u);
  // IRL: entry 0 without condition, then one entry per combination of the
  // address-type bits 17 to 20 (slots 7, 11, 12, 13).
  const FormattedStrategyList irl = FormattedStrategiesOf(Country::kIRL);
  EXPECT_EQ(Codes(irl.entries[0].steps), (std::vector<std::uint32_t>{1, 2, 26, 27, 24, 31, 30, 28}));
  std::vector<int> combinations;
  for (std::uint32_t i = 1; i < irl.count; ++i) {
    const StrategyRule& r = irl.entries[i].rule;
    // Packs the four slots into one number, for example slots 7 and 12 set give 1 + 4 = 5. Sorted,
    // the 15 entries must read 1 to 15, so a missing or repeated combination fails. Zero is left
    // to entry 0.
    combinations.push_back((r[7] ? 1 : 0) | (r[11] ? 2 : 0) | (r[12] ? 4 : 0) | (r[13] ? 8 : 0));
  }
  std::sort(combinations.begin(), combinations.end());
  std::vector<int> all(15);
  for (int i = 0; i < 15; ++i) all[i] = i + 1;
  EXPECT_EQ(combinations, all);
  const FormattedStrategyList jpn = FormattedStrategiesOf(Country::kJPN);
  EXPECT_EQ(jpn.entries[2].rule, (StrategyRule{34, 0, 0, 0, 0, 0, 0, 0, 14, 0, 2, 0, 0, 0}));
}

}  // namespace
}  // namespace QV
