/*
 * Tests the repairs CheckNewZealandCandidate makes on a parsed address, and the key built for a
 * name by BuildNewZealandTable9Key. The repairs tidy sub-building numbers, rural delivery levels
 * and street names, and they move values between lists: delivery services to buildings or streets,
 * localities to delivery services or buildings, organisations to streets. Piece numbers matter in
 * several of these moves, so the tests choose them with care. Each test sets up only the values
 * its rule needs, because one call runs all the rules.
 */
#include "parse/grammars/finishing/NewZealandCandidate.h"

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

// f is declared before r because r is bound to the result inside it. Values are appended in call
// order, whatever their piece numbers.
class NewZealandCandidateTest : public ::testing::Test {
 protected:
  NewZealandCandidateTest() : f(Country::kNZL), r(f.Result()) {}
  LocalityValue& Locality(const std::u16string& name, std::uint32_t level, std::uint64_t piece) {
    LocalityValue& l = f.Append(r.LocalityList, f.Piece(name, piece));
    l.Text1() = MakeText(name);
    l.Level = level;
    return l;
  }
  // The text goes into Text4 and no level is set, so a level found after the check comes from the
  // check.
  DeliveryServiceValue& Service(const std::u16string& text, std::uint64_t piece) {
    DeliveryServiceValue& d = f.Append(r.DeliveryServiceList, f.Piece(text, piece));
    d.Text4() = MakeText(text);
    return d;
  }
  CheckFixture f;
  ParseResult& r;
};

TEST(NewZealandCandidateKeys, Table9Keys) {
  // The space is removed, the case is kept and NZL is appended.
  EXPECT_EQ(Units(BuildNewZealandTable9Key(MakeText(u"Sky Tower"))), u"SkyTowerNZL");
  const std::u16string sixty(60, u'A');
  // A name of 60 letters is cut: 55 letters, the character 5 and NZL make a key of 59.
  EXPECT_EQ(Units(BuildNewZealandTable9Key(MakeText(sixty))), std::u16string(55, u'A') + u"5NZL");
}

TEST(NewZealandCandidateUnits, SubBuildingNumbers) {
  // The value ends up in the number, Text2, in every row. A lone name or a lone descriptor moves
  // there, and with REAR and FLAT the name moves while FLAT stays as the descriptor. A number
  // already present is kept.
  const struct {
    std::u16string name, number, descriptor1;
    std::u16string nameAfter, numberAfter, descriptor1After;
    std::uint32_t level;
  } cases[] = {
      {u"4", u"", u"", u"", u"4", u"", 0x100},
      {u"", u"", u"A", u"", u"A", u"", 0x100},
      {u"", u"3", u"FLAT", u"", u"3", u"FLAT", 0x100},  // the word's level value
      {u"", u"3", u"", u"", u"3", u"", 0x100},
      {u"REAR", u"", u"FLAT", u"", u"REAR", u"FLAT", 0x100},  // name to number, then the word
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kNZL);
    SubBuildingValue& u = f.Append(f.Result().SubBuildingList, f.Piece(u"X"));
    u.Text1() = MakeText(c.name);
    u.Text2() = MakeText(c.number);
    u.Text3() = MakeText(c.descriptor1);
    EXPECT_TRUE(CheckNewZealandCandidate(f.Result()));
    const std::string what = Ascii(c.name + u"|" + c.number + u"|" + c.descriptor1);
    EXPECT_EQ(Units(u.Text1()), c.nameAfter) << what;
    EXPECT_EQ(Units(u.Text2()), c.numberAfter) << what;
    EXPECT_EQ(Units(u.Text3()), c.descriptor1After) << what;
    // All rows expect 0x100, with or without a descriptor word.
    EXPECT_EQ(u.Level, c.level) << what;
  }
}

TEST_F(NewZealandCandidateTest, RuralDeliveryDescriptors) {
  // Pieces 6 to 8 keep these services clear of the rule for pieces 3 and 4, which would turn them
  // into buildings.
  Service(u"R D", 6);
  Service(u"rd", 7);
  Service(u"RDX", 8);
  CheckNewZealandCandidate(r);
  ASSERT_EQ(r.DeliveryServiceList.Count(), 3u);
  EXPECT_EQ(r.DeliveryServiceList[0].Level, 0x200000u);
  EXPECT_EQ(r.DeliveryServiceList[1].Level, 0x200000u);
  // RDX only begins with the descriptor, so it must not match and keeps level 0; spacing and case,
  // as in R D and rd, do not matter.
  EXPECT_EQ(r.DeliveryServiceList[2].Level, 0u);
}

TEST_F(NewZealandCandidateTest, DeliveryServicesWithoutHintsOnPiecesThreeAndFourAreBuildings) {
  // All three stand on piece 3 or 4, so each would qualify by itself. Removing ONE at index 0
  // shifts TWO to index 0 while the scan goes on to index 1, where it finds THREE.
  Service(u"ONE", 3);
  Service(u"TWO", 4);
  Service(u"THREE", 3);
  CheckNewZealandCandidate(r);
  // The first and third; TWO moved into the freed place and was passed over.
  std::vector<std::u16string> buildings;
  for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) buildings.push_back(Units(r.BuildingList[i].Text1()));
  EXPECT_EQ(buildings, (std::vector<std::u16string>{u"ONE", u"THREE"}));
  ASSERT_EQ(r.DeliveryServiceList.Count(), 1u);
  EXPECT_EQ(Units(r.DeliveryServiceList[0].Text4()), u"TWO");
}

TEST(NewZealandCandidateStreets, FirstStreetNames) {
  // Terrace joins The, since an article alone is no street name, and AVENUE moves over when the
  // name is empty. QUEEN is a name by itself, so STREET stays in Text3.
  const struct {
    std::u16string name, post, nameAfter, postAfter;
  } cases[] = {
      {u"The", u"Terrace", u"The Terrace", u""},
      {u"", u"AVENUE", u"AVENUE", u""},
      {u"QUEEN", u"STREET", u"QUEEN", u"STREET"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kNZL);
    StreetValue& s = f.Append(f.Result().StreetList, f.Piece(u"X"));
    s.Text1() = MakeText(c.name);
    s.Text3() = MakeText(c.post);
    CheckNewZealandCandidate(f.Result());
    EXPECT_EQ(Units(s.Text1()), c.nameAfter);
    EXPECT_EQ(Units(s.Text3()), c.postAfter);
  }
}

TEST(NewZealandCandidateStreets, AnOrganisationWithALeadingNumberIsTheStreet) {
  // The leading word has to be a number, with a letter allowed after it as in 12A. The range 12-14
  // does not qualify, and without a number the organisation is left alone.
  const struct {
    std::u16string name, street, number;  // street "-": stays an organisation
  } cases[] = {
      {u"12 HIGH STREET", u"HIGH STREET", u"12"},
      {u"12A HIGH STREET", u"HIGH STREET", u"12A"},
      {u"12-14 HIGH STREET", u"-", u""},
      {u"HIGH STREET", u"-", u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kNZL);
    ParseResult& r = f.Result();
    f.Append(r.OrganizationList, f.Piece(c.name)).Text1() = MakeText(c.name);
    CheckNewZealandCandidate(r);
    if (c.street == u"-") {
      EXPECT_EQ(r.OrganizationList.Count(), 1u) << Ascii(c.name);
      EXPECT_TRUE(r.StreetList.IsEmpty()) << Ascii(c.name);
      continue;
    }
    EXPECT_TRUE(r.OrganizationList.IsEmpty());
    ASSERT_EQ(r.StreetList.Count(), 1u);
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.StreetList[0].Text1()), c.street);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.number);
    EXPECT_EQ(r.StreetList[0].Link, 0);
    EXPECT_EQ(r.HouseNumberList[0].Link, 0);
    // The number was cut out of the organisation's text, so it has an empty range; link 0 ties it
    // to the new street.
    EXPECT_EQ(r.HouseNumberList[0].range.GetCount(), 0u);
  }
}

TEST_F(NewZealandCandidateTest, TheEarlierOfTwoLocalitiesMayBeADeliveryServicePlace) {
  // Auckland is first in the list but on piece 6, Takapuna second on piece 5. Earlier means the
  // lower piece, so Takapuna is the one that moves, and it arrives with level 0x100000.
  Locality(u"Auckland", 1, 6);
  Locality(u"Takapuna", 1, 5);
  CheckNewZealandCandidate(r);
  ASSERT_EQ(r.LocalityList.Count(), 1u);
  EXPECT_EQ(Units(r.LocalityList[0].Text1()), u"Auckland");
  ASSERT_EQ(r.DeliveryServiceList.Count(), 1u);
  EXPECT_EQ(Units(r.DeliveryServiceList[0].Text4()), u"Takapuna");
  EXPECT_EQ(r.DeliveryServiceList[0].Level, 0x100000u);
}

TEST_F(NewZealandCandidateTest, ADependentLocalityBeforeTheStreetMayBeABuilding) {
  // Level 2 marks the dependent locality, and its piece 1 comes before the street's piece 2.
  // Auckland, with level 1 on piece 3, is after the street and stays.
  Locality(u"SKY TOWER", 2, 1);
  f.Append(r.StreetList, f.Piece(u"Victoria Street", 2)).Text1() = MakeText(u"Victoria");
  Locality(u"Auckland", 1, 3);
  CheckNewZealandCandidate(r);
  ASSERT_EQ(r.BuildingList.Count(), 1u);
  EXPECT_EQ(Units(r.BuildingList[0].Text1()), u"SKY TOWER");
  ASSERT_EQ(r.LocalityList.Count(), 1u);
  EXPECT_EQ(Units(r.LocalityList[0].Text1()), u"Auckland");
}

TEST_F(NewZealandCandidateTest, AStreetDeliveryServiceBesideABuildingIsTheStreet) {
  // The service comes after the building, on piece 6 against 5. Its text is split on the way, Main
  // going to Text1 and Street to Text3, and the new street gets link 0.
  Service(u"Main Street", 6);
  f.Append(r.BuildingList, f.Piece(u"Plaza", 5)).Text1() = MakeText(u"Plaza");
  CheckNewZealandCandidate(r);
  EXPECT_TRUE(r.DeliveryServiceList.IsEmpty());
  ASSERT_EQ(r.StreetList.Count(), 1u);
  EXPECT_EQ(Units(r.StreetList[0].Text1()), u"Main");
  EXPECT_EQ(Units(r.StreetList[0].Text3()), u"Street");
  EXPECT_EQ(r.StreetList[0].Link, 0);
}

}  // namespace
}  // namespace QV
