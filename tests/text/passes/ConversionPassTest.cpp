// Tests of the conversion-pass table, UniString::ApplyConversionPass, pass 0's
// walk over the script passes and UniString::CountryScriptLevel.

#include "text/passes/ConversionPasses.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "base/Exceptions.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "text/UniString.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

std::int32_t Country(const char* code) {
  const std::int32_t index = CountryIndexFromAlpha3(code);
  EXPECT_NE(index, kNoCountryIndex) << code;
  return index;
}

TEST(ConversionPassTriggersTest, MasksOfEveryPass) {
  const std::uint32_t expected[kConversionPassCount] = {
      0x2FFF9, 0x1,    0x8,    0x8,    0x10,   0x10,   0x20,   0xC0,   0x140,  0x400,
      0x240,   0x640,  0x800,  0x1040, 0x1840, 0x2000, 0x4000, 0x8000, 0x2,    0x4,
      0x640,   0x400,  0x640,  0x640,  0x10,   0x10,   0x10,   0x10,   0x10,   0x10,
      0x10,    0x10,   0x800,  0x1840, 0x800,  0x800,  0x1840, 0x4000, 0x4000,
  };
  for (std::uint32_t k = 0; k < kConversionPassCount; ++k) {
    EXPECT_EQ(ConversionPassTriggers[k], expected[k]) << "pass " << k;
    EXPECT_NE(ConversionPassTable[k], nullptr) << "pass " << k;
  }
  EXPECT_EQ(kScriptPassBits, 0x5FFCu);
}

TEST(ConversionPassTriggersTest, PlaceholderPassesAreNeverTriggered) {
  // Passes 15 and 17 hang on bits that no unit carries.
  for (std::uint32_t u = 0; u < 0x10000; ++u) {
    ASSERT_EQ(CharClassTable[u] & (ConversionPassTriggers[15] | ConversionPassTriggers[17]), 0u)
        << std::hex << u;
  }
  EXPECT_EQ(ConversionPassTable[15], &EmptyConversionPass);
  EXPECT_EQ(ConversionPassTable[17], &EmptyConversionPass);
}

TEST(ApplyConversionPassTest, UntriggeredOrUnknownPassLeavesTheString) {
  UniString s = Make(u"Main Street 5");
  const std::uint32_t flags = s.GetClassFlags();
  for (const std::int32_t k : {12, 2, 16, 18, 39, -1, 1000}) {
    s.ApplyConversionPass(k, 0);
    EXPECT_EQ(Text(s), u"Main Street 5") << "pass " << k;
    EXPECT_EQ(s.GetClassFlags(), flags) << "pass " << k;
  }
}

struct WalkCase {
  const char* country;
  std::u16string input;
  std::u16string expected;
};

// Pass 0 composes the script passes for a country, then runs pass 1. The
// Cyrillic entry of every country but Bulgaria, the kana entry and the
// Hangul entry upper-case the result and (Cyrillic) end the walk; the Greek,
// Bulgarian and Thai entries leave the case alone; the Hebrew pass
// upper-cases by itself.
TEST(ConversionPassZeroTest, WalkByEntryAndCountry) {
  const WalkCase cases[] = {
      // Lower-case ASCII meets the trigger but no script bit: unchanged.
      {"DEU", u"main street", u"main street"},
      {"RUS", u"москва", u"MOSKVA"},
      {"UKR", u"київ a", u"KYIV A"},
      {"MKD", u"скопје", u"SKOPJE"},
      // Belarus has a pass of its own (28), but pass 0 walks the default
      // one, which keeps the Belarusian i.
      {"BLR", u"мінск", u"M\u0406NSK"},
      {"BGR", u"софия", u"sofia"},
      // Bulgarian text goes on through the walk: the Thai entry runs too.
      {"BGR", u"София ไทย", u"Sofia i\u0323thy"},
      // The Cyrillic entry ends the walk: the Hebrew stays.
      {"RUS", u"Москва תל", u"MOSKVA תל"},
      {"GRC", u"Αθήνα", u"Athina"},
      // No script bit is left after the Greek entry; pass 1 takes the accent.
      {"GRC", u"Αθήνα Café", u"Athina Cafe"},
      {"ISR", u"תל אביב", u"TL VYV"},
      {"KOR", u"서울 abc", u"SEOUL ABC"},
      {"KOR", u"수원시", u"SUWONSI"},
      // Thai reaches pass 16 with the argument 0: the letter transliteration.
      {"THA", u"ไทย abc", u"i\u0323thy abc"},
      {"DEU", u"ไทย", u"i\u0323thy"},
  };
  for (const WalkCase& c : cases) {
    UniString s = Make(c.input);
    s.ApplyConversionPass(kTransliterateToLatinPass, Country(c.country));
    EXPECT_EQ(Text(s), c.expected) << c.country;
    EXPECT_TRUE(IsConsistent(s)) << c.country;
  }
}

// As soon as one character of kana, CJK punctuation or full-width forms is
// present, the kana entry runs and upper-cases the whole text.
TEST(ConversionPassZeroTest, KanaEntryUpperCases) {
  for (const std::u16string& input :
       {std::u16string(u"\u5317\u4EAC\u3001abc"), std::u16string(u"\u30AB\u30CA abc")}) {
    UniString s = Make(input);
    s.ApplyConversionPass(kTransliterateToLatinPass, Country("JPN"));
    EXPECT_TRUE(s.EndsWithAscii("ABC"));
    EXPECT_TRUE(IsConsistent(s));
  }
}

// Japanese ideographs are read as Japanese when the country is Japan, and
// full-width digits stay digits for every country instead of being read as
// number words.
TEST(ConversionPassZeroTest, JapaneseReadingsAndFullWidthDigits) {
  const WalkCase cases[] = {
      {"JPN", u"東京", u"TOKYO"},
      {"JPN", u"大阪", u"OSAKA"},
      {"JPN", u"銀座３丁目", u"GINZA3 CHOME"},
      {"JPN", u"銀座１－２－３", u"GINZA1-2-3"},
      {"JPN", u"１２３", u"123"},
      // Other countries keep the pinyin of the ideographs (entry 7 alone
      // leaves its case).
      {"CHN", u"北京", u"beijing"},
      {"CHN", u"北京３号", u"beijing 3 hao"},
  };
  for (const WalkCase& c : cases) {
    UniString s = Make(c.input);
    s.ApplyConversionPass(kTransliterateToLatinPass, Country(c.country));
    EXPECT_EQ(Text(s), c.expected) << c.country << " " << UniStringTesting::Narrow(c.input);
    EXPECT_TRUE(IsConsistent(s)) << c.country;
  }
}

TEST(ConversionPassZeroTest, CountryArgumentZeroWalksTheDefaultEntry) {
  // Pass 5 writes ya as a-circumflex; pass 1 without a country reads it back.
  UniString s = Make(u"\u0441\u043E\u0444\u0438\u044F");
  s.ApplyConversionPass(kTransliterateToLatinPass, kNoCountryIndex);
  EXPECT_EQ(Text(s), u"SOFIYA");
}

// Every script pass builds its result in a block of the string's own
// allocator, gives the old heap block back with its size, and on a refused
// block throws with the text unchanged.
TEST(ConversionPassBlocksTest, ResultBlocksComeFromTheStringsAllocator) {
  const std::u16string tail = u" and a tail that leaves the inline buffer";
  const struct {
    std::int32_t pass;
    std::int32_t argument;
    std::u16string text;
  } cases[] = {
      {2, 0, u"\u0391\u03B8\u03AE\u03BD\u03B1"}, {3, 0, u"\u0391\u03B8\u03AE\u03BD\u03B1"},
      {4, 0, u"\u0429\u0443\u043A\u0430"},        {5, 0, u"\u0429\u0443\u043A\u0430"},
      {24, 0, u"\u0429\u0443\u043A\u0430"},       {27, 0, u"\u0429\u0443\u043A\u0430"},
      {30, 0, u"\u0429\u0443\u043A\u0430"},       {6, 0, u"\u05EA\u05DC"},
      {12, 0, u"\uC11C\uC6B8"},                     {34, 0, u"\uC11C\uC6B8"},
      {13, 0, u"\u5B57\u3001"},                     {36, 0, u"\uC885\uB85C\uB3D9"},
      {16, 1, u"\u0E16\u0E19\u0E19"},              {37, 0, u"\u0E16\u0E19\u0E19"},
      {38, 0, u"\u0E16\u0E19\u0E19"},              {0, 117, u"\uC11C\uC6B8"},
      {7, 0, u"\u5317\u4EAC"},                     {8, 0, u"\u9999\u6E2F"},
  };
  for (const auto& c : cases) {
    for (const std::u16string& text : {c.text, c.text + tail}) {
      UniStringTesting::TestAllocator allocator;
      {
        UniString s = Make(text, &allocator);
        const std::size_t before = allocator.BlockCount();
        s.ApplyConversionPass(c.pass, c.argument);
        EXPECT_NE(Text(s), text) << "pass " << c.pass;
        EXPECT_TRUE(IsConsistent(s)) << "pass " << c.pass;
        EXPECT_LE(allocator.BlockCount(), before + 1) << "pass " << c.pass;
      }
      EXPECT_EQ(allocator.BlockCount(), 0u) << "pass " << c.pass;

      UniStringTesting::TestAllocator refusing;
      UniString s = Make(text, &refusing);
      refusing.SetLimit(0);
      EXPECT_THROW(s.ApplyConversionPass(c.pass, c.argument),
                   ZBRL::Exception::OutOfMemoryException)
          << "pass " << c.pass;
      EXPECT_EQ(Text(s), text) << "pass " << c.pass;
      EXPECT_TRUE(IsConsistent(s)) << "pass " << c.pass;
    }
  }
}

struct LevelCase {
  const char* country;
  std::u16string input;
  int expected;
};

TEST(ConversionPassCountryScriptLevelTest, ByCountryAndScript) {
  const std::u16string katakana = u"\u30C8\u30A6\u30AD\u30E7\u30A6";
  const std::u16string hanzi = u"\u5317\u4EAC";
  const LevelCase cases[] = {
      {"JPN", katakana, 2},
      {"CHN", katakana, 1},
      {"TWN", katakana, 1},
      {"CHN", hanzi, 2},
      {"HKG", hanzi, 2},
      {"MAC", u"abc", 0},
      // The ideographic space carries the kana bit.
      {"CHN", hanzi + u"\u3000" + hanzi, 1},
      {"JPN", u"\u6771\u4EAC", 1},
      {"JPN", u"Tokyo", 0},
      {"GRC", u"\u0391\u03B8\u03AE\u03BD\u03B1", 1},
      {"CYP", u"\u0391\u03B8\u03AE\u03BD\u03B1", 1},
      {"MLT", u"Valletta", 0},
      {"RUS", u"\u041C\u043E\u0441\u043A\u0432\u0430", 1},
      {"KAZ", u"\u041C\u043E\u0441\u043A\u0432\u0430", 1},
      {"ISR", u"\u05EA\u05DC", 2},
      {"THA", u"\u0E44\u0E17\u0E22", 2},
      {"KOR", u"\uC11C\uC6B8", 2},
      {"PRK", u"\uC11C\uC6B8", 2},
      // No character carries the Arabic or the Indic bit.
      {"EGY", u"\u0627\u0644\u0642\u0627\u0647\u0631\u0629", 0},
      {"IND", u"\u0926\u093F\u0932\u094D\u0932\u0940", 0},
      // A script the country does not read, and a country without a script.
      {"GRC", u"\u041C\u043E\u0441\u043A\u0432\u0430", 0},
      {"DEU", u"\u0391\u03B8\u03AE\u03BD\u03B1", 0},
      {"DEU", katakana, 0},
  };
  for (const LevelCase& c : cases) {
    const UniString s = Make(c.input);
    EXPECT_EQ(s.CountryScriptLevel(Country(c.country)), c.expected) << c.country;
  }
}

TEST(ConversionPassCountryScriptLevelTest, EmptyStringAndCountriesOutsideTheRange) {
  EXPECT_EQ(UniString().CountryScriptLevel(Country("JPN")), 0);
  const UniString greek = Make(u"\u0391\u03B8\u03AE\u03BD\u03B1");
  for (const std::int32_t country : {0, 7, 222, 250, -1, 100000}) {
    EXPECT_EQ(greek.CountryScriptLevel(country), 0) << country;
  }
}

}  // namespace
}  // namespace QV
