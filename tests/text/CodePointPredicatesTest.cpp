// Tests of the one-character predicates of the word matchers: the borders of
// each range, the apostrophe left out of punctuation, the surrogate pair of
// a supplementary character, and the kanji numerals eight and nine.

#include <gtest/gtest.h>

#include <cstdint>

#include "text/CodePointPredicates.h"

namespace QV {
namespace {

// Checks single-character predicates against small tables that pair an input with the result
// expected for it. The tables put inputs on and just outside the borders of each accepted range,
// so an off-by-one in a comparison fails on one row. A failing row prints its code point as a
// decimal number. The matching of whole unit strings and the kanji numerals are checked by direct
// calls instead, because null, empty and surrogate input matter there.
struct PredicateCase {
  std::uint32_t cp;
  bool expected;
};

TEST(CodePointPredicatesTest, HexDigitValues) {
  const struct {
    std::uint32_t cp;
    // -1 marks a character that is no hexadecimal digit, since 0 is already the value of '0'.
    int expected;
  } cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'F', 15},  {'a', 10},   {'f', 15},
               {'/', -1}, {':', -1}, {'@', -1}, {'G', -1},  {'`', -1},   {'g', -1},
               {0, -1},   {0xFF10, -1} /* full-width 0 */,  {0x10030, -1}};
  for (const auto& c : cases) EXPECT_EQ(HexDigitValue(c.cp), c.expected) << c.cp;
}

TEST(CodePointPredicatesTest, Hyphens) {
  // U+2010 and U+2015 are the first and last of an accepted range, and U+200F and U+2016 lie one
  // step outside it. The minus sign U+2212 is not taken as a hyphen here.
  const PredicateCase cases[] = {{'-', true},    {0x2010, true},  {0x2015, true},
                                 {0xFF0D, true}, {0x200F, false}, {0x2016, false},
                                 {'_', false},   {0x2212, false}, {0, false}};
  for (const PredicateCase& c : cases) EXPECT_EQ(IsHyphenCodePoint(c.cp), c.expected) << c.cp;
}

TEST(CodePointPredicatesTest, LatinLettersOrDigits) {
  // U+00C0 is accepted and U+00BF is not, and a character as far up as U+1F600 still counts. The
  // ordinal sign U+00AA lies below that border and is refused.
  const PredicateCase cases[] = {{'A', true},   {'z', true},     {'0', true},     {'9', true},
                                 {0xC0, true},  {0x1F600, true}, {0xBF, false},   {'@', false},
                                 {'[', false},  {'`', false},    {' ', false},    {0xAA, false}};
  for (const PredicateCase& c : cases) EXPECT_EQ(IsLatinLetterOrDigit(c.cp), c.expected) << c.cp;
}

TEST(CodePointPredicatesTest, AsciiPunctuationWithoutTheApostrophe) {
  const PredicateCase cases[] = {{'!', true},  {'/', true},  {'\'', false}, {':', true},
                                 {'?', true},  {'[', true},  {'_', true},   {'@', false},
                                 {'`', false}, {'{', false}, {' ', false},  {'0', false}};
  for (const PredicateCase& c : cases) EXPECT_EQ(IsAsciiPunctuation(c.cp), c.expected) << c.cp;
}

TEST(CodePointPredicatesTest, LowerCaseBelowTheSupplementaryPlanes) {
  // U+1D41A is a lower-case mathematical letter, yet the expected answer is false because it lies
  // above U+FFFF.
  const PredicateCase cases[] = {{'a', true},    {0xE9, true},     {0x3B1, true}, {'A', false},
                                 {'1', false},   {0x1D41A, false}, {0xDF, true}};
  for (const PredicateCase& c : cases) EXPECT_EQ(IsLowerCaseCodePoint(c.cp), c.expected) << c.cp;
}

TEST(CodePointPredicatesTest, StarPlusOrOrdinal) {
  const PredicateCase cases[] = {{'*', true},  {'+', true},  {0xAA, true},
                                 {0xBA, true}, {'-', false}, {0xB0, false}};
  for (const PredicateCase& c : cases) EXPECT_EQ(IsStarPlusOrOrdinal(c.cp), c.expected) << c.cp;
}

TEST(CodePointPredicatesTest, UnitsEqualOneCodePoint) {
  EXPECT_TRUE(UnitsEqualCodePoint(u"A", 1, 'A'));
  EXPECT_FALSE(UnitsEqualCodePoint(u"AB", 2, 'A'));
  EXPECT_FALSE(UnitsEqualCodePoint(u"B", 1, 'A'));
  // Zero units never match, not even code point 0, which the terminator of the empty literal would
  // otherwise equal.
  EXPECT_FALSE(UnitsEqualCodePoint(u"", 0, 0));
  // The null pointer comes with a length of 1, so the length alone cannot be what rejects it.
  EXPECT_FALSE(UnitsEqualCodePoint(nullptr, 1, 'A'));
  // A supplementary character is one character of two units.
  EXPECT_TRUE(UnitsEqualCodePoint(u"\U0001F600", 1, 0x1F600));
  EXPECT_FALSE(UnitsEqualCodePoint(u"\U0001F601", 1, 0x1F600));
  // A high surrogate followed by the terminator forms no pair, so it must not match the character
  // whose pair starts with it.
  const char16_t loneHigh[] = {0xD83D, 0};
  EXPECT_FALSE(UnitsEqualCodePoint(loneHigh, 1, 0x1F600));
}

TEST(CodePointPredicatesTest, KanjiEightAndNine) {
  EXPECT_EQ(CjkNumeralEightOrNine(0x516B), 8);
  EXPECT_EQ(CjkNumeralEightOrNine(0x4E5D), 9);
  EXPECT_EQ(CjkNumeralEightOrNine(0x4E03), 0);  // seven
  EXPECT_EQ(CjkNumeralEightOrNine('8'), 0);
  EXPECT_EQ(CjkNumeralEightOrNine(0), 0);
}

}  // namespace
}  // namespace QV
