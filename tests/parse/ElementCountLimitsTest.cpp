/*
 * Checks the per-country limit tables and the line hint tables against fixed values. The limit
 * tables are checked three ways: by how many country rows equal one common row, by sample rows
 * written out in full, and by the exact cells in which the two tables part. The totals run over
 * all countries, so a change to a single row can move them even if that country is not among the
 * samples.
 */
#include "parse/ElementCountLimits.h"

#include <gtest/gtest.h>

#include <vector>

#include "parse/LineHintTables.h"

namespace QV {
namespace {

using namespace Country;

// Column 2 is 0, column 10 is 2 and the remaining fourteen columns are 1.
constexpr ElementLimitRow kCommon = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1};

// Whole rows are compared, so one differing cell leaves a country uncounted. Row 0 is skipped
// because it is checked on its own.
int RowsEqualTo(const std::array<ElementLimitRow, kMaxCountryIndex + 1>& t,
                const ElementLimitRow& row) {
  int n = 0;
  for (int c = 1; c <= kMaxCountryIndex; ++c) n += t[c] == row;
  return n;
}

TEST(ElementCountLimitsTest, CommonRowsAndRowZero) {
  EXPECT_EQ(RowsEqualTo(ElementCountLimits, kCommon), 146);
  EXPECT_EQ(RowsEqualTo(ElementKindLimits, kCommon), 149);
  // Row 0 holds 1 in every column, also in columns 2 and 10, where the common row has 0 and 2.
  for (int col = 0; col < kElementKindColumns; ++col) {
    EXPECT_EQ(ElementCountLimits[0][col], 1);
    EXPECT_EQ(ElementKindLimits[0][col], 1);
  }
}

TEST(ElementCountLimitsTest, SampleRows) {
  const struct {
    const std::array<ElementLimitRow, kMaxCountryIndex + 1>* table;
    std::int32_t country;
    ElementLimitRow row;
  } cases[] = {
      {&ElementCountLimits, kGBR, {1, 1, 0, 3, 1, 1, 1, 1, 2, 1, 3, 1, 1, 1, 1, 1}},
      {&ElementCountLimits, kIND, {1, 1, 0, 3, 1, 0, 1, 1, 3, 1, 2, 1, 1, 1, 1, 1}},
      {&ElementCountLimits, kCSK, {1, 1, 0, 2, 0, 0, 1, 1, 0, 1, 2, 1, 1, 1, 1, 0}},
      {&ElementCountLimits, kYUG, {1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 2, 1, 1, 1, 1, 0}},
      {&ElementCountLimits, kCAN, {1, 1, 0, 1, 1, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1}},
      {&ElementCountLimits, kDEU, {1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1}},
      {&ElementKindLimits, kCSK, {}},
      {&ElementKindLimits, kYUG, {}},
      {&ElementKindLimits, kECU, {1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1}},
      {&ElementKindLimits, kBES, {1, 1, 0, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1}},
  };
  // The empty braces given for kCSK and kYUG in ElementKindLimits stand for a row of sixteen
  // zeros.
  for (const auto& c : cases) EXPECT_EQ((*c.table)[c.country], c.row) << c.country;
  EXPECT_EQ(ElementCountLimitOf(kUSA, kSubBuildingColumn), 2);
  EXPECT_EQ(ElementCountLimitOf(251, 0), 0);
  // A row has sixteen values, so column 16 is one past its end and reads as 0.
  EXPECT_EQ(ElementKindLimitOf(kGBR, 16), 0);
}

// The two tables differ in exactly these rows; everywhere else they agree.
TEST(ElementCountLimitsTest, TheTwoTablesDifferOnlyWhereExpected) {
  const struct {
    std::int32_t country;
    std::vector<std::pair<int, int>> countLimitCells;  // column, ElementCountLimits value
  } differences[] = {
      {kBGR, {{5, 1}}},
      {kBRA, {{8, 2}}},
      {kECU, {{3, 1}}},
      {kIRL, {{3, 3}, {8, 2}}},
      {kTHA, {{8, 3}}},
      {kTWN, {{8, 3}}},
      {kZAF, {{8, 2}}},
      {kBES, {{3, 1}, {4, 0}, {5, 0}, {8, 0}, {15, 0}}},
      {kCUW, {{3, 1}, {4, 0}, {5, 0}, {8, 0}, {15, 0}}},
      {kSXM, {{3, 1}, {4, 0}, {5, 0}, {8, 0}, {15, 0}}},
      {kMNE, {{4, 0}, {5, 0}, {8, 0}, {15, 0}}},
      {kSRB, {{4, 0}, {5, 0}, {8, 0}, {15, 0}}},
      {kSSD, {{4, 0}, {5, 0}, {8, 0}, {15, 0}}},
  };
  std::array<bool, kMaxCountryIndex + 1> listed{};
  for (const auto& d : differences) {
    // Starts from the ElementKindLimits row and overwrites the listed cells. For kBES, column 3
    // goes from 2 to 1 and columns 4, 5, 8 and 15 from 1 to 0, which gives the same row as `whole`
    // below.
    ElementLimitRow expected = ElementKindLimits[d.country];
    for (auto [col, value] : d.countLimitCells) expected[col] = value;
    EXPECT_EQ(ElementCountLimits[d.country], expected) << CountryAlpha3Code(d.country);
    listed[d.country] = true;
  }
  // These three are compared as full rows; kYUG, for one, has only zeros in ElementKindLimits, so
  // nearly every cell differs.
  const ElementLimitRow whole = {1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 2, 1, 1, 1, 1, 0};
  for (std::int32_t c : {kNTZ, kSUN, kYUG}) {
    EXPECT_EQ(ElementCountLimits[c], whole);
    listed[c] = true;
  }
  // Both kCSK rows are written out in SampleRows, so it only needs to be left out of the loop
  // below.
  listed[kCSK] = true;
  // Row 0 is included here. A new difference between the tables fails this loop until its country
  // is entered above.
  for (int c = 0; c <= kMaxCountryIndex; ++c) {
    if (listed[c]) continue;
    EXPECT_EQ(ElementCountLimits[c], ElementKindLimits[c]) << CountryAlpha3Code(c);
  }
}

TEST(LineHintTablesTest, PerCountryFacts) {
  EXPECT_EQ(RepeatableLocalityFlags[kGBR], 1);
  EXPECT_EQ(RepeatableLocalityFlags[kSGP], 1);
  EXPECT_EQ(RepeatableLocalityFlags[kDEU], 0);
  int repeatable = 0, delivery = 0;
  for (int c = 0; c <= kMaxCountryIndex; ++c) {
    repeatable += RepeatableLocalityFlags[c];
    delivery += DeliveryLineLocalityFlags[c];
  }
  // The flags are summed as numbers, so a total is a count of countries only while each flag is 0
  // or 1.
  EXPECT_EQ(repeatable, 9);
  EXPECT_EQ(delivery, 1);
  EXPECT_EQ(DeliveryLineLocalityFlags[kHUN], 1);
  const struct {
    std::int32_t country;
    std::uint64_t shortest, longest;
  } windows[] = {{kIRL, 0, 2}, {kNGA, 0, 6}, {kDEU, 5, 5}, {kUSA, 5, 9}, {kGBR, 5, 7},
                 {kNLD, 4, 6}, {kBRA, 8, 8}, {kCHN, 6, 6}, {kZAF, 4, 4}, {kFRA, 5, 5},
                 {0, 0, 0},    {kAGO, 0, 0}};
  for (const auto& w : windows) {
    EXPECT_EQ(PostalCodeLengthsOf(w.country).shortest, w.shortest) << w.country;
    EXPECT_EQ(PostalCodeLengthsOf(w.country).longest, w.longest) << w.country;
  }
  EXPECT_EQ(PostalCodeLengthsOf(251).longest, 0u);
  int withLength = 0;
  // Only the longest length counts: kIRL with 0 to 2 is included, kAGO with 0 to 0 is not.
  for (int c = 0; c <= kMaxCountryIndex; ++c) withLength += PostalCodeLengths[c].longest != 0;
  // The terms add up to 122 rows.
  EXPECT_EQ(withLength, 1 + 1 + 6 + 1 + 1 + 31 + 1 + 1 + 49 + 1 + 1 + 1 + 19 + 6 + 2);
}

}  // namespace
}  // namespace QV
