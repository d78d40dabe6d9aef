// The ISO code tables by CountryIndex.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "format/builders/CountryIsoTables.h"

namespace QV {
namespace {

TEST(CountryIsoTablesTest, FormerAndSpecialCountries) {
  struct Row {
    std::int32_t index;
    const char* alpha3;
    const char* alpha2;
    const char* numeric;
  };
  const Row rows[] = {
      {7, "ANT", "AN", "530"},   {236, "SCG", "CS", "891"}, {240, "ALA", "AX", ""},
      {241, "BES", "BQ", "535"}, {242, "CSK", "CS", "200"}, {243, "CUW", "CW", "531"},
      {244, "MNE", "ME", "499"}, {245, "NTZ", "NT", "536"}, {246, "SRB", "RS", "688"},
      {247, "SSD", "SS", "728"}, {248, "SUN", "SU", "810"}, {249, "SXM", "SX", "534"},
      {250, "YUG", "YU", "891"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(CountryIso3Table[r.index], r.alpha3) << r.index;
    EXPECT_EQ(CountryIso2Table[r.index], r.alpha2) << r.index;
    EXPECT_EQ(CountryIsoNumberTable[r.index], r.numeric) << r.index;
  }
}

TEST(CountryIsoTablesTest, CurrentCountriesAndTheEmptyEnds) {
  EXPECT_EQ(CountryIso2Table[Country::kDEU], "DE");
  EXPECT_EQ(CountryIsoNumberTable[Country::kDEU], "276");
  EXPECT_EQ(CountryIso2Table[Country::kAUT], "AT");
  EXPECT_EQ(CountryIsoNumberTable[Country::kAFG], "004");
  EXPECT_EQ(CountryIso2Table[Country::kGBR], "GB");
  for (const std::string_view* table :
       {CountryIso2Table, CountryIso3Table, CountryIsoNumberTable}) {
    EXPECT_EQ(table[0], "");
    EXPECT_EQ(table[kMaxCountryIndex + 1], "");
  }
  EXPECT_EQ(CountryIso2Code(0), "");
  EXPECT_EQ(CountryIso2Code(251), "");
  EXPECT_EQ(CountryIsoNumber(-3), "");
}

TEST(CountryIsoTablesTest, EveryCountryHasWellFormedCodes) {
  std::set<std::string_view> alpha2;
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    EXPECT_EQ(CountryIso3Table[c], CountryAlpha3Code(c));
    ASSERT_EQ(CountryIso2Table[c].size(), 2u) << c;
    alpha2.insert(CountryIso2Table[c]);
    if (c != Country::kALA) {
      ASSERT_EQ(CountryIsoNumberTable[c].size(), 3u) << c;
      for (char d : CountryIsoNumberTable[c]) EXPECT_TRUE(d >= '0' && d <= '9') << c;
    }
  }
  // "CS" serves SCG and CSK; every other alpha-2 code is one country's.
  EXPECT_EQ(alpha2.size(), static_cast<std::size_t>(kMaxCountryIndex - 1));
}

}  // namespace
}  // namespace QV
