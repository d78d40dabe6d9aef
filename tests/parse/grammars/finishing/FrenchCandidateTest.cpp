/*
 * Checks the corrections for French addresses: recipients introduced by "CHEZ", numbers and
 * letters caught in street names, and buildings, numbers, streets and localities that belong in
 * another list. The first tests run the whole check, in which one step can use what an earlier one
 * left, so their results are built to bring out one correction at a time. The later ones call
 * single locality steps directly. The steps edit the lists in place, and the input piece a value
 * came from often decides what happens to it.
 */
#include "parse/grammars/finishing/FrenchCandidate.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CheckFixture.h"
#include "parse/grammars/finishing/FrenchLocalitySteps.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::Ascii;
using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// Holds one French result and short ways to fill it. The helpers set both the tokens, through the
// piece number, and the texts, because the check uses both.
class FrenchCandidateTest : public ::testing::Test {
 protected:
  // The result is a reference into the fixture, so f has to be declared before r; members are
  // initialised in the order of their declaration.
  FrenchCandidateTest() : f(Country::kFRA), r(f.Result()) {}
  StreetValue& Street(const std::u16string& input, std::uint64_t piece, const std::u16string& pre,
                      const std::u16string& name, std::int32_t link = 0) {
    StreetValue& s = f.Append(r.StreetList, f.Piece(input, piece));
    s.Text2() = MakeText(pre);
    s.Text1() = MakeText(name);
    s.Link = link;
    return s;
  }
  HouseNumberValue& Number(const std::u16string& text, std::int32_t link, std::uint64_t piece = 1) {
    HouseNumberValue& h = f.Append(r.HouseNumberList, f.Piece(text, piece));
    h.Text1() = MakeText(text);
    h.Link = link;
    return h;
  }
  LocalityValue& Locality(const std::u16string& name, std::uint32_t level, std::uint64_t piece = 6) {
    LocalityValue& l = f.Append(r.LocalityList, f.Piece(name, piece));
    l.Text1() = MakeText(name);
    l.Level = level;
    return l;
  }
  std::vector<std::u16string> Names(const ParseValueList<StreetValue>& list) {
    std::vector<std::u16string> out;
    for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(Units(list[i].Text1()));
    return out;
  }
  bool Check() { return CheckFrenchCandidate(r, f.Workspace()); }
  CheckFixture f;
  ParseResult& r;
};

// The word is matched without regard to case or to the blank after it, and the two parts are
// joined again with a single blank. With three streets the recipient becomes an organisation even
// though no contact is present. The remaining streets keep their order.
TEST_F(FrenchCandidateTest, ThreeStreetsTheChezOneIsTheRecipient) {
  Street(u"RUE DU PORT", 3, u"RUE", u"DU PORT");
  Street(u"chez Martin", 2, u"chez ", u"Martin");
  Street(u"AVENUE FOCH", 5, u"AVENUE", u"FOCH");
  EXPECT_TRUE(Check());
  EXPECT_EQ(Names(r.StreetList), (std::vector<std::u16string>{u"DU PORT", u"FOCH"}));
  ASSERT_EQ(r.OrganizationList.Count(), 1u);
  EXPECT_EQ(Units(r.OrganizationList[0].Text1()), u"chez Martin");
}

// The piece number decides, not the place in the list: the second street comes from piece 2 and
// the first from piece 3, so "CHEZ MARTIN" goes and "DUPONT" stays a street.
TEST_F(FrenchCandidateTest, OfTwoChezStreetsTheEarlierPieceIsTheRecipient) {
  Street(u"CHEZ DUPONT", 3, u"CHEZ", u"DUPONT");
  Street(u"CHEZ MARTIN", 2, u"CHEZ", u"MARTIN");
  Street(u"AVENUE FOCH", 5, u"AVENUE", u"FOCH");
  Check();
  EXPECT_EQ(Names(r.StreetList), (std::vector<std::u16string>{u"DUPONT", u"FOCH"}));
}

// The same three-street layout as before, but the "CHEZ" line is on piece 4, which is too late for
// a recipient.
TEST_F(FrenchCandidateTest, ARecipientOnPieceFourStays) {
  Street(u"RUE DU PORT", 3, u"RUE", u"DU PORT");
  Street(u"CHEZ MARTIN", 4, u"CHEZ", u"MARTIN");
  Street(u"AVENUE FOCH", 5, u"AVENUE", u"FOCH");
  Check();
  EXPECT_EQ(r.StreetList.Count(), 3u);
  EXPECT_TRUE(r.OrganizationList.IsEmpty());
}

TEST(FrenchCandidateRecipients, TwoStreetsTheSecondChezOneIsTheRecipient) {
  // "CHEZ" is a word that makes a contact: the recipient is a contact,
  // unless the result holds one already; then it is an organisation.
  for (bool contactBefore : {false, true}) {
    CheckFixture f(Country::kFRA);
    ParseResult& r = f.Result();
    StreetValue& a = f.Append(r.StreetList, f.Piece(u"RUE DU PORT", 3));
    a.Text2() = MakeText(u"RUE");
    a.Text1() = MakeText(u"DU PORT");
    StreetValue& b = f.Append(r.StreetList, f.Piece(u"CHEZ MARTIN", 2));
    b.Text2() = MakeText(u"CHEZ");
    b.Text1() = MakeText(u"MARTIN");
    b.Link = 1;
    // The contact only has to exist; it has no texts, and its presence alone sends the recipient
    // to the other list.
    if (contactBefore) f.Append(r.ContactList, f.Piece(u"JEAN", 1));
    CheckFrenchCandidate(r, f.Workspace());
    ASSERT_EQ(r.StreetList.Count(), 1u);
    EXPECT_EQ(Units(r.StreetList[0].Text1()), u"DU PORT");
    if (contactBefore) {
      ASSERT_EQ(r.OrganizationList.Count(), 1u);
      EXPECT_EQ(Units(r.OrganizationList[0].Text1()), u"CHEZ MARTIN");
    } else {
      ASSERT_EQ(r.ContactList.Count(), 1u);
      // A contact holds the recipient's words in Text(5), an organisation in Text1.
      EXPECT_EQ(Units(r.ContactList[0].Text(5)), u"CHEZ MARTIN");
      EXPECT_TRUE(r.OrganizationList.IsEmpty());
    }
  }
}

// With two streets the second one alone can be the recipient. A "CHEZ" on the first changes
// nothing, although it comes from the earlier piece.
TEST_F(FrenchCandidateTest, TwoStreetsOnlyTheFirstChezChangesNothing) {
  Street(u"CHEZ MARTIN", 2, u"CHEZ", u"MARTIN");
  Street(u"RUE DU PORT", 3, u"RUE", u"DU PORT", 1);
  Check();
  EXPECT_EQ(r.StreetList.Count(), 2u);
  EXPECT_TRUE(r.OrganizationList.IsEmpty());
}

TEST(FrenchCandidateStreets, PreDescriptorRLe) {
  // The article goes back to the name: "R LE" and "BRUN" become "R" and "LE BRUN". Case and a
  // blank at the end do not matter, and the descriptor comes out as "R" in capitals. "RUE LE" is
  // not matched and stays whole.
  for (const auto& [pre, preAfter, nameAfter] :
       {std::tuple{u"R LE", u"R", u"LE BRUN"}, std::tuple{u"r le ", u"R", u"LE BRUN"},
        std::tuple{u"RUE LE", u"RUE LE", u"BRUN"}}) {
    CheckFixture f(Country::kFRA);
    StreetValue& s = f.Append(f.Result().StreetList, f.Piece(u"X"));
    s.Text2() = MakeText(pre);
    s.Text1() = MakeText(u"BRUN");
    f.Append(f.Result().HouseNumberList, f.Piece(u"3")).Text1() = MakeText(u"3");
    CheckFrenchCandidate(f.Result(), f.Workspace());
    EXPECT_EQ(Units(s.Text2()), preAfter) << Ascii(pre);
    EXPECT_EQ(Units(s.Text1()), nameAfter) << Ascii(pre);
  }
}

// One street: numbers inside the name, letters after the house number.
TEST(FrenchCandidateStreets, NumbersAndLettersOfOneStreet) {
  // A number at either end of the name is moved out if a blank separates it and some name remains,
  // so "VICTOR-12" and a name that is just "12" stay. After a date, 1918 is kept as a year but 12
  // is taken as a house number. A letter behind the house number moves to an empty pre-descriptor:
  // "12 A" leaves "12" and gives "A". It stays with the number when a descriptor such as "RUE" is
  // already there.
  const struct {
    std::u16string pre, name, number;  // number "-": none
    std::u16string preAfter, nameAfter;
    std::vector<std::u16string> numbers;
    std::int32_t attribute;
  } cases[] = {
      {u"", u"12 VICTOR HUGO", u"-", u"", u"VICTOR HUGO", {u"12"}, 0},
      {u"", u"VICTOR HUGO 12", u"-", u"", u"VICTOR HUGO", {u"12"}, 0x40},
      {u"RUE", u"VICTOR HUGO 1918", u"-", u"RUE", u"VICTOR HUGO", {u"1918"}, 0x40},
      // The year of a date that ends the name stays in the name.
      {u"RUE", u"DU 11 NOVEMBRE 1918", u"-", u"RUE", u"DU 11 NOVEMBRE 1918", {}, 0},
      {u"PLACE", u"DU 1ER MAI 1945", u"-", u"PLACE", u"DU 1ER MAI 1945", {}, 0},
      {u"RUE", u"DU 11 NOVEMBRE 12", u"-", u"RUE", u"DU 11 NOVEMBRE", {u"12"}, 0x40},
      {u"", u"VICTOR-12", u"-", u"", u"VICTOR-12", {}, 0},
      {u"RUE", u"12", u"-", u"RUE", u"12", {}, 0},
      {u"", u"VICTOR HUGO", u"12 A", u"A", u"VICTOR HUGO", {u"12"}, 0},
      {u"RUE", u"VICTOR HUGO", u"12 A", u"RUE", u"VICTOR HUGO", {u"12 A"}, 0},
      {u"", u"A LA GARE", u"12 A", u"", u"A LA GARE", {u"12 A"}, 0},
      {u"OIE", u"GRISE", u"12 V", u"OIE", u"GRISE", {u"12 V"}, 0},  // "VX OIE" is no type
      // A second number leads the name: it joins the house number.
      {u"", u"14 PASTEUR", u"12", u"", u"PASTEUR", {u"12 14"}, 0},
      {u"", u"14B PASTEUR", u"12", u"", u"14B PASTEUR", {u"12"}, 0},
      {u"", u"1. PASTEUR", u"12", u"", u"1. PASTEUR", {u"12"}, 0},  // an ordinal
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kFRA);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(c.name));
    s.Text2() = MakeText(c.pre);
    s.Text1() = MakeText(c.name);
    // The mark "-" means that no house number is added, which differs from adding one with an
    // empty text.
    if (c.number != u"-") {
      HouseNumberValue& h = f.Append(r.HouseNumberList, f.Piece(c.number));
      h.Text1() = MakeText(c.number);
      h.Link = 0;
    }
    EXPECT_TRUE(CheckFrenchCandidate(r, f.Workspace()));
    EXPECT_EQ(Units(s.Text2()), c.preAfter) << Ascii(c.name) << " " << Ascii(c.number);
    EXPECT_EQ(Units(s.Text1()), c.nameAfter) << Ascii(c.name) << " " << Ascii(c.number);
    // 0x40 is set when the number stood behind the name, and stays clear when it stood in front.
    // This keeps the original order known after the number has left the name.
    EXPECT_EQ(s.Attribute, c.attribute) << Ascii(c.name);
    std::vector<std::u16string> numbers;
    for (std::uint64_t i = 0; i < r.HouseNumberList.Count(); ++i) {
      numbers.push_back(Units(r.HouseNumberList[i].Text1()));
      // Numbers the check creates must be linked to the street just like those that were given, or
      // they would count as spare ones.
      EXPECT_EQ(r.HouseNumberList[i].Link, 0);
    }
    EXPECT_EQ(numbers, c.numbers) << Ascii(c.name) << " " << Ascii(c.number);
  }
}

TEST_F(FrenchCandidateTest, AnNNumberBuildingIsTheHouseNumber) {
  Street(u"RUE DU PORT", 3, u"RUE", u"DU PORT");
  for (const char16_t* name : {u"N 5", u"BAT 5", u"n 7", u"N 12345678"}) {
    f.Append(r.BuildingList, f.Piece(name)).Text1() = MakeText(name);
  }
  Check();
  // "BAT 5" moves into the freed place and is passed over; "n 7" is next.
  // "N 12345678" is longer than eight characters.
  std::vector<std::u16string> numbers, buildings;
  for (std::uint64_t i = 0; i < r.HouseNumberList.Count(); ++i) {
    numbers.push_back(Units(r.HouseNumberList[i].Text1()));
    EXPECT_EQ(r.HouseNumberList[i].Link, 0);
  }
  for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) buildings.push_back(Units(r.BuildingList[i].Text1()));
  // The whole text moves, with its "N", and the new numbers are linked to the street at index 0.
  EXPECT_EQ(numbers, (std::vector<std::u16string>{u"N 5", u"n 7"}));
  EXPECT_EQ(buildings, (std::vector<std::u16string>{u"BAT 5", u"N 12345678"}));
}

// Length separates a postal code from a house number: the unlinked "75001" moves to the postal
// codes, with level 1, while "7500" stays.
TEST_F(FrenchCandidateTest, AnUnlinkedLongNumberIsThePostalCode) {
  Street(u"RUE DU PORT", 1, u"RUE", u"DU PORT");
  Number(u"12", 0);
  Number(u"75001", -1, 3);
  Check();
  ASSERT_EQ(r.HouseNumberList.Count(), 1u);
  EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"12");
  ASSERT_EQ(r.PostalCodeList.Count(), 1u);
  EXPECT_EQ(Units(r.PostalCodeList[0].Text3()), u"75001");
  EXPECT_EQ(r.PostalCodeList[0].Level, 1u);

  // A second fixture is needed because the first result has already been changed by the check.
  CheckFixture g(Country::kFRA);
  ParseResult& q = g.Result();
  g.Append(q.StreetList, g.Piece(u"RUE")).Text1() = MakeText(u"RUE");
  for (const char16_t* n : {u"12", u"7500"}) g.Append(q.HouseNumberList, g.Piece(n)).Text1() = MakeText(n);
  q.HouseNumberList[0].Link = 0;
  CheckFrenchCandidate(q, g.Workspace());
  EXPECT_EQ(q.HouseNumberList.Count(), 2u);
  EXPECT_TRUE(q.PostalCodeList.IsEmpty());
}

// A lone street line becomes the locality when the postal code is on the very next piece, no house
// number exists, and the name holds neither a street type nor digits. "VILLENEUVE" on piece 1
// moves with the code on piece 2 but not with the code on piece 3.
TEST_F(FrenchCandidateTest, ANameLineAboveALineOfThePostalCodeAloneIsTheCommune) {
  const struct {
    const char16_t* name;
    std::uint64_t namePiece;
    std::uint64_t codePiece;
    bool number;
    const char16_t* locality;  // nullptr: the line stays the street
  } cases[] = {
      {u"VILLENEUVE", 1, 2, false, u"VILLENEUVE"},
      {u"SAINT-TROPEZ", 2, 3, false, u"SAINT-TROPEZ"},
      // A street-type word makes the line a street.
      {u"RUE DE RIVOLI", 1, 2, false, nullptr},
      // The code not on the next line, or a house number beside: no commune line.
      {u"VILLENEUVE", 1, 3, false, nullptr},
      {u"VILLENEUVE", 1, 2, true, nullptr},
      // A name with digits is no commune's.
      {u"RESIDENCE 2000", 1, 2, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Ascii(c.name));
    CheckFixture g(Country::kFRA);
    ParseResult& q = g.Result();
    g.Append(q.StreetList, g.Piece(c.name, c.namePiece)).Text1() = MakeText(c.name);
    // The number comes from a piece ten further on, so it is its presence and not its position
    // that keeps the line a street.
    if (c.number) g.Append(q.HouseNumberList, g.Piece(u"12", c.namePiece + 10)).Text1() = MakeText(u"12");
    PostalCodeValue& code = g.Append(q.PostalCodeList, g.Piece(u"33710", c.codePiece));
    code.Text3() = MakeText(u"33710");
    CheckFrenchCandidate(q, g.Workspace());
    if (c.locality == nullptr) {
      EXPECT_EQ(q.StreetList.Count(), 1u);
      EXPECT_TRUE(q.LocalityList.IsEmpty());
      continue;
    }
    EXPECT_TRUE(q.StreetList.IsEmpty());
    ASSERT_EQ(q.LocalityList.Count(), 1u);
    EXPECT_EQ(Units(q.LocalityList[0].Text1()), c.locality);
    // The code itself is only evidence for the move and stays in its list.
    ASSERT_EQ(q.PostalCodeList.Count(), 1u);
  }
}

// An unlinked number too short for a postal code is taken as a unit when it comes from piece 2,
// ahead of the street on piece 3. The number linked to the street is left alone.
TEST_F(FrenchCandidateTest, AFreeNumberOfPieceTwoIsASubBuilding) {
  Street(u"RUE DU PORT", 3, u"RUE", u"DU PORT");
  Number(u"12", 0, 3);
  Number(u"4", -1, 2);
  Check();
  ASSERT_EQ(r.HouseNumberList.Count(), 1u);
  ASSERT_EQ(r.SubBuildingList.Count(), 1u);
  EXPECT_EQ(Units(r.SubBuildingList[0].Text1()), u"4");
}

// The recipient rule also covers localities. The value leaves its list, so "PARIS" moves up to
// index 0, and the words arrive as an organisation although there is no contact yet.
TEST_F(FrenchCandidateTest, ALocalityHoldingChezIsTheRecipient) {
  Street(u"RUE DU PORT", 3, u"RUE", u"DU PORT");
  Locality(u"CHEZ MARTIN", 2);
  Locality(u"PARIS", 1);
  Check();
  ASSERT_EQ(r.LocalityList.Count(), 1u);
  EXPECT_EQ(Units(r.LocalityList[0].Text1()), u"PARIS");
  ASSERT_EQ(r.OrganizationList.Count(), 1u);
  EXPECT_EQ(Units(r.OrganizationList[0].Text1()), u"CHEZ MARTIN");
}

// Run through the whole check, a level 2 locality that starts with a number is split in two: "12"
// becomes the house number and "VICTOR HUGO" the street, with Link 0 tying them together. The
// level 1 locality stays, so the address still has one.
TEST_F(FrenchCandidateTest, ALevelTwoLocalityWithANumberIsTheStreet) {
  Locality(u"CEDEX", 1);
  Locality(u"12 VICTOR HUGO", 2);
  Check();
  ASSERT_EQ(r.LocalityList.Count(), 1u);
  EXPECT_EQ(Units(r.LocalityList[0].Text1()), u"CEDEX");
  ASSERT_EQ(r.StreetList.Count(), 1u);
  EXPECT_EQ(Units(r.StreetList[0].Text1()), u"VICTOR HUGO");
  ASSERT_EQ(r.HouseNumberList.Count(), 1u);
  EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"12");
  EXPECT_EQ(r.HouseNumberList[0].Link, 0);
}

// Signs around the digits belong to the number, so "(12)" and "-3" are kept as written. The blank
// after the number is dropped, and so are blanks in front of it. A name without a leading number
// leaves both lists as they were.
TEST(FrenchLocalityStepsTest, LocalityNumberParts) {
  const struct {
    std::u16string name, number, street;
  } cases[] = {
      {u"12 VICTOR HUGO", u"12", u"VICTOR HUGO"},
      {u"(12) VICTOR HUGO", u"(12)", u"VICTOR HUGO"},
      {u"-3 VICTOR HUGO", u"-3", u"VICTOR HUGO"},
      // A leading blank is scanned with the number and stays out of the name.
      {u"  12 RUE DU PORT", u"12", u"RUE DU PORT"},
      {u"VICTOR HUGO", u"-", u"-"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kFRA);
    ParseResult& r = f.Result();
    // The level 1 partner has to be there, as the step is tried on a result with two localities.
    f.Append(r.LocalityList, f.Piece(u"CEDEX")).Level = 1;
    LocalityValue& l = f.Append(r.LocalityList, f.Piece(u"X"));
    l.Text1() = MakeText(c.name);
    l.Level = 2;
    FrenchLocalityNumber(r);
    if (c.number == u"-") {
      EXPECT_EQ(r.LocalityList.Count(), 2u) << Ascii(c.name);
      EXPECT_TRUE(r.StreetList.IsEmpty()) << Ascii(c.name);
      continue;
    }
    ASSERT_EQ(r.StreetList.Count(), 1u) << Ascii(c.name);
    EXPECT_EQ(Units(r.StreetList[0].Text1()), c.street) << Ascii(c.name);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.number) << Ascii(c.name);
    EXPECT_EQ(r.LocalityList.Count(), 1u);
  }
}

// The locality from piece 5 gets level 2 and the other one level 1, whichever comes first in the
// list. If both are from piece 5, the first gets level 2. For pieces 6 and 7 the step does
// nothing, and the starting level 4 is still there to prove it.
TEST(FrenchLocalityStepsTest, PieceFiveIsTheDependentLocality) {
  const struct {
    std::uint64_t first, second;
    std::uint32_t level1, level2;
  } cases[] = {{6, 5, 1, 2}, {5, 6, 2, 1}, {5, 5, 2, 1}, {6, 7, 4, 4}};
  for (const auto& c : cases) {
    CheckFixture f(Country::kFRA);
    ParseResult& r = f.Result();
    f.Append(r.LocalityList, f.Piece(u"A", c.first)).Level = 4;
    f.Append(r.LocalityList, f.Piece(u"B", c.second)).Level = 4;
    FrenchPieceFiveLocality(r);
    EXPECT_EQ(r.LocalityList[0].Level, c.level1);
    EXPECT_EQ(r.LocalityList[1].Level, c.level2);
  }
}

// Names equal to "FRANCE" or "FRA" are removed, whatever their case. The walk moves on by one
// after a removal, so the value that slides into the freed place is skipped. Traced through the
// six names, indexes 0, 1 and 2 remove "FRANCE", "france" and "FRA" in turn, and the list then
// ends.
TEST(FrenchLocalityStepsTest, CountryWordsAreNoLocalities) {
  CheckFixture f(Country::kFRA);
  ParseResult& r = f.Result();
  for (const char16_t* name : {u"FRANCE", u"PARIS", u"france", u" FRANCE", u"FRA", u"FRANCE"}) {
    f.Append(r.LocalityList, f.Piece(u"X")).Text1() = MakeText(name);
  }
  FrenchCountryWords(r);
  std::vector<std::u16string> left;
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) left.push_back(Units(r.LocalityList[i].Text1()));
  // The FRANCE after FRA moves into its place and is not looked at.
  EXPECT_EQ(left, (std::vector<std::u16string>{u"PARIS", u" FRANCE", u"FRANCE"}));
}

// A residue should end with its words in Text1. The first value takes them from Text2; in the
// second, Text3 replaces the "OLD" already there, which is lost. The text that was moved is
// emptied so that it does not appear twice. The last two have only Text1, and neither the leading
// number nor the building word changes its order.
TEST(FrenchLocalityStepsTest, ResiduesKeepOneText) {
  CheckFixture f(Country::kFRA);
  ParseResult& r = f.Result();
  // The four references are read again after later appends, so the list must keep its values in
  // place while it grows.
  ResidueValue& a = f.Append(r.ResidueList, f.Piece(u"X", 2));
  a.Text2() = MakeText(u"SUPERFLU");
  ResidueValue& b = f.Append(r.ResidueList, f.Piece(u"Y", 3));
  b.Text1() = MakeText(u"OLD");
  b.Text3() = MakeText(u"INCONNU");
  ResidueValue& c = f.Append(r.ResidueList, f.Piece(u"Z", 4));
  c.Text1() = MakeText(u"12 BAT A");
  ResidueValue& d = f.Append(r.ResidueList, f.Piece(u"W", 4));
  d.Text1() = MakeText(u"ENTREE BAT A");  // a building word without the reordering value bits
  FrenchResidues(r, Country::kFRA);
  EXPECT_EQ(Units(a.Text1()), u"SUPERFLU");
  EXPECT_TRUE(a.Text2().IsEmpty());
  EXPECT_EQ(Units(b.Text1()), u"INCONNU");
  EXPECT_TRUE(b.Text3().IsEmpty());
  EXPECT_EQ(Units(c.Text1()), u"12 BAT A");
  EXPECT_EQ(Units(d.Text1()), u"ENTREE BAT A");
}

}  // namespace
}  // namespace QV
