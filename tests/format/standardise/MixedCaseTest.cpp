/*
 * Runs ElementFormatter's mixed casing over tables of inputs, first on whole values through
 * ApplyCasing and then on the single steps: bracket splitting, initials and lone letters in
 * localities, special word forms and house numbers. Country and element type are inputs in their
 * own right, since the same text comes out differently when either changes. The piece argument
 * says where in a value the text stands and shifts the result in the same way. Strings are built
 * in the region of the fixture, which has to be out of use again when a test ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/standardise/ElementFormatter.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

class MixedCaseTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  // Builds a new formatter for each call, so no state passes from one row to the next. The result
  // is copied out with Text, which lets the region's strings die before TearDown looks.
  std::u16string Mixed(std::int32_t country, std::int32_t type, const std::u16string& value,
                       std::int32_t piece = kPieceWhole) {
    ElementFormatter f(region_.get(), country);
    return Text(f.ApplyCasing(kCasingMixed, type, U(value), piece));
  }
  // Runs after the test body has returned, so its local strings and formatters are already gone. A
  // string kept in the fixture itself would still hold the region and fail here.
  void TearDown() override { EXPECT_FALSE(region_.IsInUse()); }
  TestRegion region_;
};

// Several rows differ in one input to pin a rule. MCDONALD as a locality gives "McDonald" for kGBR
// but "Mcdonald" for kITA, and the A of ROUTE A NANTES turns small in a street but not in an
// organization. Position counts too: O'BRIEN alone keeps its capital O, while after SEAN it
// becomes "o'Brien".
TEST_F(MixedCaseTest, ValuesOfTheEngine) {
  const struct {
    std::int32_t country, type;
    std::u16string in, out;
  } cases[] = {
      {Country::kIRL, kElementContact, u"O'BRIEN", u"O'Brien"},
      {Country::kIRL, kElementContact, u"SEAN O'BRIEN", u"Sean o'Brien"},
      {Country::kGBR, kElementContact, u"MCDONALD", u"McDonald"},
      {Country::kGBR, kElementContact, u"mcdonald", u"McDonald"},
      {Country::kGBR, kElementContact, u"MCX", u"Mcx"},  // three letters: not a prefix
      {Country::kITA, kElementLocality, u"MCDONALD", u"Mcdonald"},
      {Country::kGBR, kElementLocality, u"MCDONALD", u"McDonald"},
      {Country::kFRA, kElementStreet, u"RUE LOUIS (XIV)", u"Rue Louis (XIV)"},
      {Country::kFRA, kElementStreet, u"RUE LOUIS XIV", u"Rue Louis XIV"},
      // In a locality only a numeral the dictionary writes in capitals is.
      {Country::kFRA, kElementLocality, u"SAINT LOUIS XIII", u"Saint Louis Xiii"},
      {Country::kFRA, kElementLocality, u"SAINT LOUIS XIV", u"Saint Louis XIV"},
      {Country::kFRA, kElementOrganization, u"DUPONT SA", u"Dupont SA"},
      {Country::kDEU, kElementStreet, u"ALEXANDER VON HUMBOLDT STR", u"Alexander von Humboldt Str"},
      {Country::kDEU, kElementLocality, u"FRANKFURT A. M.", u"Frankfurt a. M."},
      {Country::kDEU, kElementLocality, u"BAD X", u"Bad X"},
      {Country::kDEU, kElementLocality, u"A B ORT", u"A b Ort"},
      {Country::kGBR, kElementStreet, u"JOHN'S ROAD", u"John's Road"},
      {Country::kGBR, kElementStreet, u"12'ABC", u"12'abc"},
      {Country::kCHE, kElementProvince, u"ZUG", u"Zug"},
      {Country::kCHE, kElementProvince, u"KANTON ZUG", u"Kanton Zug"},
      {Country::kFRA, kElementStreet, u"ROUTE A NANTES", u"Route a Nantes"},
      {Country::kFRA, kElementOrganization, u"ROUTE A NANTES", u"Route A Nantes"},
      {Country::kUSA, kElementStreet, u"123A STREET", u"123A Street"},
      {Country::kUSA, kElementStreet, u"A1B STREET", u"A1B Street"},
      {Country::kFRA, kElementStreet, u"ROUTE (DU PORT)", u"Route (du Port)"},  // the lexicon's form
  };
  // The streamed number is the length of the input, a hint and not a key: every MCDONALD row
  // prints 8.
  for (const auto& c : cases) EXPECT_EQ(Mixed(c.country, c.type, c.in), c.out) << Text(U(c.in)).size();
}

// Prefix, core and suffix joined in that order give the input back, blanks included: "( ABC ) "
// splits into "( ", "ABC" and " ) ". When the split is refused, the word stays whole and both
// outer parts are empty.
TEST_F(MixedCaseTest, SplitBrackets) {
  ElementFormatter f(region_.get(), Country::kFRA);
  const struct {
    std::u16string in, core, prefix, suffix;
  } cases[] = {
      {u"(AB)", u"AB", u"(", u")"},
      {u"( ABC ) ", u"ABC", u"( ", u" ) "},
      {u"(A)", u"A", u"(", u")"},
      {u"((A", u"((A", u"", u""},    // too little left after the brackets
      {u"(B", u"(B", u"", u""},      // under three characters
      {u"((()", u"((()", u"", u""},
  };
  for (const auto& c : cases) {
    UniString w = U(c.in), prefix(region_.get()), suffix(region_.get());
    // The word is shortened in place and the brackets go to the two output strings, so the input
    // has to be a fresh copy for each row.
    f.SplitBrackets(w, prefix, suffix);
    EXPECT_EQ(Text(w), c.core);
    EXPECT_EQ(Text(prefix), c.prefix);
    EXPECT_EQ(Text(suffix), c.suffix);
  }
}

// Lone letters at the edge of a value are kept, and the piece decides what counts as an edge. "X Y
// Z" as a whole becomes "X y Z", but as a middle piece its X no longer opens the value and gives
// "x y Z".
TEST_F(MixedCaseTest, LocalityInitialsAndSingleLetters) {
  ElementFormatter f(region_.get(), Country::kDEU);
  const struct {
    std::u16string in;
    std::int32_t piece;
    std::u16string initials, letters;
  } cases[] = {
      {u"Frankfurt A. M.", kPieceWhole, u"Frankfurt a. M.", u"Frankfurt a. M."},
      {u"A. Stadt", kPieceWhole, u"a. Stadt", u"a. Stadt"},
      {u"A. Stadt", kPieceFirst, u"A. Stadt", u"A. Stadt"},
      {u"X Y Z", kPieceWhole, u"X Y Z", u"X y Z"},
      {u"X Y Z", kPieceMiddle, u"X Y Z", u"x y Z"},
  };
  for (const auto& c : cases) {
    UniString t = U(c.in);
    f.CaseLocalityInitials(t, c.piece, kElementLocality);
    EXPECT_EQ(Text(t), c.initials);
    // Works on the text the initials step has just changed, so the letters column holds the result
    // of both steps, not of this one alone.
    f.CaseLocalitySingleLetters(t, c.piece, kElementLocality);
    EXPECT_EQ(Text(t), c.letters);
    // With the street type both steps must leave the text as it was, whatever the piece.
    UniString street = U(c.in);
    f.CaseLocalityInitials(street, c.piece, kElementStreet);
    f.CaseLocalitySingleLetters(street, c.piece, kElementStreet);
    EXPECT_EQ(Text(street), c.in);
  }
  // The Dominican Republic keeps its initials.
  ElementFormatter dom(region_.get(), Country::kDOM);
  UniString t = U(u"Villa A. B.");
  dom.CaseLocalityInitials(t, kPieceWhole, kElementLocality);
  EXPECT_EQ(Text(t), u"Villa A. B.");
}

// An empty form means that the word has no special form for that country, type and piece. A French
// street "A" gives "a" in the middle but nothing as the first piece, and "12B" is kept as a form
// while "1B2" is not.
TEST_F(MixedCaseTest, SpecialWords) {
  const struct {
    std::int32_t country, type;
    std::u16string word;
    std::int32_t piece;
    std::u16string form;
  } cases[] = {
      {Country::kCHE, kElementProvince, u"zug", kPieceWhole, u"Zug"},
      {Country::kCHE, kElementLocality, u"ZUG", kPieceWhole, u""},
      {Country::kTUR, kElementProvince, u"VAN", kPieceWhole, u"Van"},
      {Country::kNLD, kElementLocality, u"IJSSEL", kPieceWhole, u"IJssel"},
      {Country::kUSA, kElementNumber, u"BOX", kPieceWhole, u"Box"},
      {Country::kUSA, kElementNumber, u"A", kPieceWhole, u""},
      {Country::kUSA, kElementStreet, u"12B", kPieceWhole, u"12B"},
      {Country::kUSA, kElementStreet, u"1B2", kPieceWhole, u""},
      {Country::kRUS, kElementStreet, u"Ул.", kPieceWhole, u"ул."},
      {Country::kRUS, kElementStreet, u"УЛ", kPieceWhole, u"ул"},
      {Country::kFRA, kElementStreet, u"A", kPieceMiddle, u"a"},
      {Country::kFRA, kElementStreet, u"a.", kPieceLast, u"a."},
      {Country::kFRA, kElementStreet, u"À", kPieceMiddle, u"à"},
      {Country::kFRA, kElementStreet, u"A", kPieceFirst, u""},
      {Country::kFRA, kElementOrganization, u"A", kPieceMiddle, u""},
  };
  for (const auto& c : cases) {
    ElementFormatter f(region_.get(), c.country);
    EXPECT_EQ(Text(f.SpecialWordForm(U(c.word), c.type, c.piece)), c.form) << c.country;
  }
}

// Known words in a number are cased and unknown ones stay: HINTERHAUS becomes "Hinterhaus", but
// HINTH and the B of "12 B" keep their capitals.
TEST_F(MixedCaseTest, HouseNumbers) {
  const struct {
    std::int32_t country;
    std::u16string in, out;
  } cases[] = {
      {Country::kUSA, u"12", u"12"},
      {Country::kUSA, u"BOX 5", u"Box 5"},
      {Country::kBRA, u"12º", u"12º"},
      {Country::kBRA, u"12 ANDARº", u"12 Andarº"},
      {Country::kDEU, u"12.", u"12."},
      {Country::kDEU, u"HINTERHAUS", u"Hinterhaus"},
      {Country::kDEU, u"HINTH", u"HINTH"},
      {Country::kDEU, u"12 B", u"12 B"},
  };
  for (const auto& c : cases) {
    ElementFormatter f(region_.get(), c.country);
    EXPECT_EQ(Text(f.ApplyCasing(kCasingMixed, kElementNumber, U(c.in), kPieceWhole)), c.out)
        << c.country;
  }
  // Asks the token check directly. Blanks around "12." do not matter, while empty text, an inner
  // comma, a hyphen or a second token such as A1 makes the answer false.
  ElementFormatter deu(region_.get(), Country::kDEU);
  EXPECT_FALSE(deu.IsKnownNumberToken(U(u"")));
  EXPECT_TRUE(deu.IsKnownNumberToken(U(u" 12. ")));
  EXPECT_FALSE(deu.IsKnownNumberToken(U(u"1,2.")));
  EXPECT_FALSE(deu.IsKnownNumberToken(U(u"12 A1")));
  EXPECT_FALSE(deu.IsKnownNumberToken(U(u"12-14")));
  ElementFormatter bra(region_.get(), Country::kBRA);
  EXPECT_TRUE(bra.IsKnownNumberToken(U(u"3ª")));
}

}  // namespace
}  // namespace QV
