/*
 * Tests the repair for Singapore addresses whose street was read twice as a building. When two
 * buildings share a name and just one has a number, the name becomes a street and the number its
 * house number. Each row builds the pair, runs the split and inspects the building, street and
 * house number lists.
 */
#include "parse/grammars/finishing/SingaporeBuildingPair.h"

#include <gtest/gtest.h>

#include <string>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// Names are compared exactly, so Blk and BLK do not pair. Numbers on both sides, or a third
// building, also block the split. Two buildings remain when the first held the number, and one
// when the second did.
TEST(SingaporeBuildingPairTest, TheNameReadTwiceIsTheStreet) {
  const struct {
    std::u16string name0, number0, name1, number1;
    int buildings;
    bool split;
    std::size_t buildingsLeft;
  } cases[] = {
      {u"BLK 123", u"45", u"BLK 123", u"", 2, true, 2},
      {u"BLK 123", u"", u"BLK 123", u"45", 2, true, 1},
      {u"Blk 123", u"45", u"BLK 123", u"", 2, false, 2},
      {u"BLK 123", u"45", u"BLK 123", u"46", 2, false, 2},
      {u"BLK 123", u"45", u"BLK 123", u"", 3, false, 3},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kSGP);
    ParseResult& r = f.Result();
    BuildingValue& a = f.Append(r.BuildingList, f.Piece(u"A"));
    a.Text1() = MakeText(c.name0);
    a.Text2() = MakeText(c.number0);
    BuildingValue& b = f.Append(r.BuildingList, f.Piece(u"B"));
    b.Text1() = MakeText(c.name1);
    b.Text2() = MakeText(c.number1);
    if (c.buildings == 3) r.BuildingList.AppendNew();
    EXPECT_TRUE(SplitSingaporeBuildingPair(r));
    EXPECT_EQ(r.BuildingList.Count(), c.buildingsLeft);
    if (!c.split) {
      EXPECT_TRUE(r.StreetList.IsEmpty());
      continue;
    }
    ASSERT_EQ(r.StreetList.Count(), 1u);
    EXPECT_EQ(Units(r.StreetList[0].Text1()), u"BLK 123");
    EXPECT_EQ(r.StreetList[0].Link, 0);
    // The street takes its range from the building that held the number: B when the first number
    // is empty, otherwise A.
    EXPECT_EQ(Units(r.StreetList[0].range.GetText(0)), c.number0.empty() ? u"B" : u"A");
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"45");
    EXPECT_EQ(r.HouseNumberList[0].Link, 0);
  }
}

}  // namespace
}  // namespace QV
