// Tests of the word-shape operations of UniString: letter and digit tests
// (a supplementary character is a letter), vowel removal keeping a leading
// vowel, reduction to alphanumeric words with its two flags, and the
// stripping of outer delimiters.

#include <gtest/gtest.h>

#include <string>

#include "text/UniString.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

using UniStringTesting::Narrow;

// Unit equality: same length and same units, whatever the flags or buffers.
TEST(UniStringWordShapeTest, HasSameUnits) {
  const struct {
    std::u16string a, b;
    bool expected;
  } cases[] = {{u"", u"", true},
               {u"MAIN", u"MAIN", true},
               {u"MAIN", u"MAIN ", false},
               {u"MAIN", u"MAIM", false},
               {u"Main", u"MAIN", false},
               {u"\U0001F600", u"\U0001F600", true},
               {u"\U0001F600", u"\U0001F601", false},
               {std::u16string(30, u'x'), std::u16string(30, u'x'), true}};  // heap buffers
  for (const auto& c : cases) {
    EXPECT_EQ(Make(c.a).HasSameUnits(Make(c.b)), c.expected) << Narrow(c.a) << " / " << Narrow(c.b);
    EXPECT_EQ(Make(c.b).HasSameUnits(Make(c.a)), c.expected);
  }
}

TEST(UniStringWordShapeTest, LetterAndDigitTests) {
  struct Case {
    std::u16string text;
    bool allLetters, allLettersOrDigits, hasLetterOrDigit;
  };
  const Case cases[] = {
      {u"", false, false, false},
      {u"Main", true, true, true},
      {u"Z\u00FCrich", true, true, true},
      {u"\U0001F600", true, true, true},  // read as U+FFFF: a letter
      {u"A1", false, true, true},
      {u"123", false, true, true},
      {u"A B", false, false, true},
      {u"-.", false, false, false},
      {u"\u00BF", false, false, false},  // just below U+00C0
      {u"@[`{", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    const UniString s = Make(c.text);
    EXPECT_EQ(s.IsAllLetters(), c.allLetters);
    EXPECT_EQ(s.IsAllLettersOrDigits(), c.allLettersOrDigits);
    EXPECT_EQ(s.HasLetterOrDigit(), c.hasLetterOrDigit);
  }
}

TEST(UniStringWordShapeTest, RemoveVowelsAfterFirst) {
  struct Case {
    std::u16string text, result;
  };
  const Case cases[] = {
      {u"STRASSE", u"STRSS"}, {u"AVENUE", u"AVN"}, {u"OAK", u"OK"},   {u"IOU", u"I"},
      {u"AEIOU", u"A"},       {u"BCD", u"BCD"},    {u"avenue", u"avenue"},
      {u"OUEST", u"OST"},     {u"Ouest", u"Ouest"}, {u"E", u"E"},        {u"", u""},        {u"U2", u"U2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    UniString s = Make(c.text);
    s.RemoveVowelsAfterFirst();
    EXPECT_EQ(Text(s), c.result);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(UniStringWordShapeTest, ReduceToAlphanumericWords) {
  struct Case {
    std::u16string text;
    bool keepHash, cut;
    std::u16string result;
    bool changed;
  };
  const Case cases[] = {
      {u"MAIN", false, false, u"MAIN", false},
      {u"MAIN ST., #5", false, false, u"MAIN ST 5", true},
      {u"A--B", false, false, u"A B", true},
      {u"#12-14", true, false, u"#12-14", false},
      {u"#12-14", true, true, u"#12", true},
      {u"#12-14", false, false, u"12 14", true},
      // The '#' is kept only at the start, the hyphen only before a digit
      // and inside the text.
      {u"A#1", true, false, u"A 1", true},
      {u"12-B", true, true, u"12 B", true},
      {u"12-", true, true, u"12", true},
      {u" (C/O) ", false, false, u"C O", true},
      // Accented letters lose their accents before the walk.
      {u"CAF\u00C9 \u00C6R\u00D8 #1", false, false, u"CAFE ARO 1", true},
      {u"\u3000X\u3000", false, false, u"X", true},
      {u"", false, false, u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text) + (c.keepHash ? " keepHash" : "") + (c.cut ? " cut" : ""));
    UniString s = Make(c.text);
    EXPECT_EQ(s.ReduceToAlphanumericWords(c.keepHash, c.cut), c.changed);
    EXPECT_EQ(Text(s), c.result);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(UniStringWordShapeTest, StripOuterDelimiter) {
  struct Case {
    std::u16string text, result;
    bool removed;
  };
  const Case cases[] = {
      {u";A;", u"A", true},     {u";;", u";", true},      {u"A", u"A", false},
      {u"A,", u"A", true},     {u"\tA\r", u"A", true},   {u"\nAB", u"AB", true},
      {u"AB\f", u"AB", true},   {u",", u"", true},        {u"", u"", false},
      {u"A;B", u"A;B", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    UniString s = Make(c.text);
    EXPECT_EQ(s.StripOuterDelimiter(), c.removed);
    EXPECT_EQ(Text(s), c.result);
    EXPECT_TRUE(IsConsistent(s));
  }
}

}  // namespace
}  // namespace QV
