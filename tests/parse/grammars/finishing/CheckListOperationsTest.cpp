// The list operations the candidate checks share: a copy appended to the
// street or house-number list keeps everything the checks rely on, and a
// building taken out of its list leaves the others in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::MakeText;
using parsetesting::ParserOnRegion;
using parsetesting::Units;

class CheckListOperationsTest : public ::testing::Test {
 protected:
  CheckListOperationsTest()
      : p(Country::kGBR), whole(TokenRange::ConstructWhole(p.parser->GetTokenizer())) {
    ws = std::make_unique<ParseWorkspace>(p.region.get(), whole);
    ws->SavedValueSets.AppendNew();
  }
  ParseResult& Result() { return ws->SavedValueSets[0]; }
  ParserOnRegion p;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
};

TEST_F(CheckListOperationsTest, AppendedCopiesKeepRangeWordsAndTexts) {
  auto& streets = Result().StreetList;
  StreetValue& street = streets[streets.AppendNew()];
  street.range = p.AddText(u"DOWNING STREET");
  street.Link = 0;
  street.Level = 2;
  street.Attribute = 5;
  for (std::size_t k = 1; k <= 7; ++k) street.Text(k) = MakeText(std::u16string(k, u'S'));
  const std::uint64_t before = streets.Count();
  StreetValue& copy = streets.AppendCopy(street);
  ASSERT_EQ(streets.Count(), before + 1);
  EXPECT_EQ(&streets[before], &copy);
  EXPECT_NE(&copy, &street);
  EXPECT_EQ(copy.range.GetStart(), street.range.GetStart());
  EXPECT_EQ(copy.range.GetCount(), 2u);
  EXPECT_EQ(copy.Link, 0);
  EXPECT_EQ(copy.Level, 2u);
  EXPECT_EQ(copy.Attribute, 5);
  for (std::size_t k = 1; k <= 7; ++k) {
    EXPECT_EQ(Units(copy.Text(k)), std::u16string(k, u'S')) << k;
  }

  auto& numbers = Result().HouseNumberList;
  HouseNumberValue& number = numbers[numbers.AppendNew()];
  number.range = p.AddText(u"10");
  number.Link = 0;
  number.Text(1) = MakeText(u"10");
  number.Text(5) = MakeText(u"A");
  const HouseNumberValue& numberCopy = numbers.AppendCopy(number);
  EXPECT_EQ(numbers.Count(), 2u);
  EXPECT_EQ(numberCopy.Link, 0);
  EXPECT_EQ(Units(numberCopy.Text(1)), u"10");
  EXPECT_EQ(Units(numberCopy.Text(5)), u"A");
  // The original stays the caller's and changes apart from the copy.
  number.Text(1) = MakeText(u"12");
  EXPECT_EQ(Units(numbers[1].Text(1)), u"10");
}

TEST_F(CheckListOperationsTest, RemovingABuildingKeepsTheOthersInOrder) {
  auto& buildings = Result().BuildingList;
  for (const char16_t* name : {u"TOWER A", u"TOWER B", u"TOWER C"}) {
    buildings[buildings.AppendNew()].Text(1) = MakeText(name);
  }
  buildings.Remove(2);  // the last
  ASSERT_EQ(buildings.Count(), 2u);
  EXPECT_EQ(Units(buildings[0].Text(1)), u"TOWER A");
  EXPECT_EQ(Units(buildings[1].Text(1)), u"TOWER B");
  buildings.Remove(0);
  ASSERT_EQ(buildings.Count(), 1u);
  EXPECT_EQ(Units(buildings[0].Text(1)), u"TOWER B");
  buildings.Remove(5);  // past the end: nothing
  EXPECT_EQ(buildings.Count(), 1u);
}

}  // namespace
}  // namespace QV
