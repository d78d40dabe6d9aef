#include "parse/grammars/KnownNameTests.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::U16;
using keywordtest::Units;

bool Primary(const std::u16string& text, std::int32_t country) {
  UniString copy = U16(text);
  return SplitOnPunctuation(copy, country);
}

bool Secondary(const std::u16string& text, std::int32_t country) {
  UniString copy = U16(text);
  return SplitOnPunctuationSecondary(copy, country);
}

TEST(KnownNameTestsTest, NamesAsWritten) {
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool primary;
    bool secondary;
  } cases[] = {
      {Country::kDEU, u"Berlin", true, false},     {Country::kDEU, u"M\u00FCnchen", true, false},
      {Country::kDEU, u" BERLIN ", true, false},   {Country::kNZL, u"Mount Eden", false, true},
      {Country::kNZL, u"WELLINGTON", true, false}, {Country::kAUT, u"Berlin", false, false},
      {Country::kDEU, u"", false, false},          {Country::kDEU, u"   ", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Primary(c.text, c.country), c.primary) << Narrow(c.text);
    EXPECT_EQ(Secondary(c.text, c.country), c.secondary) << Narrow(c.text);
  }
}

TEST(KnownNameTestsTest, SplitStepDropsOrReplacesTheLastPart) {
  // NORD is a class-0x200000 word of DEU: "BERLIN NORD" (key A) is not
  // known, "BERLIN" (key B) is.
  EXPECT_TRUE(Primary(u"BERLIN-NORD", Country::kDEU));
  EXPECT_TRUE(Primary(u"BERLIN (NORD)", Country::kDEU));  // an empty last part is skipped
  EXPECT_FALSE(Primary(u"BERLIN-MITTE", Country::kDEU));  // MITTE has no such class
  EXPECT_FALSE(Secondary(u"BERLIN-NORD", Country::kDEU)); // key A only
  // No split step in GBR.
  EXPECT_FALSE(Primary(u"WELLINGTON-NORTH", Country::kGBR));
}

TEST(KnownNameTestsTest, DesignatorVariant) {
  UniString variant = U16(u"OLD");
  ASSERT_TRUE(LookupDesignatorVariant(nullptr, U16(u"ST"), variant, Country::kDEU));
  EXPECT_EQ(Units(variant), u"Sankt");
  variant = U16(u"OLD");
  EXPECT_FALSE(LookupDesignatorVariant(nullptr, U16(u"BERLIN"), variant, Country::kDEU));
  EXPECT_EQ(Units(variant), u"OLD");
  EXPECT_FALSE(LookupDesignatorVariant(nullptr, U16(u""), variant, Country::kDEU));
}

}  // namespace
}  // namespace QV
