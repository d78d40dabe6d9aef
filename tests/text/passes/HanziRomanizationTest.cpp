// Hanzi romanisation: pass 7 (pinyin word by word over the Chinese word
// dictionary), pass 8 (Cantonese), the reading tables and the reading of one
// character.

#include "text/passes/HanziRomanization.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/text/passes/RomanizationTestSupport.h"
#include "tests/text/UniStringTestSupport.h"
#include "tests/text/tables/HanziTrieFixture.h"
#include "text/constants/CountryIndex.h"
#include "text/passes/HanziReadingTable.h"
#include "text/tables/HanziWordDictionary.h"

namespace QV {
namespace {

using RomanizationTesting::ApplyPass;
using RomanizationTesting::RunPass;

struct Case {
  std::u16string input;
  std::u16string expected;
};

TEST(HanziReadingTableTest, TellingRows) {
  const struct {
    char16_t code;
    const char* mandarin;
  } rows[] = {{u'中', "zhong1"}, {u'国', "guo2"}, {u'北', "bei3"}, {u'京', "jing1"},
              {u'厦', "sha4"},   {u'门', "men2"}, {u'女', "n\374" "3"}};
  for (const auto& r : rows) {
    ASSERT_NE(HanziReadingOf(r.code), nullptr) << static_cast<int>(r.code);
    EXPECT_STREQ(HanziReadingOf(r.code), r.mandarin);
  }
  EXPECT_EQ(HanziReadingOf(u'麿'), nullptr);
  EXPECT_EQ(HanziReadingOf(u'a'), nullptr);
  EXPECT_EQ(HanziReadingOf(0x9FC4), nullptr);  // past the first range
  EXPECT_EQ(HanziReadingOf(0x20000), nullptr);
  EXPECT_STREQ(HanziReadingTexts[HanziReadingXiaNumber], "xia4");

  const struct {
    char16_t code;
    const char* cantonese;
  } jyutping[] = {{u'香', "hoeng1"}, {u'港', "gong2"}, {u'九', "gau2"}, {u'龍', "lung4"},
                  {u'中', "zung1"},  {u'環', "waan4"}, {u'大', "daai6"}, {u'道', "dou3"},
                  {u'愛', "ngoi3"}};
  for (const auto& r : jyutping) {
    ASSERT_NE(CantoneseReadingOf(r.code), nullptr) << static_cast<int>(r.code);
    EXPECT_STREQ(CantoneseReadingOf(r.code), r.cantonese);
  }
  EXPECT_EQ(CantoneseReadingOf(u'a'), nullptr);
  EXPECT_EQ(CantoneseReadingOf(0x2F800), nullptr);
}

std::u16string ReadingAt(const std::u16string& text, std::size_t at) {
  char16_t out[16];
  const std::uint32_t n = AppendHanziReading(text.data(), text.size(), at, out, 16);
  return std::u16string(out, n);
}

TEST(HanziReadingTest, OneCharacter) {
  // 厦 reads xià only directly before 门.
  EXPECT_EQ(ReadingAt(u"厦门", 0), u"xià");
  EXPECT_EQ(ReadingAt(u"厦", 0), u"shà");
  EXPECT_EQ(ReadingAt(u"厦大门", 0), u"shà");
  EXPECT_EQ(ReadingAt(u"略", 0), u"lüè");
  EXPECT_EQ(ReadingAt(u"女", 0), u"nǚ");
  EXPECT_EQ(ReadingAt(u"麿", 0), u"麿");
  EXPECT_EQ(ReadingAt(u"、北", 0), u", ");
  EXPECT_EQ(ReadingAt(u"、 ", 0), u",");
  EXPECT_EQ(ReadingAt(u"、", 0), u",");
  EXPECT_EQ(ReadingAt(u"〈", 0), u"\"");
  EXPECT_EQ(ReadingAt(u"Ａ", 0), u"A");
  EXPECT_EQ(ReadingAt(u"〇", 0), u"0");
  EXPECT_EQ(ReadingAt(u"x", 5), u"");
  // The room given is respected.
  char16_t two[2];
  EXPECT_EQ(AppendHanziReading(u"庄", 1, 0, two, 2), 2u);
}

TEST(HanziPinyinPassTest, WordsAndSingleCharacters) {
  const Case cases[] = {
      {u"北京市", u"běijīngshì"},
      {u"广州市天河区", u"guǎngzhōushì tiānhéqū"},
      {u"北京市朝阳区建国路88号", u"běijīngshì cháoyángqū jiànguólù 88 hào"},
      {u"重庆", u"chóngqìng"},
      {u"蚌埠", u"bèngbù"},
      // The shipped dictionary has 厦门 as one word.
      {u"厦门", u"xiàmén"},
      {u"六", u"liù"},
      {u"贵", u"guì"},
      {u"熊", u"xióng"},
      {u"略", u"lüè"},
      {u"女", u"nǚ"},
      {u"麿", u" "},
      {u"", u""},
  };
  for (const Case& c : cases) {
    const auto run = RunPass(RomanizeHanziPinyin, c.input);
    EXPECT_EQ(run.text, c.expected) << std::string(c.input.begin(), c.input.end());
    EXPECT_EQ(run.status, c.input.size() == c.expected.size() ? 0 : 155);
  }
}

// On a dictionary whose words are single characters and a few longer ones,
// with special readings and punctuation inside a word.
TEST(HanziPinyinPassTest, OnAFixtureDictionary) {
  const std::vector<unsigned char> bytes = HanziTrieFixture::Build({
      {u"厦", 0, ""},
      {u"门", 0, ""},
      {u"北京", 0, ""},
      {u"重庆", 0x2, "chong2qing4"},
      {u"上海、北京", 0, ""},
      {u"长", 0, "zhang3"},
  });
  const HanziWordDictionary dictionary(bytes.data(), bytes.size());
  ASSERT_FALSE(dictionary.IsEmpty());
  const Case cases[] = {
      // Two one-character words: 厦 before 门 reads xià.
      {u"厦门", u"xià mén"},
      {u"厦", u"shà"},
      {u"重庆", u"chóngqìng"},
      {u"长", u"zhǎng"},
      // A word holding punctuation: the comma and its space come from the
      // word's reading.
      {u"上海、北京", u"shànghǎi, běijīng"},
      // Characters outside every word are single items (sub-class 5): no
      // space between two of them, one before a word.
      {u"上海北京", u"shànghǎi běijīng"},
  };
  for (const Case& c : cases) {
    UniString s = UniStringTesting::Make(c.input);
    RomanizeHanzi(s, dictionary);
    EXPECT_EQ(UniStringTesting::Text(s), c.expected)
        << std::string(c.expected.begin(), c.expected.end());
  }
}

TEST(HanziPinyinPassTest, PunctuationAndMixedText) {
  const Case cases[] = {
      {u"北京，上海。", u"běijīng, shànghǎi."},
      {u"（北京）", u"(běijīng)"},
      {u"北京(", u"běijīng ("},
      {u"ＡＢＣ１２３", u"ABC 123"},
      {u"北京ー上海", u"běijīng-shànghǎi"},
      {u"〇号", u"0 hào"},
      {u"Road 北京", u"Road běijīng"},
      {u"北京\u3000上海", u"běijīng shànghǎi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunPass(RomanizeHanziPinyin, c.input).text, c.expected)
        << std::string(c.expected.begin(), c.expected.end());
  }
}

TEST(HanziPinyinPassTest, CharactersAboveTheBasicPlane) {
  const Case cases[] = {
      // Every Hanzi converts, the ones after a supplementary character too.
      {u"北京\U00020000上海", u"běijīng\U00020000shànghǎi"},
      {u"\U00020400", u"siàn"},
      {u"\U00020C00", u"mèng"},
      // A high surrogate takes only a low surrogate with it: a lone one stays
      // and the character after it is still read.
      {u"\xD841北", u"\xD841" u"běi"},
      {u"北\xD841", u"běi \xD841"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunPass(RomanizeHanziPinyin, c.input).text, c.expected);
  }
}

TEST(HanziPinyinPassTest, ThroughTheDispatch) {
  EXPECT_EQ(ApplyPass(kHanziPinyinPass, u"北京市"), u"běijīngshì");
  // Pass 0 for China: pinyin, then the Latin passes.
  UniString s = UniStringTesting::Make(u"北京市朝阳区建国路88号");
  s.ApplyConversionPass(kTransliterateToLatinPass, Country::kCHN);
  EXPECT_EQ(UniStringTesting::Text(s), u"beijingshi chaoyangqu jianguolu 88 hao");
}

TEST(HanziCantonesePassTest, Readings) {
  const Case cases[] = {
      {u"香港", u"hoēng góng"},
      {u"九龍", u"gáu lùng"},
      {u"新界", u"sān'gaǎi"},
      {u"愛", u"ngoǐ"},
      {u"（香港）", u"(hoēng góng )"},
      {u"香港，九龍。", u"hoēng góng, gáu lùng."},
      // Spaces that ended the input stay, the readings' own go.
      {u"香港 ", u"hoēng góng "},
      {u"香港\u3000九龍", u"hoēng góng gáu lùng"},
      {u"〇", u"0"},
      {u"abc", u"abc"},
      {u"\U00020400", u"sǐn"},
      {u"\U00020C00", u"māng"},
      // A lone high surrogate is copied and takes nothing after it.
      {u"\xD841香", u"\xD841hoēng"},
      {u"香\xD841", u"hoēng \xD841"},
  };
  for (const Case& c : cases) {
    const auto run = RunPass(RomanizeHanziCantonese, c.input);
    EXPECT_EQ(run.text, c.expected) << std::string(c.expected.begin(), c.expected.end());
    EXPECT_EQ(run.status, c.input.size() == c.expected.size() ? 0 : 155);
  }
}

}  // namespace
}  // namespace QV
