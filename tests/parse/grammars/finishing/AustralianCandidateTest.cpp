/*
 * Exercises the Australian clean-up of a finished parse, which edits a ParseResult in place and
 * moves values from one list to another. No text is parsed here: each test appends hand-made
 * values to the lists, calls CheckAustralianCandidate and then looks at what was moved, split or
 * joined. A value carries both a token range and separate text fields, and the two are set
 * independently because some repairs depend on the range. Link pairs a house number with its
 * street, and Level is checked wherever a repair assigns it or must leave it alone.
 */
#include "parse/grammars/finishing/AustralianCandidate.h"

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

// The helpers append to the shared result and return a reference to the new value, so a test can
// override a field, such as Level, after the defaults are set.
class AustralianCandidateTest : public ::testing::Test {
 protected:
  AustralianCandidateTest() : f(Country::kAUS), r(f.Result()) {}
  // The input is the text behind the range, while name and post are the parts taken from it. For
  // 12 GEORGE ST they are GEORGE and ST, and the number is added separately with the same link.
  StreetValue& Street(const std::u16string& input, const std::u16string& name,
                      const std::u16string& post, std::int32_t link) {
    StreetValue& s = f.Append(r.StreetList, f.Piece(input));
    s.Text1() = MakeText(name);
    s.Text3() = MakeText(post);
    s.Link = link;
    return s;
  }
  HouseNumberValue& Number(const std::u16string& text, std::int32_t link) {
    HouseNumberValue& h = f.Append(r.HouseNumberList, f.Piece(text));
    h.Text1() = MakeText(text);
    h.Link = link;
    return h;
  }
  // Level starts at 1, and the name doubles as the range text. A test that needs the two to differ
  // overwrites Text1 afterwards.
  LocalityValue& Locality(const std::u16string& name) {
    LocalityValue& l = f.Append(r.LocalityList, f.Piece(name));
    l.Text1() = MakeText(name);
    l.Level = 1;
    return l;
  }
  // Must stay declared before r: members are initialised in declaration order, and r is bound by
  // calling f.Result().
  CheckFixture f;
  ParseResult& r;
};

// A name that is just THE, or that ends in "of", absorbs the post part with a space between, so
// THE and AVENUE become THE AVENUE and the post field is emptied. The space is added even when the
// post is empty, which gives "THE " with a trailing space. An empty name takes over the post or
// the pre part. THEO shows that THE must be a whole word.
TEST(AustralianCandidateStreetNames, ParticleAndMissingNames) {
  const struct {
    std::u16string name, pre, post;
    std::u16string nameAfter, preAfter, postAfter;
  } cases[] = {
      {u"THE", u"", u"AVENUE", u"THE AVENUE", u"", u""},
      {u"THE", u"", u"", u"THE ", u"", u""},
      {u"Bay of", u"", u"Islands", u"Bay of Islands", u"", u""},
      {u"", u"", u"ESPLANADE", u"ESPLANADE", u"", u""},
      {u"", u"AVENUE", u"", u"AVENUE", u"", u""},
      {u"THEO", u"", u"ST", u"THEO", u"", u"ST"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kAUS);
    StreetValue& s = f.Append(f.Result().StreetList, f.Piece(u"X"));
    s.Text1() = MakeText(c.name);
    s.Text2() = MakeText(c.pre);
    s.Text3() = MakeText(c.post);
    EXPECT_TRUE(CheckAustralianCandidate(f.Result()));
    EXPECT_EQ(Units(s.Text1()), c.nameAfter) << Ascii(c.name);
    EXPECT_EQ(Units(s.Text2()), c.preAfter) << Ascii(c.name);
    EXPECT_EQ(Units(s.Text3()), c.postAfter) << Ascii(c.name);
  }
}

// The second street ends in Centre and the number is linked to the first one, so it leaves the
// street list. The building name is made of both its parts, WESTFIELD and Centre.
TEST_F(AustralianCandidateTest, ACentreReadAsASecondStreetIsABuilding) {
  Street(u"12 GEORGE ST", u"GEORGE", u"ST", 0);
  Street(u"WESTFIELD Centre", u"WESTFIELD", u"Centre", 1);
  Number(u"12", 0);
  Locality(u"SYDNEY");
  CheckAustralianCandidate(r);
  ASSERT_EQ(r.StreetList.Count(), 1u);
  EXPECT_EQ(Units(r.StreetList[0].Text1()), u"GEORGE");
  ASSERT_EQ(r.BuildingList.Count(), 1u);
  EXPECT_EQ(Units(r.BuildingList[0].Text1()), u"WESTFIELD Centre");
}

// With no locality in the result, the street without the number becomes one, and the remaining
// street drops from level 4 to 1.
TEST_F(AustralianCandidateTest, TheSecondStreetStandsForAMissingLocality) {
  Street(u"GEORGE ST", u"GEORGE", u"ST", 0).Level = 4;
  Street(u"PARRAMATTA RD", u"PARRAMATTA", u"RD", 1);
  Number(u"12", 0);
  CheckAustralianCandidate(r);
  ASSERT_EQ(r.StreetList.Count(), 1u);
  EXPECT_EQ(r.StreetList[0].Level, 1u);
  ASSERT_EQ(r.LocalityList.Count(), 1u);
  // The name has two spaces where the range text below has one, so it is put together from the
  // street's fields and not copied from the range.
  EXPECT_EQ(Units(r.LocalityList[0].Text1()), u"PARRAMATTA  RD");
  EXPECT_EQ(Units(r.LocalityList[0].range.GetText(0)), u"PARRAMATTA RD");
}

// Both streets carry link 0, the same as the number, so the number does not single out either of
// them. Level 8 has to survive on both.
TEST_F(AustralianCandidateTest, NumberOnBothStreetsChangesNeitherLevel) {
  Street(u"GEORGE ST", u"GEORGE", u"ST", 0).Level = 8;
  Street(u"PARK PL", u"PARK", u"PLACE", 0).Level = 8;
  Number(u"12", 0);
  Locality(u"SYDNEY");
  CheckAustralianCandidate(r);
  ASSERT_EQ(r.StreetList.Count(), 2u);
  EXPECT_EQ(r.StreetList[0].Level, 8u);
  EXPECT_EQ(r.StreetList[1].Level, 8u);
}

// A plain number becomes the unit when the street text starts with a number that ends in a letter:
// 5 with 12A SMITH gives unit 5, number 12A and street SMITH. The other rows each miss one
// condition: 1ST is an ordinal, 5A is not all digits, 12 has no letter, and 12A alone would leave
// no street name.
TEST(AustralianCandidateUnits, UnitNumberBeforeAnAlphanumericStreetNumber) {
  const struct {
    std::u16string number, street;
    std::u16string numberAfter, streetAfter, unit;  // unit empty: none made
  } cases[] = {
      {u"5", u"12A SMITH", u"12A", u"SMITH", u"5"},
      {u"5", u"1ST ST", u"5", u"1ST ST", u""},
      {u"5A", u"12A SMITH", u"5A", u"12A SMITH", u""},
      {u"5", u"12 SMITH", u"5", u"12 SMITH", u""},
      {u"5", u"12A", u"5", u"12A", u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kAUS);
    ParseResult& r = f.Result();
    f.Append(r.StreetList, f.Piece(c.street)).Text1() = MakeText(c.street);
    f.Append(r.HouseNumberList, f.Piece(c.number)).Text1() = MakeText(c.number);
    CheckAustralianCandidate(r);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.numberAfter) << Ascii(c.street);
    EXPECT_EQ(Units(r.StreetList[0].Text1()), c.streetAfter) << Ascii(c.street);
    // With no unit expected, the sub-building list must stay empty, and the checks above have
    // already shown number and street unchanged.
    if (c.unit.empty()) {
      EXPECT_TRUE(r.SubBuildingList.IsEmpty()) << Ascii(c.street);
      continue;
    }
    ASSERT_EQ(r.SubBuildingList.Count(), 1u);
    EXPECT_EQ(Units(r.SubBuildingList[0].Text2()), c.unit);
  }
}

// SOUTH or STH at the end of the locality moves to the front of a state name AUSTRALIA, keeping
// its spelling. A final capital Q becomes a new state's abbreviation, provided that a name is left
// before it: BRISBANE Q is split but Q alone is not. Lower case q is left in place, and so is a
// text with an earlier Q as well.
TEST(AustralianCandidateStates, StateWordsOnTheLocality) {
  const struct {
    std::u16string locality, state;  // state: the one province's extended name; "-" none
    std::u16string localityAfter, stateAfter, abbreviation;
  } cases[] = {
      {u"ADELAIDE SOUTH", u"AUSTRALIA", u"ADELAIDE", u"SOUTH AUSTRALIA", u""},
      {u"ADELAIDE STH", u"Australia", u"ADELAIDE", u"STH Australia", u""},
      {u"ADELAIDE", u"AUSTRALIA", u"ADELAIDE", u"AUSTRALIA", u""},
      {u"BRISBANE Q", u"-", u"BRISBANE", u"", u"Q"},
      {u"Q", u"-", u"Q", u"-", u""},
      {u"BRISBANE q", u"-", u"BRISBANE q", u"-", u""},
      {u"A Q B Q", u"-", u"A Q B Q", u"-", u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kAUS);
    ParseResult& r = f.Result();
    f.Append(r.LocalityList, f.Piece(c.locality)).Text1() = MakeText(c.locality);
    if (c.state != u"-") f.Append(r.ProvinceList, f.Piece(c.state)).Text2() = MakeText(c.state);
    CheckAustralianCandidate(r);
    EXPECT_EQ(Units(r.LocalityList[0].Text1()), c.localityAfter) << Ascii(c.locality);
    // A dash means that no province may exist, while an empty string means that one exists with an
    // empty extended name. BRISBANE Q is the second kind, with Q in Text1.
    if (c.stateAfter == u"-") {
      EXPECT_TRUE(r.ProvinceList.IsEmpty()) << Ascii(c.locality);
      continue;
    }
    ASSERT_EQ(r.ProvinceList.Count(), 1u) << Ascii(c.locality);
    EXPECT_EQ(Units(r.ProvinceList[0].Text2()), c.stateAfter) << Ascii(c.locality);
    EXPECT_EQ(Units(r.ProvinceList[0].Text1()), c.abbreviation) << Ascii(c.locality);
  }
}

// With nothing else in the result, 27 BAYVIEW is split into number 27 and street BAYVIEW. Both get
// link 0, which pairs them.
TEST_F(AustralianCandidateTest, ANumberedOrganisationAloneIsTheStreetAndNumber) {
  OrganizationValue& o = f.Append(r.OrganizationList, f.Piece(u"27 BAYVIEW"));
  o.Text1() = MakeText(u"27 BAYVIEW");
  CheckAustralianCandidate(r);
  EXPECT_TRUE(r.OrganizationList.IsEmpty());
  ASSERT_EQ(r.StreetList.Count(), 1u);
  ASSERT_EQ(r.HouseNumberList.Count(), 1u);
  EXPECT_EQ(Units(r.StreetList[0].Text1()), u"BAYVIEW");
  EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"27");
  EXPECT_EQ(r.StreetList[0].Link, 0);
  EXPECT_EQ(r.HouseNumberList[0].Link, 0);
  // The new street keeps the organisation's whole range, number included, although its name is
  // only BAYVIEW.
  EXPECT_EQ(Units(r.StreetList[0].range.GetText(0)), u"27 BAYVIEW");
}

TEST_F(AustralianCandidateTest, CareOfContactsAreDeliveryServices) {
  // The two matches stand on either side of a contact that stays, so removing the first must not
  // keep the last from being reached. The prefix matches in either case, and the text is moved
  // with its spelling unchanged.
  for (const char16_t* text : {u"CARE OF JOHN SMITH", u"JANE DOE", u"care of MARY JONES"}) {
    f.Append(r.ContactList, f.Piece(text)).Text(5) = MakeText(text);
  }
  CheckAustralianCandidate(r);
  ASSERT_EQ(r.ContactList.Count(), 1u);
  EXPECT_EQ(Units(r.ContactList[0].Text(5)), u"JANE DOE");
  ASSERT_EQ(r.DeliveryServiceList.Count(), 2u);
  EXPECT_EQ(Units(r.DeliveryServiceList[0].Text4()), u"CARE OF JOHN SMITH");
  EXPECT_EQ(Units(r.DeliveryServiceList[1].Text4()), u"care of MARY JONES");
}

// A trailing ST is split off into Text3 and the rest becomes the street name. The same holds for a
// locality beside another locality and for a building.
TEST_F(AustralianCandidateTest, StEndingsAreStreets) {
  Locality(u"SYDNEY");
  Locality(u"GEORGE ST");
  CheckAustralianCandidate(r);
  ASSERT_EQ(r.LocalityList.Count(), 1u);
  ASSERT_EQ(r.StreetList.Count(), 1u);
  EXPECT_EQ(Units(r.StreetList[0].Text1()), u"GEORGE");
  EXPECT_EQ(Units(r.StreetList[0].Text3()), u"ST");

  CheckFixture g(Country::kAUS);
  ParseResult& b = g.Result();
  // The field has outer spaces that the range lacks, and the resulting name KING must have none.
  g.Append(b.BuildingList, g.Piece(u"KING ST")).Text1() = MakeText(u" KING ST ");
  CheckAustralianCandidate(b);
  EXPECT_TRUE(b.BuildingList.IsEmpty());
  ASSERT_EQ(b.StreetList.Count(), 1u);
  EXPECT_EQ(Units(b.StreetList[0].Text1()), u"KING");
  EXPECT_EQ(Units(b.StreetList[0].Text3()), u"ST");
}

TEST_F(AustralianCandidateTest, AOneLetterStateBeforeFourDigitsIsThePostcode) {
  // No text field is set, so the repair can only find the letter and the digits through the range.
  f.Append(r.ProvinceList, f.Piece(u"Q 4000"));
  CheckAustralianCandidate(r);
  EXPECT_TRUE(r.ProvinceList.IsEmpty());
  ASSERT_EQ(r.PostalCodeList.Count(), 1u);
  EXPECT_EQ(Units(r.PostalCodeList[0].Text3()), u"Q 4000");
  EXPECT_EQ(r.PostalCodeList[0].Level, 1u);

  CheckFixture g(Country::kAUS);
  // The same four digits after a three-letter state change nothing, so the state remains a
  // province.
  g.Append(g.Result().ProvinceList, g.Piece(u"QLD 4000"));
  CheckAustralianCandidate(g.Result());
  EXPECT_EQ(g.Result().ProvinceList.Count(), 1u);
}

// The bit set beforehand is kept and the words add to it: UNIT gives 0x100 and FLOOR gives 0x400,
// with FLOOR winning when both are present. G in the number field moves to the second descriptor,
// and 5A in the name field moves to the number. A bare number counts like UNIT, while REAR adds
// nothing.
TEST(AustralianCandidateUnits, DescriptorWordsGiveLevels) {
  const struct {
    std::u16string name, number, descriptor1, descriptor2;
    std::u16string nameAfter, numberAfter, descriptor2After;
    std::uint32_t level;
  } cases[] = {
      {u"", u"5", u"UNIT", u"", u"", u"5", u"", 0x40000100u},
      {u"", u"5", u"UNIT", u"FLOOR", u"", u"5", u"FLOOR", 0x40000400u},  // the second decides
      {u"", u"G", u"", u"", u"", u"", u"G", 0x40000400u},                // a level word as number
      {u"", u"5", u"", u"", u"", u"5", u"", 0x40000100u},
      {u"5A", u"", u"", u"", u"", u"5A", u"", 0x40000100u},
      {u"REAR", u"", u"", u"", u"REAR", u"", u"", 0x40000000u},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kAUS);
    SubBuildingValue& u = f.Append(f.Result().SubBuildingList, f.Piece(u"X"));
    u.Text1() = MakeText(c.name);
    u.Text2() = MakeText(c.number);
    u.Text3() = MakeText(c.descriptor1);
    u.Text4() = MakeText(c.descriptor2);
    u.Level = 0x40000000u;
    CheckAustralianCandidate(f.Result());
    const std::string what = Ascii(c.name + u"|" + c.number + u"|" + c.descriptor1);
    EXPECT_EQ(Units(u.Text1()), c.nameAfter) << what;
    EXPECT_EQ(Units(u.Text2()), c.numberAfter) << what;
    EXPECT_EQ(Units(u.Text4()), c.descriptor2After) << what;
    EXPECT_EQ(u.Level, c.level) << what;
  }
}

// Only two single letters with a space between are split, the first staying as the descriptor and
// the second becoming the name. LG has no space and L GG has a longer second word, so both remain
// whole.
TEST(AustralianCandidateUnits, LevelLG) {
  const struct {
    std::u16string descriptor, descriptorAfter, nameAfter;
  } cases[] = {
      {u"L G", u"L", u"G"},
      {u"l g", u"l", u"g"},
      {u"LG", u"LG", u""},
      {u"L GG", u"L GG", u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kAUS);
    SubBuildingValue& u = f.Append(f.Result().SubBuildingList, f.Piece(c.descriptor));
    u.Text3() = MakeText(c.descriptor);
    CheckAustralianCandidate(f.Result());
    EXPECT_EQ(Units(u.Text3()), c.descriptorAfter) << Ascii(c.descriptor);
    EXPECT_EQ(Units(u.Text1()), c.nameAfter) << Ascii(c.descriptor);
  }
}

TEST_F(AustralianCandidateTest, UnrecognisedTextOnThePostBoxLineJoinsItsAddInfo) {
  // The line has five tokens: 0 to 2 are PO BOX 12, token 3 is XX and token 4 is YY. The service
  // and the two residues are cut from this one range, which is what puts them on the same line.
  TokenRange line = f.Piece(u"PO BOX 12 XX YY", 7);
  DeliveryServiceValue& d = f.Append(r.DeliveryServiceList, TokenRange::ConstructSub(line, 0, 3));
  d.Text4() = MakeText(u"PO BOX");
  for (std::uint64_t k : {3u, 4u}) {
    ResidueValue& residue = f.Append(r.ResidueList, TokenRange::ConstructSub(line, k, 1));
    residue.Text3() = MakeText(k == 3 ? u"XX" : u"YY");
  }
  f.Append(r.ResidueList, f.Piece(u"ZZ", 8)).Text3() = MakeText(u"ZZ");  // another line
  CheckAustralianCandidate(r);
  // Both residues of the line are kept, in order.
  EXPECT_EQ(Units(d.Text6()), u"XX YY");
  ASSERT_EQ(r.ResidueList.Count(), 1u);
  EXPECT_EQ(Units(r.ResidueList[0].Text3()), u"ZZ");
}

TEST_F(AustralianCandidateTest, ASlashAfterTheLocalityIsResidue) {
  // The range runs past the name to the slash and NSW. Text1 is then cut back to SYDNEY, so the
  // slash lies just behind the name.
  LocalityValue& l = Locality(u"SYDNEY / NSW");
  l.Text1() = MakeText(u"SYDNEY");
  Locality(u"PARRAMATTA").Level = 2;
  CheckAustralianCandidate(r);
  ASSERT_EQ(r.ResidueList.Count(), 1u);
  EXPECT_EQ(Units(r.ResidueList[0].Text1()), u"/");
  // The residue has the slash as text only: its range holds no tokens.
  EXPECT_EQ(r.ResidueList[0].range.GetCount(), 0u);
}

}  // namespace
}  // namespace QV
