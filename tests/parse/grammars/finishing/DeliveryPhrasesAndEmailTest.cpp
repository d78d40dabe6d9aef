/*
 * Checks two corrections made by one call. A street whose name is a delivery phrase such as "PO
 * BOX" becomes a delivery service and takes a house number with it, and buildings that look like
 * e-mail addresses become residue. The answer reports the first correction alone, and the second
 * depends on the result holding a street, so the tests look at the lists as well as the answer.
 */
#include "parse/grammars/finishing/DeliveryPhrasesAndEmail.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

struct StreetCase {
  const char* what;
  std::vector<std::u16string> streets;  // names; "+" before a name adds a pre-descriptor
  std::vector<std::int32_t> streetLinks;
  std::vector<std::int32_t> numberLinks;  // numbers "1", "2", ... in this order
  bool answer;
  std::u16string descriptor, number;  // of the delivery service; none when descriptor is empty
  std::uint64_t streetsLeft, numbersLeft;
};

// The number taken is the first whose Link equals the street's. In the first case the links are 1
// and 0 and the street has 0, so "2" goes and "1" stays. An unlinked street, with -1, takes the
// first number that also has -1. In the "only the first phrase" case the street with Link 1 takes
// "1", and the second "PO BOX" stays a street with its number.
TEST(DeliveryPhrasesAndEmailTest, ADeliveryPhraseStreetBecomesADeliveryService) {
  const StreetCase cases[] = {
      {"with its linked number", {u"PO BOX"}, {0}, {1, 0}, true, u"PO BOX", u"2", 0, 1},
      {"without a number", {u"PO BOX"}, {0}, {}, true, u"PO BOX", u"", 0, 0},
      {"unlinked takes the first unlinked", {u"PO BOX"}, {-1}, {0, -1, -1}, true, u"PO BOX",
       u"2", 0, 2},
      {"only the first phrase", {u"MAIN", u"PO BOX", u"PO BOX"}, {0, 1, 2}, {1, 2}, true,
       u"PO BOX", u"1", 2, 1},
      {"a descriptor keeps it a street", {u"+PO BOX"}, {0}, {0}, false, u"", u"", 1, 1},
      {"no phrase", {u"MAIN"}, {0}, {0}, false, u"", u"", 1, 1},
  };
  for (const StreetCase& c : cases) {
    CheckFixture f(Country::kCAN);
    ParseResult& r = f.Result();
    for (std::size_t i = 0; i < c.streets.size(); ++i) {
      std::u16string name = c.streets[i];
      StreetValue& s = f.Append(r.StreetList, f.Piece(name));
      if (name[0] == u'+') {
        name.erase(0, 1);
        // A pre-descriptor marks the value as a real street, so the phrase in its name is not
        // acted on.
        s.Text2() = MakeText(u"RUE");
      }
      s.Text1() = MakeText(name);
      s.Link = c.streetLinks[i];
    }
    for (std::size_t i = 0; i < c.numberLinks.size(); ++i) {
      HouseNumberValue& h = f.Append(r.HouseNumberList, f.Piece(std::u16string(1, u'1' + i)));
      h.Text1() = MakeText(std::u16string(1, static_cast<char16_t>(u'1' + i)));
      h.Link = c.numberLinks[i];
    }
    EXPECT_EQ(CheckDeliveryPhrasesAndEmail(r, f.Workspace()), c.answer) << c.what;
    EXPECT_EQ(r.StreetList.Count(), c.streetsLeft) << c.what;
    EXPECT_EQ(r.HouseNumberList.Count(), c.numbersLeft) << c.what;
    if (c.descriptor.empty()) {
      EXPECT_EQ(r.DeliveryServiceList.Count(), 0u) << c.what;
      continue;
    }
    ASSERT_EQ(r.DeliveryServiceList.Count(), 1u) << c.what;
    const DeliveryServiceValue& d = r.DeliveryServiceList[0];
    EXPECT_EQ(Units(d.Text4()), c.descriptor) << c.what;
    EXPECT_EQ(Units(d.Text5()), c.number) << c.what;
    EXPECT_EQ(Units(d.range.GetText(0)), c.descriptor) << c.what;  // the street's tokens
  }
}

TEST(DeliveryPhrasesAndEmailTest, EmailShapes) {
  const struct {
    const char16_t* name;
    bool email;
  } cases[] = {
      {u"jo@example.com", true},   {u"jo@example.de", true},  {u"j@example.com", false},
      {u"@jo.example.com", false}, {u"jo.x@example", false},  {u"jo@example.c", false},
      {u"jo@example.info", false}, {u"jo@mail.example.uk", true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(IsEmailShaped(MakeText(cases[i].name)), cases[i].email) << "case " << i;
  }
}

TEST(DeliveryPhrasesAndEmailTest, EmailBuildingsBecomeResidueOnlyAfterTheStreetWalk) {
  for (bool withStreet : {true, false}) {
    CheckFixture f(Country::kGBR);
    ParseResult& r = f.Result();
    if (withStreet) f.Append(r.StreetList, f.Piece(u"HIGH STREET")).Text1() = MakeText(u"HIGH");
    for (const char16_t* name : {u"a@b.com", u"jo@b.com", u"jo@b.org", u"ROSE COTTAGE"}) {
      f.Append(r.BuildingList, f.Piece(name)).Text1() = MakeText(name);
    }
    // This name has the shape of an address, but the number in Text2 keeps it a building.
    BuildingValue& numbered = f.Append(r.BuildingList, f.Piece(u"jo@b.net 5"));
    numbered.Text1() = MakeText(u"jo@b.net");
    numbered.Text2() = MakeText(u"5");

    // The answer is false even in the pass where two buildings are moved, so a caller cannot use
    // it to learn whether the result changed.
    EXPECT_FALSE(CheckDeliveryPhrasesAndEmail(r, f.Workspace()));
    std::vector<std::u16string> buildings, residues;
    for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) {
      buildings.push_back(Units(r.BuildingList[i].Text1()));
    }
    for (std::uint64_t i = 0; i < r.ResidueList.Count(); ++i) {
      residues.push_back(Units(r.ResidueList[i].Text2()));
      EXPECT_EQ(Units(r.ResidueList[i].range.GetText(0)), residues.back());
    }
    if (withStreet) {
      // Two in a row both go.
      EXPECT_EQ(buildings, (std::vector<std::u16string>{u"a@b.com", u"ROSE COTTAGE", u"jo@b.net"}));
      EXPECT_EQ(residues, (std::vector<std::u16string>{u"jo@b.com", u"jo@b.org"}));
    } else {
      EXPECT_EQ(buildings.size(), 5u);
      EXPECT_TRUE(residues.empty());
    }
  }
}

}  // namespace
}  // namespace QV
