/*
 * Checks that a last word of one letter and one digit, such as "A1" or "1A", is cut from a Finnish
 * street name and becomes a sub-building. The check returns true in either case, so the name and
 * the sub-building list show what happened.
 */
#include "parse/grammars/finishing/FinnishCandidate.h"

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

// The word must follow something: a name that is "A1" alone stays, since nothing would be left of
// it. One blank is cut with the word, so a name with two blanks before "A1" keeps the other at its
// end.
TEST(FinnishCandidateTest, AStaircaseAndFlatWordIsASubBuilding) {
  const struct {
    std::u16string name, nameAfter, unit;  // unit empty: none made
  } cases[] = {
      {u"KOTIKATU A1", u"KOTIKATU", u"A1"},   {u"KOTIKATU 1A", u"KOTIKATU", u"1A"},
      {u"KOTIKATU AB", u"KOTIKATU AB", u""},  {u"KOTIKATU 12", u"KOTIKATU 12", u""},
      {u"KOTIKATU A12", u"KOTIKATU A12", u""}, {u"A1", u"A1", u""},
      {u"KOTIKATU  A1", u"KOTIKATU ", u"A1"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kFIN);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(c.name));
    s.Text1() = MakeText(c.name);
    EXPECT_TRUE(CheckFinnishCandidate(r));
    EXPECT_EQ(Units(s.Text1()), c.nameAfter) << Ascii(c.name);
    if (c.unit.empty()) {
      EXPECT_TRUE(r.SubBuildingList.IsEmpty()) << Ascii(c.name);
      continue;
    }
    ASSERT_EQ(r.SubBuildingList.Count(), 1u);
    EXPECT_EQ(Units(r.SubBuildingList[0].Text2()), c.unit);
    EXPECT_EQ(r.SubBuildingList[0].Level, 0u);
    // The sub-building has no tokens of its own and points at the start of the street's range.
    EXPECT_EQ(r.SubBuildingList[0].range.GetStart(), s.range.GetStart());
  }
}

// The limit of six is compared with the count before the streets are walked, not again for each
// unit. Five entries therefore grow to seven, while six stop both moves.
TEST(FinnishCandidateTest, AFullSubBuildingListIsLeftAlone) {
  for (int held : {5, 6}) {
    CheckFixture f(Country::kFIN);
    ParseResult& r = f.Result();
    for (const char16_t* name : {u"KOTIKATU A1", u"RANTATIE B2"}) {
      f.Append(r.StreetList, f.Piece(name)).Text1() = MakeText(name);
    }
    for (int i = 0; i < held; ++i) r.SubBuildingList.AppendNew();
    CheckFinnishCandidate(r);
    // Five: both words move (seven units, more than the record takes).
    EXPECT_EQ(r.SubBuildingList.Count(), held == 5 ? 7u : 6u);
  }
}

}  // namespace
}  // namespace QV
