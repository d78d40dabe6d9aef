/*
 * Tests the British repair of localities, forces addresses and street levels, all done by
 * RepairBritishLocalitiesAndForcesAddress on a hand-filled result. The piece number given to a
 * value fixes its place in the address, which decides whether a locality or an organisation comes
 * before another element. A forces address is reported by 0x80 in ResultFlags, separately from the
 * returned bool, so a test may find the flag set and the answer false.
 */
#include "parse/grammars/finishing/BritishCandidate.h"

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

class BritishCandidateTest : public ::testing::Test {
 protected:
  BritishCandidateTest() : f(Country::kGBR), r(f.Result()) {}
  LocalityValue& Locality(const std::u16string& name, std::uint32_t level, std::uint64_t piece) {
    LocalityValue& l = f.Append(r.LocalityList, f.Piece(name, piece));
    l.Text1() = MakeText(name);
    l.Level = level;
    return l;
  }
  // Copies the names in list order, so one comparison checks both which localities are left and
  // their sequence.
  std::vector<std::u16string> LocalityNames() {
    std::vector<std::u16string> out;
    for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) out.push_back(Units(r.LocalityList[i].Text1()));
    return out;
  }
  CheckFixture f;
  ParseResult& r;
};

// There is no street here, so it is the three localities that let the manor move. Once it has
// gone, two localities and no street are left, a state in which the table of the next test expects
// no conversion either, and Old House stays.
TEST_F(BritishCandidateTest, AManorBeforeTheStreetsIsABuilding) {
  Locality(u"Wood Manor Farm", 2, 1);
  Locality(u"Old House", 2, 2);
  Locality(u"LEEDS", 1, 4);
  RepairBritishLocalitiesAndForcesAddress(r);
  EXPECT_EQ(LocalityNames(), (std::vector<std::u16string>{u"Old House", u"LEEDS"}));
  ASSERT_EQ(r.BuildingList.Count(), 1u);
  EXPECT_EQ(Units(r.BuildingList[0].Text1()), u"Wood Manor Farm");
  EXPECT_EQ(r.ResultFlags, 0u);
}

// A house name at level 2 moves if it stands before a street or, without a street, if there are at
// least three localities. Piece 2 before a street at piece 3 qualifies, but an equal piece number
// does not.
TEST(BritishCandidateManors, WhichLocalitiesQualify) {
  const struct {
    const char* what;
    std::uint32_t level;
    std::uint64_t piece;
    int localities;
    std::uint64_t streetPiece;  // 0: no street
    bool converted;
  } cases[] = {
      {"two localities, no street", 2, 1, 2, 0, false},
      {"three localities, no street", 2, 1, 3, 0, true},
      {"level 1", 1, 1, 3, 0, false},
      {"before the street", 2, 2, 2, 3, true},
      {"not before the street", 2, 3, 2, 3, false},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kGBR);
    ParseResult& r = f.Result();
    LocalityValue& l = f.Append(r.LocalityList, f.Piece(u"X", c.piece));
    l.Text1() = MakeText(u"ROSE HOUSE");
    l.Level = c.level;
    // The fillers only raise the count: they have no name and sit at level 1 behind everything
    // else.
    for (int i = 1; i < c.localities; ++i) f.Append(r.LocalityList, f.Piece(u"Y", 9)).Level = 1;
    if (c.streetPiece != 0) f.Append(r.StreetList, f.Piece(u"HIGH ST", c.streetPiece));
    RepairBritishLocalitiesAndForcesAddress(r);
    EXPECT_EQ(r.BuildingList.Count(), c.converted ? 1u : 0u) << c.what;
  }
}

// The spaced letters are recognised as well, and the text is split before 123. The new street and
// number share link 0, and LONDON is untouched.
TEST_F(BritishCandidateTest, AForcesLocalityIsAStreetWithItsNumber) {
  Locality(u"B F P O 123", 1, 3);
  Locality(u"LONDON", 1, 4);
  EXPECT_FALSE(RepairBritishLocalitiesAndForcesAddress(r));
  EXPECT_EQ(r.ResultFlags, 0x80u);
  EXPECT_EQ(LocalityNames(), (std::vector<std::u16string>{u"LONDON"}));
  ASSERT_EQ(r.StreetList.Count(), 1u);
  EXPECT_EQ(Units(r.StreetList[0].Text1()), u"B F P O");
  EXPECT_EQ(r.StreetList[0].Level, 0x400u);
  EXPECT_EQ(r.StreetList[0].Link, 0);
  ASSERT_EQ(r.HouseNumberList.Count(), 1u);
  EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"123");
  EXPECT_EQ(r.HouseNumberList[0].Link, 0);
}

// Marking and converting have separate conditions. BFPO in either case, with a zero for the O, or
// the postcode bf1 is enough for the mark. A street is made only if a number follows and another
// locality is left, as with bfp0 57 beside X. BFPOX is a different word and does neither.
TEST(BritishCandidateForces, DetectionAndConversion) {
  const struct {
    std::vector<std::u16string> localities;
    std::u16string postalCode;
    bool marked;
    std::size_t streets;
  } cases[] = {
      {{u"BFPO", u"LONDON"}, u"", true, 0},    // no number: marked, not converted
      {{u"BFPO 57"}, u"", true, 0},            // one locality: not converted
      {{u"bfp0 57", u"X"}, u"", true, 1},
      {{u"LONDON"}, u"bf1", true, 0},
      {{u"LONDON"}, u"SW1A 1AA", false, 0},
      {{u"BFPOX 5", u"Y"}, u"", false, 0},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kGBR);
    ParseResult& r = f.Result();
    for (const std::u16string& name : c.localities) {
      LocalityValue& l = f.Append(r.LocalityList, f.Piece(name));
      l.Text1() = MakeText(name);
      l.Level = 1;
    }
    if (!c.postalCode.empty()) f.Append(r.PostalCodeList, f.Piece(c.postalCode)).Text3() = MakeText(c.postalCode);
    RepairBritishLocalitiesAndForcesAddress(r);
    EXPECT_EQ(r.ResultFlags, c.marked ? 0x80u : 0u) << Ascii(c.localities[0]);
    EXPECT_EQ(r.StreetList.Count(), c.streets) << Ascii(c.localities[0]);
  }
}

TEST_F(BritishCandidateTest, ForcesOrganisationLines) {
  Locality(u"BFPO 57", 1, 4);
  Locality(u"X", 1, 6);
  // Pieces 2 and 3 come before the forces locality at piece 4, and piece 5 comes after it. The
  // first becomes the sub-building and the second the building, while UNIT 5 leaves the
  // organisations without appearing in either list.
  for (std::uint64_t piece : {2u, 3u, 5u}) f.Append(r.OrganizationList, f.Piece(u"UNIT " + std::u16string(1, u'0' + piece), piece));
  RepairBritishLocalitiesAndForcesAddress(r);
  EXPECT_TRUE(r.OrganizationList.IsEmpty());
  ASSERT_EQ(r.SubBuildingList.Count(), 1u);
  EXPECT_EQ(Units(r.SubBuildingList[0].Text1()), u"UNIT 2");
  ASSERT_EQ(r.BuildingList.Count(), 1u);
  EXPECT_EQ(Units(r.BuildingList[0].Text1()), u"UNIT 3");
}

// Both streets start at level 4, so every expected level is one the call has assigned. A number on
// the second street gives levels 1 and 2, and one on the first gives 2 and 2. Without a number
// both get 1 and the answer is false.
TEST(BritishCandidateStreets, TheStreetWithTheNumberIsTheDependentOne) {
  const struct {
    std::int32_t numberLink;  // -2: no house number
    std::uint32_t level0, level1;
    bool answer;
  } cases[] = {{0, 2, 2, true}, {1, 1, 2, true}, {-2, 1, 1, false}};
  for (const auto& c : cases) {
    CheckFixture f(Country::kGBR);
    ParseResult& r = f.Result();
    f.Append(r.StreetList, f.Piece(u"A")).Level = 4;
    f.Append(r.StreetList, f.Piece(u"B")).Level = 4;
    f.Append(r.PostalCodeList, f.Piece(u"LS1")).Text3() = MakeText(u"LS1");
    // The value -2 is only the table's marker for leaving the number out, and it never reaches a
    // Link field.
    if (c.numberLink != -2) f.Append(r.HouseNumberList, f.Piece(u"1")).Link = c.numberLink;
    EXPECT_EQ(RepairBritishLocalitiesAndForcesAddress(r), c.answer) << c.numberLink;
    EXPECT_EQ(r.StreetList[0].Level, c.level0) << c.numberLink;
    EXPECT_EQ(r.StreetList[1].Level, c.level1) << c.numberLink;
  }
}

}  // namespace
}  // namespace QV
