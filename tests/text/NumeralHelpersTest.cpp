// Numeral tables, character sets, digit and kanji-numeral searches, the
// conversion of kanji numerals to digits, and full-width forms.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "tests/text/UniStringTestSupport.h"
#include "text/NumeralHelpers.h"
#include "text/UniString.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::TestAllocator;
using UniStringTesting::Text;

// Checks numeral handling from the bottom up: first the word tables and the character sets, then
// the searches that find runs of digits or kanji numerals, then the conversions that rewrite such
// runs. Positions are character indexes, a search without a result gives -1, and the end of a run
// is the index of its last character. The in-place conversions report whether they changed the
// text, and the tests compare that with the text itself. Other tests cover allocator use, a
// refused allocation and full-width letters and digits.
TEST(NumeralHelpers, TablesHoldTheirWordsAndEndWithAnEmptyString) {
  const std::vector<std::u16string> numerals = {u"〇", u"一", u"二", u"三", u"四", u"五", u"六",
                                                u"七", u"八", u"九", u"十", u"百", u"千", u""};
  // The empty string at the end is part of the table, so the size is 14 for 13 numerals. Code that
  // walks the table can stop at it.
  ASSERT_EQ(KanjiNumerals().size(), numerals.size());
  for (std::size_t k = 0; k < numerals.size(); ++k) {
    EXPECT_EQ(Text(KanjiNumerals()[k]), numerals[k]) << k;
    EXPECT_TRUE(IsConsistent(KanjiNumerals()[k]));
  }
  const std::vector<std::u16string> directions = {u"北",     u"東",      u"西",    u"南",
                                                  u"KITA",   u"HIGASHI", u"NISHI", u"MINAMI",
                                                  u"东",     u""};
  ASSERT_EQ(GeoDirectionWords().size(), directions.size());
  for (std::size_t k = 0; k < directions.size(); ++k) {
    EXPECT_EQ(Text(GeoDirectionWords()[k]), directions[k]) << k;
  }
  EXPECT_EQ(Text(HyphenString()), u"-");
  // The shared hyphen string must carry the class flags of its one character, not only the right
  // text.
  EXPECT_EQ(HyphenString().GetClassFlags(), CharClassOf(u'-'));
}

TEST(NumeralHelpers, KanjiNumeralValues) {
  // The full-width zero U+FF10 counts as a kanji numeral of value 0, but the full-width one U+FF11
  // does not. 万 is not supported and gives -1 like an ordinary character.
  const struct {
    char32_t cp;
    std::int32_t value;
  } cases[] = {{U'〇', 0},   {U'\uFF10', 0}, {U'一', 1},  {U'五', 5},  {U'九', 9},
               {U'十', 10},  {U'百', 100},  {U'千', 1000}, {U'万', -1}, {U'0', -1},
               {U'\uFF11', -1}, {U'丁', -1}, {0, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(KanjiNumeralValue(c.cp), c.value) << std::hex << std::uint32_t{c.cp};
    // The test is value >= 0 and not value > 0, because 〇 is a numeral whose value is 0.
    EXPECT_EQ(IsKanjiNumeral(c.cp), c.value >= 0);
    // Among the supported numerals 十, 百 and 千 are the multipliers, which are the ones with a value
    // of 10 or more.
    EXPECT_EQ(IsKanjiMultiplier(c.cp), c.value >= 10);
  }
}

TEST(NumeralHelpers, DigitDashAndSeparatorSets) {
  // These are the first and last characters of the three accepted ranges: ASCII digits, the Roman
  // numerals U+2160 to U+217F, and full-width digits. The next list holds their outer neighbours.
  for (char32_t cp : {U'0', U'9', U'\u2160', U'\u217F', U'\uFF10', U'\uFF19'}) {
    EXPECT_TRUE(IsNumeralDigit(cp)) << std::hex << std::uint32_t{cp};
  }
  for (char32_t cp : {U'/', U':', U'\u215F', U'\u2180', U'\uFF1A', U'一'}) {
    EXPECT_FALSE(IsNumeralDigit(cp)) << std::hex << std::uint32_t{cp};
  }
  // A plain digit is the narrower set: it leaves out the Roman numerals that IsNumeralDigit
  // accepts.
  EXPECT_FALSE(IsPlainDigit(U'\u2160'));
  EXPECT_TRUE(IsPlainDigit(U'\uFF15'));
  EXPECT_TRUE(IsZeroDigit(U'\uFF10'));
  // 〇 has the value 0 as a kanji numeral but is no zero digit, so a search for zeros passes over
  // it.
  EXPECT_FALSE(IsZeroDigit(U'〇'));

  // Every dash listed here is a number separator too. の and ノ belong to the set because they can
  // join two numbers, as in 3の5.
  for (char32_t cp : {U'-', U'\u00AD', U'\u2010', U'\u2015', U'\u2043', U'\u2212', U'\uFF0D',
                      U'\uFF70', U'\u30FC', U'の', U'ノ'}) {
    EXPECT_TRUE(IsDashCharacter(cp)) << std::hex << std::uint32_t{cp};
    EXPECT_TRUE(IsNumberSeparator(cp)) << std::hex << std::uint32_t{cp};
  }
  // Blanks separate numbers without being dashes, so code that drops a dash must not use the wider
  // set.
  for (char32_t cp : {U' ', U'\u3000', U'\u00A0', U'\uFEFF'}) {
    EXPECT_FALSE(IsDashCharacter(cp)) << std::hex << std::uint32_t{cp};
    EXPECT_TRUE(IsNumberSeparator(cp)) << std::hex << std::uint32_t{cp};
  }
  for (char32_t cp : {U'_', U'\u2016', U'~', U'a', U'5'}) {
    EXPECT_FALSE(IsNumberSeparator(cp)) << std::hex << std::uint32_t{cp};
  }
}

TEST(NumeralHelpers, DigitAndZeroSearches) {
  // The indexes are A 0, B 1, 1 at 2, 2 at 3, Ⅳ at 4, 0 at 5 and x at 6. The length is 7, so
  // position 7 is already outside.
  const UniString s = Make(u"AB12Ⅳ0x");  // Ⅳ is U+2163
  EXPECT_EQ(s.FindDigit(0), 2);
  EXPECT_EQ(s.FindDigit(5), 5);
  EXPECT_EQ(s.FindDigit(6), -1);
  EXPECT_EQ(s.FindDigit(-1), -1);
  EXPECT_EQ(s.FindDigit(7), -1);
  EXPECT_EQ(s.DigitRunEnd(2), 5);  // the Roman numeral belongs to the run
  EXPECT_EQ(s.DigitRunEnd(4), 5);
  // The start has to lie on a digit. The function does not search forward for a run, so position
  // 1, the B, gives -1.
  EXPECT_EQ(s.DigitRunEnd(1), -1);
  EXPECT_EQ(s.DigitRunEnd(-1), -1);
  EXPECT_EQ(s.DigitRunEnd(8), -1);
  EXPECT_EQ(s.FindZero(0), 5);
  EXPECT_EQ(s.FindZero(6), -1);
  EXPECT_EQ(Make(u"A\uFF10").FindZero(0), 1);
  EXPECT_EQ(Make(u"").FindDigit(0), -1);
}

TEST(NumeralHelpers, KanjiNumeralSearches) {
  // The indexes are 第 0, 二 1, 十 2, 三 3, 号 4 and 千 5, and the length is 6.
  const UniString s = Make(u"第二十三号千");
  EXPECT_EQ(s.FindKanjiNumeral(0), 1);
  EXPECT_EQ(s.FindKanjiNumeral(4), 5);
  EXPECT_EQ(s.FindKanjiNumeral(6), -1);
  EXPECT_EQ(s.FindKanjiNumeral(-1), -1);
  EXPECT_EQ(s.KanjiNumeralRunEnd(1), 3);
  // A start in the middle of a run gives the same end as a start at its first character.
  EXPECT_EQ(s.KanjiNumeralRunEnd(2), 3);
  EXPECT_EQ(s.KanjiNumeralRunEnd(0), -1);
  EXPECT_EQ(s.KanjiNumeralRunEnd(5), 5);
  EXPECT_EQ(s.KanjiNumeralRunEnd(6), -1);
  // The character just before the position has to be a numeral. From 4 the run is followed back
  // over 3, 2 and 1, and its first index 1 is returned.
  EXPECT_EQ(s.KanjiNumeralRunStartBefore(4), 1);
  EXPECT_EQ(s.KanjiNumeralRunStartBefore(3), 1);
  EXPECT_EQ(s.KanjiNumeralRunStartBefore(1), -1);  // 第 is no numeral
  EXPECT_EQ(s.KanjiNumeralRunStartBefore(0), -1);
  // A run at the very end is not found backwards: pos equal to the length.
  EXPECT_EQ(s.KanjiNumeralRunStartBefore(6), -1);
  EXPECT_EQ(Make(u"").KanjiNumeralRunStartBefore(1), -1);
  // A run that starts the string.
  EXPECT_EQ(Make(u"十五番").KanjiNumeralRunStartBefore(2), 0);
}

TEST(NumeralHelpers, ConstructFromKanjiNumeral) {
  // A digit before a multiplier is multiplied by it and the products are added: 千二百 is 1000 + 2 *
  // 100 = 1200, where 千 without a digit counts once. Digits side by side are added and not read as
  // places, so 一二 gives 3. A range that is empty, negative or past the end gives the text 0.
  const struct {
    std::u16string source;
    std::int32_t start, end;
    std::u16string text;
  } cases[] = {
      {u"二十三", 0, 3, u"23"},
      {u"三百五", 0, 3, u"305"},
      {u"十", 0, 1, u"10"},
      {u"千二百", 0, 3, u"1200"},
      {u"一二", 0, 2, u"3"},
      {u"〇\uFF10五", 0, 3, u"5"},
      {u"二千三百四十五", 0, 7, u"2345"},
      {u"第二十三号", 1, 5, u"23"},   // stops at the first non-numeral
      {u"二十三", 0, 1, u"20"},       // the multiplier after end still counts
      {u"二十三", 0, 2, u"20"},
      {u"丁目", 0, 2, u"0"},
      {u"二十三", -1, 3, u"0"},
      {u"二十三", 2, 2, u"0"},
      {u"二十三", 3, 5, u"0"},
  };
  for (const auto& c : cases) {
    const UniString result =
        UniString::ConstructFromKanjiNumeral(Make(c.source), c.start, c.end);
    EXPECT_EQ(Text(result), c.text) << "from " << c.start << " to " << c.end;
    EXPECT_TRUE(IsConsistent(result));
  }
  // The result uses the allocator of the source string, not a default one.
  TestAllocator allocator;
  const UniString source = Make(u"五", &allocator);
  EXPECT_EQ(UniString::ConstructFromKanjiNumeral(source, 0, 1).GetAllocator(), &allocator);
}

TEST(NumeralHelpers, SetFromDigitRun) {
  // The run has to begin exactly at start, and end is exclusive: 12345 from 1 to 3 gives 23. The
  // number is written back in ASCII digits even when the source is full-width. Where no digit is
  // found, the text becomes 0.
  const struct {
    std::u16string source;
    std::int32_t start, end;
    std::int32_t value;
    std::u16string text;
  } cases[] = {
      {u"12a34", 0, 5, 12, u"12"},   {u"12a34", 3, 5, 34, u"34"},
      {u"12345", 1, 3, 23, u"23"},   {u"\uFF11\uFF12", 0, 2, 12, u"12"},
      {u"A12", 0, 3, 0, u"0"},       {u"12", 2, 5, 0, u"0"},
      {u"12", 1, 1, 0, u"0"},        {u"Ⅳ1", 0, 2, 0, u"0"},  // no Roman numerals
  };
  for (const auto& c : cases) {
    UniString target = Make(u"old text");
    EXPECT_EQ(target.SetFromDigitRun(Make(c.source), c.start, c.end), c.value);
    EXPECT_EQ(Text(target), c.text);
    EXPECT_TRUE(IsConsistent(target));
  }
  UniString target = Make(u"old");
  EXPECT_EQ(target.SetFromDigitRun(Make(u"12"), -1, 2), 0);
  // A negative start clears the target, while the failing rows of the table above leave the text 0
  // in it.
  EXPECT_TRUE(target.IsEmpty());

  // Source and target are the same string, so the digits must be read before the text is replaced.
  // 0042 comes back as 42, since the text is made from the value.
  UniString self = Make(u"0042x");
  EXPECT_EQ(self.SetFromDigitRun(self, 0, 5), 42);
  EXPECT_EQ(Text(self), u"42");
}

TEST(NumeralHelpers, ReplaceNumeralWithDigits) {
  // The run that ends just before pos is replaced, and its start is found by going backwards. So
  // lower 0 and lower 1 both give 第23号 for pos 4, and 第 is kept. A pos equal to the length finds
  // nothing, the same limit as in KanjiNumeralRunStartBefore.
  const struct {
    std::u16string text;
    std::int32_t lower, pos;
    bool fullWidth;
    bool replaced;
    std::u16string after;
  } cases[] = {
      {u"三丁目", 0, 1, false, true, u"3丁目"},
      {u"三丁目", 0, 1, true, true, u"３丁目"},
      {u"第二十三号", 1, 4, false, true, u"第23号"},
      {u"第二十三号", 0, 4, false, true, u"第23号"},
      {u"第二十三号", 4, 4, false, false, u"第二十三号"},   // lower >= pos
      {u"第二十三号", 0, 6, false, false, u"第二十三号"},   // pos above the length
      {u"第二十三号", 0, 1, false, false, u"第二十三号"},   // 第 is no numeral
      {u"丁目三", 0, 3, false, false, u"丁目三"},          // pos equal to the length
      {u"第二十三号", 0, 5, false, false, u"第二十三号"},
  };
  for (const auto& c : cases) {
    UniString s = Make(c.text);
    EXPECT_EQ(s.ReplaceNumeralWithDigits(c.lower, c.pos, c.fullWidth), c.replaced);
    EXPECT_EQ(Text(s), c.after);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(NumeralHelpers, ConvertKanjiNumeralRun) {
  // Forward, the first run at or after pos is converted: from 1 in 二丁目十五番 the leading 二 is left
  // alone and 十五 becomes 15. Backward, the run must end directly before pos, so 三丁目 converts from
  // 1 but not from 2, where 丁 comes before.
  const struct {
    std::u16string text;
    std::int32_t pos;
    bool fullWidth, backward;
    bool converted;
    std::u16string after;
  } cases[] = {
      {u"三丁目", 0, false, false, true, u"3丁目"},
      {u"三丁目", 0, true, false, true, u"３丁目"},
      {u"二丁目十五番", 1, false, false, true, u"二丁目15番"},
      {u"丁目二十", 0, false, false, true, u"丁目20"},   // the run ends the string
      {u"丁目二十", 0, true, false, true, u"丁目２０"},
      {u"三丁目", 1, false, true, true, u"3丁目"},
      {u"丁目二十", 4, false, true, false, u"丁目二十"},  // backward from the end: none
      {u"三丁目", 3, false, false, false, u"三丁目"},
      {u"丁目", 0, false, false, false, u"丁目"},
      {u"三丁目", 2, false, true, false, u"三丁目"},
  };
  for (const auto& c : cases) {
    UniString s = Make(c.text);
    EXPECT_EQ(s.ConvertKanjiNumeralRun(c.pos, c.fullWidth, c.backward), c.converted);
    EXPECT_EQ(Text(s), c.after);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(NumeralHelpers, ConversionKeepsTheAllocatorAndLeavesTheTextOnRefusal) {
  TestAllocator allocator;
  // The thirty extra characters push the text out of the inline buffer, so that the conversion has
  // to deal with the allocator.
  UniString s = Make(u"第二十三号" + std::u16string(30, u'x'), &allocator);
  ASSERT_FALSE(s.UsesInlineBuffer());
  EXPECT_TRUE(s.ConvertKanjiNumeralRun(0, false, false));
  EXPECT_EQ(Text(s), u"第23号" + std::u16string(30, u'x'));
  EXPECT_EQ(s.GetAllocator(), &allocator);

  UniString t = Make(u"第二十三号" + std::u16string(30, u'x'), &allocator);
  // From here on the allocator refuses new blocks. The limit is lifted again before the text is
  // checked, and the string must still hold its old text.
  allocator.SetLimit(0);
  EXPECT_THROW(t.ConvertKanjiNumeralRun(0, false, false),
               ZBRL::Exception::OutOfMemoryException);
  allocator.SetLimit(UINT64_MAX);
  EXPECT_EQ(Text(t), u"第二十三号" + std::u16string(30, u'x'));
  EXPECT_TRUE(IsConsistent(t));
}

TEST(NumeralHelpers, FullWidthForms) {
  UniString letters = Make(u"Ab-1z");
  // Only the letters change. The hyphen and the digit keep their narrow form, as digits have a
  // conversion of their own.
  EXPECT_TRUE(letters.ToFullWidthLetters());
  EXPECT_EQ(Text(letters), u"Ａｂ-1ｚ");
  EXPECT_TRUE(IsConsistent(letters));
  UniString noLetters = Make(u"12-3");
  EXPECT_FALSE(noLetters.ToFullWidthLetters());
  EXPECT_EQ(Text(noLetters), u"12-3");
  UniString accented = Make(u"É");  // upper case, but no ASCII letter
  EXPECT_FALSE(accented.ToFullWidthLetters());

  UniString digits = Make(u"A09b");
  EXPECT_TRUE(digits.ToFullWidthDigits());
  EXPECT_EQ(Text(digits), u"A０９b");
  EXPECT_TRUE(IsConsistent(digits));
  UniString noDigits = Make(u"ABC");
  EXPECT_FALSE(noDigits.ToFullWidthDigits());
  // Digits that are full-width already are not counted as a change.
  UniString fullAlready = Make(u"１２");
  EXPECT_FALSE(fullAlready.ToFullWidthDigits());

  // The Construct functions return a new string, and the last check of this test shows that the
  // source keeps its text.
  const UniString source = Make(u"Go 12");
  bool changed = false;
  EXPECT_EQ(Text(UniString::ConstructFullWidthDigits(source)), u"Go １２");
  EXPECT_EQ(Text(UniString::ConstructFullWidthDigitsReporting(source, changed)), u"Go １２");
  EXPECT_TRUE(changed);
  // The flag is still true from the call before, so this shows that the function also writes false
  // and does not only set true.
  EXPECT_EQ(Text(UniString::ConstructFullWidthDigitsReporting(Make(u"Go"), changed)), u"Go");
  EXPECT_FALSE(changed);
  EXPECT_EQ(Text(UniString::ConstructFullWidthLetters(source)), u"Ｇｏ 12");
  EXPECT_EQ(Text(source), u"Go 12");
}

}  // namespace
}  // namespace QV
