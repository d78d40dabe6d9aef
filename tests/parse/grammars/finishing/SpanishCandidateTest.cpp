/*
 * Tests the Spanish clean-up of house numbers, street names and sub-buildings. Trailing groups of
 * a house number become sub-buildings, digits glued to the last street word become a house number,
 * and descriptor words give sub-buildings their level. Every test fills a result by hand, runs the
 * same check and reads the lists back.
 */
#include "parse/grammars/finishing/SpanishCandidate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::Ascii;
using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

struct Unit {
  std::u16string number;
  std::uint32_t level;
  bool operator==(const Unit& o) const { return number == o.number && level == o.level; }
};

// GoogleTest finds this by argument lookup and uses it to print mismatched units, since a UTF-16
// string has no narrow stream output.
void PrintTo(const Unit& u, std::ostream* os) { *os << Ascii(u.number) << "/" << u.level; }

// Reduces the sub-buildings to number and level in list order, so one vector comparison covers
// count, order and content.
std::vector<Unit> Units_(const ParseResult& r) {
  std::vector<Unit> out;
  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    out.push_back({Units(r.SubBuildingList[i].Text2()), r.SubBuildingList[i].Level});
  }
  return out;
}

TEST(SpanishCandidateTest, HouseNumberGroups) {
  const struct {
    std::u16string number, numberAfter;
    std::vector<Unit> units;
  } cases[] = {
      {u"12 - 3\u00BA - 2\u00AA", u"12", {{u"2\u00AA", 0x100}, {u"3\u00BA", 0x400}}},
      {u"12-14-B", u"12-14", {{u"B", 0}}},
      {u"12-14 B", u"12-14", {{u"B", 0}}},
      {u"12 BIS", u"12 BIS", {}},
      {u"12 B", u"12", {{u"B", 0}}},
      {u"12", u"12", {}},
      {u"12-3\u00B0", u"12", {{u"3\u00B0", 0x400}}},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kESP);
    ParseResult& r = f.Result();
    f.Append(r.StreetList, f.Piece(u"CALLE MAYOR")).Text1() = MakeText(u"CALLE MAYOR");
    f.Append(r.HouseNumberList, f.Piece(c.number)).Text1() = MakeText(c.number);
    EXPECT_TRUE(CheckSpanishCandidate(r));
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.numberAfter) << Ascii(c.number);
    EXPECT_EQ(Units_(r), c.units) << Ascii(c.number);
    for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
      EXPECT_EQ(r.SubBuildingList[i].range.GetStart(), r.HouseNumberList[0].range.GetStart());
    }
  }
}

// With two sub-buildings present, the B that would otherwise be split off stays in the house
// number.
TEST(SpanishCandidateTest, TwoUnitsAlreadyKeepATrailingWord) {
  CheckFixture f(Country::kESP);
  ParseResult& r = f.Result();
  f.Append(r.HouseNumberList, f.Piece(u"12 B")).Text1() = MakeText(u"12 B");
  f.Append(r.SubBuildingList, f.Piece(u"1")).Level = 0x80;
  f.Append(r.SubBuildingList, f.Piece(u"2")).Level = 0x80;
  CheckSpanishCandidate(r);
  EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"12 B");
  EXPECT_EQ(r.SubBuildingList.Count(), 2u);
}

// The last word must be letters followed by digits, with another word before it: N12 splits, while
// 12B and the single word MAYOR12 do not.
TEST(SpanishCandidateTest, ANumberGluedToTheStreetName) {
  const struct {
    std::u16string name, nameAfter, number;  // number empty: none made
  } cases[] = {
      {u"CALLE MAYOR N12", u"CALLE MAYOR N", u"12"},
      {u"CALLE MAYOR 12B", u"CALLE MAYOR 12B", u""},
      {u"CALLE MAYOR AB", u"CALLE MAYOR AB", u""},
      {u"MAYOR12", u"MAYOR12", u""},
      {u"CALLE AB1", u"CALLE AB", u"1"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kESP);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(c.name));
    s.Text1() = MakeText(c.name);
    CheckSpanishCandidate(r);
    EXPECT_EQ(Units(s.Text1()), c.nameAfter) << Ascii(c.name);
    if (c.number.empty()) {
      EXPECT_TRUE(r.HouseNumberList.IsEmpty()) << Ascii(c.name);
      continue;
    }
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.number);
    EXPECT_EQ(r.HouseNumberList[0].Link, 0);
    // The new number has no tokens of its own, so its range is empty.
    EXPECT_EQ(r.HouseNumberList[0].range.GetCount(), 0u);
  }
}

TEST(SpanishCandidateTest, DescriptorWordsAreLookedUpOnce) {
  CheckFixture f(Country::kESP);
  ParseResult& r = f.Result();
  SubBuildingValue& piso = f.Append(r.SubBuildingList, f.Piece(u"PISO 3"));
  piso.Text3() = MakeText(u"PISO");
  SubBuildingValue& known = f.Append(r.SubBuildingList, f.Piece(u"PISO 4"));
  known.Text3() = MakeText(u"PISO");
  known.Level = 0x80;
  CheckSpanishCandidate(r);
  // The reference taken before the second append is read here, so the test relies on the list
  // keeping its elements in place. PISO supplies a level only where none was set; 0x80 stands.
  EXPECT_EQ(piso.Level, 0x400u);
  EXPECT_EQ(known.Level, 0x80u);
}

}  // namespace
}  // namespace QV
