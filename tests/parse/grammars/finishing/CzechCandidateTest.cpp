/*
 * Checks that the Czech candidate check turns the first of two house numbers into a building
 * number. The check edits the building and house-number lists of the result in place and returns
 * true whether or not it moved anything, so the lists have to be inspected.
 */
#include "parse/grammars/finishing/CzechCandidate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// The move needs one street, two numbers, a first number of digits alone with Link -1 and a second
// with Link 0. "12A" fails for its letter, "12 5" for its blank.
TEST(CzechCandidateTest, AnUnlinkedFirstNumberIsTheBuildingNumber) {
  const struct {
    int streets;
    std::vector<std::pair<std::u16string, std::int32_t>> numbers;
    bool moved;
  } cases[] = {
      {1, {{u"1234", -1}, {u"5", 0}}, true},
      {1, {{u"1234", 0}, {u"5", -1}}, false},
      {1, {{u"12A", -1}, {u"5", 0}}, false},
      {1, {{u"12 5", -1}, {u"5", 0}}, false},
      {2, {{u"1234", -1}, {u"5", 0}}, false},
      {1, {{u"1234", -1}}, false},
      {1, {{u"1234", -1}, {u"5", 0}, {u"6", 0}}, false},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kCZE);
    ParseResult& r = f.Result();
    for (int i = 0; i < c.streets; ++i) f.Append(r.StreetList, f.Piece(u"NA PRIKOPE"));
    for (const auto& [text, link] : c.numbers) {
      HouseNumberValue& h = f.Append(r.HouseNumberList, f.Piece(text));
      h.Text1() = MakeText(text);
      h.Link = link;
    }
    EXPECT_TRUE(CheckCzechCandidate(r));
    if (!c.moved) {
      EXPECT_TRUE(r.BuildingList.IsEmpty());
      EXPECT_EQ(r.HouseNumberList.Count(), c.numbers.size());
      continue;
    }
    ASSERT_EQ(r.BuildingList.Count(), 1u);
    EXPECT_EQ(Units(r.BuildingList[0].Text2()), u"1234");
    EXPECT_TRUE(r.BuildingList[0].Text1().IsEmpty());
    // The building takes over the number's text but not its tokens, so its range is empty.
    EXPECT_EQ(r.BuildingList[0].range.GetCount(), 0u);
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"5");
  }
}

}  // namespace
}  // namespace QV
