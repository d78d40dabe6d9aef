/*
 * Runs the Canadian candidate check on small hand-filled parse results and compares the value
 * lists afterwards. The check edits the result in place: it moves words between the texts of a
 * street, turns a spare street or house number into another kind of value, and orders two delivery
 * services by level. Each case builds its own fixture, because a result that has been checked once
 * is already changed and cannot serve a second case.
 */
#include "parse/grammars/finishing/CanadianCandidate.h"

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

// Text2 stands before the name, Text1 is the name and Text3 stands after it. In the first case the
// last word of "LAURENT ST" goes to Text3 and the "ST" in front joins the name, which gives "ST
// LAURENT" and "ST". In the "OLD" case the type "ST" leading the name replaces "OLD" in Text2, the
// old Text3 "X" becomes the name, and Text3 ends empty.
TEST(CanadianCandidateTest, StreetTypesMoveByRank) {
  const struct {
    std::u16string pre, name, post;
    std::u16string preAfter, nameAfter, postAfter;
  } cases[] = {
      // "ST" after the name with "ST" before it: a saint's street.
      {u"ST", u"LAURENT ST", u"", u"", u"ST LAURENT", u"ST"},
      {u"ST.", u"LAURENT ST", u"", u"", u"ST. LAURENT", u"ST"},
      {u"ST", u"ST", u"", u"", u"ST", u"ST"},
      // A post-descriptor "ST" is never touched.
      {u"RUE", u"LAURENT ST", u"ST", u"RUE", u"LAURENT ST", u"ST"},
      // A ranked type leading the name before a post-descriptor of no rank.
      {u"", u"ST JOHN", u"X", u"ST", u"JOHN X", u""},
      {u"OLD", u"ST", u"X", u"ST", u"X", u""},
      {u"", u"ST JOHN", u"STREET", u"", u"ST JOHN", u"STREET"},  // equal rank
      {u"", u"JOHN", u"X", u"", u"JOHN", u"X"},                   // no type leads
      {u"", u"LAURENT ST", u"", u"", u"LAURENT ST", u""},         // no pre-descriptor
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kCAN);
    // The tokens are "X" in each case, so the different outcomes can come only from the three
    // texts set below.
    StreetValue& s = f.Append(f.Result().StreetList, f.Piece(u"X"));
    s.Text2() = MakeText(c.pre);
    s.Text1() = MakeText(c.name);
    s.Text3() = MakeText(c.post);
    s.Level = 4;
    EXPECT_TRUE(CheckCanadianCandidate(f.Result()));
    const std::string what = Ascii(c.pre + u"|" + c.name + u"|" + c.post);
    EXPECT_EQ(Units(s.Text2()), c.preAfter) << what;
    EXPECT_EQ(Units(s.Text1()), c.nameAfter) << what;
    EXPECT_EQ(Units(s.Text3()), c.postAfter) << what;
    EXPECT_EQ(s.Level, 1u) << what;  // the one street is level 1
  }
}

// The street with Link 0 is the one that moves, and the second street is preferred when both have
// it: links 0 and 0 move "SECOND AVE", links 0 and 1 move "FIRST AVE". With links 1 and 2 neither
// moves.
TEST(CanadianCandidateTest, ASpareStreetIsTheLocality) {
  const struct {
    std::int32_t link0, link1;
    std::u16string locality;  // empty: none
  } cases[] = {
      {0, 0, u"SECOND AVE"}, {1, 0, u"SECOND AVE"}, {0, 1, u"FIRST AVE"}, {1, 2, u""}};
  for (const auto& c : cases) {
    CheckFixture f(Country::kCAN);
    ParseResult& r = f.Result();
    f.Append(r.StreetList, f.Piece(u"FIRST AVE")).Link = c.link0;
    f.Append(r.StreetList, f.Piece(u"SECOND AVE")).Link = c.link1;
    CheckCanadianCandidate(r);
    if (c.locality.empty()) {
      EXPECT_EQ(r.StreetList.Count(), 2u);
      EXPECT_TRUE(r.LocalityList.IsEmpty());
      continue;
    }
    EXPECT_EQ(r.StreetList.Count(), 1u);
    ASSERT_EQ(r.LocalityList.Count(), 1u);
    // The streets were given no texts, so the locality's name has to be built from the tokens of
    // the street's range.
    EXPECT_EQ(Units(r.LocalityList[0].Text1()), c.locality);
    EXPECT_EQ(r.LocalityList[0].Level, 0u);
  }
}

// The number with Link 0 belongs to the street and stays; the one with Link -1 moves.
TEST(CanadianCandidateTest, ASpareHouseNumberIsASubBuilding) {
  CheckFixture f(Country::kCAN);
  ParseResult& r = f.Result();
  f.Append(r.StreetList, f.Piece(u"MAIN ST")).Link = 0;
  HouseNumberValue& a = f.Append(r.HouseNumberList, f.Piece(u"12"));
  a.Text1() = MakeText(u"12");
  a.Link = 0;
  HouseNumberValue& b = f.Append(r.HouseNumberList, f.Piece(u"APT 4"));
  b.Text1() = MakeText(u"4");
  b.Text2() = MakeText(u"APT");
  b.Link = -1;
  CheckCanadianCandidate(r);
  ASSERT_EQ(r.HouseNumberList.Count(), 1u);
  EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"12");
  ASSERT_EQ(r.SubBuildingList.Count(), 1u);
  // Text2 and Text1 are joined without a blank, "APT" and "4" to "APT4", while the range still
  // covers the input as written.
  EXPECT_EQ(Units(r.SubBuildingList[0].Text2()), u"APT4");
  EXPECT_EQ(Units(r.SubBuildingList[0].range.GetText(0)), u"APT 4");
}

TEST(CanadianCandidateTest, ARuralRouteComesFirst) {
  const struct {
    std::u16string first, second;
    std::uint32_t level0, level1;
    std::u16string firstAfter;
  } cases[] = {
      {u"rr", u"STN", 1, 2, u"RR"},
      {u"STN", u"RR", 2, 1, u"STN"},
      // The second is compared as written: the order of the class-0x400
      // test stays (the lexicon knows "rr", normalised, as a delivery word;
      // "STN" it does not).
      {u"STN", u"rr", 1, 2, u"STN"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kCAN);
    ParseResult& r = f.Result();
    for (const std::u16string& d : {c.first, c.second}) {
      DeliveryServiceValue& v = f.Append(r.DeliveryServiceList, f.Piece(d));
      v.Text4() = MakeText(d);
      // Level 7 is neither of the expected values, so a level the check failed to write would
      // show.
      v.Level = 7;
    }
    CheckCanadianCandidate(r);
    const std::string what = Ascii(c.first + u"|" + c.second);
    EXPECT_EQ(r.DeliveryServiceList[0].Level, c.level0) << what;
    EXPECT_EQ(r.DeliveryServiceList[1].Level, c.level1) << what;
    EXPECT_EQ(Units(r.DeliveryServiceList[0].Text4()), c.firstAfter) << what;
  }
}

}  // namespace
}  // namespace QV
