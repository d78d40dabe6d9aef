/*
 * Drives RepairThaiHouseNumbers on lists built by hand and checks where house numbers come from
 * and what they are linked to. A number may be taken out of a building, linked by way of the
 * street levels, or split to yield a street when there is none. The results show up in the texts,
 * in the Link values and in entries that appear or vanish.
 */
#include "parse/grammars/finishing/ThaiCandidate.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::Ascii;
using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// With no descriptor the whole building moves: 99/12 becomes the number, MOO 3 its Text4, and the
// building is removed. With descriptor A the number is still made, but Text4 stays empty and the
// building remains. Attribute 0x20 or an empty number prevents the move.
TEST(ThaiCandidateTest, ABuildingNumberIsTheHouseNumber) {
  const struct {
    std::u16string name, number, descriptor1;
    std::int32_t attributes;
    std::u16string house, rest;  // house "-": none made
    std::size_t buildingsLeft;
  } cases[] = {
      {u"MOO 3", u"99/12", u"", 0, u"99/12", u"MOO 3", 0},
      {u"MOO 3", u"99/12", u"A", 0, u"99/12", u"", 1},
      {u"MOO 3", u"99/12", u"", 0x20, u"-", u"", 1},
      {u"SOI 5", u"", u"", 0, u"-", u"", 1},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kTHA);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(u"SUKHUMVIT"));
    // The new house number must take over this link, which the last check of the loop expects as
    // 0.
    s.Link = 0;
    BuildingValue& b = f.Append(r.BuildingList, f.Piece(c.number + u" " + c.name));
    b.Text1() = MakeText(c.name);
    b.Text2() = MakeText(c.number);
    b.Text3() = MakeText(c.descriptor1);
    b.Attribute = c.attributes;
    EXPECT_TRUE(RepairThaiHouseNumbers(r));
    EXPECT_EQ(r.BuildingList.Count(), c.buildingsLeft) << Ascii(c.name);
    if (c.house == u"-") {
      EXPECT_TRUE(r.HouseNumberList.IsEmpty()) << Ascii(c.name);
      continue;
    }
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.house);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text4()), c.rest);
    EXPECT_EQ(r.HouseNumberList[0].Link, 0);
  }
}

TEST(ThaiCandidateTest, TheDependentOfTwoStreetsTakesTheNumber) {
  CheckFixture f(Country::kTHA);
  ParseResult& r = f.Result();
  // The level starts as 10, that is 2 and 8 together; the call must clear the 8 and keep the 2.
  f.Append(r.StreetList, f.Piece(u"SOI 5")).Level = 2 | 8;
  f.Append(r.StreetList, f.Piece(u"SUKHUMVIT")).Level = 1;
  f.Append(r.HouseNumberList, f.Piece(u"12")).Text1() = MakeText(u"12");
  RepairThaiHouseNumbers(r);
  EXPECT_EQ(r.StreetList[0].Level, 2u);
  EXPECT_EQ(r.HouseNumberList[0].Link, 1);
}

TEST(ThaiCandidateTest, AnUnlinkedNumberJoinsTheFirstLevelStreet) {
  CheckFixture f(Country::kTHA);
  ParseResult& r = f.Result();
  f.Append(r.StreetList, f.Piece(u"SOI 5")).Level = 4;
  StreetValue& main = f.Append(r.StreetList, f.Piece(u"SUKHUMVIT"));
  main.Level = 1;
  // The link 7 sits on the second street, so finding it on the number shows that level 1 decided
  // and not the position in the list.
  main.Link = 7;
  f.Append(r.HouseNumberList, f.Piece(u"12")).Text1() = MakeText(u"12");
  RepairThaiHouseNumbers(r);
  EXPECT_EQ(r.HouseNumberList[0].Link, 7);
}

// Only a last word that is itself a number makes a street: 12 34 leaves 12 and a street 34. From
// 12 SOI the word is cut off as well, yet no street appears, and a single word stays whole.
TEST(ThaiCandidateTest, ANumberWithoutAStreetGivesItsLastWordToANewStreet) {
  for (const auto& [number, numberAfter, street] :
       {std::tuple{u"12 34", u"12", u"34"}, std::tuple{u"12", u"12", u""},
        std::tuple{u"12 SOI", u"12", u""}}) {
    CheckFixture f(Country::kTHA);
    ParseResult& r = f.Result();
    f.Append(r.HouseNumberList, f.Piece(number)).Text1() = MakeText(number);
    RepairThaiHouseNumbers(r);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), std::u16string(numberAfter));
    // The number stays unlinked even in the row where a street with link 0 is created.
    EXPECT_EQ(r.HouseNumberList[0].Link, -1);
    if (std::u16string(street).empty()) {
      EXPECT_TRUE(r.StreetList.IsEmpty());
      continue;
    }
    ASSERT_EQ(r.StreetList.Count(), 1u);
    EXPECT_EQ(Units(r.StreetList[0].Text1()), std::u16string(street));
    EXPECT_EQ(r.StreetList[0].Link, 0);
  }
}

}  // namespace
}  // namespace QV
