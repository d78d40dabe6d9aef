// Tests of the punctuation clean-up of element texts and of the character
// tests of house numbers: the step order shows in dashes folded after the
// hyphen spacing, the solidus decided by its first occurrence, the full stop
// always spaced, the line-break ends and the hash and bracket modes.

#include <gtest/gtest.h>

#include <string>

#include "support/Utf16Text.h"
#include "text/ChomeFollowsNumeral.h"
#include "text/UniString.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::S;
using Testing::U;

std::u16string Normalized(const std::u16string& text, bool keepHash, bool padBrackets) {
  UniString s = U(text);
  s.NormalizePunctuation(keepHash, padBrackets);
  EXPECT_EQ(s.GetCharLength(), s.CountCharacters());
  return S(s);
}

TEST(UniStringPunctuationTest, NormalizePunctuation) {
  const struct {
    std::u16string text;
    bool keepHash;
    bool padBrackets;
    std::u16string expected;
  } cases[] = {
      {u"", false, false, u""},
      {u"a , b", false, false, u"a, b"},
      {u"1 - 2", false, false, u"1-2"},
      {u"1 \u2013 2", false, false, u"1 - 2"},  // the en dash is folded afterwards
      {u"3/4", false, false, u"3/4"},
      {u"A/B", false, false, u"A / B"},
      {u"A/B 3/4", false, false, u"A / B 3 / 4"},
      {u"12.5", false, false, u"12. 5"},
      {u"x\r\n", false, false, u"x"},
      {u"x\n", false, false, u"x \n"},  // a lone line feed got its space first
      {u"(7F)", false, false, u"7F"},
      {u"( 7F )", false, true, u"(7F)"},
      {u"A(7F)B", false, true, u"A (7F) B"},
      {u"##12", true, false, u"##12"},
      {u"##12", false, false, u"#12"},
      {u"a;;b", false, false, u"a; b"},
      {u"a;;b", true, false, u"a;;b"},
      {u"\u6771\u4EAC\u3000\u3000\u90FD", false, false, u"\u6771\u4EAC \u90FD"},
      {u"A==B", false, false, u"A = B"},
      {u"5\uFF0D3", false, false, u"5-3"},
      {u"a\\b", false, false, u"a\\ b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Normalized(c.text, c.keepHash, c.padBrackets), c.expected)
        << Narrow(c.text) << " keep " << c.keepHash << " pad " << c.padBrackets;
  }
}

TEST(UniStringPunctuationTest, RemovePunctuation) {
  const struct {
    std::u16string text;
    bool keepHash;
    std::u16string expected;
  } cases[] = {
      {u",;#", false, u""},
      {u",;#", true, u";#"},
      {u"", false, u""},
      {u"A.B-(C) `x\u00B4", false, u"AB-C `x\u00B4"},
  };
  for (const auto& c : cases) {
    UniString s = U(c.text);
    EXPECT_EQ(S(s.RemovePunctuation(c.keepHash)), c.expected) << Narrow(c.text);
  }
}

TEST(UniStringPunctuationTest, NumberCharacterTests) {
  EXPECT_TRUE(U(u"").IsAllKanjiNumerals());
  EXPECT_TRUE(U(u"\u4E8C\u3007\u3007").IsAllKanjiNumerals());
  EXPECT_TRUE(U(u"\u5341\u5343\uFF10").IsAllKanjiNumerals());
  EXPECT_FALSE(U(u"\u4E8C0").IsAllKanjiNumerals());
  EXPECT_FALSE(U(u"\uFF11").IsAllKanjiNumerals());
  EXPECT_FALSE(U(u"\u4E07").IsAllKanjiNumerals());  // 万

  const std::pair<std::u16string, std::int32_t> digits[] = {
      {u"12\u2162\u756A", 3}, {u"\u756A12", 0}, {u"\uFF11\uFF12", 2}, {u"", 0}, {u"\u217F9", 2},
  };
  for (const auto& [text, n] : digits) EXPECT_EQ(U(text).CountLeadingDigits(), n) << Narrow(text);

  const std::pair<std::u16string, std::int32_t> separators[] = {
      {u"3\u306E5", 1},       {u"12\uFF0D3", 2}, {u"1\u30FC2", 1},
      {u"\u4E01\u76EE\u3000", 2}, {u"\u4E01\u76EE", -1}, {u"", -1},
      {u"\U0002000B\u30CE1", 1},  // a pair is one character
      {u"12\u200B", 2},       {u"1\t2", -1},
  };
  for (const auto& [text, at] : separators) {
    EXPECT_EQ(U(text).FindFirstSeparator(), at) << Narrow(text);
  }
}

TEST(UniStringPunctuationTest, ChomeAndSingleCodePoint) {
  EXPECT_FALSE(ChomeFollowsNumeral(U(u"\u4E01\u76EE")));
  EXPECT_TRUE(ChomeFollowsNumeral(U(u"3\u4E01\u76EE")));
  EXPECT_TRUE(ChomeFollowsNumeral(U(u"\u4E09\u4E01\u76EE")));
  EXPECT_TRUE(ChomeFollowsNumeral(U(u"\u672C\u753A\uFF15\u4E01\u76EE")));
  EXPECT_FALSE(ChomeFollowsNumeral(U(u"A\u4E01\u76EE")));
  EXPECT_FALSE(ChomeFollowsNumeral(U(u"\u4E07\u4E01\u76EE")));

  const char16_t pair[] = u"\U0002000B";
  EXPECT_TRUE(EqualsSingleCodePoint(pair, 1, 0x2000B));
  EXPECT_FALSE(EqualsSingleCodePoint(pair, 1, 0x2000C));
  EXPECT_FALSE(EqualsSingleCodePoint(pair, 2, 0x2000B));
  EXPECT_TRUE(EqualsSingleCodePoint(u"\u4E01", 1, 0x4E01));
  // One unit that is not the pair's high unit: its neighbour is not read.
  const char16_t lone[1] = {u'A'};
  EXPECT_FALSE(EqualsSingleCodePoint(lone, 1, 0x2000B));
}

}  // namespace
}  // namespace QV
