// Tests of UniString's predicates, punctuation separation, small searches,
// Roman numerals and signed number text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/UniString.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::TestAllocator;
using UniStringTesting::Text;

using UniStringTesting::Narrow;

// --- Predicates -------------------------------------------------------------------

struct TruthRow {
  std::u16string text;
  bool expected;
};

TEST(UniStringPredicatesTest, ContainsAsciiDigit) {
  const TruthRow rows[] = {
      {u"", false}, {u"ABC", false}, {u"AB7", true}, {u"\uFF11\u0E51", false}, {u"\U0001F600 9", true},
  };
  for (const TruthRow& row : rows) {
    EXPECT_EQ(Make(row.text).ContainsAsciiDigit(), row.expected) << Narrow(row.text);
  }
}

TEST(UniStringPredicatesTest, IsLatinOrFullWidthTestsTheDecodedText) {
  const TruthRow rows[] = {
      {u"", false},
      {u"Stra\u00DFe 5", true},
      {u"\u024F\uFF21\uFF5F", true},
      {u"\u0250", false},
      {u"\uFF60", false},
      {u"\u4E00", false},
      {u"A&#20013;B", false},  // the reference names U+4E2D
      {u"A&#233;B", true},
      {u"A&amp;B", true},
      {u"\U0001F600", false},
  };
  for (const TruthRow& row : rows) {
    const UniString s = Make(row.text);
    EXPECT_EQ(s.IsLatinOrFullWidth(), row.expected) << Narrow(row.text);
    EXPECT_EQ(Text(s), row.text);  // the test decodes a copy
  }
}

TEST(UniStringPredicatesTest, ContainsKatakana) {
  const TruthRow rows[] = {
      {u"", false},
      {u"ABC", false},
      {u"\u30AB", true},
      {u"\u309B", true},
      {u"\u309C", true},
      {u"\u30A0", true},
      {u"\uFF76", true},
      {u"\u3042", false},  // hiragana
      {u"\u4E00\u30FC", true},
  };
  for (const TruthRow& row : rows) {
    EXPECT_EQ(Make(row.text).ContainsKatakana(), row.expected) << Narrow(row.text);
  }
}

TEST(UniStringPredicatesTest, KatakanaAdjacencyCount) {
  struct Row {
    std::u16string text;
    std::int32_t expected;
  };
  const Row rows[] = {
      {u"", 0},
      {u"\u30AB", 0},                        // index 0: i - p is 0
      {u"A\u30AB\u30AB\u30AB", 3},          // indices 1, 2, 3 each follow the one before
      {u"\u30AB\u30AB\u30AB", 2},           // the first at index 0 starts no count
      {u"A\u30AB\u30ABxx\u30AB", 2},         // the run 1-2 is saved when 5 breaks it
      {u"A\u30ABx\u30AB\u30AB\u30AB", 2},    // 3 breaks the run (saved 1), 4 and 5 count 2
      {u"A\u309B\uFF76\u309C", 2},           // U+309C is no katakana here
      {u"\U0001F600\u30AB\u30AB", 2},        // the pair is one character
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Make(row.text).KatakanaAdjacencyCount(), row.expected) << Narrow(row.text);
  }
}

TEST(UniStringPredicatesTest, CharacterRangeTests) {
  struct Row {
    std::u16string text;
    bool digitsSpaceHyphenSlash;
    bool letterText;
    bool alphanumeric;
    bool lettersAndDigits;
  };
  const Row rows[] = {
      {u"", true, true, false, false},
      {u"12-3/4 5", true, false, true, false},
      {u"\u2163-2", true, false, true, false},
      {u"Main Street", false, true, true, false},
      {u"\u00C0\u4E00 b", false, true, true, false},
      {u"\u00BF", false, false, false, false},
      {u"A1", false, false, true, true},
      {u"1 \u00E9", false, false, true, true},
      {u"\u2163 A", false, true, true, true},   // a Roman numeral character is a digit
      {u"\u2163", true, true, true, false},      // ... and no letter of its own
      {u"--", true, false, false, false},
      {u"\uFF11A", false, true, true, false},   // a full-width digit is a letter here
  };
  for (const Row& row : rows) {
    const UniString s = Make(row.text);
    EXPECT_EQ(s.IsDigitsSpaceHyphenSlash(), row.digitsSpaceHyphenSlash) << Narrow(row.text);
    EXPECT_EQ(s.IsLetterText(), row.letterText) << Narrow(row.text);
    EXPECT_EQ(s.ContainsAlphanumeric(), row.alphanumeric) << Narrow(row.text);
    EXPECT_EQ(s.HasLettersAndDigits(), row.lettersAndDigits) << Narrow(row.text);
  }
}

TEST(UniStringPredicatesTest, IsDigitForPattern) {
  EXPECT_TRUE(IsDigitForPattern(u'0', u'x'));
  EXPECT_TRUE(IsDigitForPattern(u'9', 0));
  EXPECT_FALSE(IsDigitForPattern(u'A', u'*'));
  EXPECT_TRUE(IsDigitForPattern(0xFF10, u'*'));
  EXPECT_TRUE(IsDigitForPattern(0xFF19, u'n'));
  EXPECT_FALSE(IsDigitForPattern(0xFF15, u'x'));
  EXPECT_FALSE(IsDigitForPattern(0xFF1A, u'*'));
  EXPECT_FALSE(IsDigitForPattern(0x10030, u'*'));
}

TEST(UniStringPredicatesTest, LooksLikeLetterDigitCode) {
  struct Row {
    std::u16string text;
    char16_t pattern;
    bool expected;
  };
  const Row rows[] = {
      {u"", u'x', false},
      {u"A1B2", u'x', true},       // letters outside the leading run
      {u"AB12", u'x', false},      // letters only in the leading run, digit last
      {u"1A", u'x', true},         // a letter after a digit
      {u"12", u'x', false},        // no letter at all
      {u"A123", u'x', false},      // three digits against one letter
      {u"AB1C", u'x', false},      // three letters against one digit
      {u"AB12C", u'x', false},     // first half letters only, a letter after a digit ends it
      {u"1AB", u'x', true},        // not first-half letters only: first half holds the digit
      {u"A1", u'x', false},        // one letter, all in the leading run, digit last
      {u"1A", u'*', true},
      {u"\uFF11A\uFF12B", u'*', true},   // full-width digits count with '*'
      {u"\uFF11A\uFF12B", u'x', false},  // otherwise they are letters: four letters, no digit
      {u"A-B1", u'x', true},       // '-' is neither: B lies outside the leading run
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Make(row.text).LooksLikeLetterDigitCode(row.pattern), row.expected)
        << Narrow(row.text) << " " << static_cast<char>(row.pattern);
  }
}

TEST(UniStringPredicatesTest, IsCapitalizedWord) {
  const TruthRow rows[] = {
      {u"Smith", true}, {u"SMITH", false}, {u"smith", false}, {u"", false},
      {u"`Smith", true}, {u"`smith", false}, {u"`", false},   {u"\u00C9cole", true},
      {u"1st", false},
  };
  for (const TruthRow& row : rows) {
    EXPECT_EQ(Make(row.text).IsCapitalizedWord(), row.expected) << Narrow(row.text);
  }
}

TEST(UniStringPredicatesTest, HasCharAbove) {
  EXPECT_FALSE(Make(u"").HasCharAbove(0));
  EXPECT_FALSE(Make(u"\u00FF").HasCharAbove(0xFF));
  EXPECT_TRUE(Make(u"AB\u0100").HasCharAbove(0xFF));
  EXPECT_TRUE(Make(u"AZ").HasCharAbove(u'Y'));
  EXPECT_FALSE(Make(u"AY").HasCharAbove(u'Y'));
  // A character above the limit after a pair is found.
  EXPECT_TRUE(Make(u"\U0001F600\uF000").HasCharAbove(0xE000));
  EXPECT_FALSE(Make(u"\U0001F600").HasCharAbove(0xE000));
}

TEST(UniStringPredicatesTest, EqualsCodePoint) {
  EXPECT_TRUE(Make(u"A").EqualsCodePoint(u'A'));
  EXPECT_FALSE(Make(u"AA").EqualsCodePoint(u'A'));
  EXPECT_FALSE(Make(u"").EqualsCodePoint(u'A'));
  EXPECT_FALSE(Make(u"").EqualsCodePoint(0));
  EXPECT_TRUE(Make(u"\U00020000").EqualsCodePoint(0x20000));
  EXPECT_FALSE(Make(u"\U00020001").EqualsCodePoint(0x20000));
  EXPECT_FALSE(Make(u"\U00020000A").EqualsCodePoint(0x20000));
  EXPECT_FALSE(Make(u"\u4E00").EqualsCodePoint(0x14E00));
}

// --- Searches and comparison ----------------------------------------------------------

TEST(UniStringPredicatesTest, FindUnitBackward) {
  const UniString s = Make(u"A-B-C");
  EXPECT_EQ(s.FindUnitBackward(u'-', 4), 3);
  EXPECT_EQ(s.FindUnitBackward(u'-', 2), 1);
  EXPECT_EQ(s.FindUnitBackward(u'-', 1), 1);
  EXPECT_EQ(s.FindUnitBackward(u'-', 0), -1);
  EXPECT_EQ(s.FindUnitBackward(u'A', 0), 0);
  EXPECT_EQ(s.FindUnitBackward(u'-', 5), -1);   // start past the end
  EXPECT_EQ(s.FindUnitBackward(u'-', -1), -1);
  EXPECT_EQ(s.FindUnitBackward(0, 4), -1);
  EXPECT_EQ(s.FindUnitBackward(u'x', 4), -1);
  EXPECT_EQ(Make(u"").FindUnitBackward(u'-', 0), -1);
  // Character indices with a pair before the match.
  const UniString pairs = Make(u"\U0001F600-\U0001F600-x");
  EXPECT_EQ(pairs.FindUnitBackward(u'-', 4), 3);
  EXPECT_EQ(pairs.FindUnitBackward(u'-', 2), 1);
}

TEST(UniStringPredicatesTest, FindAnyOfUnits) {
  const UniString s = Make(u"MAIN ST/5");
  EXPECT_EQ(s.FindAnyOf3Units(u'x', u'y', u'z', 0), -1);
  EXPECT_EQ(s.FindAnyOf3Units(u'x', u'/', u' ', 0), 4);  // u1 absent, u3 first
  EXPECT_EQ(s.FindAnyOf3Units(u'x', u'/', u'q', 0), 7);  // u2 present, u1 absent
  EXPECT_EQ(s.FindAnyOf3Units(u'/', u' ', u'x', 5), 7);
  EXPECT_EQ(s.FindAnyOf3Units(0, u'/', u' ', 0), -1);    // u1 0
  EXPECT_EQ(s.FindAnyOf3Units(u'/', 0, 0, 0), 7);        // 0 among the others matches nothing
  EXPECT_EQ(s.FindAnyOf3Units(u'M', u' ', u'/', -1), -1);
  EXPECT_EQ(s.FindAnyOf3Units(u'M', u' ', u'/', 9), -1);
  EXPECT_EQ(Make(u"").FindAnyOf3Units(u'M', 0, 0, 0), -1);
  EXPECT_EQ(s.FindAnyOf5Units(u'q', u'r', u's', u't', u'5', 0), 8);
  EXPECT_EQ(s.FindAnyOf5Units(u'q', u'r', u's', u'S', u'5', 0), 5);
  // A pair before the match counts once.
  EXPECT_EQ(Make(u"\U0001F600\U0001F600x-").FindAnyOf3Units(u'-', u'y', u'z', 0), 3);
  EXPECT_EQ(Make(u"\U0001F600\U0001F600x-").FindAnyOf5Units(u'q', u'r', u's', u'x', u'-', 1), 2);
}

TEST(UniStringPredicatesTest, FindFirstDigit) {
  EXPECT_EQ(Make(u"").FindFirstDigit(), -1);
  EXPECT_EQ(Make(u"ABC").FindFirstDigit(), -1);
  EXPECT_EQ(Make(u"AB3").FindFirstDigit(), 2);
  EXPECT_EQ(Make(u"A\uFF13").FindFirstDigit(), 1);
  EXPECT_EQ(Make(u"A\u0E51\u0E53").FindFirstDigit(), 2);  // U+0E51 carries no digit bit
  EXPECT_EQ(Make(u"\U0001D7CE\U0001F600x7").FindFirstDigit(), 3);
}

TEST(UniStringPredicatesTest, CompareRange) {
  struct Row {
    std::u16string text;
    std::u16string other;
    std::int32_t start;
    std::int32_t end;
    int expected;
  };
  const Row rows[] = {
      {u"ABC", u"BC", 1, 2, 0},
      {u"ABC", u"BCD", 1, 2, -1},
      {u"ABC", u"B", 1, 2, 1},
      {u"ABC", u"BB", 1, 2, 1},
      {u"ABC", u"BD", 1, 2, -1},
      {u"ABC", u"", 1, 2, 1},
      {u"", u"A", 0, 0, -1},
      {u"ABC", u"BC", 2, 1, -1},   // end below start
      {u"ABC", u"BC", -1, 1, -1},
      {u"ABC", u"BC", 1, 3, -1},   // end at the length
      {u"ABC", u"", 1, 3, -1},     // the range is tested first
      // Code-point order with pairs: U+1F600 after U+FFFD.
      {u"x\U0001F600y", u"\U0001F600y", 1, 2, 0},
      {u"x\U0001F600y", u"\uFFFDy", 1, 2, 1},
      {u"x\uFFFDy", u"\U0001F600", 1, 1, -1},
      {u"x\U0001F600y", u"\U0001F600", 1, 2, 1},
      {u"x\U0001F600", u"\U0001F600y", 1, 1, -1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Make(row.text).CompareRange(Make(row.other), row.start, row.end), row.expected)
        << Narrow(row.text) << " " << row.start << ".." << row.end << " vs " << Narrow(row.other);
  }
}

// --- Editing and text construction ------------------------------------------------------

TEST(UniStringPredicatesTest, TrimLineEnd) {
  struct Row {
    std::u16string text;
    std::u16string expected;
  };
  const Row rows[] = {
      {u"x\t\r\n", u"x"},   {u"x\n\r", u"x\n"}, {u"x\n\n", u"x\n"}, {u"x\r", u"x"},
      {u"x\t", u"x"},       {u"x\t\n", u"x"},   {u"\r\n", u""},     {u"", u""},
      {u"x \r\n", u"x "},
  };
  for (const Row& row : rows) {
    UniString s = Make(row.text);
    EXPECT_EQ(&s.TrimLineEnd(), &s);
    EXPECT_EQ(Text(s), row.expected) << Narrow(row.text);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(UniStringPredicatesTest, SeparatePunctuation) {
  struct Row {
    std::u16string text;
    std::u16string expected;
  };
  const Row rows[] = {
      {u"a,,b..c", u"a , b . c"},
      {u"x==y", u"x = y"},
      {u"it's", u"it's"},
      {u"a\r\nb", u"a \r\n b"},
      {u"a\r\n\r\n\r\nb", u"a \r\n b"},
      {u"a\nb", u"a \n b"},
      {u"a\r\r\rb", u"a \r b"},
      {u"(12)-3/4", u"( 12 ) - 3 / 4"},
      {u"  MAIN ST.  ", u"MAIN ST ."},
      {u"\u00B0C\u00B4", u"\u00B0 C \u00B4"},
      {u"a\tb<c>", u"a \t b < c >"},
      // The remaining separated characters, each doubled run collapsing first.
      {u"x[[1]]{{2}}~~3``4\\\\5++6==7", u"x [ 1 ] { 2 } ~ 3 ` 4 \\ 5 + 6 = 7"},
      {u"1::2##3\"\"4", u"1 : 2 # 3 \" 4"},
      {u"''x", u"'x"},  // doubled apostrophes collapse, a single one stays
      {u"\u3000a;b\u3000", u"a ; b"},
      {u"", u""},
      {u",", u","},
  };
  for (const Row& row : rows) {
    UniString s = Make(row.text);
    EXPECT_EQ(&s.SeparatePunctuation(), &s);
    EXPECT_EQ(Text(s), row.expected) << Narrow(row.text);
    EXPECT_TRUE(IsConsistent(s)) << Narrow(row.text);
  }
}

TEST(UniStringPredicatesTest, CollapseDoubledSeparator) {
  struct Row {
    std::u16string text;
    std::u16string separator;
    std::u16string expected;
  };
  const Row rows[] = {
      {u"a\r\n\r\n\r\nb", u"\r\n", u"a\r\nb"},
      {u"a\n\n\nb\n", u"\n", u"a\nb\n"},
      {u"a\r\rb", u"\r", u"a\rb"},
      {u"a;;;b;;c", u";", u"a;b;c"},
      {u"a,,b", u",", u"a,b"},
      {u"a--b", u"-", u"a--b"},      // not one of the separators
      {u"a,,b", u",,", u"a,,b"},
      {u"a\r\n\r\nb", u"\n", u"a\r\n\r\nb"},  // no doubled LF
  };
  for (const Row& row : rows) {
    UniString s = Make(row.text);
    s.CollapseDoubledSeparator(Make(row.separator));
    EXPECT_EQ(Text(s), row.expected) << Narrow(row.text);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(UniStringPredicatesTest, ConstructRomanNumeral) {
  struct Row {
    std::uint32_t number;
    std::u16string expected;
  };
  const Row rows[] = {
      {0, u""},      {1, u"I"},         {4, u"IV"},       {9, u"IX"},          {14, u"XIV"},
      {40, u"XL"},   {90, u"XC"},       {400, u"CD"},     {1994, u"MCMXCIV"},  {2000, u"MM"},
      {3888, u"MMMDCCCLXXXVIII"},       {5001, u"MMMMMI"},
  };
  TestAllocator heap;
  for (const Row& row : rows) {
    const UniString s = UniString::ConstructRomanNumeral(&heap, row.number);
    EXPECT_EQ(Text(s), row.expected) << row.number;
    EXPECT_EQ(s.GetAllocator(), &heap);
    EXPECT_TRUE(IsConsistent(s));
  }
  // Numerals read back by the parser.
  for (std::uint32_t n = 1; n < 4000; n += 37) {
    bool ok = false;
    EXPECT_EQ(UniString::ConstructRomanNumeral(nullptr, n).ParseRomanNumeral(&ok), n);
    EXPECT_TRUE(ok) << n;
  }
}

TEST(UniStringPredicatesTest, ParseUnsignedCore) {
  struct Row {
    std::u16string text;
    std::uint64_t value;
    bool ok;
  };
  const Row rows[] = {
      {u"42", 42, true},
      {u"  0042", 42, true},
      {u"0", 0, false},
      {u"", 0, false},
      {u"AB", 0, true},
      {u"12AB", 12, true},
      {u"9999999999", 9999999999ull, true},  // no range check
      {u"4294967296", 4294967296ull, true},
      {u"12345678901", 0, false},            // more than 10 characters
      {u"0000000000012", 12, true},
  };
  for (const Row& row : rows) {
    bool ok = !row.ok;
    EXPECT_EQ(Make(row.text).ParseUnsignedCore(&ok), row.value) << Narrow(row.text);
    EXPECT_EQ(ok, row.ok) << Narrow(row.text);
  }
  EXPECT_EQ(Make(u"7").ParseUnsignedCore(), 7u);
}

TEST(UniStringPredicatesTest, AssignSignedNumber) {
  struct Row {
    std::int64_t value;
    std::u16string expected;
  };
  const Row rows[] = {
      {-42, u"-42"},
      {0, u"0"},
      {7, u"7"},
      {INT64_MAX, u"9223372036854775807"},
      {INT64_MIN, u"-9223372036854775808"},
  };
  for (const Row& row : rows) {
    UniString s = Make(u"previous text that is longer than the inline buffer");
    s.AssignSignedNumber(row.value);
    EXPECT_EQ(Text(s), row.expected) << row.value;
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(UniStringPredicatesTest, UpperCaseAsciiText) {
  char text[] = "Main st. 12 \xE9x";
  UpperCaseAsciiText(text);
  EXPECT_STREQ(text, "MAIN ST. 12 \xE9X");
  UpperCaseAsciiText(nullptr);
}

}  // namespace
}  // namespace QV
