/*
 * Covers the two repairs of RepairMalaysianLocalitiesAndNumber: a locality named as a section gets
 * level 4, and a street name ending in two numbers gives its last one to a new house number.
 */
#include "parse/grammars/finishing/MalaysianCandidate.h"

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

TEST(MalaysianCandidateTest, ASectionLocalityIsTheThirdLevel) {
  CheckFixture f(Country::kMYS);
  ParseResult& r = f.Result();
  for (const char16_t* name : {u"Seksyen 7", u"SHAH ALAM"}) {
    // Both ranges cover the same text X, so only the name in Text1 can tell the section from the
    // town.
    LocalityValue& l = f.Append(r.LocalityList, f.Piece(u"X"));
    l.Text1() = MakeText(name);
    l.Level = 1;
  }
  EXPECT_TRUE(RepairMalaysianLocalitiesAndNumber(r));
  EXPECT_EQ(r.LocalityList[0].Level, 4u);
  EXPECT_EQ(r.LocalityList[1].Level, 1u);
}

TEST(MalaysianCandidateTest, AStreetEndingInTwoNumbersGivesTheLast) {
  // In JALAN SS 2 24 the words 2 and 24 are both numbers with a name before them, so 24 splits
  // off. JALAN 24 has one number, 2 24 has no name in front, and SS24 is not a pure number.
  const struct {
    std::u16string name, nameAfter, number;  // number empty: none
  } cases[] = {
      {u"JALAN SS 2 24", u"JALAN SS 2", u"24"},
      {u"jalan ss 2 24", u"jalan ss 2", u"24"},
      {u"JALAN 24", u"JALAN 24", u""},
      {u"2 24", u"2 24", u""},
      {u"JALAN SS24 5", u"JALAN SS24 5", u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kMYS);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(c.name));
    s.Text1() = MakeText(c.name);
    RepairMalaysianLocalitiesAndNumber(r);
    EXPECT_EQ(Units(s.Text1()), c.nameAfter) << Ascii(c.name);
    if (c.number.empty()) {
      EXPECT_TRUE(r.HouseNumberList.IsEmpty()) << Ascii(c.name);
      continue;
    }
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.number);
    EXPECT_EQ(r.HouseNumberList[0].Link, 0);
    // The new house number is linked to street 0 but covers no tokens of its own.
    EXPECT_EQ(r.HouseNumberList[0].range.GetCount(), 0u);
  }
}

}  // namespace
}  // namespace QV
