// The country an address in ideographs, kana or Hangul shows: a country named
// at its start or end, and the country read from its writing.

#include "words/CjkCountryChoice.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/CjkScriptClassifier.h"

namespace QV {
namespace {

std::string Utf8(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

TEST(CjkCountryChoiceTest, CountryNamedAtTheStartOrEnd) {
  const struct {
    std::u16string text;
    std::int32_t country;
  } rows[] = {
      {u"香港九龍彌敦道100號", Country::kHKG},
      {u"彌敦道100號, 九龍, 香港", Country::kHKG},
      {u"中国北京市朝阳区建国路88号", Country::kCHN},
      {u"澳門新馬路12號", Country::kMAC},
      {u"台灣臺北市信義區市府路1號", Country::kTWN},
      {u"日本東京都千代田区丸の内1-9-1", Country::kJPN},
      {u"〒100-0005 日本 東京都千代田区", Country::kJPN},
      {u"대한민국 서울특별시 종로구 세종대로 175", Country::kKOR},
      // A street named after a place inside the text names no country.
      {u"青岛市市南区香港中路8号", 0},
      {u"北京市朝阳区建国路88号", 0},
      {u"Hong Kong", 0},
      {u"", 0},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(CjkCountryNamedInText(UniStringTesting::Make(r.text)), r.country) << Utf8(r.text);
  }
}

// A country's name as the whole text, or where it begins in a text.
TEST(CjkCountryChoiceTest, CountryOfANameAndANameAtAPosition) {
  const struct {
    std::u16string text;
    std::int32_t whole;
    std::uint32_t start;
    std::int32_t at;
    std::uint32_t length;
  } rows[] = {
      {u"中国", Country::kCHN, 0, Country::kCHN, 2},
      {u" 香港 ", Country::kHKG, 1, Country::kHKG, 2},
      {u"中华人民共和国", Country::kCHN, 0, Country::kCHN, 7},
      {u"100022 中国北京市", 0, 7, Country::kCHN, 2},
      {u"香港島", 0, 0, Country::kHKG, 2},  // a name begins it, it is none
      {u"臺灣大道三段99號", 0, 0, Country::kTWN, 2},
      {u"澳門澳門", 0, 2, Country::kMAC, 2},
      {u"北京市", 0, 0, 0, 0},
      {u"中国", Country::kCHN, 5, 0, 0},  // past the end
  };
  for (const auto& r : rows) {
    const UniString text = UniStringTesting::Make(r.text);
    EXPECT_EQ(CjkCountryOfName(text), r.whole) << Utf8(r.text);
    std::uint32_t length = 99;
    EXPECT_EQ(CjkCountryNameAt(text, r.start, length), r.at) << Utf8(r.text);
    EXPECT_EQ(length, r.length) << Utf8(r.text);
  }
}

TEST(CjkCountryChoiceTest, CountryOfTheWriting) {
  const struct {
    std::u16string text;
    std::int32_t country;
  } rows[] = {
      {u"北京市朝阳区建国路88号", Country::kCHN},
      {u"上海市黄浦区南京东路100号", Country::kCHN},
      {u"臺北市信義區市府路1號", Country::kTWN},
      {u"高雄市前金區中正四路211號", Country::kTWN},
      {u"九龍彌敦道100號", Country::kHKG},
      {u"新界沙田正街18號", Country::kHKG},
      {u"澳門新馬路12號", Country::kMAC},
      // The islands of Macau say Macau without its name.
      {u"氹仔孫逸仙大馬路88號", Country::kMAC},
      {u"路環竹灣馬路9號", Country::kMAC},
      {u"大阪府大阪市北区梅田3-1-1", Country::kJPN},
      {u"京都府京都市下京区烏丸通七条下ル東塩小路町721-1", Country::kJPN},
      {u"〒530-0001 大阪府大阪市北区梅田3-1-1", Country::kJPN},
      {u"東京都千代田区丸の内1-9-1", Country::kJPN},
      {u"서울특별시 강남구 테헤란로 152", Country::kKOR},
      {u"테헤란로 152", Country::kKOR},
      {u"10 Rue de Rivoli", 0},
      {u"", 0},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(ChooseCjkCountryByScript(UniStringTesting::Make(r.text)), r.country)
        << Utf8(r.text);
  }
}

// Mixed writing where Latin letters outweigh the Hangul or the ideographs
// keeps the Chinese-or-Japanese reading it had.
TEST(CjkCountryChoiceTest, MixedWritingKeepsTheScriptReading) {
  const std::u16string rows[] = {
      u"Seoul Gangnam-gu Teheran-ro 152 강남",
      u"Flat 3, 12/F, Taipei 臺北",
      u"Kowloon 九龍 Nathan Road",
  };
  for (const auto& text : rows) {
    const UniString s = UniStringTesting::Make(text);
    std::uint8_t marker = 0;
    EXPECT_EQ(ChooseCjkCountryByScript(s), ClassifyCjkScript(s, marker)) << Utf8(text);
  }
}

TEST(CjkCountryChoiceTest, TraditionalAndSimplifiedOnlyCharacters) {
  EXPECT_TRUE(IsTraditionalOnlyHan(U'臺'));
  EXPECT_TRUE(IsTraditionalOnlyHan(U'號'));
  EXPECT_FALSE(IsTraditionalOnlyHan(U'号'));  // both write it
  EXPECT_FALSE(IsSimplifiedOnlyHan(U'号'));
  EXPECT_TRUE(IsSimplifiedOnlyHan(U'国'));
  EXPECT_FALSE(IsSimplifiedOnlyHan(U'國'));
  EXPECT_FALSE(IsTraditionalOnlyHan(0x20000));  // beyond the tables
}

}  // namespace
}  // namespace QV
