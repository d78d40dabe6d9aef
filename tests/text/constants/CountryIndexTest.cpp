/*
 * Checks the mapping between country numbers and three-letter codes in both directions. Anchors
 * and OrderAndRoundTrip cover the table and its two lookups, NoCountry covers input that must find
 * nothing, and the last test ties the named constants to the same table. Numbers run from 1 to
 * 250, with 0 kept for no country.
 */
#include "text/constants/CountryIndex.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace QV {
namespace {

// Country numbers that other components rely on.
TEST(CountryIndexTest, Anchors) {
  const struct {
    std::int32_t index;
    std::string_view code;
  } rows[] = {
      {1, "ABW"},   {3, "AGO"},   {8, "ARE"},   {9, "ARG"},   {15, "AUS"},  {16, "AUT"},
      {19, "BEL"},  {23, "BGR"},  {31, "BRA"},  {38, "CAN"},  {40, "CHE"},  {42, "CHN"},
      {48, "COL"},  {56, "CZE"},  {57, "DEU"},  {60, "DNK"},  {64, "EGY"},  {67, "ESP"},
      {70, "FIN"},  {73, "FRA"},  {77, "GBR"},  {93, "HKG"},  {100, "IND"}, {102, "IRL"},
      {107, "ITA"}, {110, "JPN"}, {117, "KOR"}, {128, "LUX"}, {130, "MAC"}, {136, "MEX"},
      {138, "MKD"}, {159, "NLD"}, {160, "NOR"}, {163, "NZL"}, {172, "POL"}, {182, "RUS"},
      {187, "SGP"}, {200, "SVN"}, {201, "SWE"}, {208, "THA"}, {216, "TUR"}, {218, "TWN"},
      {221, "UKR"}, {224, "USA"}, {235, "YEM"}, {236, "SCG"}, {237, "ZAF"}, {238, "ZMB"},
      {239, "ZWE"}, {240, "ALA"}, {241, "BES"}, {242, "CSK"}, {243, "CUW"}, {244, "MNE"},
      {245, "NTZ"}, {246, "SRB"}, {247, "SSD"}, {248, "SUN"}, {249, "SXM"}, {250, "YUG"},
  };
  // Number to code, the raw table and code to number must all agree, so a shifted entry fails here
  // even if the lookups are still inverse to each other.
  for (const auto& r : rows) {
    EXPECT_EQ(CountryAlpha3Code(r.index), r.code) << r.index;
    EXPECT_EQ(CountryAlpha3Codes[r.index], r.code) << r.index;
    EXPECT_EQ(CountryIndexFromAlpha3(r.code), r.index) << r.code;
  }
}

TEST(CountryIndexTest, OrderAndRoundTrip) {
  EXPECT_EQ(std::size(CountryAlpha3Codes), 251u);
  // Slot 0 is an empty placeholder, which makes 251 slots for 250 codes.
  EXPECT_TRUE(CountryAlpha3Codes[0].empty());
  std::set<std::string_view> codes;
  for (std::int32_t i = 1; i <= kMaxCountryIndex; ++i) {
    const std::string_view c = CountryAlpha3Codes[i];
    ASSERT_EQ(c.size(), 3u) << i;
    for (char ch : c) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << i;
    EXPECT_TRUE(codes.insert(c).second) << c;
    EXPECT_EQ(CountryIndexFromAlpha3(c), i) << c;
    // 1 to 235 are in alphabetical order.
    if (i >= 2 && i <= 235) {
      // Strictly ascending. The order stops at 235, "YEM": 236 is "SCG" and "ZAF" comes after it
      // at 237, so a binary search over the whole table would not work.
      EXPECT_LT(CountryAlpha3Codes[i - 1], c) << i;
    }
  }
}

TEST(CountryIndexTest, NoCountry) {
  // 0 is the empty slot and 251 the first number past the end.
  for (std::int32_t bad : {0, -1, 251, 252, INT_MIN, INT_MAX}) {
    EXPECT_TRUE(CountryAlpha3Code(bad).empty()) << bad;
  }
  // Codes match only in full and in upper case: a prefix, an extra letter or a padding blank finds
  // nothing.
  for (std::string_view bad : {"", "XXX", "GGY", "IMN", "JEY", "ALL", "deu", "Deu", "DE", "DEUX",
                               "AAA", "ZZZ", "DE "}) {
    EXPECT_EQ(CountryIndexFromAlpha3(bad), kNoCountryIndex) << bad;
  }
  // The explicit length keeps the zero byte in the view. Built from the plain literal, the view
  // would end at "DEU" and find 57.
  EXPECT_EQ(CountryIndexFromAlpha3(std::string_view("DEU\0", 4)), kNoCountryIndex);
  // A failed search gives the number of the empty slot, so passing it on to CountryAlpha3Code
  // gives an empty code.
  EXPECT_EQ(kNoCountryIndex, 0);
}

}  // namespace
}  // namespace QV

namespace QV {
// The named indexes follow the code table: each name is its code's index.
TEST(CountryIndexNames, MatchTheCodeTable) {
  const struct {
    std::int32_t index;
    const char* code;
  } rows[] = {{Country::kABW, "ABW"}, {Country::kBGR, "BGR"}, {Country::kCAN, "CAN"},
              {Country::kCHN, "CHN"}, {Country::kDEU, "DEU"}, {Country::kTHA, "THA"},
              {Country::kUSA, "USA"}, {Country::kYEM, "YEM"}, {Country::kSCG, "SCG"},
              {Country::kYUG, "YUG"}};
  for (const auto& row : rows) {
    EXPECT_EQ(CountryIndexFromAlpha3(row.code), row.index) << row.code;
  }
  // Fixed numbers, because the loop above would still pass if the names and the table moved
  // together.
  EXPECT_EQ(Country::kBGR, 23);
  EXPECT_EQ(Country::kTWN, 218);
  EXPECT_EQ(Country::kYUG, kMaxCountryIndex);
}
}  // namespace QV
