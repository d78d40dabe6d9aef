// Element values of the result context: one entry as text, the casing
// switch, entry counts, the recipient line store, and the Country and
// Number forms.
#include "QV_XMLParser/ResultTables.h"
#include "ResultContextFixture.h"

namespace QV {
namespace {

using ModelTesting::Text;

// The tests read single entries as text after Prepare and check what shapes that text: the casing
// setting, the item limit, the form asked for and the country. They also cover the recipient line
// store and the building classes, which the context writes back into the result. Settings changed
// after Prepare are handed over with ApplyParameters before the next read.
class ElementValuesTest : public ContextTesting::ResultContextFixture {};

TEST_F(ElementValuesTest, ContactValuesByIndex) {
  b.Contact(1, {{2, u"JOHN"}, {1, u"SMITH"}});
  b.Contact(2, {{2, u"ANNA"}, {1, u"LEE"}});
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetContactValue(0)), u"JOHN SMITH");
  EXPECT_EQ(Text(context.GetContactValue(1)), u"ANNA LEE");
  EXPECT_EQ(Text(context.GetContactValue(2)), u"");
}

TEST_F(ElementValuesTest, CasingSwitch) {
  Prepare(Country::kDEU);
  struct Case {
    std::int32_t casing;
    std::uint32_t status;
    bool mixedSwitch;
    bool on;
  };
  // The mark blocks native casing by itself, but mixed casing only when the switch is also on.
  // Upper casing ignores both.
  const Case cases[] = {
      {kCasingNoChange, 0, false, false},
      {kCasingNative, kNativeCasingMark, false, false},
      {kCasingNative, 0, true, true},
      {kCasingMixed, kNativeCasingMark, true, false},
      {kCasingMixed, kNativeCasingMark, false, true},
      {kCasingUpper, kNativeCasingMark, true, true},
      {kCasingLower, 0, false, true},
  };
  for (const Case& c : cases) {
    settings.Casing(kSettingBuilding, c.casing);
    context.ApplyParameters(parameters, 0);
    EXPECT_EQ(context.CasingSwitch(kSettingBuilding, c.status, c.mixedSwitch), c.on)
        << c.casing << " " << c.status << " " << c.mixedSwitch;
  }
}

// The department is cased by the Organization setting, not its own.
TEST_F(ElementValuesTest, DepartmentFollowsTheOrganizationCasing) {
  b.Organization(1, {{1, u"acme"}, {4, u"sales"}});
  // The two settings are deliberately opposed. If the department used its own, the first read
  // would already give SALES.
  settings.Casing(kSettingDepartment, kCasingUpper).Casing(kSettingOrganization, kCasingNoChange);
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetDepartmentValue(0)), u"sales");
  settings.Casing(kSettingOrganization, kCasingUpper);
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(Text(context.GetDepartmentValue(0)), u"SALES");
  EXPECT_EQ(Text(context.GetOrganizationValue(0)), u"ACME");
}

TEST_F(ElementValuesTest, EntryCountsFollowMaxItemCount) {
  // Each street gets its own level bit: 1, 2, 4, 8 and 16.
  for (int k = 0; k < 5; ++k) b.Street(1u << k, {{2, u"ROAD"}});
  for (int k = 0; k < 3; ++k) result.AddKeyEntry(0);
  settings.MaxItems(kSettingStreet, 2);
  Prepare(Country::kDEU);
  EXPECT_EQ(context.GetEntryCount(ResultElementOf("Street")), 2u);
  EXPECT_EQ(context.GetEntryCount(ResultElementOf("Key")), 3u);
  // A limit of 0 means no limit, so all five streets are counted, not none.
  settings.MaxItems(kSettingStreet, 0);
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(context.GetEntryCount(ResultElementOf("Street")), 5u);
}

TEST_F(ElementValuesTest, RecipientLinesAreBuiltOnce) {
  b.Contact(1, {{2, u"JOHN"}, {1, u"SMITH"}});
  Prepare(Country::kDEU);
  const std::uint64_t n = context.EnsureRecipientLines();
  ASSERT_GE(n, 1u);
  EXPECT_EQ(context.EnsureRecipientLines(), n);
  EXPECT_EQ(result.GetRecipientLineCount(), n);
  EXPECT_EQ(Text(context.GetRecipientLine(n + 4).JoinText()),
            Text(context.GetRecipientLine(0).JoinText()));
  EXPECT_EQ(result.GetRecipientLineLevelFlags(0), 0x80000000u);
}

TEST_F(ElementValuesTest, UsDomainBuildsNoRecipientLines) {
  b.Contact(1, {{2, u"JOHN"}, {1, u"SMITH"}});
  settings.Mode(1);
  Prepare(Country::kUSA);
  EXPECT_EQ(context.EnsureRecipientLines(), 0u);
  EXPECT_EQ(result.GetRecipientLineCount(), 0u);
}

TEST_F(ElementValuesTest, OneBuildingIsNotClassified) {
  const std::uint64_t e = b.Building(1, {{2, u"HAUS"}});
  // The value 7 is a marker. If a single building were classified, it would be overwritten.
  result.SetBuildingTokenInfo2(e, 7);
  Prepare(Country::kDEU);
  context.ClassifyBuildingEntries();
  EXPECT_EQ(result.GetBuildingTokenInfo2(e), 7);
  // The second entry is what makes the classification run. It has no items, so its list 2 is
  // empty.
  const std::uint64_t f = b.Building(2, {});
  context.ClassifyBuildingEntries();
  EXPECT_EQ(result.GetBuildingTokenInfo2(f), 3);  // an empty list 2 is class 3
}

// ---- Country forms (CountryType values: 0 ISO_NUMBER, 7 ABBREVIATION,
// 11 ISO2, 16 NAME_EN, 18 ISO3)

TEST_F(ElementValuesTest, CountryCodes) {
  CountryEntry(Country::kDEU);
  settings.MaxItems(kSettingCountry, 1);
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetCountryValue(0, 18)), u"DEU");
  EXPECT_EQ(Text(context.GetCountryValue(0, 0)), u"276");
  EXPECT_EQ(Text(context.GetCountryValue(0, 7)), u"");
  // Type 22 gives empty text when asked for directly, and also when it comes from the settings
  // below.
  EXPECT_EQ(Text(context.GetCountryValue(0, 22)), u"");
  settings.CountryType(22);
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(Text(context.GetCountryValueAsSet(0)), u"");
  settings.CountryType(11);
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(Text(context.GetCountryValueAsSet(0)), u"DE");
}

TEST_F(ElementValuesTest, CountryEntriesFoldIntoTheLastReportedItem) {
  CountryEntry(Country::kDEU);
  CountryEntry(Country::kAUT);
  settings.MaxItems(kSettingCountry, 1);
  Prepare(Country::kDEU);
  // With a limit of 1 the codes of both entries are joined in item 0. With a limit of 3 each entry
  // has its own index.
  EXPECT_EQ(Text(context.GetCountryValue(0, 11)), u"DE, AT");
  EXPECT_EQ(Text(context.GetCountryValue(1, 11)), u"");
  settings.MaxItems(kSettingCountry, 3);
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(Text(context.GetCountryValue(0, 11)), u"DE");
  EXPECT_EQ(Text(context.GetCountryValue(1, 11)), u"AT");
}

TEST_F(ElementValuesTest, AlandHasNoNumericCode) {
  CountryEntry(Country::kALA);
  CountryEntry(Country::kDEU);
  settings.MaxItems(kSettingCountry, 1);
  Prepare(Country::kDEU);
  // Both entries fold into item 0, but the first one gives no text. It must not leave a separator
  // either, so the result is 276 without a leading comma.
  EXPECT_EQ(Text(context.GetCountryValue(0, 0)), u"276");
}

TEST_F(ElementValuesTest, CrownDependencies) {
  const std::uint64_t e = CountryEntry(0, 0x8);
  // The entry has no country index, so the code is found from the text in list 3. The blank and
  // the lower case in "i mn" do not prevent the match with IMN.
  result.SetCountryElementListText(e, 3, b.Make(u"i mn"));
  const std::uint64_t g = CountryEntry(0, 0x8);
  result.SetCountryElementListText(g, 3, b.Make(u"Guernsey"));
  settings.MaxItems(kSettingCountry, 3);
  Prepare(Country::kGBR);
  EXPECT_EQ(Text(context.GetCountryValue(0, 0)), u"833");
  EXPECT_EQ(Text(context.GetCountryValue(0, 11)), u"IM");
  EXPECT_EQ(Text(context.GetCountryValue(0, 18)), u"IMN");
  EXPECT_EQ(Text(context.GetCountryValue(0, 16)), u"Isle of Man");
  // Guernsey is stored in the same way but gives neither a number nor an English name, so a text
  // in list 3 does not guarantee a value.
  EXPECT_EQ(Text(context.GetCountryValue(1, 0)), u"");
  EXPECT_EQ(Text(context.GetCountryValue(1, 16)), u"");
}

// ---- Number forms: 0 ADD_INFO, 1 DESCRIPTOR, 2 NUMBER, 3 COMPLETE

TEST_F(ElementValuesTest, NumberForms) {
  const std::uint64_t s = b.Street(1, {{2, u"MAIN ST"}});
  b.StreetPart(s, {{0, u"12"}, {1, u"A"}, {2, u"  "}, {3, u"NO"}, {4, u"x 1"}});
  settings.MaxItems(kSettingNumber, 3);
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetNumberValue(0, 0)), u"x 1");  // raw, not cased
  // The descriptor falls through to list 3 because a list of blanks counts as empty.
  EXPECT_EQ(Text(context.GetNumberValue(0, 1)), u"NO");   // list 2 is blanks only
  EXPECT_EQ(Text(context.GetNumberValue(0, 2)), u"12");
  EXPECT_EQ(Text(context.GetNumberValue(0, 4)), u"");
  EXPECT_EQ(Text(context.GetNumberValue(1, 2)), u"");
  const std::uint64_t t = b.Street(2, {{2, u"HIGH ST"}});
  b.StreetPart(t, {{0, u"12"}, {1, u"A"}});
  EXPECT_EQ(Text(context.GetNumberValue(1, 3)), u"12 A");
  // Bit 0x4 on the street part removes the blank between number and addition, so "12 A" becomes
  // "12A". The change shows in the next read without another Prepare.
  result.SetStreetPartAttr1(t, 0, 0x4);  // written without blanks
  EXPECT_EQ(Text(context.GetNumberValue(1, 3)), u"12A");
}

TEST_F(ElementValuesTest, ChinaWritesASingleNumberWithoutBlanks) {
  const std::uint64_t s = b.Street(1, {{2, u"JIE"}});
  b.StreetPart(s, {{0, u"12"}, {1, u"A"}});
  const std::uint64_t t = b.Street(2, {{2, u"LU"}});
  b.StreetPart(t, {{0, u"5"}, {1, u"B"}});
  settings.MaxItems(kSettingNumber, 2);
  Prepare(Country::kCHN);
  // Item 0 stands for exactly one street and is written without a blank. Item 1 is the last one
  // the limit of 2 allows, so it goes through the joining path and keeps the blank, although only
  // one number is in it.
  EXPECT_EQ(Text(context.GetNumberValue(0, 3)), u"12A");
  EXPECT_EQ(Text(context.GetNumberValue(1, 3)), u"5 B");  // inside a joined value
}

TEST_F(ElementValuesTest, NumbersFoldAndSkipStreetsWithoutParts) {
  const std::uint64_t s = b.Street(1, {{2, u"A"}});
  b.StreetPart(s, {{0, u"12"}});
  // The street without a part takes no place in the joined value. The result is "12, 14", with no
  // empty piece between the two numbers.
  b.Street(2, {{2, u"B"}});
  const std::uint64_t u = b.Street(4, {{2, u"C"}});
  b.StreetPart(u, {{0, u"14"}});
  settings.MaxItems(kSettingNumber, 1);
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetNumberValue(0, 2)), u"12, 14");
  EXPECT_EQ(Text(context.GetNumberValue(1, 2)), u"");
}

}  // namespace
}  // namespace QV
