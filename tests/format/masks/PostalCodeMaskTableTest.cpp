// The per-country postal-code masks and prefixes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "format/masks/FormatMask.h"
#include "format/masks/PostalCodeMaskTable.h"
#include "support/ModelTestSupport.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

// SetText answers 0 for a mask it accepts and 1 for the unset mask. One FormatMask serves the
// whole loop, so setting a text also has to replace the mask before it.
TEST(PostalCodeMaskTableTest, EveryCountryMaskParses) {
  TestRegion region;
  FormatMask mask(region.get(), EmptyUniString);
  int neutral = 0;
  // Starts at 1 because slot 0 holds an empty string, checked after the loop. The bound is
  // inclusive, so the table needs kMaxCountryIndex + 1 entries.
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    EXPECT_EQ(mask.SetText(std::string(PostalCodeMaskTable[c]).c_str()), 0) << CountryAlpha3Code(c);
    neutral += PostalCodeMaskTable[c] == kNeutralPostalCodeMask;
  }
  // Giving a neutral country a mask of its own, or the reverse, means changing this count.
  EXPECT_EQ(neutral, 111);
  EXPECT_EQ(PostalCodeMaskTable[0], "");
  EXPECT_EQ(mask.SetText(std::string(kUnsetPostalCodeMask).c_str()), 1);
}

// Index 0 has an empty table entry, yet the lookup turns it into the neutral mask, as it does for
// 251 and -1. A missing prefix comes back as an empty string instead.
TEST(PostalCodeMaskTableTest, LookupsOutsideTheTable) {
  EXPECT_EQ(PostalCodeMaskOf(0), kNeutralPostalCodeMask);
  EXPECT_EQ(PostalCodeMaskOf(251), kNeutralPostalCodeMask);
  EXPECT_EQ(PostalCodeMaskOf(-1), kNeutralPostalCodeMask);
  EXPECT_EQ(PostalCodePrefixOf(251), "");
  EXPECT_EQ(PostalCodePrefixOf(Country::kFIN), "FI-");
}

TEST(PostalCodeMaskTableTest, CountrySamples) {
  struct Sample {
    std::int32_t country;
    const char16_t* value;
    const char16_t* result;
  };
  const Sample samples[] = {
      {Country::kDEU, u"D-12345", u"D-12345"},     {Country::kDEU, u"12345", u"12345"},
      {Country::kNLD, u"1234ab", u"1234 AB"},      {Country::kGBR, u"sw1a1aa", u"SW1A 1AA"},
      {Country::kECU, u"12345678", u"EC12345678"}, {Country::kUSA, u"12345", u"12345"},
      {Country::kJPN, u"1234567", u"123-4567"},    {Country::kCAN, u"k1a0b1", u"K1A 0B1"},
      {Country::kSWE, u"11456", u"114 56"},        {Country::kBRA, u"01310100", u"01310-100"},
  };
  TestRegion region;
  for (const Sample& s : samples) {
    FormatMask mask(region.get(), EmptyUniString);
    // ASSERT leaves the test at a refused mask, since applying it would prove nothing.
    ASSERT_EQ(mask.SetText(std::string(PostalCodeMaskOf(s.country)).c_str()), 0);
    UniString out(region.get());
    EXPECT_EQ(mask.Apply(Make(s.value, region.get()), out), 0);
    EXPECT_EQ(Text(out), s.result) << CountryAlpha3Code(s.country);
  }
}

TEST(PostalCodeMaskTableTest, Prefixes) {
  const std::map<std::int32_t, std::string> expected = {
      {Country::kAND, "AD"},  {Country::kCUB, "CP "}, {Country::kECU, "EC"},
      {Country::kFIN, "FI-"}, {Country::kFRO, "FO"},  {Country::kHRV, "HR-"},
      {Country::kHTI, "HT"},  {Country::kLTU, "LT-"}, {Country::kLVA, "LV-"},
      {Country::kMDA, "MD-"}, {Country::kMHL, "MH "}, {Country::kMNP, "MP "},
      {Country::kSLV, "CP "}, {Country::kSWE, "SE-"},
  };
  // Walks all indexes, 0 included, so a prefix added to the table but not to the map fails.
  // Trailing blanks and hyphens belong to the prefix.
  for (std::int32_t c = 0; c <= kMaxCountryIndex; ++c) {
    const auto it = expected.find(c);
    EXPECT_EQ(PostalCodePrefixTable[c], it == expected.end() ? "" : it->second)
        << CountryAlpha3Code(c);
  }
}

}  // namespace
}  // namespace QV
