/*
 * Checks the final form of values as ElementFormatter hands them out: casing, length limits,
 * country codes and accents. Each test fills Parameters, passes them to ConfigureForCountry
 * together with a country, and then formats values for one or more element types. The boolean
 * argument of the format calls asks for casing, though some country rules apply without it.
 */
#include <gtest/gtest.h>

#include <string>

#include "QV_XMLParser/Parameters.h"
#include "format/standardise/ElementFormatter.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

class ValueDeliveryTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  void TearDown() override { EXPECT_FALSE(region_.IsInUse()); }
  TestRegion region_;
};

TEST_F(ValueDeliveryTest, GermanLocalityByCasing) {
  const struct {
    std::int32_t casing;
    std::u16string out;
  } cases[] = {{kCasingUpper, u"MÜNCHEN"},
               {kCasingMixed, u"München"},
               {kCasingNative, u"München"},
               {kCasingLower, u"münchen"},
               {kCasingNoChange, u"MÜNCHEN"}};
  for (const auto& c : cases) {
    ElementFormatter f(region_.get(), 0);
    Parameters p;
    // The second number is the length limit. With 0 the global limit takes over, which is why the
    // city name comes out whole here and why a later test must set both to 0 to get empty text.
    p.Elements[6] = {c.casing, 0, 6};
    f.ConfigureForCountry(p, Country::kDEU);
    EXPECT_EQ(Text(f.FormatLocalityValue(1, U(u"MÜNCHEN"), true)), c.out) << c.casing;
    // Without casing the value keeps its case; a value that begins with a
    // capital and holds a small letter counts as mixed case already.
    EXPECT_EQ(Text(f.FormatLocalityValue(1, U(u"MüNCHEN"), false)), u"MüNCHEN");
    if (c.casing == kCasingMixed) {
      EXPECT_EQ(Text(f.FormatLocalityValue(1, U(u"MüNCHEN"), true)), u"MüNCHEN");
    }
  }
}

TEST_F(ValueDeliveryTest, StreetLengthAndBlanks) {
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  p.Elements[9] = {kCasingUpper, 10, 6};
  f.ConfigureForCountry(p, Country::kDEU);
  const UniString s = f.FormatStreetValue(2, U(u"Ludwigshafener Allee"), true);
  // In capitals the name has 20 characters. Dropping its 8 vowels leaves "LDWGSHFNR LL" with 12,
  // so the cut at 10 still has to follow, and it leaves the blank at the end in place.
  EXPECT_LE(s.GetCharLength(), 10u);
  // Vowels go from the end, then the hard cut.
  EXPECT_EQ(Text(s), u"LDWGSHFNR ");
  EXPECT_EQ(Text(f.FormatStreetValue(2, U(u"Kurze Str"), true)), u"KURZE STR");
  EXPECT_EQ(Text(f.FormatStreetValue(2, U(u"   "), true)), u"   ");
  EXPECT_EQ(Text(f.FormatStreetValue(2, U(u""), true)), u"");
  // A limit of 0 (global limit 0 too) empties every value.
  p.Elements[9] = {kCasingUpper, 0, 6};
  p.Result.GlobalMaxLength = 0;
  f.ConfigureForCountry(p, Country::kDEU);
  EXPECT_EQ(Text(f.FormatStreetValue(2, U(u"Kurze Str"), true)), u"");
}

// A name over the limit is replaced, not cut: with limit 3 "Deutschland" becomes DEU and with
// limit 2 DE. A name that is not recognised gives empty text instead of a fragment, and "de" fits
// and is just put in capitals.
TEST_F(ValueDeliveryTest, CountryOverItsLimitBecomesItsCode) {
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  p.Elements[5] = {kCasingUpper, 3, 3};
  f.ConfigureForCountry(p, Country::kDEU);
  EXPECT_EQ(Text(f.FormatCountryValue(1, U(u"Deutschland"), true)), u"DEU");
  EXPECT_EQ(Text(f.FormatCountryValue(1, U(u"Xyzzyland"), true)), u"");
  EXPECT_EQ(Text(f.FormatCountryValue(1, U(u"de"), true)), u"DE");
  EXPECT_EQ(Text(f.FormatCountryValueUnlimited(1, U(u"Deutschland"), true)), u"DEUTSCHLAND");
  p.Elements[5] = {kCasingUpper, 2, 3};
  f.ConfigureForCountry(p, Country::kDEU);
  EXPECT_EQ(Text(f.FormatCountryValue(1, U(u"Deutschland"), true)), u"DE");
}

// With a limit of 3 every name is too long, so each result depends on the lookup. It has to cope
// with other languages, missing accents and swapped word order.
TEST_F(ValueDeliveryTest, CountryNamesAreRecognisedAsTheRecognitionDoes) {
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  p.Elements[5] = {kCasingUpper, 3, 3};
  f.ConfigureForCountry(p, Country::kFRA);
  const struct {
    std::u16string name, code;
  } cases[] = {{u"United Kingdom", u"GBR"},
               {u"Allemagne", u"DEU"},
               {u"Republique Francaise", u"FRA"},
               {u"Deutschland Bundesrepublik", u"DEU"},
               {u"Schweiz", u"CHE"}};
  for (const auto& c : cases)
    EXPECT_EQ(Text(f.FormatCountryValue(1, U(c.name), true)), c.code) << c.code.size();
}

// Casing is switched off in both calls, so the capitals for China come from the country rule. The
// German call with the same settings shows that the rule does not spread.
TEST_F(ValueDeliveryTest, CjkUpperCaseWithoutCasing) {
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  p.Result.PreferredScript = kScriptLatin;
  p.Elements[9] = {kCasingUpper, 0, 6};
  f.ConfigureForCountry(p, Country::kCHN);
  EXPECT_EQ(Text(f.FormatStreetValue(2, U(u"Changan Jie"), false)), u"CHANGAN JIE");
  f.ConfigureForCountry(p, Country::kDEU);
  EXPECT_EQ(Text(f.FormatStreetValue(2, U(u"Changan Jie"), false)), u"Changan Jie");
}

TEST_F(ValueDeliveryTest, CertifiedFranceDropsAccents) {
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  p.Process.Mode = kModeCertified;
  p.Elements[6] = {kCasingUpper, 0, 6};
  f.ConfigureForCountry(p, Country::kFRA);
  // The accent goes but the hyphen stays. The country value below, formatted without casing and
  // limit, keeps its accents under the same settings.
  EXPECT_EQ(Text(f.FormatLocalityValue(1, U(u"Saint-Étienne"), true)), u"SAINT-ETIENNE");
  EXPECT_EQ(Text(f.FormatCountryValueUnlimited(1, U(u"République"), false)), u"République");
}

}  // namespace
}  // namespace QV
