// Small and full-size katakana, ordering symbols, and の or ノ before a number.

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/KanaHelpers.h"
#include "text/UniString.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

// Checks katakana size changes made in place, the fixed table of ordering symbols, and two tests
// on how a string starts. The size changes report whether a character changed, and their texts are
// compared along with that result. The prefix tests get strings that must match and strings that
// must not, many of them differing only in the first one or two characters.
TEST(KanaHelpers, EnlargeAndShrinkKatakana) {
  const std::u16string small = u"ァィゥェォッャュョヮヶ";
  const std::u16string full = u"アイウエオツヤユヨワケ";
  UniString s = Make(u"x" + small + u"丘");
  EXPECT_TRUE(s.EnlargeSmallKatakana());
  EXPECT_EQ(Text(s), u"x" + full + u"丘");
  EXPECT_TRUE(IsConsistent(s));
  // Shrinking restores the small forms here because each full-size letter of the string has one.
  // The leading x and the kanji pass through both ways.
  EXPECT_TRUE(s.ShrinkKatakana());
  EXPECT_EQ(Text(s), u"x" + small + u"丘");

  UniString hill = Make(u"ヶ丘");
  EXPECT_TRUE(hill.EnlargeSmallKatakana());
  EXPECT_EQ(Text(hill), u"ケ丘");

  UniString plain = Make(u"カタカナ abc");
  EXPECT_FALSE(plain.EnlargeSmallKatakana());
  EXPECT_EQ(Text(plain), u"カタカナ abc");
  UniString hiragana = Make(u"ぁっ");  // small hiragana stay
  EXPECT_FALSE(hiragana.EnlargeSmallKatakana());
  UniString none = Make(u"");
  EXPECT_FALSE(none.ShrinkKatakana());
}

TEST(KanaHelpers, OrderingSymbolStrings) {
  const auto& table = OrderingSymbolStrings();
  EXPECT_EQ(Text(table[0]),
            u"イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセス");
  // The 47 symbols leave out ン, which is why a string starting with ン is refused further down.
  EXPECT_EQ(table[0].GetCharLength(), 47u);
  EXPECT_EQ(Text(table[1]), u"甲乙丙丁戊己庚辛壬癸");
  EXPECT_EQ(Text(table[2]), u"イロハニホヘト");
  EXPECT_EQ(Text(table[3]), u"口子寅無");
  for (const UniString& s : table) EXPECT_TRUE(IsConsistent(s));
}

TEST(KanaHelpers, StartsWithOrderingSymbol) {
  // ス, 癸 and 無 are the last symbols of their table strings, so the search must reach the end of
  // each.
  for (const char16_t* yes : {u"イ号", u"甲", u"ス", u"無番地", u"癸"}) {
    EXPECT_TRUE(Make(yes).StartsWithOrderingSymbol());
  }
  // Hiragana い does not stand for イ, and a symbol in second place does not count.
  for (const char16_t* no : {u"", u"A", u"号イ", u"い号", u"ン"}) {
    EXPECT_FALSE(Make(no).StartsWithOrderingSymbol());
  }
}

TEST(KanaHelpers, StartsWithNoBeforeNumeral) {
  for (const char16_t* yes : {u"の三", u"ノ5", u"の５", u"ノ千番", u"の\uFF10"}) {
    EXPECT_TRUE(Make(yes).StartsWithNoBeforeNumeral());
  }
  // A Roman numeral does not count as the number after の, although a kanji numeral such as 千 does.
  for (const char16_t* no : {u"の", u"のA", u"", u"A5", u"のⅢ", u"三の5"}) {
    EXPECT_FALSE(Make(no).StartsWithNoBeforeNumeral());
  }
}

}  // namespace
}  // namespace QV
