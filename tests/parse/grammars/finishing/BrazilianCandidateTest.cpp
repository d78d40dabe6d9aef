/*
 * Covers two Brazilian repairs made by one call, RepairBrazilianKmAndNoNumber: kilometre texts
 * filed as buildings go to the street, and a no-number marker split off a street name is joined to
 * it again.
 */
#include "parse/grammars/finishing/BrazilianCandidate.h"

#include <gtest/gtest.h>

#include <string>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// Only the first kilometre building moves, into Text6 of the street. Without a street one is
// created with link 0, while an existing street keeps its link of -1.
TEST(BrazilianCandidateTest, AKilometreBuildingBelongsToTheStreet) {
  for (bool withStreet : {false, true}) {
    CheckFixture f(Country::kBRA);
    ParseResult& r = f.Result();
    if (withStreet) f.Append(r.StreetList, f.Piece(u"RODOVIA")).Text1() = MakeText(u"RODOVIA");
    for (const char16_t* name : {u"BLOCO A", u"km 23", u"K M 40"}) {
      f.Append(r.BuildingList, f.Piece(name)).Text1() = MakeText(name);
    }
    EXPECT_TRUE(RepairBrazilianKmAndNoNumber(r));
    ASSERT_EQ(r.StreetList.Count(), 1u);
    EXPECT_EQ(Units(r.StreetList[0].Text6()), u"km 23");
    EXPECT_EQ(r.StreetList[0].Link, withStreet ? -1 : 0);
    ASSERT_EQ(r.BuildingList.Count(), 2u);  // the second kilometre building stays
    EXPECT_EQ(Units(r.BuildingList[1].Text1()), u"K M 40");
  }
}

// The backslash is only in the range, since Text1 is set without the last character. Joining needs
// a separate word S, a backslash and an empty post field. Then N moves from the marker to the
// name.
TEST(BrazilianCandidateTest, SBackslashNIsJoinedAgain) {
  const struct {
    std::u16string input, post, marker;
    std::u16string street, markerAfter;
  } cases[] = {
      {u"RUA DO S\\", u"", u"N", u"RUA DO S\\N", u""},
      {u"RUA DO S\\", u"", u"n", u"RUA DO S\\n", u""},
      {u"RUA DO S\\", u"X", u"N", u"RUA DO S", u"N"},
      {u"RUA DO S/", u"", u"N", u"RUA DO S", u"N"},
      {u"RUA DOS\\", u"", u"N", u"RUA DOS", u"N"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kBRA);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(c.input));
    s.Text1() = MakeText(c.input.substr(0, c.input.size() - 1));
    s.Text3() = MakeText(c.post);
    f.Append(r.HouseNumberList, f.Piece(u"N")).Text2() = MakeText(c.marker);
    RepairBrazilianKmAndNoNumber(r);
    EXPECT_EQ(Units(s.Text1()), c.street);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text2()), c.markerAfter);
  }
}

}  // namespace
}  // namespace QV
