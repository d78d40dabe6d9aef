/*
 * Tests how CheckIndianCandidate ties streets, their additional information in Text6 and house
 * numbers together. Values that share a piece count as written on the same line, and the tests
 * pick piece numbers to say which values belong together. Additional information standing as a
 * street of its own is folded into a real street, and a house number takes the link and list
 * position of the street on its line. The fixture's helpers append one value each, so the order of
 * the calls is the list order.
 */
#include "parse/grammars/finishing/IndianCandidate.h"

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

// r refers into f, so f must stay declared before it: members are initialised in declaration
// order, and r is bound to f.Result().
class IndianCandidateTest : public ::testing::Test {
 protected:
  IndianCandidateTest() : f(Country::kIND), r(f.Result()) {}
  StreetValue& Street(const std::u16string& name, const std::u16string& addInfo,
                      std::uint64_t piece, std::int32_t link, std::uint32_t level = 1) {
    // The range covers name and additional information together, while Text1 and Text6 hold them
    // apart. An empty name gives the kind of entry that can be merged away.
    StreetValue& s = f.Append(r.StreetList, f.Piece(name + addInfo, piece));
    s.Text1() = MakeText(name);
    s.Text6() = MakeText(addInfo);
    s.Link = link;
    s.Level = level;
    return s;
  }
  HouseNumberValue& Number(const std::u16string& text, std::uint64_t piece, std::int32_t link) {
    HouseNumberValue& h = f.Append(r.HouseNumberList, f.Piece(text, piece));
    h.Text1() = MakeText(text);
    h.Link = link;
    return h;
  }
  CheckFixture f;
  ParseResult& r;
};

TEST_F(IndianCandidateTest, AddInfoOfTheSameLineJoinsItsStreet) {
  Street(u"MG ROAD", u"", 1, 0);
  Street(u"", u"NEAR CITY MALL", 1, 3, 0x20);
  EXPECT_TRUE(CheckIndianCandidate(r));
  ASSERT_EQ(r.StreetList.Count(), 1u);
  EXPECT_EQ(Units(r.StreetList[0].Text1()), u"MG ROAD");
  EXPECT_EQ(Units(r.StreetList[0].Text6()), u"NEAR CITY MALL");
  EXPECT_EQ(r.StreetList[0].Link, 0);  // it had a level: its own link stays
}

TEST_F(IndianCandidateTest, AStreetWithoutLevelsTakesTheLinkToo) {
  // The level 0x80000000 counts as having no level, so the street takes over link 3, level 0x20
  // and attribute 9 from the entry merged into it.
  Street(u"MG ROAD", u"", 1, 0, 0x80000000u);
  StreetValue& info = Street(u"", u"NEAR CITY MALL", 1, 3, 0x20);
  info.Attribute = 9;
  CheckIndianCandidate(r);
  ASSERT_EQ(r.StreetList.Count(), 1u);
  EXPECT_EQ(r.StreetList[0].Link, 3);
  EXPECT_EQ(r.StreetList[0].Level, 0x20u);
  EXPECT_EQ(r.StreetList[0].Attribute, 9);
}

TEST_F(IndianCandidateTest, EveryAddInfoOfTheLineIsKeptInOrder) {
  Street(u"MG ROAD", u"", 1, 0);
  Street(u"", u"NEAR CITY MALL", 1, 1);
  Street(u"", u"OPP BUS STAND", 1, 2);
  Street(u"", u"BEHIND TEMPLE", 1, 3);
  CheckIndianCandidate(r);
  ASSERT_EQ(r.StreetList.Count(), 1u);
  // Three entries fold into the same street one after the other, each text appended after a space,
  // so an earlier one must not be overwritten.
  EXPECT_EQ(Units(r.StreetList[0].Text6()), u"NEAR CITY MALL OPP BUS STAND BEHIND TEMPLE");
}

TEST_F(IndianCandidateTest, ALoneAddInfoJoinsTheFirstStreetWithout) {
  Street(u"MG ROAD", u"", 1, 0);
  // Piece 2 is another line than the street's. With no street on its own line, the entry goes to
  // the first street whose Text6 is empty.
  Street(u"", u"NEAR CITY MALL", 2, 1);
  CheckIndianCandidate(r);
  ASSERT_EQ(r.StreetList.Count(), 1u);
  EXPECT_EQ(Units(r.StreetList[0].Text6()), u"NEAR CITY MALL");

  CheckFixture g(Country::kIND);
  for (const char16_t* info : {u"A", u"B"}) {
    StreetValue& s = g.Append(g.Result().StreetList, g.Piece(info));
    s.Text6() = MakeText(info);
    // Links become 0 for A and 1 for B. Both entries already have a Text6, so neither can take the
    // other and two must remain.
    s.Link = info[0] - u'A';
  }
  CheckIndianCandidate(g.Result());
  EXPECT_EQ(g.Result().StreetList.Count(), 2u);
}

TEST_F(IndianCandidateTest, AHouseNumberWrittenWithItsStreetTakesItsLink) {
  Street(u"MG ROAD", u"", 1, 0);
  // Link 5 names no street in this result; the shared piece 1 decides, and the link becomes 0.
  Number(u"12", 1, 5);
  CheckIndianCandidate(r);
  ASSERT_EQ(r.HouseNumberList.Count(), 1u);
  EXPECT_EQ(r.HouseNumberList[0].Link, 0);
  EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"12");
}

TEST_F(IndianCandidateTest, AHouseNumberMovesToItsStreetsPosition) {
  Street(u"MG ROAD", u"", 1, 0);
  Street(u"BRIGADE ROAD", u"", 2, 1);
  // The number points at street 0 but shares piece 2 with BRIGADE ROAD at index 1. It must move to
  // index 1 with its text and range, and index 0 is filled with an empty entry of link -1.
  Number(u"12", 2, 0);
  CheckIndianCandidate(r);
  ASSERT_EQ(r.HouseNumberList.Count(), 2u);
  EXPECT_EQ(Units(r.HouseNumberList[1].Text1()), u"12");
  EXPECT_EQ(r.HouseNumberList[1].Link, 1);
  EXPECT_EQ(Units(r.HouseNumberList[1].range.GetText(0)), u"12");
  EXPECT_TRUE(r.HouseNumberList[0].Text1().IsEmpty());
  EXPECT_EQ(r.HouseNumberList[0].Link, -1);
  EXPECT_EQ(r.HouseNumberList[0].range.GetCount(), 0u);
}

}  // namespace
}  // namespace QV
