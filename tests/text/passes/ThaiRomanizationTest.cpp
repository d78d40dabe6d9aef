// Thai romanisation: pass 16 with a non-zero argument.

#include "text/passes/ThaiRomanization.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/passes/RomanizationTestSupport.h"
#include "text/passes/ThaiTransliteration.h"

namespace QV {
namespace {

using RomanizationTesting::RunPass;

std::u16string Romanized(const std::u16string& thai) { return RunPass(RomanizeThai, thai, 1).text; }

struct Case {
  std::u16string thai;
  std::u16string latin;
};

TEST(RomanizationThai, Words) {
  const Case cases[] = {
      {u"กรุงเทพ", u"krungthep"},  {u"ถนน", u"thanon"},       {u"ซอย", u"soi"},
      {u"สงขลา", u"songkhla"},     {u"เชียงใหม่", u"chiang mai"}, {u"ขนม", u"khanom"},
      {u"ไทย", u"thai"},           {u"ใหม่", u"mai"},          {u"หนู", u"nu"},
      {u"หรือ", u"rue"},           {u"ทราย", u"sai"},          {u"สวรรค์", u"sawan"},
      {u"สร้าง", u"sang"},         {u"ข้าว", u"khao"},         {u"ข่าว", u"kho"},
  };
  for (const Case& c : cases) EXPECT_EQ(Romanized(c.thai), c.latin);
}

TEST(RomanizationThai, LeadingAndCompoundVowels) {
  const Case cases[] = {
      {u"เกาะ", u"ko"},         {u"แก้ว", u"kaeo"},        {u"เมือง", u"mueang"},
      {u"เรือ", u"ruea"},       {u"เลี้ยว", u"liao"},       {u"เขียว", u"khiao"},
      {u"เพื่อน", u"phuean"},   {u"เกรียง", u"kreiang"},    {u"แขวง", u"khwaeng"},
      {u"แหลม", u"laem"},       {u"โรงเรียน", u"rongrian"}, {u"พระโขนง", u"phrakhanong"},
      {u"เจริญ", u"charoen"},   {u"เปรม", u"prm"},          {u"ทุ่งครุ", u"thuikhru"},
      {u"ปทุมธานี", u"pathum thani"},
      {u"เกก", u"kek"},         {u"เกฉ", u"ke-"},           {u"เกฌ", u"ke-"},
  };
  for (const Case& c : cases) EXPECT_EQ(Romanized(c.thai), c.latin);
}

// Common address words, each through rules that the words above leave out:
// ห before a consonant and a vowel sign or ั, a silent initial อ, ตำ and บ
// before a final, the leading vowels with ห, a tone mark or ะ after them.
TEST(RomanizationThai, AddressWords) {
  const Case cases[] = {
      {u"หมู่บ้าน", u"muban"},  {u"อำเภอ", u"amphoe"},  {u"ตำบล", u"tambon"},
      {u"จังหวัด", u"changwat"}, {u"ใหญ่", u"yai"},      {u"แม่", u"mae"},
      {u"ไหน", u"nai"},          {u"โต๊ะ", u"to"},       {u"เตียง", u"tiang"},
  };
  for (const Case& c : cases) EXPECT_EQ(Romanized(c.thai), c.latin);
}

TEST(RomanizationThai, PositionsRunsAndSpacing) {
  const Case cases[] = {
      // A single letter is initial; a space starts a new run.
      {u"ก", u"k"},
      {u"ขข", u"khk"},
      {u"ข ข", u"kh kh"},
      // The spacing rule, also across a non-Thai unit.
      {u"งร", u"ng n"},
      {u"ง รถ", u"ng  rt"},
      // Silent letters.
      {u"ข์", u""},
      {u"ก์", u"k"},
      // ท before ร.
      {u"ทร", u"thon"},
      {u"ทรม", u"thorom"},
      {u"ทรี", u"si"},
      {u"ทริก", u"sik"},
      {u"ทริ์ก", u"sk"},
      {u"ทริ์", u"t"},
      // Digits, signs, and a vowel sign without a consonant.
      {u"๘", u"8"},
      {u"๚", u"?"},
      {u"ิ", u"?"},
      {u"ซอย 5/2 abc", u"soi 5/2 abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(Romanized(c.thai), c.latin);
}

TEST(RomanizationThai, StatusAndBound) {
  EXPECT_EQ(RunPass(RomanizeThai, u"ถนน", 1).status, 155);
  EXPECT_EQ(RunPass(RomanizeThai, u"กขค", 5).text, u"kkhk");
  EXPECT_EQ(RunPass(RomanizeThai, u"บมย", 5).status, 0);
  EXPECT_EQ(RunPass(RomanizeThai, u"", 1).status, 0);
  // Never more than four units per unit of input, whatever the text.
  for (char16_t a = 0x0E01; a <= 0x0E5B; ++a) {
    for (char16_t b : {u'\u0E24', u'\u0E40', u'\u0E2B', u'\u0E49'}) {
      const std::u16string input = {a, b, u'\u0E24', a};
      ASSERT_LE(Romanized(input).size(), 4 * input.size()) << std::hex << static_cast<int>(a);
    }
  }
}

}  // namespace
}  // namespace QV
