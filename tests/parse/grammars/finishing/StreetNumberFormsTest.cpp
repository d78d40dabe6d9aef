/*
 * Tests the rules that find house numbers and postal codes in the wrong place. Numbers at the end
 * of a street name are split off into the house number list, a lone number may become the postal
 * code, and a number repeating the postal code goes to the residue. All of them run through one
 * check, so each test shapes its lists to suit the rule it is after.
 */
#include "parse/grammars/finishing/StreetNumberForms.h"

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

// Rules B, C and E: one street, no house number.
TEST(StreetNumberFormsTest, NumbersInsideTheStreetName) {
  // A no-number mark splits off in either case, even when glued on, but S/N alone stays because no
  // name would remain. A Roman numeral counts as a number only after a number or another numeral,
  // so "AVENIDA 5 IV" splits and "AVENIDA LUNA IV" does not. Glued digits need an earlier word and
  // a leading letter: PORT12 gives 12, B12C gives 12C, and 12B stays.
  const struct {
    std::u16string name, post;
    std::u16string street, number;  // number empty: none made
  } cases[] = {
      {u"Calle Mayor s/n", u"", u"Calle Mayor", u"s/n"},
      {u"CALLE MAYORSN", u"", u"CALLE MAYOR", u"SN"},
      {u"S/N", u"", u"S/N", u""},
      {u"ASN", u"", u"ASN", u""},
      {u"AVENIDA 5 IV", u"", u"AVENIDA 5", u"IV"},
      {u"AVENIDA IV", u"", u"AVENIDA IV", u""},
      {u"AVENIDA LUNA IV", u"", u"AVENIDA LUNA IV", u""},
      {u"CALLE 10 C", u"", u"CALLE 10", u"C"},
      {u"AVENIDA 5 IV", u"NORTE", u"AVENIDA 5 IV", u""},  // a post-descriptor
      {u"PASEO X IV", u"", u"PASEO X", u"IV"},          // a numeral before the numeral
      {u"RUE DU PORT12", u"", u"RUE DU PORT", u"12"},
      {u"HAUPTSTRASSE12", u"", u"HAUPTSTRASSE12", u""},
      {u"RUE 12B", u"", u"RUE 12B", u""},
      {u"RUE DU B12C", u"", u"RUE DU B", u"12C"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kESP);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(c.name));
    s.Text1() = MakeText(c.name);
    s.Text3() = MakeText(c.post);
    EXPECT_TRUE(CheckStreetNumberForms(r, f.Workspace()));
    EXPECT_EQ(Units(r.StreetList[0].Text1()), c.street) << Ascii(c.name);
    if (c.number.empty()) {
      EXPECT_TRUE(r.HouseNumberList.IsEmpty());
      continue;
    }
    ASSERT_EQ(r.HouseNumberList.Count(), 1u);
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.number);
    EXPECT_EQ(r.HouseNumberList[0].Link, 0);
    // The number was cut out of the name's text, so its range holds no tokens.
    EXPECT_EQ(r.HouseNumberList[0].range.GetCount(), 0u);
  }
}

// Rule A: the locality, street and number each from a piece of its own.
TEST(StreetNumberFormsTest, ALoneNumberOfALaterPieceIsThePostalCode) {
  // The number's piece must not come before the locality's and must differ from the street's. With
  // the locality on 2 and the street on 1, a number on 2 or 3 moves; with the locality on 3, a
  // number on 2 stays.
  const struct {
    const char* what;
    std::uint64_t locality, street, number;
    bool discreteNumber;
    bool moved;
  } cases[] = {
      {"after the locality", 2, 1, 3, false, true},
      {"on the locality's piece", 2, 1, 2, false, true},
      {"on the street's piece", 1, 3, 3, false, false},
      {"before the locality", 3, 1, 2, false, false},
      {"given as an element", 2, 1, 3, true, false},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kESP);
    ParseResult& r = f.Result();
    f.Append(r.LocalityList, f.Piece(u"MADRID", c.locality)).Text1() = MakeText(u"MADRID");
    f.Append(r.StreetList, f.Piece(u"CALLE MAYOR", c.street)).Text1() = MakeText(u"CALLE MAYOR");
    f.Append(r.HouseNumberList, f.Piece(u"28001", c.number)).Text1() = MakeText(u"28001");
    // An entry in the input's own house number list is enough to block the move, even with no text
    // in it.
    if (c.discreteNumber) f.Workspace().Input.HouseNumberList.AppendNew();
    CheckStreetNumberForms(r, f.Workspace());
    EXPECT_EQ(r.PostalCodeList.Count(), c.moved ? 1u : 0u) << c.what;
    EXPECT_EQ(r.HouseNumberList.Count(), c.moved ? 0u : 1u) << c.what;
    EXPECT_EQ(Units(r.StreetList[0].Text1()), u"CALLE MAYOR") << c.what;
    if (!c.moved) continue;
    EXPECT_EQ(Units(r.PostalCodeList[0].Text3()), u"28001");
    EXPECT_EQ(r.PostalCodeList[0].Level, 1u);
    // The postal code keeps the number's range, so it still points at the piece it came from.
    EXPECT_EQ(r.PostalCodeList[0].range.GetOriginRef(), c.number);
  }
}

// Rule D.
TEST(StreetNumberFormsTest, ANumberRepeatingThePostalCodeIsResidue) {
  // The number moves only if it equals the postal code after trimming, has link -1, and the result
  // has no street. A link of 0 or a street shows that the number may belong to an address, so it
  // stays.
  const struct {
    std::u16string number;
    std::int32_t link;
    bool street;
    bool moved;
  } cases[] = {
      {u"75001", -1, false, true},
      {u" 75001 ", -1, false, true},  // compared trimmed, kept as written
      {u"75002", -1, false, false},
      {u"75001", 0, false, false},
      {u"75001", -1, true, false},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kFRA);
    ParseResult& r = f.Result();
    PostalCodeValue& code = f.Append(r.PostalCodeList, f.Piece(u"75001 PARIS"));
    code.Text3() = MakeText(u"75001");
    HouseNumberValue& h = f.Append(r.HouseNumberList, f.Piece(u"75001"));
    h.Text1() = MakeText(c.number);
    h.Link = c.link;
    if (c.street) f.Append(r.StreetList, f.Piece(u"RUE")).Text1() = MakeText(u"RUE");
    CheckStreetNumberForms(r, f.Workspace());
    EXPECT_EQ(r.ResidueList.Count(), c.moved ? 1u : 0u) << Ascii(c.number);
    EXPECT_EQ(r.HouseNumberList.Count(), c.moved ? 0u : 1u);
    if (!c.moved) continue;
    EXPECT_EQ(Units(r.ResidueList[0].Text2()), c.number);
    // The two pieces differ in text, which shows that the residue takes the postal code's range
    // and not the number's.
    EXPECT_EQ(Units(r.ResidueList[0].range.GetText(0)), u"75001 PARIS");
  }
}

}  // namespace
}  // namespace QV
