/*
 * Checks the table of casing and length settings that a formatter keeps per country. Settings are
 * stored as triples in groups; a country supplies the defaults, ConfigureGroup overwrites them,
 * and getters translate list indexes into triples. The later tests go through ElementFormatter,
 * whose ConfigureForCountry resolves NATIVE, GLOBAL, override digits and zero lengths into
 * concrete values. As options and formatters keep state, the closing test makes sure that nothing
 * from an earlier configuration survives a new one.
 */
#include "format/standardise/ElementStandardizeOptions.h"

#include <gtest/gtest.h>

#include "QV_XMLParser/Parameters.h"
#include "format/standardise/ElementFormatter.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Settings whose every element asks for NATIVE casing, with limit 40.
Parameters NativeSettings() {
  // Elements whose settings a test does not replace stay on NATIVE, so their casing comes from the
  // country's defaults or an override digit.
  Parameters p;
  for (auto& e : p.Elements) {
    e.Casing = kCasingNative;
    e.MaxLength = 40;
  }
  return p;
}

TEST(ElementStandardizeOptionsTest, DefaultsByCountry) {
  // The triple matters as well as the group: for Australia, Contact triple 7 is MIXED while triple
  // 8 is UPPER.
  const struct {
    std::int32_t country, group, triple, casing;
  } cases[] = {
      {0, kOptionCountry, 0, kCasingMixed},
      {Country::kUSA, kOptionStreet, 3, kCasingUpper},
      {Country::kDEU, kOptionStreet, 0, kCasingMixed},
      {Country::kDEU, kOptionPostalCode, 0, kCasingUpper},
      {Country::kDEU, kOptionCountry, 1, kCasingUpper},
      {Country::kRUS, kOptionDeliveryService, 0, kCasingLower},
      {Country::kRUS, kOptionProvince, 2, kCasingLower},
      {Country::kRUS, kOptionLocality, 0, kCasingUpper},
      {Country::kSVK, kOptionLocality, 6, kCasingLower},
      {Country::kSGP, kOptionPostalCode, 0, kCasingMixed},
      {Country::kAUS, kOptionContact, 7, kCasingMixed},
      {Country::kAUS, kOptionContact, 8, kCasingUpper},
      {Country::kFRA, kOptionContact, 7, kCasingUpper},
      {Country::kAUS, kOptionLines, 0, kCasingMixed},
      {Country::kAUS, kOptionLines, 1, kCasingUpper},
      {Country::kITA, kOptionResidue, 0, kCasingUpper},
      {Country::kITA, kOptionNumber, 0, kCasingMixed},
      {Country::kYUG, kOptionProvince, 0, kCasingUpper},
  };
  // Compares the free function with a freshly constructed options object, so the constructor must
  // load the same defaults. The default length is 1024 for the sampled triples.
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultElementCasing(c.group, c.triple, c.country), c.casing) << c.country;
    const ElementStandardizeOptions o(c.country);
    EXPECT_EQ(o.Triple(c.group, c.triple).casing, c.casing);
    EXPECT_EQ(o.Triple(c.group, c.triple).maxLength, 1024);
    EXPECT_EQ(o.Triple(c.group, c.triple).reserved, 2);
  }
}

TEST(ElementStandardizeOptionsTest, GettersMapListIndexesToTriples) {
  ElementStandardizeOptions o(Country::kDEU);
  ElementOption t[13];
  // Each triple carries its own number as maxLength - 100, so the length a getter returns tells
  // which triple it read.
  for (std::int32_t i = 0; i < 13; ++i) t[i] = ElementOption{kCasingLower, 100 + i, 2};
  // All groups are filled from the same array, so the lengths identify a triple but not its group.
  for (std::int32_t g = 0; g < kOptionGroupCount; ++g) o.ConfigureGroup(g, t);
  // List indexes and triples do not run in parallel: Organization index 4 reads triple 5 and index
  // 5 reads triple 4. Index 9 falls back to triple 0.
  EXPECT_EQ(o.GetOrganizationOption(4).maxLength, 105);  // Department
  EXPECT_EQ(o.GetOrganizationOption(5).maxLength, 104);
  EXPECT_EQ(o.GetOrganizationOption(9).maxLength, 100);
  EXPECT_EQ(o.GetStreetOption(1).maxLength, 100);
  EXPECT_EQ(o.GetStreetOption(6).maxLength, 105);
  EXPECT_EQ(o.GetProvinceOption(5).maxLength, 102);
  EXPECT_EQ(o.GetPostalCodeOption(3).maxLength, 101);
  EXPECT_EQ(o.GetPostalCodeOption(6).maxLength, 104);
  EXPECT_EQ(o.GetLocalityOption(8).maxLength, 106);
  EXPECT_EQ(o.GetLocalityOption(2).maxLength, 100);
  EXPECT_EQ(o.GetLineOption(0).maxLength, 100);
  EXPECT_EQ(o.GetLineOption(4).maxLength, 104);
  // Line index 7 ends at triple 1, although 0 and 4 map to the triples of the same number.
  EXPECT_EQ(o.GetLineOption(7).maxLength, 101);
  EXPECT_EQ(o.GetCountryOption(0).maxLength, 101);
  EXPECT_EQ(o.GetCountryOption(3).maxLength, 100);
  EXPECT_EQ(o.GetNumberOption(2).maxLength, 101);
  // Index 7 is no Number list: the first Street triple.
  o.ConfigureGroup(kOptionStreet, t + 5);
  // Street's first triple is now 105 while Number's is still 100, so the value proves which group
  // was read. Eight entries are left from t + 5, which is enough as long as the Street group has
  // no more triples than that.
  EXPECT_EQ(o.GetNumberOption(7).maxLength, 105);
  EXPECT_EQ(o.GetContactOption(13).maxLength, 100);
}

TEST(ElementStandardizeOptionsTest, MixedFlagsFollowTheCountryDefault) {
  ElementStandardizeOptions o(Country::kDEU);
  ElementOption upper[13];
  for (auto& t : upper) t = ElementOption{kCasingUpper, 10, 2};
  o.ConfigureGroup(kOptionStreet, upper);
  o.ConfigureGroup(kOptionPostalCode, upper);
  // Both groups were set to UPPER, yet the flags differ: Germany's default is MIXED for Street and
  // UPPER for PostalCode. The flag therefore does not show the casing in force.
  EXPECT_TRUE(o.IsStreetMixed());
  EXPECT_FALSE(o.IsPostalCodeMixed());
  EXPECT_EQ(o.GetStreetOption(0).casing, kCasingUpper);
  // The same country keeps what was configured; another reloads defaults.
  o.SetCountry(Country::kDEU);
  EXPECT_EQ(o.GetStreetOption(0).maxLength, 10);
  o.SetCountry(Country::kUSA);
  EXPECT_EQ(o.GetStreetOption(0).maxLength, 1024);
  EXPECT_EQ(o.GetStreetOption(0).casing, kCasingUpper);
  EXPECT_TRUE(o.IsStreetMixed());  // flags keep their values until configured
}

TEST(ElementStandardizeOptionsTest, FormatterResolvesNativeSettings) {
  ModelTesting::TestRegion region;
  ElementFormatter f(region.get(), 0);
  Parameters p = NativeSettings();
  // NATIVE is gone after this call: the options hold the casing it stands for in the USA, and 40
  // from the settings instead of the default length.
  f.ConfigureForCountry(p, Country::kUSA);
  EXPECT_EQ(f.Options().GetStreetOption(2).casing, kCasingUpper);
  // The default differs inside one country too: Street is UPPER for the USA, but this contact
  // entry is MIXED.
  EXPECT_EQ(f.Options().GetContactOption(7).casing, kCasingMixed);  // USA Title
  EXPECT_EQ(f.Options().Triple(kOptionResidue, 0).casing, kCasingUpper);
  EXPECT_EQ(f.Options().GetStreetOption(2).maxLength, 40);
  f.ConfigureForCountry(p, Country::kDEU);
  EXPECT_EQ(f.Options().GetStreetOption(2).casing, kCasingMixed);
  EXPECT_EQ(f.Options().GetLocalityOption(0).casing, kCasingMixed);
  EXPECT_EQ(f.Options().GetPostalCodeOption(0).casing, kCasingUpper);
  EXPECT_EQ(f.Options().GetCountryOption(1).casing, kCasingUpper);
  EXPECT_TRUE(f.Options().IsLocalityMixed());

  // An override digit replaces what NATIVE resolves to, for its element
  // only: Locality (6) UPPER, Street (9) LOWER, Department (15) UPPER.
  f.SetCasingOverrides("00000020030000020000");
  f.ConfigureForCountry(p, Country::kDEU);
  EXPECT_EQ(f.Options().GetLocalityOption(0).casing, kCasingUpper);
  EXPECT_EQ(f.Options().GetStreetOption(0).casing, kCasingLower);
  EXPECT_EQ(f.Options().GetOrganizationOption(4).casing, kCasingUpper);
  // Organization and Department share an option group but are separate elements, so the digit for
  // 15 leaves this one on the German default.
  EXPECT_EQ(f.Options().GetOrganizationOption(0).casing, kCasingMixed);
  EXPECT_EQ(f.Options().GetProvinceOption(0).casing, kCasingMixed);

  // GLOBAL and a MaxLength of 0 take the global settings.
  p.Elements[9] = {kCasingGlobal, 0, 6};
  p.Result.GlobalCasing = kCasingLower;
  p.Result.GlobalMaxLength = 33;
  f.ConfigureForCountry(p, Country::kDEU);
  EXPECT_EQ(f.Options().GetStreetOption(0).casing, kCasingLower);
  // The element's own length is 0, so the limit comes from GlobalMaxLength and not from the 1024
  // default.
  EXPECT_EQ(f.Options().GetStreetOption(0).maxLength, 33);
}

TEST(ElementStandardizeOptionsTest, FormatterModes) {
  ModelTesting::TestRegion region;
  ElementFormatter f(region.get(), 0);
  Parameters p;
  p.Result.PreferredLanguage = ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));
  p.Result.PreferredScript = kScriptLatin;
  // The return value is the preferred script now in force.
  EXPECT_EQ(f.ConfigureForCountry(p, Country::kJPN), kScriptLatin);
  EXPECT_TRUE(f.RomanisedCjk());
  p.Result.PreferredScript = kScriptPostalAdminPref;
  f.ConfigureForCountry(p, Country::kJPN);
  // Japan stays the same and only the script changes, so the flag has to be cleared and not just
  // set.
  EXPECT_FALSE(f.RomanisedCjk());
  p.Result.PreferredScript = kScriptLatin;
  f.ConfigureForCountry(p, Country::kCHN);
  // The script is Latin again as in the first case, so here it is the change from Japan to China
  // that turns the flag off.
  EXPECT_FALSE(f.RomanisedCjk());
  EXPECT_FALSE(f.CertifiedMode());
  p.Process.Mode = kModeCertified;
  f.ConfigureForCountry(p, Country::kFRA);
  // Certified mode comes from the process settings and is picked up during configuration; the
  // default settings leave it off.
  EXPECT_TRUE(f.CertifiedMode());
  EXPECT_EQ(f.PreferredScript(), kScriptLatin);
}

// One formatter moved from country to country (and between override digits
// and settings) must end up exactly as a fresh one configured once for the
// last of them: no triple, flag or mode may be left over from before.
TEST(ElementStandardizeOptionsTest, ReconfiguredFormatterMatchesFreshOne) {
  ModelTesting::TestRegion region;
  const Parameters native = NativeSettings();
  Parameters latin = NativeSettings();
  latin.Result.PreferredScript = kScriptLatin;
  latin.Result.PreferredLanguage = ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));
  latin.Process.Mode = kModeCertified;
  latin.Elements[9] = {kCasingGlobal, 0, 6};
  latin.Result.GlobalCasing = kCasingLower;
  latin.Result.GlobalMaxLength = 17;
  // Germany and the USA come up again with other digits or neighbours, so both a change and a
  // return are covered. The settings are held by pointer and must outlive the loop.
  const struct {
    std::int32_t country;
    const char* overrides;
    const Parameters* settings;
  } steps[] = {
      {Country::kUSA, nullptr, &native},
      {Country::kDEU, "00000020030000020000", &native},
      {Country::kRUS, nullptr, &latin},
      {Country::kJPN, nullptr, &latin},
      {Country::kDEU, nullptr, &native},
      {Country::kSGP, "00000010010000010000", &native},
      {Country::kAUS, nullptr, &latin},
      {Country::kUSA, nullptr, &native},
      {Country::kKOR, nullptr, &latin},
      {Country::kSVK, nullptr, &native},
  };
  // Lives outside the loop on purpose: whatever a step fails to reset is carried into the next
  // one.
  ElementFormatter moved(region.get(), 0);
  for (const auto& step : steps) {
    // Called at each step, also with null, because the digits stay in the formatter and would
    // otherwise affect the next country.
    moved.SetCasingOverrides(step.overrides);
    const std::int32_t script = moved.ConfigureForCountry(*step.settings, step.country);
    // Built anew for each step, so it cannot have inherited anything and serves as the reference.
    ElementFormatter fresh(region.get(), 0);
    fresh.SetCasingOverrides(step.overrides);
    EXPECT_EQ(script, fresh.ConfigureForCountry(*step.settings, step.country));
    SCOPED_TRACE(step.country);
    EXPECT_EQ(moved.Country(), step.country);
    EXPECT_EQ(moved.PreferredScript(), fresh.PreferredScript());
    EXPECT_EQ(moved.RomanisedCjk(), fresh.RomanisedCjk());
    EXPECT_EQ(moved.CertifiedMode(), fresh.CertifiedMode());
    // Compares the stored triples one by one, so a leftover shows up even in an entry that the two
    // sample texts below do not use.
    for (std::int32_t g = 0; g < kOptionGroupCount; ++g) {
      for (std::int32_t t = 0; t < kOptionGroupSize[g]; ++t) {
        const ElementOption a = moved.Options().Triple(g, t);
        const ElementOption b = fresh.Options().Triple(g, t);
        EXPECT_EQ(a.casing, b.casing) << "group " << g << " triple " << t;
        EXPECT_EQ(a.maxLength, b.maxLength) << "group " << g << " triple " << t;
      }
    }
    const ElementStandardizeOptions& a = moved.Options();
    const ElementStandardizeOptions& b = fresh.Options();
    EXPECT_EQ(a.IsContactMixed(), b.IsContactMixed());
    EXPECT_EQ(a.IsOrganizationMixed(), b.IsOrganizationMixed());
    EXPECT_EQ(a.IsDeliveryServiceMixed(), b.IsDeliveryServiceMixed());
    EXPECT_EQ(a.IsStreetMixed(), b.IsStreetMixed());
    EXPECT_EQ(a.IsBuildingMixed(), b.IsBuildingMixed());
    EXPECT_EQ(a.IsSubBuildingMixed(), b.IsSubBuildingMixed());
    EXPECT_EQ(a.IsProvinceMixed(), b.IsProvinceMixed());
    EXPECT_EQ(a.IsPostalCodeMixed(), b.IsPostalCodeMixed());
    EXPECT_EQ(a.IsLocalityMixed(), b.IsLocalityMixed());
    const UniString street = ModelTesting::Make(u"hauptstrasse am markt", region.get());
    // The street has 21 characters: it fits the limit of 40 in the native settings but not the
    // global limit of 17, so the steps with those settings have to shorten it.
    EXPECT_EQ(ModelTesting::Text(moved.FormatStreetValue(0, street, true)),
              ModelTesting::Text(fresh.FormatStreetValue(0, street, true)));
    const UniString town = ModelTesting::Make(u"NEUSTADT AN DER WEINSTRASSE", region.get());
    // Compares finished texts as well, because state outside the options, such as the override
    // digits or certified mode, can also change the output.
    EXPECT_EQ(ModelTesting::Text(moved.FormatLocalityValue(0, town, true)),
              ModelTesting::Text(fresh.FormatLocalityValue(0, town, true)));
  }
  // The steps above do move between the casings they compare.
  ElementFormatter usa(region.get(), 0);
  usa.ConfigureForCountry(native, Country::kUSA);
  ElementFormatter deu(region.get(), 0);
  deu.ConfigureForCountry(native, Country::kDEU);
  // If both countries gave the same casing, the comparisons above could pass without a change ever
  // having happened.
  EXPECT_NE(usa.Options().GetStreetOption(0).casing, deu.Options().GetStreetOption(0).casing);
}

}  // namespace
}  // namespace QV
