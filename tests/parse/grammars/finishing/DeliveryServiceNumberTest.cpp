/*
 * Checks the step that makes a lone house number the box number of a delivery service, as for "PO
 * BOX" followed by "123". The step edits both lists in place and returns true even when it moves
 * nothing.
 */
#include "parse/grammars/finishing/DeliveryServiceNumber.h"

#include <gtest/gtest.h>

#include <string>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// The move needs a descriptor in Text4, an empty Text5, one house number and no street. Each case
// after the first two breaks one of these. The count of numbers decides, not their text: an empty
// number is still removed and leaves the box number empty.
TEST(DeliveryServiceNumberTest, TheOneHouseNumberBecomesTheBoxNumber) {
  const struct {
    const char* what;
    std::u16string descriptor, boxNumber, number;
    int numbers;
    bool street;
    std::u16string expected;
    std::uint64_t numbersLeft;
  } cases[] = {
      {"moved", u"PO BOX", u"", u"123", 1, false, u"123", 0},
      {"an empty number still goes", u"PO BOX", u"", u"", 1, false, u"", 0},
      {"a street", u"PO BOX", u"", u"123", 1, true, u"", 1},
      {"two numbers", u"PO BOX", u"", u"123", 2, false, u"", 2},
      {"a box number already", u"PO BOX", u"9", u"123", 1, false, u"9", 1},
      {"no descriptor", u"", u"", u"123", 1, false, u"", 1},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kAUS);
    ParseResult& r = f.Result();
    DeliveryServiceValue& d = f.Append(r.DeliveryServiceList, f.Piece(u"PO BOX"));
    d.Text4() = MakeText(c.descriptor);
    d.Text5() = MakeText(c.boxNumber);
    for (int i = 0; i < c.numbers; ++i) {
      f.Append(r.HouseNumberList, f.Piece(u"123")).Text1() = MakeText(c.number);
    }
    if (c.street) f.Append(r.StreetList, f.Piece(u"MAIN"));
    EXPECT_TRUE(MoveHouseNumberToDeliveryService(r));
    EXPECT_EQ(Units(r.DeliveryServiceList[0].Text5()), c.expected) << c.what;
    EXPECT_EQ(r.HouseNumberList.Count(), c.numbersLeft) << c.what;
  }
}

}  // namespace
}  // namespace QV
