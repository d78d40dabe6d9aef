// The Japanese conversion passes and their readers, over the built-in
// reading dictionary.

#include "text/passes/JapanesePasses.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/passes/RomanizationTestSupport.h"
#include "tests/text/UniStringTestSupport.h"
#include "text/passes/JapaneseReadingDictionary.h"

namespace QV {
namespace {

using RomanizationTesting::ApplyPass;
using RomanizationTesting::RunPass;
using UniStringTesting::Make;
using UniStringTesting::Narrow;
using UniStringTesting::Text;

TEST(JapanesePasses, TokyoPrefectureThroughEveryPass) {
  struct Case {
    std::int32_t pass;
    std::u16string input;
    std::u16string expected;
  };
  const Case cases[] = {
      {10, u"東京都", u"T\u014CKY\u014CTO"},
      {11, u"東京都", u"T\u014CKY\u014CTO"},
      {22, u"東京都", u"TOUKYOUTO"},
      {20, u"東京都", u"トウキョウト"},
      {23, u"東京都", u"T\u014CKY\u014C-TO"},
      {9, u"東京都", u"東京都"},
      {9, u"とうきょう", u"T\u014CKY\u014C"},
      {21, u"とうきょう", u"TOUKYOU"},
      {9, u"ほっかいどう", u"HOKKAID\u014C"},
      {21, u"ほっかいどう", u"HOKKAIDOU"},
      {9, u"か、き", u"KA, KI"},
      {10, u"北海道", u"HOKKAID\u014C"},
      {20, u"とうきょうと", u"トウキョウト"},
      {20, u"ﾄｳｷｮｳﾄ", u"トウキョウト"},
      {10, u"ABC", u"ABC"},
      {10, u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyPass(c.pass, c.input), c.expected) << "pass " << c.pass << " "
                                                      << Narrow(c.expected);
  }
}

TEST(JapanesePasses, Statuses) {
  EXPECT_EQ(RunPass(RomanizeKana, u"おう").status, 155);
  EXPECT_EQ(RunPass(RomanizeKanaPlain, u"おう").status, 0);
  EXPECT_EQ(RunPass(ReadJapaneseAsKatakana, u"東京都").status, 0);
  // トウキョウト (6 units) became T Ō K Y Ō T O (7 units).
  EXPECT_EQ(RunPass(RomanizeJapanese, u"東京都").status, 155);
}

TEST(JapaneseReaders, WordsAndFallbacks) {
  struct Case {
    std::u16string input;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"札幌市中央区", u"サッポロシチュウオウク"},
      {u"一丁目", u"01チョウメ"},
      // Full-width digits are digits, not the words read for them.
      {u"銀座３丁目", u"ギンザ3チョウメ"},
      {u"１２３", u"123"},
      // Variant forms read as their standard forms.
      {u"宮﨑", u"ミヤザキ"},
      {u"髙崎", u"タカサキ"},
      {u"東京都東京都", u"トウキョウトトウキョウト"},
      {u"ABC", u"ABC"},          // no word: the characters stay
      {u"\u9F98", u"TOU"},       // a single ideograph without a word: its romaji
      {u"", u""},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.input);
    EXPECT_EQ(JapaneseToKatakana(s), 0);
    EXPECT_EQ(Text(s), c.expected) << Narrow(c.input);
    EXPECT_TRUE(UniStringTesting::IsConsistent(s));
  }
}

TEST(JapaneseReaders, CityReadingEndsInTheCitySuffix) {
  // A text ending in 市 whose reading ends in イチ gets シ.
  UniString s = Make(u"名古屋市");
  JapaneseToKatakana(s);
  const std::u16string reading = Text(s);
  ASSERT_FALSE(reading.empty());
  EXPECT_EQ(reading.back(), u'\u30B7') << Narrow(reading);
  EXPECT_NE(reading.substr(reading.size() >= 2 ? reading.size() - 2 : 0), u"\u30A4\u30C1");
}

TEST(JapaneseReaders, SpacedReaderSeparatesPairs) {
  UniString plain = Make(u"東京都札幌市中央区");
  UniString spaced = Make(u"東京都札幌市中央区");
  JapaneseToKatakana(plain);
  JapaneseToKatakanaSpaced(spaced, true);
  std::u16string withoutBlanks = Text(spaced);
  std::erase(withoutBlanks, u' ');
  EXPECT_EQ(withoutBlanks, Text(plain));
  EXPECT_NE(Text(spaced).find(u' '), std::u16string::npos);
}

TEST(JapaneseReaders, AnyTextIsReadWithinBounds) {
  // Lone surrogates, marks, long texts: the reader ends, keeps the string
  // consistent and never grows a text beyond a reading per character.
  const char16_t high = 0xD800;
  const char16_t low = 0xDC00;
  const std::u16string inputs[] = {
      std::u16string(1, high), std::u16string(1, low) + u"東", u"東" + std::u16string(1, high) + u"京",
      u"\u309B\u309C\uFF9E", u"ｯ", u"ー",
      std::u16string(200, u'\u9F98'), std::u16string(120, u'\u6771'),
  };
  for (const std::u16string& input : inputs) {
    for (const std::int32_t pass : {9, 10, 11, 20, 21, 22, 23}) {
      const std::u16string out = ApplyPass(pass, input);
      EXPECT_LE(out.size(), 36 * input.size() + 8) << "pass " << pass;
    }
  }
}

}  // namespace
}  // namespace QV
