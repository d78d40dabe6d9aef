/*
 * Runs lists of typed address pieces through ElementFormatter and compares the finished text:
 * casing, shortening to a limit, postal codes, flagged names, Korean suffixes and leading zeros.
 * Settings go into Parameters and reach the formatter through ConfigureForCountry, which has to
 * happen before a Format method is to use them. Formatting works on the list it is given and can
 * change its items, so each call gets a list of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QV_XMLParser/Parameters.h"
#include "format/standardise/ElementFormatter.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

struct Piece {
  std::int32_t kind;
  std::u16string value;
  std::uint8_t flag = 0;
};

class ListDeliveryTest : public ::testing::Test {
protected:
  UniString U(const std::u16string &s) { return Make(s, region_.get()); }
  void Fill(ElementItemList &list, const std::vector<Piece> &pieces) {
    for (const Piece &p : pieces)
      list.AppendValue(U(p.value), p.kind, p.flag);
  }
  // A formatter for `country` with `casing` and `maxLength` on settings
  // entry `entry`.
  void Configure(ElementFormatter &f, std::int32_t country, std::int32_t entry,
                 std::int32_t casing, std::int32_t maxLength) {
    // Starts from default Parameters each time, so entries set for an earlier call are not in the
    // new set. Tests that need several entries at once build their own Parameters.
    Parameters p;
    p.Elements[entry] = {casing, maxLength, 2};
    f.ConfigureForCountry(p, country);
  }
  // Runs after the test body, when its formatters and lists are gone but region_ still lives, so
  // whatever is still held in the region is a leftover and fails the test.
  void TearDown() override { EXPECT_FALSE(region_.IsInUse()); }
  TestRegion region_;
};

// These index the Elements settings and are separate from the kElement kinds that tag list items.
constexpr std::int32_t kStreetEntry = 9, kLocalityEntry = 6, kProvinceEntry = 8,
                       kPostalCodeEntry = 7, kDeliveryLineEntry = 1,
                       kContactEntry = 16;

TEST_F(ListDeliveryTest, EmptyListAndLimitZero) {
  ElementFormatter f(region_.get(), 0);
  Configure(f, Country::kGBR, kStreetEntry, kCasingUpper, 40);
  ElementItemList empty(region_.get());
  EXPECT_EQ(Text(f.FormatStreetList(empty, true)), u"");
  // With -1 there is no room at all: the list holds Main Road and the text is still empty. An
  // entry of 0 acts differently, as LineCasedByItemKind uses it and gets its full text.
  Configure(f, Country::kGBR, kStreetEntry, kCasingUpper, -1);
  ElementItemList list(region_.get());
  Fill(list, {{kElementStreet, u"Main Road"}});
  EXPECT_EQ(Text(f.FormatStreetList(list, true)), u"");
}

TEST_F(ListDeliveryTest, FittingListIsCasedLosesMarkersAndDoubledHyphens) {
  ElementFormatter f(region_.get(), 0);
  Configure(f, Country::kGBR, kStreetEntry, kCasingUpper, 40);
  ElementItemList list(region_.get());
  // The raw pieces have 10 + 23 = 33 characters, inside the limit of 40, so only the clean-up
  // shows: two hyphens become one, the $REMOVE markers go and the Rd between them stays.
  Fill(list, {{kElementStreet, u"Main--road"},
              {kElementStreet, u" $REMOVE_S$Rd$REMOVE_E$"}});
  EXPECT_EQ(Text(f.FormatStreetList(list, true)), u"MAIN-ROAD RD");
  // Nothing was abbreviated: the words stay whole.
  Configure(f, Country::kGBR, kStreetEntry, kCasingNoChange, 40);
  ElementItemList kept(region_.get());
  Fill(kept, {{kElementStreet, u"Main Road"}});
  EXPECT_EQ(Text(f.FormatStreetList(kept, true)), u"Main Road");
}

TEST_F(ListDeliveryTest, AbbreviatedItemLosesItsBeforeAndAfterTexts) {
  ElementFormatter f(region_.get(), 0);
  Configure(f, Country::kGBR, kStreetEntry, kCasingUpper, 9);
  ElementItemList list(region_.get());
  Fill(list, {{kElementStreet, u"Main Road"}});
  list.Item(0).before.Assign(U(u"("));
  list.Item(0).after.Assign(U(u")"));
  // With its brackets the item has 11 characters against a limit of 9. Road becomes Rd and both
  // brackets go, which leaves 7, although (MAIN RD) would have fitted with exactly 9.
  EXPECT_EQ(Text(f.FormatStreetList(list, true)), u"MAIN RD");
  // A house number is never abbreviated; the street after it is.
  Configure(f, Country::kGBR, kStreetEntry, kCasingUpper, 10);
  ElementItemList numbered(region_.get());
  // 12 Main Road has 12 characters, two over the limit; Rd for Road saves exactly those two.
  Fill(numbered, {{kElementNumber, u"12"}, {kElementPlainText, u" "}, {kElementStreet, u"Main Road"}});
  EXPECT_EQ(Text(f.FormatStreetList(numbered, true)), u"12 MAIN RD");
}

TEST_F(ListDeliveryTest, ProvinceNameBecomesItsCodeWhenNearerTheLimit) {
  ElementFormatter f(region_.get(), 0);
  // The code is 3 away from the limit (5 - 2) and the name 5 away (10 - 5), so the code is taken.
  Configure(f, Country::kUSA, kProvinceEntry, kCasingUpper, 5);
  ElementItemList list(region_.get());
  Fill(list, {{kElementProvince, u"California"}});
  EXPECT_EQ(Text(f.FormatProvinceList(list, true)), u"CA");
  // The code item is plain text from then on.
  EXPECT_EQ(list.Item(0).kind, kElementPlainText);
  // Farther from the limit than the name: the name is abbreviated by the
  // dictionary instead and stays a province.
  Configure(f, Country::kUSA, kProvinceEntry, kCasingUpper, 9);
  // Now the code is 7 away from 9 and the name only 1. Both routes end in CA, so the item's kind
  // is what tells them apart.
  ElementItemList near(region_.get());
  Fill(near, {{kElementProvince, u"California"}});
  EXPECT_EQ(Text(f.FormatProvinceList(near, true)), u"CA");
  EXPECT_EQ(near.Item(0).kind, kElementProvince);
  // A short province value keeps its capitals under MIXED, unless the
  // country has a fixed form for it (Swiss "Zug").
  Configure(f, Country::kUSA, kProvinceEntry, kCasingMixed, 40);
  ElementItemList code(region_.get());
  Fill(code, {{kElementProvince, u"CA"}});
  EXPECT_EQ(Text(f.FormatProvinceList(code, true)), u"CA");
  Configure(f, Country::kCHE, kProvinceEntry, kCasingMixed, 40);
  ElementItemList zug(region_.get());
  Fill(zug, {{kElementProvince, u"ZUG"}});
  EXPECT_EQ(Text(f.FormatProvinceList(zug, true)), u"Zug");
}

TEST_F(ListDeliveryTest, FlaggedItemsUnderMixedCasing) {
  ElementFormatter f(region_.get(), 0);
  Configure(f, Country::kGBR, kContactEntry, kCasingMixed, 60);
  // The first two rows differ in the flag alone: with it the value is put in small letters
  // throughout, without it each word gets a capital.
  const struct {
    std::u16string value;
    std::uint8_t flag;
    std::u16string out;
  } cases[] = {
      {u"VAN DER BERG", 1, u"van der berg"},
      {u"VAN DER BERG", 0, u"Van Der Berg"},
      // A value opening with punctuation loses the flag and is cased.
      {u"(VAN DER BERG", 1, u"(Van Der Berg"},
  };
  for (const auto &c : cases) {
    ElementItemList list(region_.get());
    Fill(list, {{kElementContact, c.value, c.flag}});
    EXPECT_EQ(Text(f.FormatContactList(list, true)), c.out) << int(c.flag);
  }
}

TEST_F(ListDeliveryTest, PostalCodesAreAlwaysUpperCase) {
  ElementFormatter f(region_.get(), 0);
  for (std::int32_t casing :
       {kCasingLower, kCasingMixed, kCasingUpper, kCasingNoChange}) {
    // The casing of the postal code's own entry is varied to show that it has no effect: even
    // kCasingLower gives capitals.
    Configure(f, Country::kGBR, kPostalCodeEntry, casing, 20);
    ElementItemList list(region_.get());
    Fill(list, {{kElementPostalCode, u"sw1a 1aa"}});
    EXPECT_EQ(Text(f.FormatPostalCodeList(list, true)), u"SW1A 1AA") << casing;
  }
}

TEST_F(ListDeliveryTest, LineCasedByItemKind) {
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  p.Elements[kStreetEntry] = {kCasingMixed, 0, 2};
  // Lower case is asked for, yet the code comes out as AB1 2CD, so postal codes ignore their
  // casing inside a line too.
  p.Elements[kPostalCodeEntry] = {kCasingLower, 0, 2};
  p.Elements[kLocalityEntry] = {kCasingUpper, 0, 2};
  // Entry 10 governs the number item: 12B comes out as 12b.
  p.Elements[10] = {kCasingLower, 0, 2};
  f.ConfigureForCountry(p, Country::kGBR);
  ElementItemList line(region_.get());
  Fill(line, {{kElementNumber, u"12B"},
              {kElementPlainText, u" "},
              {kElementStreet, u"HIGH STREET"},
              {kElementPlainText, u", "},
              {kElementPostalCode, u"ab1 2cd"},
              {kElementPlainText, u" "},
              {kElementLocality, u"London"}});
  EXPECT_EQ(Text(f.FormatDeliveryAddressLine(line, false)),
            u"12b High Street, AB1 2CD LONDON");
  // With the line's own casing every item takes it.
  p.Elements[kDeliveryLineEntry] = {kCasingUpper, 0, 2};
  f.ConfigureForCountry(p, Country::kGBR);
  ElementItemList whole(region_.get());
  Fill(whole,
       {{kElementStreet, u"High street"}, {kElementLocality, u" London"}});
  EXPECT_EQ(Text(f.FormatDeliveryAddressLine(whole, true)),
            u"HIGH STREET LONDON");
}

TEST_F(ListDeliveryTest, FirstWordAfterALeadingPostalCode) {
  ElementFormatter f(region_.get(), 0);
  Configure(f, Country::kDEU, kLocalityEntry, kCasingMixed, 40);
  // As the last word of a text the one-letter initial is small; after a
  // leading postal code (and blanks) it counts as the first word.
  ElementItemList tail(region_.get());
  Fill(tail,
       {{kElementLocality, u"FRANKFURT"}, {kElementLocality, u" A. STADT"}});
  tail.Item(1).before.Assign(U(u" "));
  // Takes the blank out of the value, since it now stands in the before text; left in both, it
  // would be there twice.
  tail.Item(1).value.Assign(U(u"A. STADT"));
  EXPECT_EQ(Text(f.FormatLocalityList(tail, true)), u"Frankfurt a. Stadt");
  ElementItemList lead(region_.get());
  Fill(lead, {{kElementPostalCode, u"60311"},
              {kElementPlainText, u" "},
              {kElementLocality, u"A. STADT"}});
  EXPECT_EQ(Text(f.FormatLocalityList(lead, true)), u"60311 A. Stadt");
}

TEST_F(ListDeliveryTest, LineWithAnItemOfNoElementKindIsEmpty) {
  ElementFormatter f(region_.get(), 0);
  Configure(f, Country::kGBR, kStreetEntry, kCasingMixed, 40);
  for (std::int32_t kind : {13, 14, 17, 20, 21}) {
    ElementItemList line(region_.get());
    // One such item empties the whole line, even though the street beside it is an ordinary
    // element.
    Fill(line, {{kElementStreet, u"HIGH STREET"}, {kind, u"X"}});
    EXPECT_EQ(Text(f.FormatFormattedAddressLine(line, false)), u"") << kind;
  }
  // An unknown kind for the whole-list worker gives nothing either.
  ElementItemList list(region_.get());
  Fill(list, {{kElementStreet, u"HIGH STREET"}});
  EXPECT_EQ(Text(f.FormatItemList(list, 13, true)), u"");
}

TEST_F(ListDeliveryTest, LinesNeverPassTheirLimit) {
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  // The pieces below join to 46 characters, so each of these limits forces shortening.
  for (std::int32_t limit : {0, 1, 5, 12, 19}) {
    p.Elements[kDeliveryLineEntry] = {kCasingUpper, limit, 2};
    // The same number goes into the line's entry and the global length; with both at 0 the line
    // must come out empty.
    p.Result.GlobalMaxLength = limit;
    f.ConfigureForCountry(p, Country::kGBR);
    for (bool lineCasing : {false, true}) {
      ElementItemList line(region_.get());
      Fill(line, {{kElementNumber, u"1234"},
                  {kElementPlainText, u" "},
                  {kElementStreet, u"Featherstone-Haugh Road (North)"},
                  {kElementPlainText, u", "},
                  {kElementPostalCode, u"AB12 3CD"}});
      const UniString r = f.FormatDeliveryAddressLine(line, lineCasing);
      EXPECT_LE(r.GetCharLength(), static_cast<std::uint32_t>(limit)) << limit;
      if (limit > 0) {
        EXPECT_FALSE(r.IsEmpty()) << limit;
      }
    }
  }
}

TEST_F(ListDeliveryTest, AddressCompleteKeepsItsLimit) {
  ElementFormatter f(region_.get(), 0);
  Configure(f, Country::kGBR, 4, kCasingUpper, 1024);
  ElementItemList list(region_.get());
  Fill(list,
       {{kElementStreet, u"High Street"}, {kElementLocality, u" London"}});
  // High Street London has 18 characters. St for Street brings it to 14, then the two o's of
  // London and the i of High go, which gives 11.
  const UniString r = f.FormatAddressComplete(list, 11, true);
  // The limit passed with the call takes the place of the 1024 in the settings entry.
  EXPECT_EQ(f.AddressCompleteLimit(), 11);
  // Street abbreviated, then vowels from the end of the joined text.
  EXPECT_EQ(Text(r), u"HGH ST LNDN");
  ElementItemList again(region_.get());
  Fill(again, {{kElementStreet, u"High Street"}});
  EXPECT_EQ(Text(f.FormatItemList(again, kElementAddressComplete, true)),
            u"HIGH STREET");
}

TEST_F(ListDeliveryTest, KoreanRomanisedSuffixes) {
  constexpr std::int32_t kEnglish =
      ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  p.Result.PreferredScript = kScriptLatin;
  p.Result.PreferredLanguage = kEnglish;
  // No change of casing is asked for, yet the results below are in capitals, so the capitals do
  // not come from this setting.
  p.Elements[kLocalityEntry] = {kCasingNoChange, 0, 2};
  p.Elements[kProvinceEntry] = {kCasingNoChange, 0, 2};
  f.ConfigureForCountry(p, Country::kKOR);
  // The suffix checks below rest on this mode, so the test stops here if script, language and
  // country do not bring it about.
  ASSERT_TRUE(f.RomanisedCjk());
  ElementItemList locality(region_.get());
  Fill(locality, {{kElementLocality, u"Gangnam-gu"}});
  EXPECT_EQ(Text(f.FormatLocalityList(locality, true)), u"GANGNAM");
  ElementItemList province(region_.get());
  Fill(province, {{kElementProvince, u"Gyeonggi-do"}});
  EXPECT_EQ(Text(f.FormatProvinceList(province, true)), u"GYEONGGI");
  // In a locality line each item loses the suffixes of its own kind.
  ElementItemList line(region_.get());
  Fill(line, {{kElementLocality, u"Suwon-si"},
              {kElementPlainText, u" "},
              {kElementProvince, u"Gyeonggi-do"}});
  EXPECT_EQ(Text(f.FormatCountrySpecificLocalityLine(line, false)),
            u"SUWON GYEONGGI");
}

TEST_F(ListDeliveryTest, CertifiedFranceShortensInFrenchAndDropsAccents) {
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  p.Process.Mode = kModeCertified;
  // Lotissement des Pins has 20 characters, five over the limit; LOT brings it down to 12.
  p.Elements[kStreetEntry] = {kCasingUpper, 15, 2};
  f.ConfigureForCountry(p, Country::kFRA);
  ASSERT_TRUE(f.CertifiedMode());
  ElementItemList list(region_.get());
  Fill(list, {{kElementStreet, u"Lotissement des Pins"}});
  EXPECT_EQ(Text(f.FormatStreetList(list, true)), u"LOT DES PINS");
  ElementItemList accented(region_.get());
  // Rue Émile has 9 characters and fits, so the accent goes without any need to shorten.
  Fill(accented, {{kElementStreet, u"Rue Émile"}});
  EXPECT_EQ(Text(f.FormatStreetList(accented, true)), u"RUE EMILE");
}

TEST_F(ListDeliveryTest, RemoveLeadingZerosInItems) {
  ElementFormatter f(region_.get(), Country::kJPN);
  ElementItemList list(region_.get());
  Fill(list, {{kElementPostalCode, u"0123"},
              {kElementSubBuilding, u"05"},
              {kElementNumber, u"B-07"},
              {kElementNumber, u"007"}});
  // The pieces come out as 0123, 5, B-7 and 007: the postal code keeps its zero, a zero behind a
  // hyphen goes, and the number with two leading zeros stays whole.
  f.RemoveLeadingZerosInItems(list, 100);
  EXPECT_EQ(Text(list.JoinText()), u"01235B-7007");
  // Item by item, full-width digits as ASCII ones; postal codes and
  // buildings (names, or a rest holding a code) keep every zero.
  struct Case {
    std::int32_t kind;
    std::u16string value, expected;
  };
  // A zero can be leading in the middle of a value, where a run of digits begins: it goes after
  // the hyphen in １-０５ and after 西 in 北一条西０２, while the last zero of ０６０ stays.
  const Case cases[] = {
      {kElementBuilding, u"札幌 ０１２３ビル東", u"札幌 ０１２３ビル東"},
      {kElementBuilding, u"北海道札幌市中央区 ０６０-８６１１ 日本",
       u"北海道札幌市中央区 ０６０-８６１１ 日本"},
      {kElementBuilding, u"0123", u"0123"},
      {kElementPostalCode, u"０６０-８６１１", u"０６０-８６１１"},
      {kElementSubBuilding, u"０６０", u"６０"},
      {kElementStreet, u"北一条西０２", u"北一条西２"},
      {kElementLocality, u"０１丁目", u"１丁目"},
      {kElementNumber, u"１-０５", u"１-５"},
  };
  for (const Case &c : cases) {
    ElementItemList one(region_.get());
    Fill(one, {{c.kind, c.value}});
    f.RemoveLeadingZerosInItems(one, 100);
    EXPECT_EQ(Text(one.JoinText()), c.expected) << "kind " << c.kind;
  }
  // The same through a whole Japanese building list and a line.
  constexpr std::int32_t kBuildingEntry = 11;
  Configure(f, Country::kJPN, kBuildingEntry, kCasingNoChange, 100);
  ElementItemList building(region_.get());
  Fill(building, {{kElementBuilding, u"０１２３ビル"}});
  EXPECT_EQ(Text(f.FormatBuildingList(building, true)), u"０１２３ビル");
  Configure(f, Country::kJPN, kDeliveryLineEntry, kCasingNoChange, 100);
  ElementItemList line(region_.get());
  Fill(line, {{kElementBuilding, u"０１２３ビル"}, {kElementSubBuilding, u"０６０"}});
  EXPECT_EQ(Text(f.FormatDeliveryAddressLine(line, false)), u"０１２３ビル６０");
  // The pass ends after a changed item while the list is still too long.
  ElementItemList tooLong(region_.get());
  Fill(tooLong, {{kElementNumber, u"05"}, {kElementNumber, u"07"}});
  // 05 and 07 make 4 characters. Dropping the first zero leaves 3, still over the limit of 2, and
  // the pass stops there with 07 untouched.
  f.RemoveLeadingZerosInItems(tooLong, 2);
  EXPECT_EQ(Text(tooLong.JoinText()), u"507");
}

} // namespace
} // namespace QV
