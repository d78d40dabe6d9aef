/*
 * Checks how a parsed German result is corrected by moving values between its lists: a numbered
 * building becomes a street with house number, a post box street becomes a delivery service, and a
 * surplus street ending in HOF becomes an organisation. Each case builds a fresh CheckFixture,
 * appends values to the result's lists, calls CheckGermanLanguageCandidate and looks at which
 * lists were emptied and filled. IsPostBoxStreetName, which judges a street name by its spelling,
 * is tested on its own.
 */
#include "parse/grammars/finishing/GermanLanguageCandidate.h"

#include <gtest/gtest.h>

#include <string>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::Ascii;
using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// The street name is put together as descriptor 1, name, descriptor 2, with blanks between the
// parts that are present. Attribute bit 1 drops the blank after descriptor 1 and bit 2 the one
// before descriptor 2: with 2, ALT, HAUPTBAU and OST give ALT HAUPTBAUOST. Without a number the
// building stays where it is.
TEST(GermanLanguageCandidateTest, ANumberedBuildingIsTheStreet) {
  const struct {
    std::u16string descriptor1, name, descriptor2, number;
    std::int32_t attributes;
    std::u16string street;  // "-": nothing changes
  } cases[] = {
      {u"", u"HAUPTBAU", u"", u"5", 0, u"HAUPTBAU"},
      {u"ALT", u"HAUPTBAU", u"", u"5", 1, u"ALTHAUPTBAU"},
      {u"ALT", u"HAUPTBAU", u"OST", u"5", 0, u"ALT HAUPTBAU OST"},
      {u"ALT", u"HAUPTBAU", u"OST", u"5", 2, u"ALT HAUPTBAUOST"},
      {u"", u"HAUPTBAU", u"", u"", 0, u"-"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kDEU);
    ParseResult& r = f.Result();
    BuildingValue& b = f.Append(r.BuildingList, f.Piece(u"HAUPTBAU 5"));
    b.Text3() = MakeText(c.descriptor1);
    b.Text1() = MakeText(c.name);
    b.Text4() = MakeText(c.descriptor2);
    b.Text2() = MakeText(c.number);
    b.Attribute = c.attributes;
    EXPECT_TRUE(CheckGermanLanguageCandidate(r));
    if (c.street == u"-") {
      EXPECT_TRUE(r.StreetList.IsEmpty());
      EXPECT_EQ(r.BuildingList.Count(), 1u);
      continue;
    }
    EXPECT_TRUE(r.BuildingList.IsEmpty());
    ASSERT_EQ(r.StreetList.Count(), 1u);
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.StreetList[0].Text1()), c.street) << Ascii(c.street);
    EXPECT_EQ(r.StreetList[0].Level, 1u);
    // Neither new value is linked to another one; -1 is no valid list index.
    EXPECT_EQ(r.StreetList[0].Link, -1);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.number);
    EXPECT_EQ(r.HouseNumberList[0].Link, -1);
  }
}

// The ending FACH or STATION decides, in either letter case, and enough letters must stand before
// it: ABFACH with two is refused, ABCFACH with three is accepted. Beginning with POST is not
// enough, as POSTWEG shows.
TEST(GermanLanguageCandidateTest, PostBoxStreetNames) {
  const struct {
    const char16_t* name;
    bool box;
  } cases[] = {
      {u"POSTFACH", true},    {u"Packstation", true}, {u"POSTSTRASSE", false},
      {u"POSTWEG", false},    {u"POSTPLATZ", false},  {u"POSTHAUSEN", false},
      {u"FACH", false},       {u"ABFACH", false},     {u"ABCFACH", true},
      {u"STATION", false},    {u"ABCSTATION", true},  {u"HAUPT", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPostBoxStreetName(MakeText(c.name)), c.box) << Ascii(c.name);
  }
}

// A descriptor after the name, such as STRASSE, marks a real street and prevents the move.
// Otherwise the house number goes along as the box number, with its own descriptor put in front
// without a blank: NR and 12 give NR12.
TEST(GermanLanguageCandidateTest, APostBoxStreetIsADeliveryService) {
  const struct {
    std::u16string post, numberDescriptor;
    bool moved;
    std::u16string boxNumber;
  } cases[] = {
      {u"", u"", true, u"12"},
      {u"", u"NR", true, u"NR12"},
      {u"STRASSE", u"", false, u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kDEU);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(u"Postfach"));
    s.Text1() = MakeText(u"Postfach");
    s.Text3() = MakeText(c.post);
    HouseNumberValue& h = f.Append(r.HouseNumberList, f.Piece(u"12"));
    h.Text1() = MakeText(u"12");
    h.Text2() = MakeText(c.numberDescriptor);
    CheckGermanLanguageCandidate(r);
    if (!c.moved) {
      EXPECT_EQ(r.StreetList.Count(), 1u);
      EXPECT_TRUE(r.DeliveryServiceList.IsEmpty());
      continue;
    }
    EXPECT_TRUE(r.StreetList.IsEmpty());
    EXPECT_TRUE(r.HouseNumberList.IsEmpty());
    ASSERT_EQ(r.DeliveryServiceList.Count(), 1u);
    EXPECT_EQ(Units(r.DeliveryServiceList[0].Text4()), u"Postfach");
    EXPECT_EQ(Units(r.DeliveryServiceList[0].Text5()), c.boxNumber);
    EXPECT_EQ(r.DeliveryServiceList[0].Level, 1u);
  }
}

// The house number's link tells which street owns it, as an index into the street list. A HOF
// street is moved only if the number belongs to the other street, so the same order with link 1
// moves it and with link 0 does not. Attribute bit 2 joins the name and hof without a blank.
TEST(GermanLanguageCandidateTest, AHofStreetWithoutTheNumberIsAnOrganisation) {
  const struct {
    std::int32_t numberLink;
    std::int32_t hofAttributes;
    bool hofFirst;
    std::u16string organisation;
  } cases[] = {
      {0, 0, false, u"GUT hof"},
      {0, 2, false, u"GUThof"},
      {1, 0, true, u"GUT hof"},
      {0, 0, true, u""},  // the HOF street holds the number
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kDEU);
    ParseResult& r = f.Result();
    auto add = [&](const char16_t* name, const char16_t* post, std::int32_t link, std::int32_t attr) {
      StreetValue& s = f.Append(r.StreetList, f.Piece(name));
      s.Text1() = MakeText(name);
      s.Text3() = MakeText(post);
      // The callers pass the street's own position in the list, which is what numberLink is
      // matched against.
      s.Link = link;
      s.Attribute = attr;
    };
    if (c.hofFirst) {
      add(u"GUT", u"hof", 0, c.hofAttributes);
      add(u"HAUPT", u"STRASSE", 1, 0);
    } else {
      add(u"HAUPT", u"STRASSE", 0, 0);
      add(u"GUT", u"hof", 1, c.hofAttributes);
    }
    f.Append(r.HouseNumberList, f.Piece(u"3")).Link = c.numberLink;
    CheckGermanLanguageCandidate(r);
    EXPECT_EQ(r.HouseNumberList.Count(), 1u);
    if (c.organisation.empty()) {
      EXPECT_EQ(r.StreetList.Count(), 2u);
      EXPECT_TRUE(r.OrganizationList.IsEmpty());
      continue;
    }
    // Only the HOF street may leave the list; the one with the number must remain.
    ASSERT_EQ(r.StreetList.Count(), 1u);
    EXPECT_EQ(Units(r.StreetList[0].Text1()), u"HAUPT");
    ASSERT_EQ(r.OrganizationList.Count(), 1u);
    EXPECT_EQ(Units(r.OrganizationList[0].Text1()), c.organisation);
  }
}

}  // namespace
}  // namespace QV
