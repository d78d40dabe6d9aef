// Per-country normalisation: trims, the Chinese and Taiwanese English-word
// replacement and the upper-case step, for the countries with sequences of
// their own and for the common sequence.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "text/UniString.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

std::u16string Normalized(const std::u16string& text, std::string_view country) {
  const std::int32_t index = CountryIndexFromAlpha3(country);
  EXPECT_NE(index, kNoCountryIndex) << country;
  UniString s = Make(text);
  s.NormalizeForCountry(index);
  EXPECT_TRUE(IsConsistent(s));
  return Text(s);
}

TEST(CountryNormalization, EmptyStringStaysEmptyForEveryCountry) {
  for (std::int32_t country = -1; country <= kMaxCountryIndex + 1; ++country) {
    UniString s = Make(u"");
    s.NormalizeForCountry(country);
    EXPECT_TRUE(s.IsEmpty()) << country;
    EXPECT_TRUE(IsConsistent(s));
  }
  UniString blank = Make(u"   ");
  blank.NormalizeForCountry(CountryIndexFromAlpha3("CHN"));
  EXPECT_TRUE(blank.IsEmpty());
}

TEST(CountryNormalization, TrimsAndUpperCases) {
  // Only U+0020 white space: the simple trim, the inner spaces stay.
  EXPECT_EQ(Normalized(u" rue  principale ", "CAN"), u"RUE  PRINCIPALE");
  EXPECT_EQ(Normalized(u" rue  principale ", "FRA"), u"RUE  PRINCIPALE");
  // Other white space: the full trim, and the upper-case step sees the
  // flags of the trimmed text.
  EXPECT_EQ(Normalized(u"\u3000haupt street\u00A0", "DEU"), u"HAUPT STREET");
  EXPECT_EQ(Normalized(u"Main Street", "DEU"), u"MAIN STREET");
  EXPECT_EQ(Normalized(u"main road", "THA"), u"MAIN ROAD");
  EXPECT_EQ(Normalized(u"main road", "JPN"), u"MAIN ROAD");
  EXPECT_EQ(Normalized(u"main road", "KOR"), u"MAIN ROAD");
  EXPECT_EQ(Normalized(u"main road", "HKG"), u"MAIN ROAD");
}

TEST(CountryNormalization, ChineseAndTaiwaneseEnglishWordsBecomePinyin) {
  const struct {
    std::u16string text;
    std::u16string chinese;
  } cases[] = {
      {u"CHAOYANG ROAD", u"CHAOYANG LU"},
      {u"XICITY", u"XISHI"},                // no word boundary is needed
      {u"5TH AVENUE", u"5TH LU"},           // never LUNUE
      {u"5TH AVE", u"5TH LU"},
      {u"NORTH STREET EAST", u"BEI LU DONG"},
      {u"WEST SOUTH", u"XI NAN"},
      {u"chaoyang road", u"CHAOYANG ROAD"},  // only upper-case words are replaced
      {u"Chaoyang Road", u"CHAOYANG ROAD"},
      {u" CHAOYANG ROAD ", u"CHAOYANG LU"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Normalized(c.text, "CHN"), c.chinese);
    EXPECT_EQ(Normalized(c.text, "TWN"), c.chinese);
  }
}

TEST(CountryNormalization, OtherCountriesKeepEnglishWords) {
  for (std::string_view country : {"DEU", "CAN", "HKG", "JPN", "KOR", "THA", "USA", "MAC"}) {
    EXPECT_EQ(Normalized(u"CHAOYANG ROAD", country), u"CHAOYANG ROAD") << country;
    EXPECT_EQ(Normalized(u"5th avenue", country), u"5TH AVENUE") << country;
  }
  // No country, and values outside 1-250, take the common sequence.
  for (std::int32_t country : {0, -7, 251, 100000}) {
    UniString s = Make(u" xicity road ");
    s.NormalizeForCountry(country);
    EXPECT_EQ(Text(s), u"XICITY ROAD") << country;
  }
}

// The script passes of the common tail: the Cyrillic pass is the country's
// own (Bulgaria never goes through the general scheme), accented letters
// that a script pass writes are folded by pass 1 in the same call, and a
// script is converted whatever the country.
TEST(CountryNormalization, ScriptPassesByCountry) {
  const struct {
    std::u16string text;
    const char* country;
    std::u16string normalized;
  } cases[] = {
      // Bulgarian writes shta as SHT, the general scheme as SHCH.
      {u"\u0449\u0438\u043F\u043A\u0430", "BGR", u"SHTIPKA"},
      {u"\u0449\u0438\u043F\u043A\u0430", "RUS", u"SHCHIPKA"},
      {u"\u043A\u0438\u0457\u0432", "UKR", u"KYIV"},
      {u"\u0441\u043A\u043E\u043F\u0458\u0435", "MKD", u"SKOPJE"},
      // Yo: the general scheme writes U+00CB, pass 1 spells it out for RUS.
      {u"\u0451\u043B\u043A\u0430", "RUS", u"YOLKA"},
      {u"\u0391\u03B8\u03AE\u03BD\u03B1", "GRC", u"ATHINA"},
      {u"\u0391\u03B8\u03AE\u03BD\u03B1", "DEU", u"ATHINA"},
      // Thai is converted for Thailand (pass 37) and for any other country
      // (pass 16 of the common tail) alike.
      {u"\u0E44\u0E17\u0E22", "THA", u"I\u0323THY"},
      {u"\u0E44\u0E17\u0E22", "DEU", u"I\u0323THY"},
      {u"\uC11C\uC6B8", "KOR", u"SEOUL"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Normalized(c.text, c.country), c.normalized) << c.country;
  }
}

TEST(CountryNormalization, AccentsFoldTheCountrysWay) {
  // Pass 1 spells letters out; Canada and France strip diacritics first.
  EXPECT_EQ(Normalized(u"Müllerstraße", "DEU"), u"MUELLERSTRASSE");
  EXPECT_EQ(Normalized(u"Straße", "CAN"), u"STRASE");
  EXPECT_EQ(Normalized(u"Straße", "FRA"), u"STRASE");
  EXPECT_EQ(Normalized(u"Straße", "CHN"), u"STRASSE");
  // Pass 1 gets the country: ë is read as a transliterated ё for Cyrillic
  // countries and for no country.
  EXPECT_EQ(Normalized(u"Noël", "DEU"), u"NOEL");
  EXPECT_EQ(Normalized(u"Noël", "RUS"), u"NOYOL");
  EXPECT_EQ(Normalized(u"Noël", "CAN"), u"NOEL");
  UniString none = Make(u"Noël");
  none.NormalizeForCountry(kNoCountryIndex);
  EXPECT_EQ(Text(none), u"NOYOL");
}

}  // namespace
}  // namespace QV
