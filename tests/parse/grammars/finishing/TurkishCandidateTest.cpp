/*
 * Runs CheckTurkishCandidate on results built by hand and checks the two moves it makes between
 * lists. A neighbourhood at the front of a street name goes to the locality list, and a number at
 * the front of a locality goes to the house-number list. Streets are shortened in place and
 * removed once nothing is left of them, while the number of localities already present can keep
 * the streets from being examined.
 */
#include "parse/grammars/finishing/TurkishCandidate.h"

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

// The cut falls after MAHALLESI, so ATATURK MAHALLESI CUMHURIYET CAD leaves CUMHURIYET CAD as the
// street. The short form MAH. doesn't trigger it, and neither does MAHALLESI with five words in
// front.
TEST(TurkishCandidateTest, ALeadingNeighbourhoodIsAThirdLevelLocality) {
  const struct {
    std::u16string name, streetAfter, locality;  // locality empty: none
  } cases[] = {
      {u"ATATURK MAHALLESI CUMHURIYET CAD", u"CUMHURIYET CAD", u"ATATURK MAHALLESI"},
      {u"ATATURK MAH. CUMHURIYET CAD.", u"ATATURK MAH. CUMHURIYET CAD.", u""},
      {u"CUMHURIYET CAD", u"CUMHURIYET CAD", u""},
      {u"A B C D E MAHALLESI X", u"A B C D E MAHALLESI X", u""},  // five words before
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kTUR);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(c.name));
    s.Text1() = MakeText(c.name);
    EXPECT_TRUE(CheckTurkishCandidate(r, f.Workspace()));
    ASSERT_EQ(r.StreetList.Count(), 1u);
    EXPECT_EQ(Units(s.Text1()), c.streetAfter) << Ascii(c.name);
    if (c.locality.empty()) {
      EXPECT_TRUE(r.LocalityList.IsEmpty()) << Ascii(c.name);
      continue;
    }
    ASSERT_EQ(r.LocalityList.Count(), 1u);
    EXPECT_EQ(Units(r.LocalityList[0].Text1()), c.locality);
    // Level 4 is the third bit, after 1 and 2, hence the third level in the test's name.
    EXPECT_EQ(r.LocalityList[0].Level, 4u);
    // The locality's words came from the front of the street, so its range has to begin at the
    // same place.
    EXPECT_EQ(r.LocalityList[0].range.GetStart(), s.range.GetStart());
  }
}

TEST(TurkishCandidateTest, AStreetLeftEmptyGoesAndTheNextIsExamined) {
  CheckFixture f(Country::kTUR);
  ParseResult& r = f.Result();
  for (const char16_t* name : {u"ATATURK MAHALLESI", u"YENI MAHALLESI INONU CAD", u"INONU CAD"}) {
    f.Append(r.StreetList, f.Piece(name)).Text1() = MakeText(name);
  }
  // Removing the emptied first street moves the second one to index 0. If the walk stepped on
  // regardless, that street would be skipped and YENI MAHALLESI would be missing from the
  // localities.
  CheckTurkishCandidate(r, f.Workspace());
  std::vector<std::u16string> streets, localities;
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) streets.push_back(Units(r.StreetList[i].Text1()));
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) localities.push_back(Units(r.LocalityList[i].Text1()));
  // The two equal entries are the shortened second street and the untouched third one; streets
  // with the same text aren't merged.
  EXPECT_EQ(streets, (std::vector<std::u16string>{u"INONU CAD", u"INONU CAD"}));
  EXPECT_EQ(localities, (std::vector<std::u16string>{u"ATATURK MAHALLESI", u"YENI MAHALLESI"}));
}

TEST(TurkishCandidateTest, ThreeLocalitiesAreNotExamined) {
  CheckFixture f(Country::kTUR);
  ParseResult& r = f.Result();
  f.Append(r.StreetList, f.Piece(u"X")).Text1() = MakeText(u"ATATURK MAHALLESI CUMHURIYET CAD");
  // The street text above is one that gets split when the locality list is empty, so a count still
  // at 3 shows that the existing entries stopped it.
  for (int i = 0; i < 3; ++i) r.LocalityList.AppendNew();
  CheckTurkishCandidate(r, f.Workspace());
  EXPECT_EQ(r.LocalityList.Count(), 3u);
}

// All three conditions must hold: the first word is digits only, the level is 4 and the locality
// shares the street's line. Each refused row breaks just one of them: 12A, a separate line, or
// level 5.
TEST(TurkishCandidateTest, ALeadingNumberOfTheStreetLineIsTheHouseNumber) {
  const struct {
    std::u16string locality;
    std::uint32_t level;
    bool sameLine;
    std::u16string localityAfter, number;  // number empty: none
  } cases[] = {
      {u"12 YENI MAHALLE", 4, true, u"YENI MAHALLE", u"12"},
      {u"12A YENI MAHALLE", 4, true, u"12A YENI MAHALLE", u""},
      {u"12 YENI MAHALLE", 4, false, u"12 YENI MAHALLE", u""},
      {u"12 YENI MAHALLE", 5, true, u"12 YENI MAHALLE", u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kTUR);
    ParseResult& r = f.Result();
    // This piece has five words: the first three can serve as the locality and the last two are
    // the street, which puts both on one line. The row for another line gives the locality a piece
    // of its own instead.
    TokenRange line = f.Piece(u"12 YENI MAHALLE INONU CAD", 3);
    f.Append(r.StreetList, TokenRange::ConstructSub(line, 3, 2)).Text1() = MakeText(u"INONU CAD");
    LocalityValue& l =
        f.Append(r.LocalityList, c.sameLine ? TokenRange::ConstructSub(line, 0, 3) : f.Piece(u"Y", 4));
    l.Text1() = MakeText(c.locality);
    l.Level = c.level;
    CheckTurkishCandidate(r, f.Workspace());
    EXPECT_EQ(Units(l.Text1()), c.localityAfter) << Ascii(c.locality);
    if (c.number.empty()) {
      EXPECT_TRUE(r.HouseNumberList.IsEmpty());
      continue;
    }
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.number);
    EXPECT_EQ(r.HouseNumberList[0].Link, 0);
  }
}

}  // namespace
}  // namespace QV
