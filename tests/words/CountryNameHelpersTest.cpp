/*
 * Checks the country helpers that work without a recognition object: the look-up of a country by
 * its written name, the test of a text against one given country, the two country sets and the
 * step from a territory to its main country. Countries are plain indexes, and 0 stands for no
 * country. The texts are built in a region local to each test, which lets a test ask at its end
 * whether anything taken from that region is still in use.
 */
#include "words/CountryNameHelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;

TEST(CountryNameHelpersTest, LookupCountryNameSimple) {
  const struct {
    std::u16string text;
    // 0 when the text names no country.
    std::int32_t country;
    std::u16string after;  // the caller's text afterwards
  } cases[] = {
      {u"deutschland", Country::kDEU, u"DEUTSCHLAND"},
      {u"Vereinigte Staaten", Country::kUSA, u"VEREINIGTE STAATEN"},
      // Codes are no country words: a line's "DE" or "SUR" names no country.
      {u"DE", 0, u"DE"},
      {u"deu", 0, u"DEU"},
      {u"Sur", 0, u"SUR"},
      // One character too many at either end is still found ...
      {u"DEUTSCHLANDX", Country::kDEU, u"DEUTSCHLANDX"},
      {u"XDEUTSCHLAND", Country::kDEU, u"XDEUTSCHLAND"},
      // ... two are not.
      {u"XXDEUTSCHLAND", 0, u"XXDEUTSCHLAND"},
      {u"xyz", 0, u"XYZ"},
      {u"", 0, u""},
      {u"deutschland deutschland deutsch", 0, u"DEUTSCHLAND DEUTSCHLAND DEUTSCH"},  // 31
  };
  ModelTesting::TestRegion region;
  for (const auto& c : cases) {
    UniString t = Make(c.text, region.get());
    EXPECT_EQ(LookupCountryNameSimple(t), c.country) << std::string(c.text.begin(), c.text.end());
    // Has to follow the look-up, which upper-cases the caller's text in place even when it finds
    // nothing: "xyz" gives 0 and still becomes "XYZ".
    EXPECT_EQ(Text(t), c.after);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(CountryNameHelpersTest, IsCountryNameOf) {
  TestRegion region;
  EXPECT_TRUE(IsCountryNameOf(Make(u"Frankreich", region.get()), Country::kFRA));
  EXPECT_FALSE(IsCountryNameOf(Make(u"Frankreich", region.get()), Country::kDEU));
  EXPECT_FALSE(IsCountryNameOf(Make(u"DEU", region.get()), Country::kDEU));  // under 4
  EXPECT_FALSE(IsCountryNameOf(Make(u"Frankreichxxxxxxxxxxxxxxxxxxxx", region.get()),
                               Country::kFRA));  // over 28
}

TEST(CountryNameHelpersTest, CountrySets) {
  int us = 0, self = 0;
  // Starts at 0 so that "no country" is counted too if a set wrongly takes it in.
  for (std::int32_t c = 0; c <= kMaxCountryIndex; ++c) {
    us += IsUsStyleCountry(c);
    self += IsSelfStandingCountry(c);
  }
  // The totals catch a country added or lost anywhere in the range; an exchange of two leaves them
  // unchanged, so the checks below name single members.
  EXPECT_EQ(us, 10);
  EXPECT_EQ(self, 21);
  EXPECT_TRUE(IsUsStyleCountry(Country::kPRI));
  EXPECT_FALSE(IsUsStyleCountry(Country::kCAN));
  EXPECT_TRUE(IsSelfStandingCountry(Country::kHKG));
  EXPECT_TRUE(IsSelfStandingCountry(Country::kTWN));
  EXPECT_FALSE(IsSelfStandingCountry(Country::kCHN));
}

TEST(CountryNameHelpersTest, MainCountry) {
  TestRegion region;
  EXPECT_EQ(GetMainCountry(region.get(), Country::kPRI), Country::kUSA);
  EXPECT_EQ(GetMainCountry(region.get(), Country::kDEU), Country::kDEU);
  // Self-standing: never the dictionary's parent.
  EXPECT_EQ(GetMainCountry(region.get(), Country::kHKG), Country::kHKG);
  EXPECT_EQ(GetMainCountry(region.get(), 0), 0);
  EXPECT_TRUE(IsMainCountry(region.get(), Country::kDEU));
  EXPECT_FALSE(IsMainCountry(region.get(), Country::kPRI));
  // Being its own main country is not enough: HKG maps to itself above, yet does not count as a
  // main country.
  EXPECT_FALSE(IsMainCountry(region.get(), Country::kHKG));
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
}  // namespace QV
