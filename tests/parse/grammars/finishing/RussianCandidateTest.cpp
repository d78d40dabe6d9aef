/*
 * Tests how a Russian sub-building introduced by the single house letter becomes the house number.
 * Each row sets up streets, perhaps a house number, and one sub-building, then runs the check and
 * looks at which list holds the value.
 */
#include "parse/grammars/finishing/RussianCandidate.h"

#include <gtest/gtest.h>

#include <string>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

TEST(RussianCandidateTest, TheHouseLetterMakesTheHouseNumber) {
  const struct {
    std::u16string descriptor1, descriptor2, number;
    int streets;
    bool withNumber;
    std::u16string house;  // empty: nothing changes
  } cases[] = {
      {u"", u"\u0434.", u"5", 1, false, u"\u0434. 5"},
      {u"\u0414", u"", u"", 1, false, u"\u0414 "},
      {u"", u"\u0434.", u"5", 2, false, u""},
      {u"", u"\u0434.", u"5", 1, true, u""},
      {u"", u"\u0434\u043E\u043C", u"5", 1, false, u""},  // a word, not the letter
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kRUS);
    ParseResult& r = f.Result();
    for (int i = 0; i < c.streets; ++i) f.Append(r.StreetList, f.Piece(u"ULITSA"));
    if (c.withNumber) f.Append(r.HouseNumberList, f.Piece(u"7")).Text1() = MakeText(u"7");
    SubBuildingValue& u = f.Append(r.SubBuildingList, f.Piece(u"D 5"));
    u.Text3() = MakeText(c.descriptor1);
    u.Text4() = MakeText(c.descriptor2);
    u.Text2() = MakeText(c.number);
    // The answer is true for unchanged rows too, so only the lists show whether anything moved.
    EXPECT_TRUE(CheckRussianCandidate(r, f.Workspace()));
    if (c.house.empty()) {
      EXPECT_EQ(r.SubBuildingList.Count(), 1u);
      EXPECT_EQ(r.HouseNumberList.Count(), c.withNumber ? 1u : 0u);
      continue;
    }
    EXPECT_TRUE(r.SubBuildingList.IsEmpty());
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.house);
    EXPECT_EQ(r.HouseNumberList[0].Link, 0);
  }
}

}  // namespace
}  // namespace QV
