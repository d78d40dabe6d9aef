// FormatConditions: the queries of the format rules on a result record.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "format/context/FormatConditions.h"
#include "support/ModelTestSupport.h"
#include "support/ResultRecordBuilder.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::ResultRecordBuilder;
using ModelTesting::TestRegion;
using ModelTesting::Text;

// The members are built in the order they are declared, so region_ has to stay ahead of the
// record, and the record ahead of the builder that fills it.
class FormatConditionsTest : public ::testing::Test {
 protected:
  // The returned object holds a pointer to r and no copy of it. A test can therefore build it once
  // and then change the record, and the next query sees the change.
  FormatConditions For(std::int32_t country) {
    return FormatConditions(region_.get(), country, &r);
  }

  TestRegion region_;
  AddressRecord r{region_.get()};
  ResultRecordBuilder b{r};
};

// With false, one shared bit is enough: 0x80000002 and 0x3 share bit 1. With true, the whole value
// must be equal once bits 17 to 20 are masked out, so 0x120002 equals 2 but 0x80000002 does not.
TEST_F(FormatConditionsTest, RecordFlagsAnyBitAndExact) {
  // The third argument is the value that MatchRecordFlags2 tests, here 0x10 against 0x30.
  b.Header(0x80000002, 0, 0x10);
  const FormatConditions c = For(Country::kDEU);
  EXPECT_TRUE(c.MatchRecordFlags(0x3, false));
  EXPECT_FALSE(c.MatchRecordFlags(0x4, false));
  EXPECT_FALSE(c.MatchRecordFlags(2, true));  // bit 31 is not one of the marker bits
  EXPECT_TRUE(c.MatchRecordFlags(0x80000002, true));
  EXPECT_TRUE(c.MatchRecordFlags2(0x30));
  EXPECT_FALSE(c.MatchRecordFlags2(0x1));

  b.Header(0x2 | 0x20000 | 0x100000, 0, 0);
  EXPECT_TRUE(c.MatchRecordFlags(2, true));  // bits 17 to 20 are left aside
  EXPECT_TRUE(c.TestRecordFlag17());
  // Bit 17 has its own query and does not make level 1 or level 2 answer true. The argument is a
  // single level value, so the mix 3 gives false.
  EXPECT_FALSE(c.TestLevelFlag(1));
  EXPECT_FALSE(c.TestLevelFlag(2));
  EXPECT_TRUE(c.TestLevelFlag(4));
  EXPECT_FALSE(c.TestLevelFlag(3));

  // An exact match with 0 is a real test for a record without flags. It does not mean that the
  // condition is left out.
  b.Header(0, 0, 0);
  EXPECT_TRUE(c.MatchRecordFlags(0, true));
}

// An index past the count is allowed and reads an entry whose level is 0. Sharing a bit with level
// 0 is impossible, so even mask 0xFF gives false for index 255. The exact form compares for
// equality, so level 0 asked of the spare entry gives true. On a real entry, level 5 passes mask 1
// as a shared bit but fails it as an exact value.
TEST_F(FormatConditionsTest, LevelQueriesReadTheSpareEntryPastTheCount) {
  const std::uint64_t s = b.Street(0x2, {{2, u"MAIN"}});
  b.SubBuilding(0x5, {{1, u"APT"}});
  const FormatConditions c = For(Country::kDEU);
  EXPECT_TRUE(c.StreetAtLevel(s, 0x6));
  EXPECT_FALSE(c.StreetAtLevel(s, 0x1));
  EXPECT_FALSE(c.StreetAtLevel(255, 0xFF));
  EXPECT_TRUE(c.SubBuildingAtLevel(0, 0x1, false));
  EXPECT_FALSE(c.SubBuildingAtLevel(0, 0x1, true));
  EXPECT_TRUE(c.SubBuildingAtLevel(0, 0x5, true));
  EXPECT_TRUE(c.SubBuildingAtLevel(7, 0, true));  // spare entry: both 0
}

// Each script from 0 to 8 stands for one bit of the mask, with scripts 3 and 8 sharing 0x2. The
// inverted mask shows that no other bit lets a script through.
TEST_F(FormatConditionsTest, ScriptMaskBits) {
  const FormatConditions c = For(Country::kDEU);
  const std::uint32_t bits[] = {0x100, 0x10, 0x20, 0x2, 0x80, 0x8, 0x40, 0x4, 0x2};
  for (std::int32_t s = 0; s <= 8; ++s) {
    EXPECT_TRUE(c.MatchScriptMask(s, bits[s])) << s;
    EXPECT_FALSE(c.MatchScriptMask(s, ~bits[s])) << s;
  }
  // A script outside 0 to 8 has no bit, so not even a full mask admits it.
  EXPECT_FALSE(c.MatchScriptMask(9, 0xFFFFFFFF));
  EXPECT_FALSE(c.MatchScriptMask(-1, 0xFFFFFFFF));
}

// For Japan, script 7 does not use its fixed bit 0x4. The area texts decide: with the Latin TOKYO
// it takes 0x10, the bit of script 1, and once a province in Japanese script is added it takes
// 0x2, the bit of script 3.
TEST_F(FormatConditionsTest, ScriptMaskForJapanFollowsTheAreaTexts) {
  const FormatConditions c = For(Country::kJPN);
  const std::int32_t postalAdminPref = 7;
  b.Locality(1, {{1, u"TOKYO"}});
  EXPECT_TRUE(c.MatchScriptMask(postalAdminPref, 0x10));
  EXPECT_FALSE(c.MatchScriptMask(postalAdminPref, 0x2));
  b.Province(1, {{3, u"\u6771\u4EAC\u90FD"}});
  EXPECT_TRUE(c.MatchScriptMask(postalAdminPref, 0x2));
  EXPECT_FALSE(c.MatchScriptMask(postalAdminPref, 0x10));
  // LATIN keeps its own bit.
  EXPECT_TRUE(c.MatchScriptMask(1, 0x10));
}

// 255 is a special value and not a mask of all levels: it asks that there be no entry. Any other
// value is a level mask that needs an entry to match, so it fails on an empty record, and 0 fails
// in both cases.
TEST_F(FormatConditionsTest, BuildingPresenceAndStreetParts) {
  const FormatConditions c = For(Country::kDEU);
  EXPECT_TRUE(c.TestBuildingPresence(255));
  EXPECT_FALSE(c.TestBuildingPresence(1));
  EXPECT_FALSE(c.TestBuildingPresence(0));
  EXPECT_TRUE(c.StreetsAtLevelsHaveParts(255));
  EXPECT_FALSE(c.StreetsAtLevelsHaveParts(0x3));

  b.Building(1, {{1, u"TOWER"}});
  const std::uint64_t s = b.Street(1, {{2, u"MAIN"}});
  b.StreetPart(s, {{0, u"12"}});
  EXPECT_FALSE(c.TestBuildingPresence(255));
  EXPECT_TRUE(c.TestBuildingPresence(7));
  EXPECT_FALSE(c.TestBuildingPresence(0));
  EXPECT_TRUE(c.StreetsAtLevelsHaveParts(0x3));
  EXPECT_FALSE(c.StreetsAtLevelsHaveParts(0x2));  // no street at level 2
  EXPECT_FALSE(c.StreetsAtLevelsHaveParts(255));
  // Every street in the mask must have a part. The new street on level 2 has none, so mask 3 now
  // fails although the street on level 1 still passes.
  b.Street(2, {{2, u"SIDE"}});
  EXPECT_FALSE(c.StreetsAtLevelsHaveParts(0x3));
}

// With 255 the query accepts no street at all or a single bare one. A mask such as 1 needs a
// street, so it gives false on the empty record.
TEST_F(FormatConditionsTest, StreetAbsentOrBare) {
  const FormatConditions c = For(Country::kDEU);
  EXPECT_TRUE(c.IsStreetAbsentOrBare(255));
  EXPECT_FALSE(c.IsStreetAbsentOrBare(1));
  // A street holding only its complete text (list 18) is bare; any of the
  // lists 2 to 6, 9 and 10 makes it a real street.
  b.Street(1, {{18, u"MAIN ST 5"}});
  EXPECT_TRUE(c.IsStreetAbsentOrBare(255));
  // List 18 stays filled during these steps, so the answer turns on the one list that is set and
  // then emptied again.
  r.SetStreetElementListText(0, 9, ModelTesting::Make(u"EXT", region_.get()));
  EXPECT_FALSE(c.IsStreetAbsentOrBare(255));
  r.SetStreetElementListText(0, 9, EmptyUniString);
  r.SetStreetElementListText(0, 2, ModelTesting::Make(u"MAIN", region_.get()));
  EXPECT_FALSE(c.IsStreetAbsentOrBare(255));
  r.SetStreetElementListText(0, 2, EmptyUniString);
  EXPECT_TRUE(c.IsStreetAbsentOrBare(255));
  // Both streets are bare here, yet the answer is false, because 255 does not accept a second
  // street.
  b.Street(2, {{18, u"SIDE"}});
  EXPECT_FALSE(c.IsStreetAbsentOrBare(255));
}

// These walks need at least one entry in the mask and then the same answer from each entry found.
// Mask 3 fails for parts only because HALL gives the second building a text, and mask 4 fails
// because there is no building on that level.
TEST_F(FormatConditionsTest, PartsOnlyAndValueWalks) {
  const FormatConditions c = For(Country::kDEU);
  const std::uint64_t b1 = b.Building(1, {});
  b.BuildingPart(b1, {{0, u"7"}});
  const std::uint64_t b2 = b.Building(2, {{1, u"HALL"}});
  b.BuildingPart(b2, {{0, u"2"}});
  EXPECT_TRUE(c.BuildingsAtLevelsArePartsOnly(0x1));
  EXPECT_FALSE(c.BuildingsAtLevelsArePartsOnly(0x3));
  EXPECT_FALSE(c.BuildingsAtLevelsArePartsOnly(0x4));
  EXPECT_TRUE(c.BuildingsAtLevelsHaveParts(0x3));

  const std::uint64_t s1 = b.SubBuilding(1, {});
  b.SubBuildingPart(s1, {{0, u"3"}});
  // An entry without text or parts has no value, so it spoils mask 3. The first sub-building
  // passes alone because a part counts as a value even without a text.
  b.SubBuilding(2, {});
  EXPECT_TRUE(c.SubBuildingsAtLevelsHaveValue(0x1));
  EXPECT_FALSE(c.SubBuildingsAtLevelsHaveValue(0x3));
  EXPECT_FALSE(c.SubBuildingsAtLevelsHaveValue(0x4));
  EXPECT_FALSE(c.SubBuildingsAtLevelsHaveParts(0x3));
  EXPECT_TRUE(c.SubBuildingsAtLevelsArePartsOnly(0x1));
}

// Bare means that the entry has no text of its own. With true as second argument it must have no
// parts either, so adding part 12 changes that answer and leaves the other as it was.
TEST_F(FormatConditionsTest, DeliveryServiceAndEntryContent) {
  const FormatConditions c = For(Country::kDEU);
  const std::uint64_t d = b.DeliveryService(1, {});
  EXPECT_TRUE(c.IsDeliveryServiceBare(d, true));
  b.DeliveryServicePart(d, {{0, u"12"}});
  EXPECT_TRUE(c.IsDeliveryServiceBare(d, false));
  EXPECT_FALSE(c.IsDeliveryServiceBare(d, true));
  r.SetDeliveryServiceElementListText(d, 2, ModelTesting::Make(u"BOX", region_.get()));
  EXPECT_FALSE(c.IsDeliveryServiceBare(d, false));

  // The attribute 0x20 is bit 5. It counts only together with a part, so the building is tested
  // before and after its part is added.
  const std::uint64_t bl = b.Building(1, {}, 0x20);
  EXPECT_FALSE(c.BuildingHasPartsWithAttrBit5(bl));
  b.BuildingPart(bl, {{0, u"A"}});
  EXPECT_TRUE(c.BuildingHasPartsWithAttrBit5(bl));
  EXPECT_FALSE(c.BuildingHasPartsWithAttrBit5(255));
  EXPECT_FALSE(c.StreetHasList9(255));
}

// For China, bit 17 of the record flags makes the province count 0 although two provinces are
// stored. Without the bit China counts both, and Germany counts both even with it.
TEST_F(FormatConditionsTest, CountsForRules) {
  b.Header(0x20000, 0, 0);
  b.Province(1, {{3, u"A"}});
  b.Province(2, {{3, u"B"}});
  EXPECT_EQ(For(Country::kCHN).GetProvinceCountForRules(), 0u);
  EXPECT_EQ(For(Country::kDEU).GetProvinceCountForRules(), 2u);
  b.Header(0, 0, 0);
  EXPECT_EQ(For(Country::kCHN).GetProvinceCountForRules(), 2u);

  b.Organization(1, {{1, u"ACME"}, {4, u"SALES"}});
  b.Organization(2, {{1, u"OTHER"}});
  // ACME has a text in list 4 and OTHER has not, so one of the two organizations counts.
  EXPECT_EQ(For(Country::kDEU).CountOrganizationsWithList4(), 1u);
}

// Australia leaves out the entry whose list 2 is just U, while the entry without any text still
// counts, which gives 2 of 3. Writing UNIT there brings the count to 3. New Zealand counts all
// three from the start.
TEST_F(FormatConditionsTest, AustralianSubBuildingCount) {
  b.SubBuilding(1, {{2, u"U"}});  // short designator without lists 1 and 4
  b.SubBuilding(2, {});           // no text at all
  b.SubBuilding(4, {{1, u"FLAT"}});
  EXPECT_EQ(For(Country::kAUS).CountSubBuildingsForRules(), 2u);
  EXPECT_EQ(For(Country::kNZL).CountSubBuildingsForRules(), 3u);
  r.SetSubBuildingElementListText(0, 2, ModelTesting::Make(u"UNIT", region_.get()));
  EXPECT_EQ(For(Country::kAUS).CountSubBuildingsForRules(), 3u);
}

// The name must stand on level 1 and the country must be the Philippines. Blanks at the ends and
// the case of the letters do not matter, so "  manila " passes.
TEST_F(FormatConditionsTest, ManilaAndLocalityEqualsProvince) {
  b.Locality(2, {{1, u"MANILA"}});
  EXPECT_FALSE(For(Country::kPHL).IsManilaLocality());  // only on level 2
  b.Locality(1, {{1, u"  manila "}});
  EXPECT_TRUE(For(Country::kPHL).IsManilaLocality());
  EXPECT_FALSE(For(Country::kDEU).IsManilaLocality());

  const FormatConditions c = For(Country::kDEU);
  EXPECT_FALSE(c.LocalityEqualsProvince());  // no province
  // This comparison also ignores case and outer blanks, but it takes the whole text: METRO MANILA
  // contains the name and is still not equal.
  b.Province(1, {{3, u"Manila"}});
  EXPECT_TRUE(c.LocalityEqualsProvince());
  r.SetProvinceElementListText(0, 3, ModelTesting::Make(u"METRO MANILA", region_.get()));
  EXPECT_FALSE(c.LocalityEqualsProvince());
}

// The answer comes from bit 0x20 of the record flags. The record has no province at all, so the
// locality text is not compared with one.
TEST_F(FormatConditionsTest, LocalityProvinceNameByTheRecordMark) {
  b.Locality(1, {{1, u"BERLIN"}});
  EXPECT_FALSE(For(Country::kDEU).IsLocalityProvinceName());
  b.Header(0x20, 0, 0);
  EXPECT_TRUE(For(Country::kDEU).IsLocalityProvinceName());
}

// The forms depend on the country. Sweden takes a plain number with TR or TRAPPOR in list 3, in
// either case, so 3A fails. Brazil and Portugal take the signs º and ª, which Germany does not. A
// number with a full stop passes for Germany and Brazil, and a number alone is not an ordinal.
TEST_F(FormatConditionsTest, OrdinalSubBuildingForms) {
  struct Case {
    std::int32_t country;
    const char16_t* part;
    const char16_t* list3;
    bool ordinal;
  };
  const Case cases[] = {
      {Country::kSWE, u"3", u"tr", true},      {Country::kSWE, u"3", u"TRAPPOR", true},
      {Country::kSWE, u"3", u"LGH", false},    {Country::kSWE, u"3A", u"TR", false},
      {Country::kBRA, u"3\u00BA", u"", true},  {Country::kPRT, u"2\u00AA", u"", true},
      {Country::kDEU, u"3\u00BA", u"", false}, {Country::kDEU, u"3.", u"", true},
      {Country::kBRA, u"3.", u"", true},       {Country::kDEU, u"3", u"", false},
  };
  for (const Case& k : cases) {
    // Each case gets its own record, so the sub-building under test is the one entry in it and no
    // text of an earlier case remains.
    TestRegion region;
    AddressRecord rec(region.get());
    ResultRecordBuilder rb(rec);
    const std::uint64_t e = rb.SubBuilding(1, {{3, k.list3}});
    rb.SubBuildingPart(e, {{0, k.part}});
    const FormatConditions c(region.get(), k.country, &rec);
    EXPECT_EQ(c.IsSubBuildingOrdinalForm(e), k.ordinal)
        << CountryAlpha3Code(k.country) << " " << std::string(k.part, k.part + 1);
  }
}

// The order of the steps matters, since each one builds on the entry as the last one left it. The
// designator # blocks the form for the United States but not for Germany, and an entry without
// parts fails before its form can count.
TEST_F(FormatConditionsTest, OrdinalSubBuildingMarksAndGuards) {
  const std::uint64_t e = b.SubBuilding(1, {{2, u"#"}}, 0, 0);
  EXPECT_FALSE(For(Country::kDEU).IsSubBuildingOrdinalForm(e));  // no parts
  b.SubBuildingPart(e, {{0, u"4."}});
  EXPECT_TRUE(For(Country::kDEU).IsSubBuildingOrdinalForm(e));
  EXPECT_FALSE(For(Country::kUSA).IsSubBuildingOrdinalForm(e));  // "#" designator
  r.SetSubBuildingAttr1(e, 0x1000);
  EXPECT_FALSE(For(Country::kDEU).IsSubBuildingOrdinalForm(e));
  // The third attribute's 0x10 outweighs the other checks: the entry still has the # designator
  // and 0x1000 in its first attribute, and the United States now gets true.
  r.SetSubBuildingAttr3(e, 0x10);
  EXPECT_TRUE(For(Country::kUSA).IsSubBuildingOrdinalForm(e));
  EXPECT_FALSE(For(Country::kDEU).IsSubBuildingOrdinalForm(255));
}

// The notation needs a number after the slash, so 5/2/7 passes and 5/Stiege 2 does not. The
// sub-building and the mark come from the result record, while the line comes from the input
// record passed in. All must fit: Austria, a sub-building on the level asked for, and the mark.
TEST_F(FormatConditionsTest, AustrianSlashNotation) {
  struct Case {
    const char16_t* line;
    bool slash;
  };
  const Case cases[] = {
      {u"Hauptstrasse 5/2/7", true},
      {u"Hauptstrasse 5/Stiege 2", false},
      {u"Hauptstrasse 5", false},
  };
  b.SubBuilding(1, {{1, u"TOP"}});
  // The second header value carries the mark 0x4. It is set once before the loop, because the
  // cases differ in their input line alone.
  b.Header(0, 0x4, 0);
  for (const Case& k : cases) {
    TestRegion region;
    AddressRecord input(region.get());
    ResultRecordBuilder(input).DeliveryAddressLine(k.line);
    EXPECT_EQ(For(Country::kAUT).HasSlashSubBuildingNotation(1, &input), k.slash)
        << std::string(k.line, k.line + 18);
    EXPECT_FALSE(For(Country::kDEU).HasSlashSubBuildingNotation(1, &input));
    EXPECT_FALSE(For(Country::kAUT).HasSlashSubBuildingNotation(2, &input));
  }

  // Delivery lines come first: a formatted line with the pattern is not read.
  TestRegion region;
  AddressRecord input(region.get());
  ResultRecordBuilder ib(input);
  ib.DeliveryAddressLine(u"Hauptstrasse 5");
  ib.FormattedAddressLine(u"Hauptstrasse 5/2/7");
  EXPECT_FALSE(For(Country::kAUT).HasSlashSubBuildingNotation(1, &input));

  // Without the record mark the notation is not looked for.
  AddressRecord only(region.get());
  // This record has no delivery line, so the formatted line is read and its 1/4 is found.
  ResultRecordBuilder(only).FormattedAddressLine(u"Gasse 1/4");
  EXPECT_TRUE(For(Country::kAUT).HasSlashSubBuildingNotation(1, &only));
  b.Header(0, 0, 0);
  EXPECT_FALSE(For(Country::kAUT).HasSlashSubBuildingNotation(1, &only));
}

// V2 stands in the table twice to show the comparison at work: it gives ORI when the lines are
// unchanged and RES when they differ. A status that is empty or unknown gives NOK.
TEST_F(FormatConditionsTest, SnaCategory) {
  struct Case {
    const char* status;
    bool changed;
    const char16_t* value;
  };
  const Case cases[] = {
      {"C1", false, u"AVE"}, {"C2", false, u"RES"}, {"C3", true, u"RES"},  {"C4", false, u"RES"},
      {"C5", false, u"NOK"}, {"V1", false, u"AVE"}, {"V2", true, u"RES"},  {"V3", true, u"RES"},
      {"V2", false, u"ORI"}, {"V4", false, u"ORI"}, {"V0", false, u"NOK"}, {"I1", false, u"NOK"},
      {"I2", false, u"NOK"}, {"I3", true, u"AVE"},  {"X1", false, u"NOK"}, {"", false, u"NOK"},
  };
  TestRegion region;
  AddressRecord lines(region.get());
  ResultRecordBuilder lb(lines);
  // The two trailing blanks are there on purpose. The line still counts as equal to L1, so padding
  // alone does not turn ORI into RES.
  lb.FormattedAddressLine(u"L1  ");
  lb.FormattedAddressLine(u"L2");
  const UniString same[] = {ModelTesting::Make(u"L1", region.get()),
                            ModelTesting::Make(u"L2", region.get())};
  // The first line is equal and the second is not, so a comparison that stopped after one line
  // would miss the change.
  const UniString other[] = {ModelTesting::Make(u"L1", region.get()),
                             ModelTesting::Make(u"L3", region.get())};
  for (const Case& k : cases) {
    std::snprintf(r.shortStatus, sizeof r.shortStatus, "%s", k.status);
    const FormatConditions c = For(Country::kDEU);
    EXPECT_EQ(Text(c.ComputeSnaCategory(lines, k.changed ? other : same, 2)), k.value)
        << k.status << (k.changed ? " changed" : " unchanged");
  }
  // A different line count counts as changed.
  std::snprintf(r.shortStatus, sizeof r.shortStatus, "V2");
  // The one line passed is equal to the first stored line, but the record has two, so V2 gives RES
  // and not ORI.
  EXPECT_EQ(Text(For(Country::kDEU).ComputeSnaCategory(lines, same, 1)), u"RES");
}

// These arguments would give true on an empty record, such as flags equal to 0 or no building for
// 255. A missing record must not be taken for an empty one, so the queries give false and the
// count gives 0.
TEST_F(FormatConditionsTest, WithoutARecordEveryQueryIsFalse) {
  const FormatConditions c(region_.get(), Country::kDEU, nullptr);
  EXPECT_FALSE(c.MatchRecordFlags(0, true));
  EXPECT_FALSE(c.TestBuildingPresence(255));
  EXPECT_FALSE(c.IsStreetAbsentOrBare(255));
  EXPECT_EQ(c.CountSubBuildingsForRules(), 0u);
  EXPECT_FALSE(c.IsSubBuildingOrdinalForm(0));
}

}  // namespace
}  // namespace QV
