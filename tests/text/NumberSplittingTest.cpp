// Moving numbers out of words, splitting at a separator between digits,
// dropping a leading dash, a space before a number, leading zeros and the
// case boundary inside a word.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/UniString.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

// Checks the operations that separate numbers from the words around them, in place or into strings
// passed by the caller. Each test walks a table of input, expected return value and expected text,
// and many rows differ in one character to show where a rule stops. Output strings are filled with
// a marker first, so the tables can tell an output that was cleared from one that was left alone.
// Most tests also check that the stored properties of a changed string still agree with its text.
TEST(NumberSplitting, SplitOffLeadingOrTrailingNumber) {
  // A leading run is tried before a trailing one. Without either, as in MAIN, the output is
  // emptied and the call still returns true. Ⅻ is one character, so like the single digit 1 it
  // leaves the space behind it in the rest.
  const struct {
    std::u16string text;
    std::u16string out, rest;
  } cases[] = {
      {u"12 MAIN", u"12", u"MAIN"},
      {u"MAIN ST 12", u"12", u"MAIN ST"},
      {u"MAIN", u"", u"MAIN"},
      {u"345", u"345", u""},
      {u"12MAIN", u"12", u"MAIN"},
      {u"MAIN12", u"12", u"MAIN"},
      {u"1 MAIN", u"1", u" MAIN"},      // a single digit keeps the space after it
      {u"12 MAIN 7", u"12", u"MAIN 7"},  // the leading run goes first
      {u"MAIN  12", u"12", u"MAIN "},   // one space before the run goes
      {u"Ⅻ MAIN", u"Ⅻ", u" MAIN"},
  };
  for (const auto& c : cases) {
    UniString s = Make(c.text);
    UniString out = Make(u"previous");
    EXPECT_TRUE(s.SplitOffLeadingOrTrailingNumber(out));
    EXPECT_EQ(Text(out), c.out);
    EXPECT_EQ(Text(s), c.rest);
    EXPECT_TRUE(IsConsistent(s));
    EXPECT_TRUE(IsConsistent(out));
  }
  UniString empty = Make(u"");
  UniString out = Make(u"previous");
  // Only the empty string gives false in this test, and then the output keeps its former text.
  EXPECT_FALSE(empty.SplitOffLeadingOrTrailingNumber(out));
  EXPECT_EQ(Text(out), u"previous");
}

TEST(NumberSplitting, SplitOffTrailingNumber) {
  // Only a run at the very end is taken, so 12 MAIN is not split. The space before the run stays,
  // which gives "MAIN " where the function tested above gives "MAIN". When nothing is split, the
  // output is not touched.
  const struct {
    std::u16string text;
    bool split;
    std::u16string out, rest;
  } cases[] = {
      {u"MAIN 12", true, u"12", u"MAIN "},
      {u"345", true, u"345", u""},
      {u"A1B22", true, u"22", u"A1B"},
      {u"MAIN", false, u"previous", u"MAIN"},
      {u"12 MAIN", false, u"previous", u"12 MAIN"},
      {u"", false, u"previous", u""},
  };
  for (const auto& c : cases) {
    UniString s = Make(c.text);
    UniString out = Make(u"previous");
    EXPECT_EQ(s.SplitOffTrailingNumber(out), c.split);
    EXPECT_EQ(Text(out), c.out);
    EXPECT_EQ(Text(s), c.rest);
  }
}

TEST(NumberSplitting, SplitAtNumberSeparator) {
  const struct {
    std::u16string text;
    // With keep, the separator becomes the first character of the right part. It also decides
    // about a leading dash: -3-5 splits into -3 and -5 with keep, and is not split at all without
    // it.
    bool keep;
    bool split;
    // L and R are the markers put into the outputs beforehand. A call that finds no split must
    // leave both in place.
    std::u16string left, right;
  } cases[] = {
      {u"3-5", false, true, u"3", u"5"},
      {u"3-5", true, true, u"3", u"-5"},
      {u"3の5", false, true, u"3", u"5"},
      {u"３－５", false, true, u"３", u"５"},
      {u"12 34", false, true, u"12", u"34"},
      {u"-3-5", true, true, u"-3", u"-5"},   // the leading dash is passed over
      {u"-3-5", false, false, u"L", u"R"},
      {u"A-5", false, false, u"L", u"R"},
      {u"3-A-5", false, false, u"L", u"R"},  // only the first separator is tried
      {u"3-", false, false, u"L", u"R"},
      {u"35", false, false, u"L", u"R"},
      {u"Ⅲ-5", false, false, u"L", u"R"},   // Roman numerals are no plain digits
      {u"", false, false, u"L", u"R"},
  };
  for (const auto& c : cases) {
    // The source is const: the parts are written to left and right, and the string itself stays
    // whole.
    const UniString s = Make(c.text);
    UniString left = Make(u"L");
    UniString right = Make(u"R");
    EXPECT_EQ(s.SplitAtNumberSeparator(left, right, c.keep), c.split);
    EXPECT_EQ(Text(left), c.left);
    EXPECT_EQ(Text(right), c.right);
    EXPECT_TRUE(IsConsistent(right));
  }
}

TEST(NumberSplitting, DropLeadingDash) {
  // The long vowel mark U+30FC and の count as dashes, but the ideographic space U+3000 does not.
  // Only the first character is looked at, so 5- stays, and a lone dash leaves an empty string.
  const struct {
    std::u16string text;
    bool dropped;
    std::u16string after;
  } cases[] = {
      {u"-5", true, u"5"},        {u"\u30FC5", true, u"5"}, {u"の5", true, u"5"},
      {u"-", true, u""},          {u"\u30005", false, u"\u30005"},
      {u"5-", false, u"5-"},      {u"", false, u""},
  };
  for (const auto& c : cases) {
    UniString s = Make(c.text);
    EXPECT_EQ(s.DropLeadingDash(), c.dropped);
    EXPECT_EQ(Text(s), c.after);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(NumberSplitting, InsertSpaceBeforeNumbers) {
  // A12 shows that one letter before the number is too few, and ab12 that lower-case letters do
  // not count. Where a space is already there, as in AB 12, no second one is added.
  const struct {
    std::u16string text;
    std::u16string after;
  } cases[] = {
      {u"AB12", u"AB 12"},         {u"XY-12", u"XY- 12"},   {u"ABC1D23", u"ABC 1D2 3"},
      {u"A12", u"A12"},            {u"ab12", u"ab12"},      {u"AB 12", u"AB 12"},
      {u"AB12CD34", u"AB 12CD 34"}, {u"AB1 2C", u"AB 1 2C"},
  };
  for (const auto& c : cases) {
    UniString s = Make(c.text);
    // The result is not checked in this loop, because the table mixes texts that change with texts
    // that do not.
    s.InsertSpaceBeforeNumbers();
    EXPECT_EQ(Text(s), c.after);
    EXPECT_TRUE(IsConsistent(s));
  }
  // None of these has a letter directly before a digit. In 1AB the letters come after the number,
  // so no space is due.
  for (const char16_t* unchanged : {u"1234", u"ABC", u"1AB", u""}) {
    UniString s = Make(unchanged);
    EXPECT_FALSE(s.InsertSpaceBeforeNumbers());
    EXPECT_EQ(Text(s), unchanged);
  }
  UniString s = Make(u"AB12");
  EXPECT_TRUE(s.InsertSpaceBeforeNumbers());
}

TEST(NumberSplitting, RemoveLeadingZeros) {
  // A zero goes when it starts the string or follows a dash and exactly one digit comes after it:
  // B-05 becomes B-5. In 007 no zero goes at all, in A05 a letter stands before it, and in B-0A no
  // digit follows it.
  const struct {
    std::u16string text;
    bool removed;
    std::u16string after;
  } cases[] = {
      {u"07", true, u"7"},          {u"B-05", true, u"B-5"},   {u"007", false, u"007"},
      {u"07-08", true, u"7-8"},     {u"\uFF107", true, u"7"},  {u"A05", false, u"A05"},
      {u"10", false, u"10"},        {u"0", false, u"0"},       {u"B-0A", false, u"B-0A"},
      {u"ABC", false, u"ABC"},      {u"", false, u""},
  };
  for (const auto& c : cases) {
    UniString s = Make(c.text);
    EXPECT_EQ(s.RemoveLeadingZeros(), c.removed);
    EXPECT_EQ(Text(s), c.after);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(NumberSplitting, RemoveLeadingZerosExaminesAtMost101Zeros) {
  std::u16string text = u"A";
  std::u16string expected = u"A";
  for (int i = 0; i < 120; ++i) {
    text += u"-05";
    // Of the 120 zeros, those with i from 0 to 100 are removed, which makes 101. The last 19
    // groups keep their -05.
    expected += i < 101 ? u"-5" : u"-05";
  }
  UniString s = Make(text);
  EXPECT_TRUE(s.RemoveLeadingZeros());
  EXPECT_EQ(Text(s), expected);
}

TEST(NumberSplitting, FindCaseBoundary) {
  // The index is that of the upper-case letter: in MacDonald the c at 2 and the D at 3 give 3.
  // Starting at 4 in MacDonaldMcKay passes that boundary and finds the M at 9. A negative start
  // works like 0, a start past the end finds nothing, and a dash between the two letters hides the
  // boundary.
  const struct {
    std::u16string text;
    std::int32_t start;
    std::int32_t index;
  } cases[] = {
      {u"MacDonald", 0, 3},      {u"MacDonaldMcKay", 4, 9}, {u"MacDonaldMcKay", 10, 11},
      {u"McD", 0, -1},           {u"aBcd", 0, -1},  // the lower-case letter may not be first
      {u"xaBc", 0, 2},           {u"xaBc", -5, 2},  {u"xyaB", 0, -1},  // nor the upper last
      {u"MacDonald", 100, -1},   {u"Mac-Donald", 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Make(c.text).FindCaseBoundary(c.start), c.index);
  }
}

}  // namespace
}  // namespace QV
