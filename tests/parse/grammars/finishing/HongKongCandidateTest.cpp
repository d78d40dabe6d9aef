/*
 * Runs CheckHongKongCandidate on a result with one street and at most one locality. Each row sets
 * the street's Text3 and the optional locality's Text1, then compares both after the call. A
 * trailing CENTRAL leaves the street and becomes the locality when the locality is Hong Kong or
 * absent, while KOWLOON blocks the move.
 */
#include "parse/grammars/finishing/HongKongCandidate.h"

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

TEST(HongKongCandidateTest, CentralAtTheEndOfTheStreetIsTheLocality) {
  const struct {
    std::u16string post, locality;  // locality "-": none
    std::u16string postAfter, localityAfter;
  } cases[] = {
      {u"ROAD CENTRAL", u"HONG KONG", u"ROAD", u"CENTRAL"},
      {u"Road Central", u"Hong Kong", u"Road", u"Central"},
      {u"ROAD CENTRAL", u"-", u"ROAD", u"CENTRAL"},
      {u"CENTRAL", u"-", u"", u"CENTRAL"},
      {u"ROAD CENTRAL", u"KOWLOON", u"ROAD CENTRAL", u"KOWLOON"},
      {u"ROAD", u"-", u"ROAD", u"-"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kHKG);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(u"QUEEN'S ROAD CENTRAL"));
    s.Text3() = MakeText(c.post);
    if (c.locality != u"-") f.Append(r.LocalityList, f.Piece(c.locality)).Text1() = MakeText(c.locality);
    EXPECT_TRUE(CheckHongKongCandidate(r));
    EXPECT_EQ(Units(s.Text3()), c.postAfter) << Ascii(c.post);
    if (c.localityAfter == u"-") {
      EXPECT_TRUE(r.LocalityList.IsEmpty());
      continue;
    }
    ASSERT_EQ(r.LocalityList.Count(), 1u);
    EXPECT_EQ(Units(r.LocalityList[0].Text1()), c.localityAfter) << Ascii(c.post);
    // A locality the check had to create, unlike one it overwrites, must get level 1 and start at
    // the token where the street's range starts.
    if (c.locality == u"-") {
      EXPECT_EQ(r.LocalityList[0].Level, 1u);
      EXPECT_EQ(r.LocalityList[0].range.GetStart(), s.range.GetStart());
    }
  }
}

}  // namespace
}  // namespace QV
