/*
 * Tests the word lists for number markers and sub-building words, and the routines that cut a
 * number off the front or back of a unit text. The splitters work in place: the text argument
 * keeps the rest, and the number and separator go to other arguments. Many tests preset those
 * outputs to "old" to show that they are overwritten even when nothing is found.
 */
#include "parse/grammars/SubBuildingWords.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::U16;
using keywordtest::Units;

TEST(SubBuildingWordsTest, ListWordsHonourTheirBlanks) {
  // NO must be the whole word, so "NO5", "NUMBERS" and "XNO" fail, while "N" with the ordinal sign
  // may have digits glued on. An empty word is no marker.
  struct Case {
    std::u16string word;
    bool marker;
  } markers[] = {
      {u"NO", true},   {u"NO5", false},        {u"N\u00BA5", true}, {u"NR.", true},
      {u"#", true},    {u"NUMBERS", false},    {u"", false},        {u"XNO", false},
  };
  for (const Case& c : markers) {
    EXPECT_EQ(IsNumberMarkerWord(U16(c.word)), c.marker) << Narrow(c.word);
  }

  struct CountryCase {
    std::int32_t country;
    std::u16string word;
    bool found;
  } words[] = {
      {Country::kTUR, u"APT", true},        {Country::kTUR, u"APARTMAN", true},
      {Country::kTUR, u"APTS", true},       // a leading blank only: the word begins with it
      {Country::kAUS, u"WORKSHOP", true},   // no leading blank: anywhere in the word
      {Country::kDEU, u"UG", true},         {Country::kDEU, u"UGX", false},
      {Country::kESP, u"PISO", false},      {Country::kSGP, u"APT", false},
      {Country::kUSA, u"APT", false},       // no list
      {Country::kFRA, u"B\u00C2TIMENT", true},  // transliterated before the test
  };
  for (const CountryCase& c : words) {
    // The word is a named variable because the call may rewrite it.
    UniString word = U16(c.word);
    EXPECT_EQ(IsSubBuildingWord(word, c.country), c.found) << Narrow(c.word);
  }
  UniString accented = U16(u"B\u00C2TIMENT");
  // The accented letter is replaced in the caller's own string, so code that still needs the
  // original spelling must keep a copy before asking.
  IsSubBuildingWord(accented, Country::kFRA);
  EXPECT_EQ(Units(accented), u"BATIMENT");
}

TEST(SubBuildingWordsTest, SeparatorsAndNumberText) {
  struct Case {
    std::u16string text;
    std::u16string before, after, separator;
  } cases[] = {
      {u"12/3", u"12", u"3", u"/"},
      {u"4-B/2", u"4", u"B/2", u"-"},  // the earliest separator
      {u"7;8", u"7", u"8", u";"},
      {u"12", u"12", u"", u""},
  };
  for (const Case& c : cases) {
    UniString text = U16(c.text), after = U16(u"old"), separator = U16(u"old");
    // The text keeps what stands before the separator and the first argument receives what
    // follows. Without a separator, as in "12", the text stays whole and the other two are
    // emptied.
    SplitAtFirstSeparator(after, text, separator);
    EXPECT_EQ(Units(text), c.before) << Narrow(c.text);
    EXPECT_EQ(Units(after), c.after) << Narrow(c.text);
    EXPECT_EQ(Units(separator), c.separator) << Narrow(c.text);
  }

  UniString number, separator, text = U16(u"12/");
  // The slash is reported twice: it stays at the end of the number and is also given as the
  // separator.
  TakeNumberText(number, text, separator);
  EXPECT_EQ(Units(number), u"12/");
  EXPECT_EQ(Units(separator), u"/");
  EXPECT_TRUE(text.IsEmpty());
  text = U16(u"12B");
  // `number` and `separator` still hold the results of the call before. Digits glued to a letter
  // are not taken, so the number is cleared and the text stays "12B".
  TakeNumberText(number, text, separator);
  EXPECT_TRUE(number.IsEmpty());
  EXPECT_EQ(Units(text), u"12B");
}

// A leading "12/3 B" is trimmed and cut at the slash into "12", "/" and "3 B", whereas a trailing
// "4/" keeps its slash in the result as well. Ordinal endings go with their number: "12TH" stays
// joined, but "5TE" at the end comes back as "5 TE". Marker words or endings without a number ("NO
// NR", "UNIT B ND") leave the text whole.
TEST(SubBuildingWordsTest, LeadingAndTrailingNumbers) {
  struct Case {
    bool leading;
    std::int32_t country;
    std::u16string text;
    std::u16string result, rest, separator;
  } cases[] = {
      {true, Country::kGBR, u"NO 12 A", u"NO 12", u"A", u""},
      {true, Country::kDEU, u"NO 12 A", u"NO 12", u"A", u""},
      {true, Country::kGBR, u"12TH FLOOR", u"12TH", u"FLOOR", u""},
      {true, Country::kGBR, u"3 RD", u"3 RD", u"", u""},
      {true, Country::kGBR, u"3 . FLOOR", u"3 .", u"FLOOR", u""},
      {true, Country::kGBR, u"FLAT 5", u"", u"FLAT 5", u""},
      {true, Country::kGBR, u"  12/3 B ", u"12", u"3 B", u"/"},
      {true, Country::kGBR, u"12 /4", u"12", u"4", u"/"},
      {true, Country::kGBR, u"12B", u"", u"12B", u""},
      {true, Country::kGBR, u"NO NR", u"", u"NO NR", u""},
      {false, Country::kDEU, u"APARTMENT NR 7", u"NR 7", u"APARTMENT", u""},
      {false, Country::kDEU, u"HAUS 5TE", u"5 TE", u"HAUS", u""},
      {false, Country::kDEU, u"HAUS A", u"", u"HAUS A", u""},
      {false, Country::kGBR, u"FLOOR 2 ND", u"2 ND", u"FLOOR", u""},
      {false, Country::kGBR, u"UNIT 4/", u"4/", u"UNIT", u"/"},
      {false, Country::kGBR, u"UNIT B ND", u"", u"UNIT B ND", u""},
  };
  for (const Case& c : cases) {
    // Each case needs its own copy of the text, since the split leaves just the rest in it.
    UniString result = U16(u"old"), separator = U16(u"old"), text = U16(c.text);
    if (c.leading) {
      SplitLeadingNumber(result, text, separator, c.country);
    } else {
      SplitTrailingNumber(result, text, separator, c.country);
    }
    EXPECT_EQ(Units(result), c.result) << Narrow(c.text);
    EXPECT_EQ(Units(text), c.rest) << Narrow(c.text);
    EXPECT_EQ(Units(separator), c.separator) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
