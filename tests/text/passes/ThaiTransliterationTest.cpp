// Thai letter transliteration, conversion passes 37, 38 and 16 with the
// argument 0.

#include "text/passes/ThaiTransliteration.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/passes/RomanizationTestSupport.h"
#include "text/CharClass.h"

namespace QV {
namespace {

using RomanizationTesting::ApplyPass;
using RomanizationTesting::RunPass;

TEST(RomanizationThaiLetters, Sequences) {
  const struct {
    std::u16string input;
    std::u16string letters;  // pass 37
    std::u16string spacing;  // pass 38
  } cases[] = {
      {u"บมย", u"bmy", u"bmy"},
      {u"ข", u"k\u0304h", u"k\u00AFh"},
      // The longest sequences: four units.
      {u"ฃ", u"k\u0323\u0304h", u"k\u00B8\u00AFh"},
      {u"ฐ", u"t\u0323\u0304h", u"t\u00B8\u00AFh"},
      {u"ฅฑฒษ", u"k\u2019ht\u0331ht\u031Bhs\u031B\u0304", u"k'ht_ht\u00DEhs\u00DE\u00AF"},
      {u"ฯำฦๅ", u"=\u0338a\u030A\u0142\u0268", u"=\u00D8a\u00B0\u00BF\u00CF"},
      {u"็์๋ใ๚", u"\u02D8\u02BB\u02C7\u0131\u01C1", u"\u00CC\u00B9\u00A8\u0131\u01C1"},
      {u"๘๐๙", u"809", u"809"},
      {u"\u0E3A\u0E3F", u"  ", u"  "},
      // Latin letters, digits and spaces keep their places; U+0E00 and
      // U+0E5C-U+0E7F are copied.
      {u"ถนน 5 abc\u0E00\u0E5C", u"t\u0304hnn 5 abc\u0E00\u0E5C", u"t\u00AFhnn 5 abc\u0E00\u0E5C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunPass(TransliterateThaiLetters, c.input).text, c.letters);
    EXPECT_EQ(RunPass(TransliterateThaiLettersSpacing, c.input).text, c.spacing);
  }
}

TEST(RomanizationThaiLetters, SpacingPassWritesNoCombiningMark) {
  // Every unit of the range: pass 38 writes nothing of U+0300-U+036F and
  // nothing above U+00FF but U+0131 and U+01C1; each sequence has 1-4 units.
  for (char16_t u = 0x0E01; u <= 0x0E5B; ++u) {
    const std::u16string letters = RunPass(TransliterateThaiLetters, std::u16string(1, u)).text;
    const std::u16string spacing =
        RunPass(TransliterateThaiLettersSpacing, std::u16string(1, u)).text;
    ASSERT_GE(letters.size(), 1u) << std::hex << static_cast<int>(u);
    ASSERT_LE(letters.size(), 4u) << std::hex << static_cast<int>(u);
    ASSERT_EQ(letters.size(), spacing.size()) << std::hex << static_cast<int>(u);
    for (char16_t w : spacing) {
      EXPECT_TRUE(w <= 0xFF || w == 0x0131 || w == 0x01C1) << std::hex << static_cast<int>(u) << " " << static_cast<int>(w);
    }
  }
}

TEST(RomanizationThaiLetters, StatusAndLengths) {
  EXPECT_EQ(RunPass(TransliterateThaiLetters, u"บมย").status, 0);
  EXPECT_EQ(RunPass(TransliterateThaiLetters, u"ข").status, 155);
  EXPECT_EQ(RunPass(TransliterateThaiLettersSpacing, u"ข").status, 155);
  EXPECT_EQ(RunPass(TransliterateThaiLetters, u"").status, 0);
  // A surrogate pair elsewhere is still one character (checked by RunPass).
  EXPECT_EQ(RunPass(TransliterateThaiLetters, u"ข\U0001F600").text, u"k\u0304h\U0001F600");
}

TEST(RomanizationThaiLetters, InnerZeroEndsTheResult) {
  const auto run = RunPass(TransliterateThaiLetters, std::u16string(u"กข\0ค", 4));
  EXPECT_EQ(run.text, u"kk\u0304h");
}

TEST(RomanizationThaiLetters, DispatchAndPass16) {
  // ก carries no Thai class bit: alone it does not trigger the pass.
  EXPECT_EQ(CharClassTable[0x0E01] & CC_THAI, 0u);
  EXPECT_EQ(ApplyPass(37, u"ก"), u"ก");
  EXPECT_EQ(ApplyPass(37, u"กข"), u"kk\u0304h");
  EXPECT_EQ(ApplyPass(38, u"กข"), u"kk\u00AFh");
  // Pass 16 with the argument 0 is pass 37, status included.
  const auto letters = RunPass(TransliterateThaiLetters, u"เชียงใหม่");
  const auto pass16 = RunPass(RomanizeThai, u"เชียงใหม่", 0);
  EXPECT_EQ(pass16.text, letters.text);
  EXPECT_EQ(pass16.status, letters.status);
  EXPECT_EQ(ApplyPass(16, u"ไทย"), u"i\u0323thy");
}

}  // namespace
}  // namespace QV
