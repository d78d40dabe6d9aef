/*
 * Exercises the formatter that turns raw element values into their output form: script conversion,
 * casing, abbreviation and shortening to a length limit. The lower-level steps are called directly
 * on strings or item lists, with small limits that show where each step stops. The last test goes
 * through ConfigureForCountry, which resolves the settings for a country before the Format methods
 * use them. A formatter keeps its country, preferred script, casing overrides and certified mode
 * between calls, so tests that reuse one depend on the order of the setters.
 */
#include "format/standardise/ElementFormatter.h"

#include <gtest/gtest.h>

#include <string>

#include "QV_XMLParser/Parameters.h"
#include "format/standardise/ScriptModeTable.h"
#include "model/RecordConstants.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

// Gives the tests one region for their strings, lists and formatters, and helpers that return
// plain u16string values, which can be compared after the region's objects are gone.
class ElementFormatterTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  // Wraps the value in a single item because LimitLength works on items. The element type goes in
  // as an argument of its own; the item's kind stays 0.
  std::u16string Limit(ElementFormatter& f, std::int32_t m, std::int32_t type,
                       const std::u16string& value) {
    ElementItem item(region_.get());
    item.SetValue(U(value), 0, 0);
    return Text(f.LimitLength(m, type, item));
  }
  // Passes the text as a whole piece, so the casing rules see it as a complete value and not as
  // part of a longer one.
  std::u16string Casing(ElementFormatter& f, std::int32_t c, std::int32_t type,
                        const std::u16string& value) {
    return Text(f.ApplyCasing(c, type, U(value), kPieceWhole));
  }
  // A string, list or formatter that outlived the test body would still hold region memory at this
  // point and fail the check.
  void TearDown() override { EXPECT_FALSE(region_.IsInUse()); }
  TestRegion region_;
};

TEST_F(ElementFormatterTest, ScriptModeRows) {
  const ScriptModeRow deu = {0, 0, 0, 1, 0, 21, 20, 0, 1, 0};
  const ScriptModeRow jpn = {0, 0, 9, 11, 11, 21, 11, 20, 11, 1};
  const ScriptModeRow tha = {0, 0, 0, 18, 0, 21, 20, 0, 1, 0};
  const ScriptModeRow hkg = {0, 0, 0, 8, 7, 21, 8, 20, 8, 1};
  // Value-initialised, so all columns are 0; this is the row expected for an index without a
  // country.
  const ScriptModeRow none = {};
  EXPECT_EQ(ScriptModesOfCountry(Country::kDEU), deu);
  EXPECT_EQ(ScriptModesOfCountry(Country::kJPN), jpn);
  EXPECT_EQ(ScriptModesOfCountry(Country::kTHA), tha);
  // Macau answers with the same row as Hong Kong, and the Soviet Union with Russia's, so a change
  // to one has to keep the other in step.
  EXPECT_EQ(ScriptModesOfCountry(Country::kMAC), hkg);
  EXPECT_EQ(ScriptModesOfCountry(Country::kSUN), ScriptModesOfCountry(Country::kRUS));
  // 0, 251 and a negative index must be caught before the table is read and give the all-zero row.
  EXPECT_EQ(ScriptModesOfCountry(0), none);
  EXPECT_EQ(ScriptModesOfCountry(251), none);
  EXPECT_EQ(ScriptModesOfCountry(-3), none);
}

TEST_F(ElementFormatterTest, ScriptConversionFollowsThePreferredScript) {
  ElementFormatter none(region_.get(), 0);
  ElementFormatter deu(region_.get(), Country::kDEU);
  // With country 0 no script converts anything, not even ASCII_SIMPLIFIED, which takes the umlaut
  // off for Germany below. The range runs past the valid scripts at both ends.
  for (std::int32_t script = -1; script <= 9; ++script) {
    none.SetPreferredScript(script);
    UniString t = U(u"Müller");
    none.ApplyScriptConversion(t);
    EXPECT_EQ(Text(t), u"Müller") << script;
  }
  // ASCII_SIMPLIFIED takes the accents off; DATABASE and an unknown script
  // leave the text as it is.
  const struct {
    std::int32_t script;
    std::u16string out;
  } cases[] = {{kScriptAsciiSimplified, u"Muller"}, {kScriptDatabase, u"Müller"},
               {kScriptPreserveInput, u"Müller"}, {9, u"Müller"}};
  // The same formatter goes through all the scripts, so a preferred script must fully replace the
  // one set before it.
  for (const auto& c : cases) {
    deu.SetPreferredScript(c.script);
    UniString t = U(u"Müller");
    deu.ApplyScriptConversion(t);
    EXPECT_EQ(Text(t), c.out) << c.script;
  }
}

TEST_F(ElementFormatterTest, ModeSevenUpperCasesExceptForHongKong) {
  ElementFormatter hkg(region_.get(), Country::kHKG);
  ElementFormatter chn(region_.get(), Country::kCHN);
  // Whatever the pass gives (here Latin text it leaves alone), mode 7 then
  // upper-cases it except for Hong Kong.
  UniString a = U(u"beijing"), b = U(u"beijing");
  // Both calls use the same text and mode, so the country alone decides whether it is upper-cased.
  hkg.ApplyScriptMode(a, 7);
  chn.ApplyScriptMode(b, 7);
  EXPECT_EQ(Text(a), u"beijing");
  EXPECT_EQ(Text(b), u"BEIJING");
  UniString m = U(u"macau");
  ElementFormatter mac(region_.get(), Country::kMAC);
  // The exemption is tied to Hong Kong with mode 7: Macau shares Hong Kong's script row, yet mode
  // 8 upper-cases its text.
  mac.ApplyScriptMode(m, 8);
  EXPECT_EQ(Text(m), u"MACAU");
  // Modes outside 1-29 change nothing.
  UniString c = U(u"北京");
  // The Chinese text would show a conversion at once. 0, 30 and -1 lie just outside the valid
  // range or below it.
  chn.ApplyScriptMode(c, 0);
  chn.ApplyScriptMode(c, 30);
  chn.ApplyScriptMode(c, -1);
  EXPECT_EQ(Text(c), u"北京");
}

TEST_F(ElementFormatterTest, ModeTwentyOneByCountry) {
  // Russia: Cyrillic to Latin, then the country's Latin transliteration.
  ElementFormatter rus(region_.get(), Country::kRUS);
  UniString r = U(u"Москва");
  rus.ApplyScriptMode(r, 21);
  // Asks only that no character above Latin-1 is left, not for one exact spelling. An empty result
  // would pass that too, hence the second check.
  EXPECT_FALSE(r.HasCharAbove(0xFF));
  EXPECT_FALSE(r.IsEmpty());
  // Germany: only the Latin-1 pass, which leaves Latin-1 text alone.
  ElementFormatter deu(region_.get(), Country::kDEU);
  UniString d = U(u"Müller Straße");
  deu.ApplyScriptMode(d, 21);
  EXPECT_FALSE(d.HasCharAbove(0xFF));
  // Looking at the first character shows that the text was kept and not emptied, which the check
  // before it could not tell.
  EXPECT_EQ(d.CodePointAt(0), u'M');
}

TEST_F(ElementFormatterTest, CasingOverridesAreBoundedAndChecked) {
  ElementFormatter f(region_.get(), Country::kDEU);
  // The overrides are a string of twenty digits, one for each element, and start as all zeros.
  EXPECT_STREQ(f.CasingOverrides(), "00000000000000000000");
  f.SetCasingOverrides("0123");
  // A shorter string sets the leading positions and the rest are filled with 0.
  EXPECT_STREQ(f.CasingOverrides(), "01230000000000000000");
  // Reference data may hold anything: at most twenty characters are read,
  // and what is not a digit 0-3 counts as 0.
  f.SetCasingOverrides("1234x9A2\xff" "3333333333333333333333333333");
  // 4, x, 9, A and the byte 0xFF become 0, giving 123000020, and eleven of the 3s fill the places
  // up to twenty. The literal is split after \xff because a hex escape would otherwise swallow the
  // 3s as further hex digits.
  EXPECT_STREQ(f.CasingOverrides(), "12300002033333333333");
  // Null is a valid argument and clears all the digits.
  f.SetCasingOverrides(nullptr);
  EXPECT_STREQ(f.CasingOverrides(), "00000000000000000000");
  f.SetCasingOverrides("3");
  // Source and destination are the same buffer here, so the setter has to read the digits before
  // it overwrites or clears them.
  f.SetCasingOverrides(f.CasingOverrides());
  EXPECT_STREQ(f.CasingOverrides(), "30000000000000000000");
}

TEST_F(ElementFormatterTest, KoreanSuffixes) {
  ElementFormatter f(region_.get(), Country::kKOR);
  UniString a = U(u"suwon-si");
  // The result says whether a suffix was found. When one is, the whole text is upper-cased as well
  // as stripped; without one, as with Seoul below, even the case stays.
  EXPECT_TRUE(f.StripLocalitySuffixes(a));
  EXPECT_EQ(Text(a), u"SUWON");
  UniString b = U(u"Gangnam-gu Seoul");
  // The suffix is found at the end of a word in the middle of the text too, and the words after it
  // stay.
  EXPECT_TRUE(f.StripLocalitySuffixes(b));
  EXPECT_EQ(Text(b), u"GANGNAM SEOUL");
  UniString c = U(u"Seoul");
  EXPECT_FALSE(f.StripLocalitySuffixes(c));
  EXPECT_EQ(Text(c), u"Seoul");
  UniString d = U(u"Gyeonggi-do");
  // Provinces have suffixes of their own, so -do is taken off here by a separate method.
  EXPECT_TRUE(f.StripProvinceSuffixes(d));
  EXPECT_EQ(Text(d), u"GYEONGGI");
}

TEST_F(ElementFormatterTest, CaseCopies) {
  ElementFormatter f(region_.get(), Country::kDEU);
  EXPECT_EQ(Text(f.LowerCaseCopy(U(u"ÄBC-12"))), u"äbc-12");
  EXPECT_EQ(Text(f.UpperCaseCopy(U(u"äbc-12"))), u"ÄBC-12");
}

TEST_F(ElementFormatterTest, LimitLength) {
  ElementFormatter f(region_.get(), Country::kDEU);
  // A limit of 0 gives an empty text; it does not mean unlimited.
  EXPECT_EQ(Limit(f, 0, kElementStreet, u"Hauptstrasse"), u"");
  EXPECT_EQ(Limit(f, 8, kElementStreet, u"ABCDEFGH"), u"ABCDEFGH");
  EXPECT_EQ(Limit(f, 8, kElementStreet, u"ABC-DEF.GHI"), u"ABCDEFGH");
  EXPECT_EQ(Limit(f, 6, kElementStreet, u"MARECHAL"), u"MARCHL");
  // The removals stop as soon as the value fits.
  EXPECT_EQ(Limit(f, 3, kElementStreet, u"(x)'y"), u"x'y");
  // Brackets go first, which leaves x'y at 3 characters and satisfies the limit above. A limit of
  // 2 needs the apostrophe to go as well.
  EXPECT_EQ(Limit(f, 2, kElementStreet, u"(x)'y"), u"xy");
}

TEST_F(ElementFormatterTest, LimitLengthOfCertifiedFranceNeverPassesTheLimit) {
  ElementFormatter f(region_.get(), Country::kFRA);
  f.SetCertifiedMode(true);
  // Several items each cut to the limit would join to more than it.
  for (std::int32_t m = 1; m <= 12; ++m) {
    // The words hold no A, E, I, O or U, so dropping vowels cannot help and the limit has to be
    // met by cutting.
    const std::u16string out = Limit(f, m, kElementStreet, u"XQZRTY BCDFGH KLMNPQ");
    EXPECT_LE(out.size(), static_cast<std::size_t>(m)) << m;
    EXPECT_FALSE(out.empty()) << m;
  }
  // The text is 20 characters long, so at 30 it must come back whole, certified mode or not.
  EXPECT_EQ(Limit(f, 30, kElementStreet, u"XQZRTY BCDFGH KLMNPQ"), u"XQZRTY BCDFGH KLMNPQ");
}

TEST_F(ElementFormatterTest, DropVowelsFromEnd) {
  ElementFormatter f(region_.get(), Country::kFRA);
  const struct {
    std::u16string in;
    std::uint64_t max;
    std::u16string out;
    std::uint32_t dropped;
  } cases[] = {
      {u"MARECHAL", 6, u"MARCHL", 2},
      {u"Maréchal", 6, u"Marchl", 2},  // accents are judged without, kept
      {u"MARECHAL", 8, u"MARECHAL", 0},
      {u"MARECHAL", 9, u"MARECHAL", 0},
      {u"A", 0, u"A", 0},              // the first character always stays
      {u"AEIOU", 2, u"AEI", 2},        // at most max drops
      {u"AEIOU", 0, u"AEIOU", 0},
      {u"AB  CD ", 3, u"AB CD ", 1},   // a doubled blank, never the trailing one
      {u"X\"Y.Z", 3, u"XYZ", 2},
  };
  // MARECHAL is scanned from its end: the second A goes, then the E, and at 6 characters it fits,
  // so the first A stays. AEIOU with limit 2 loses U and O and then stops at AEI, because the
  // number of drops is capped at 2 although the text is still too long.
  for (const auto& c : cases) {
    UniString t = U(c.in);
    // The limit is passed twice, once as the length to reach and once as the largest number of
    // drops. The return value counts the characters removed.
    EXPECT_EQ(f.DropVowelsFromEnd(t, c.max, c.max), c.dropped) << Text(U(c.in)).size();
    EXPECT_EQ(Text(t), c.out);
  }
}

TEST_F(ElementFormatterTest, PunctuationSteps) {
  ElementFormatter f(region_.get(), Country::kFRA);
  // The constructor with a separator set splits the text into several items, while AppendValue
  // further down keeps its text as one item.
  ElementItemList list(region_.get(), U(u"A.B. C-D (E) F'G"), kElementStreet, 0,
                       DefaultSeparatorSet());
  const std::uint64_t before = list.GetTextLength();
  // Passing the current length as the limit means the list already fits, so the step must leave it
  // alone.
  f.DropFullStops(list, before);  // fits: nothing
  EXPECT_EQ(list.GetTextLength(), before);
  // A limit of 0 cannot be met, which forces the step to go through all the items.
  f.DropFullStops(list, 0);
  EXPECT_EQ(Text(list.JoinText()), u"AB C-D (E) F'G");
  f.DropHyphensAndBrackets(list, 0);
  // Only the items' own texts change: the hyphen between two items stays.
  EXPECT_EQ(Text(list.JoinText()), u"AB C-D E FG");
  ElementItemList one(region_.get());
  one.AppendValue(U(u"C-D(E)F'G"), kElementStreet, 0);
  // C-D(E)F'G has 9 characters. Without the hyphen and the two brackets it has 6, so the step
  // stops and the apostrophe survives.
  f.DropHyphensAndBrackets(one, 6);
  EXPECT_EQ(Text(one.JoinText()), u"CDEF'G");
  // An item that consists of nothing but a bracket ends up with empty text, which the step and the
  // join have to cope with.
  ElementItemList open(region_.get(), U(u"("), kElementStreet, 0, DefaultSeparatorSet());
  f.DropHyphensAndBrackets(open, 0);
  EXPECT_EQ(Text(open.JoinText()), u"");
}

TEST_F(ElementFormatterTest, FitItemsToLengthSparesPostalCodes) {
  ElementFormatter f(region_.get(), Country::kFRA);
  ElementItemList list(region_.get());
  list.AppendValue(U(u"75001"), kElementPostalCode, 0);
  list.AppendValue(U(u"PARISIENNE"), kElementLocality, 0);
  // The limit cannot be met, since the postal code alone is 5 long. The locality is still cut down
  // to 3, not to nothing.
  f.FitItemsToLength(list, 3);
  // Fitting changes the texts but keeps the items, so their indexes stay valid. ASSERT guards the
  // Item calls below.
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(Text(list.Item(0).value), u"75001");
  EXPECT_EQ(Text(list.Item(1).value), u"PAR");
}

TEST_F(ElementFormatterTest, StripInitialMarkers) {
  ElementFormatter f(region_.get(), Country::kFRA);
  ElementItemList list(region_.get());
  list.AppendValue(U(u"J$MA$N"), kElementContact, 0);
  list.AppendValue(U(u"1$MA$N"), kElementNumber, 0);
  // Gives the item a blank as its after text, to show that stripping a marker clears that as well.
  list.Item(0).after.Assign(U(u" "));
  f.StripInitialMarkers(list);
  EXPECT_EQ(Text(list.Item(0).value), u"J");
  EXPECT_EQ(Text(list.Item(0).after), u"");
  // A number keeps its text even when it contains the marker sequence, so the element kind decides
  // what is stripped.
  EXPECT_EQ(Text(list.Item(1).value), u"1$MA$N");
  EXPECT_EQ(list.Item(1).kind, kElementNumber);
}

TEST_F(ElementFormatterTest, CutRemovableSegments) {
  ElementFormatter f(region_.get(), Country::kFRA);
  // Start and end markers around a segment that may be cut. They are internal and must not reach
  // the output, so they go even when the text fits.
  const std::u16string rs = u"$REMOVE_S$", re = u"$REMOVE_E$";
  const struct {
    std::u16string in;
    std::uint64_t max;
    std::u16string out;
  } cases[] = {
      // Fits: only the markers go.
      {u"RUE " + rs + u"DU" + re + u" PORT", 20, u"RUE DU PORT"},
      // Too long: the segment is cut, one blank stays between the words.
      {u"RUE " + rs + u"DU" + re + u" PORT", 8, u"RUE PORT"},
      {rs + u"DU" + re, 1, u""},
      // Cutting goes on until the item fits.
      {rs + u"LE" + re + u" " + rs + u"DU" + re + u" PORT", 6, u"PORT"},
      {rs + u"LE" + re + u" " + rs + u"DU" + re + u" PORT", 7, u"DU PORT"},
      // Lone markers (a short form split across items, or marker text in
      // the input) are dropped, never cut around.
      {u"AB" + re + u"CD", 1, u"ABCD"},
      {u"AB" + re + u"CD" + re, 1, u"ABCD"},
      {re + u"X " + rs + u"DU" + re + u" Y", 3, u"X Y"},
      {u"AB" + rs + u"CD", 1, u"ABCD"},
      {u"PLAIN TEXT", 1, u"PLAIN TEXT"},
  };
  // Segments are cut from the front. LE DU PORT is 10 long without markers; cutting LE gives DU
  // PORT with 7, enough for limit 7, while limit 6 makes DU go too and leaves PORT.
  for (const auto& c : cases) {
    ElementItemList list(region_.get());
    list.AppendValue(U(c.in), kElementStreet, 0);
    f.CutRemovableSegments(list, c.max);
    EXPECT_EQ(Text(list.Item(0).value), c.out) << c.max;
    EXPECT_EQ(list.Item(0).kind, kElementStreet);
  }
}

TEST_F(ElementFormatterTest, CutRemovableSegmentsMeasuresTheWholeList) {
  ElementFormatter f(region_.get(), Country::kFRA);
  ElementItemList list(region_.get());
  list.AppendValue(U(u"A $REMOVE_S$B$REMOVE_E$"), 0, 0);
  list.AppendValue(U(u"CCCC"), 0, 0);
  // The first item alone would fit with 3 characters, but the sum 3 + 4 = 7 is what counts.
  // Cutting B together with the blank before it brings the list to exactly 5.
  f.CutRemovableSegments(list, 5);  // the list is 7 long without markers
  EXPECT_EQ(Text(list.Item(0).value), u"A");
  EXPECT_EQ(f.MarkerFreeLength(U(u"$REMOVE_S$xy$REMOVE_E$z")), 3u);
}

TEST_F(ElementFormatterTest, AbbreviationByElementType) {
  ElementFormatter f(region_.get(), Country::kGBR);
  // The short form takes over the case of the word it replaces: Road gives Rd, ROAD gives RD and
  // road gives rd.
  EXPECT_EQ(Text(f.AbbreviateValue(kElementStreet, U(u"Main Road"))), u"Main Rd");
  EXPECT_EQ(Text(f.AbbreviateValue(kElementStreet, U(u"MAIN ROAD"))), u"MAIN RD");
  // Replacement works word by word and keeps what stands between the words, both the doubled blank
  // here and the hyphen in the next line.
  EXPECT_EQ(Text(f.AbbreviateValue(kElementStreet, U(u"main  road"))), u"main rd");
  EXPECT_EQ(Text(f.AbbreviateValue(kElementStreet, U(u"Road-Road"))), u"Rd-Rd");
  EXPECT_EQ(Text(f.AbbreviateValue(kElementStreet, U(u"Xyzzy Qwv"))), u"Xyzzy Qwv");
  // A word without an entry of the type's class stays as it is.
  EXPECT_EQ(Text(f.AbbreviateWord(kElementContact, U(u"Road"))), u"Road");
  EXPECT_EQ(Text(f.AbbreviateWord(kElementStreet, U(u""))), u"");
  // Dropping one vowel would already give Main Rod with 8 characters. The expected Main Rd shows
  // that LimitLength tries the abbreviation first.
  EXPECT_EQ(Limit(f, 8, kElementStreet, u"Main Road"), u"Main Rd");
}

TEST_F(ElementFormatterTest, ApplyCasing) {
  ElementFormatter f(region_.get(), Country::kDEU);
  const struct {
    std::int32_t casing;
    std::int32_t type;
    std::u16string in, out;
  } cases[] = {
      {kCasingUpper, kElementStreet, u"Hauptstraße", u"HAUPTSTRA\u1E9EE"},
      {kCasingLower, kElementStreet, u"HAUPT Str", u"haupt str"},
      {kCasingNoChange, kElementStreet, u"HAUPT Str", u"HAUPT Str"},
      {kCasingNative, kElementStreet, u"HAUPT Str", u"HAUPT Str"},
      {kCasingGlobal, kElementStreet, u"HAUPT Str", u"HAUPT Str"},
      {6, kElementStreet, u"HAUPT Str", u"HAUPT Str"},
      {kCasingMixed, kElementStreet, u"HAUPTSTRASSE", u"Hauptstrasse"},
      {kCasingMixed, kElementStreet, u"  NEUE STRASSE", u"Neue Strasse"},
      {kCasingMixed, kElementStreet, u"McKenzie ROAD", u"McKenzie ROAD"},
      {kCasingMixed, kElementStreet, u"NEUE McKenzie-STR", u"NEUE McKenzie-STR"},
      {kCasingMixed, kElementStreet, u"neue McKenzie-STR", u"Neue McKenzie-Str"},
      {kCasingMixed, kElementStreet, u"12-14", u"12-14"},
      {kCasingUpper, kElementStreet, u"12-14", u"12-14"},
      {kCasingUpper, kElementStreet, u"", u""},
  };
  // The upper case of ß is the single character U+1E9E, so the length does not change. Mixed
  // casing drops leading blanks and leaves McKenzie alone; NEUE McKenzie-STR stays as it is,
  // whereas neue McKenzie-STR has its other words recased.
  for (const auto& c : cases)
    EXPECT_EQ(Casing(f, c.casing, c.type, c.in), c.out) << c.casing;
}

TEST_F(ElementFormatterTest, WordPositionRules) {
  // code, index, count: the answers for pieces 0 to 3.
  const struct {
    std::uint8_t code;
    std::uint64_t i, n;
    bool allowed[4];
  } cases[] = {
      {3, 0, 1, {true, true, true, true}},
      {18, 0, 1, {true, false, false, true}},
      {33, 0, 1, {true, true, false, false}},
      {5, 0, 1, {false, false, true, true}},
      {6, 0, 1, {false, true, true, false}},
      {12, 0, 1, {false, false, true, false}},
      {21, 0, 1, {false, false, false, false}},
      {36, 0, 1, {false, false, false, false}},
      {12, 0, 2, {false, false, true, true}},  // a last piece: words came before
      {12, 1, 3, {true, true, true, true}},
      {21, 1, 2, {true, false, false, true}},
      {36, 0, 2, {true, true, false, false}},
      {5, 1, 2, {true, true, true, true}},
      {6, 1, 2, {false, true, true, false}},
      {0, 0, 1, {false, false, false, false}},
      {7, 1, 3, {false, false, false, false}},
  };
  // Code 12 shows how the position matters: a single word is allowed for piece 2 alone, the first
  // of two also for piece 3, and the middle one of three for all pieces. The function is static,
  // so no formatter is needed.
  for (const auto& c : cases)
    for (std::int32_t piece = 0; piece < 4; ++piece)
      EXPECT_EQ(ElementFormatter::IsPositionAllowed(c.code, c.i, c.n, piece), c.allowed[piece])
          << int(c.code) << " " << c.i << "/" << c.n << " piece " << piece;
  // Code 3 allows pieces 0 to 3 for this very position, so the refusal comes from the piece number
  // being out of range.
  EXPECT_FALSE(ElementFormatter::IsPositionAllowed(3, 0, 1, 4));
}

TEST_F(ElementFormatterTest, OrganizationAndDeliveryServiceEntries) {
  // Created without a country; the formatter gets one from ConfigureForCountry, together with the
  // settings.
  ElementFormatter f(region_.get(), 0);
  Parameters p;
  p.Elements[14] = {kCasingMixed, 0, 3};   // Organization
  p.Elements[15] = {kCasingUpper, 6, 3};   // Department
  p.Elements[13] = {kCasingLower, 0, 3};   // DeliveryService
  // Edits to p take effect through this call, which is why each later change to p is followed by
  // another one.
  f.ConfigureForCountry(p, Country::kDEU);
  EXPECT_EQ(Text(f.FormatOrganizationText(0, U(u"ACME WERKE"), true)), u"Acme Werke");
  // With the last argument false the value is not standardised, so the MIXED setting has no
  // effect.
  EXPECT_EQ(Text(f.FormatOrganizationText(0, U(u"ACME WERKE"), false)), u"ACME WERKE");
  EXPECT_EQ(Text(f.FormatOrganizationText(4, U(u"kasse"), true)), u"KASSE");
  // Upper-cased, VERWALTUNG is 10 long against a limit of 6. Without its vowels it is VRWLTNG,
  // still 7, and the cut takes the G. KASSE in the line above fits and stays whole.
  EXPECT_EQ(Text(f.FormatOrganizationText(4, U(u"verwaltung"), true)), u"VRWLTN");
  // A text of blanks comes back untouched, although mixed casing drops the leading blanks of other
  // texts.
  EXPECT_EQ(Text(f.FormatOrganizationText(0, U(u"   "), true)), u"   ");
  EXPECT_EQ(Text(f.FormatOrganizationText(0, U(u""), true)), u"");
  EXPECT_EQ(Text(f.FormatDeliveryServiceText(0, U(u"POSTFACH"), true)), u"postfach");
  // The delivery number is cased as a number: digits stay.
  EXPECT_EQ(Text(f.FormatDeliveryServiceText(5, U(u"12 A"), true)), u"12 a");

  // Japanese values with an UPPER setting in a Latin script are upper-cased
  // even without standardisation.
  p.Elements[14] = {kCasingNative, 0, 3};
  p.Result.PreferredScript = kScriptLatin;
  f.ConfigureForCountry(p, Country::kJPN);
  // The flag is false here too, but unlike the German value above this one is changed. With the
  // DATABASE script below the same call leaves it alone.
  EXPECT_EQ(Text(f.FormatOrganizationText(0, U(u"tokyo kaisha"), false)), u"TOKYO KAISHA");
  p.Result.PreferredScript = kScriptDatabase;
  f.ConfigureForCountry(p, Country::kJPN);
  EXPECT_EQ(Text(f.FormatOrganizationText(0, U(u"tokyo kaisha"), false)), u"tokyo kaisha");

  // Certified France takes the accents off after casing.
  p.Process.Mode = kModeCertified;
  p.Elements[14] = {kCasingUpper, 0, 3};
  f.ConfigureForCountry(p, Country::kFRA);
  // The order matters: the text is upper-cased first and the accents come off the capitals
  // afterwards.
  EXPECT_EQ(Text(f.FormatOrganizationText(0, U(u"Société Générale"), true)), u"SOCIETE GENERALE");
}

}  // namespace
}  // namespace QV
