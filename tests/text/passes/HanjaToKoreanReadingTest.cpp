// Hanja readings: HanjaReadingTable and conversion pass 13.

#include "text/passes/HanjaToKoreanReading.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/passes/RomanizationTestSupport.h"
#include "text/passes/HanjaReadingTable.h"

namespace QV {
namespace {

using RomanizationTesting::ApplyPass;
using RomanizationTesting::RunPass;

TEST(RomanizationHanja, GivenReadings) {
  const struct {
    char16_t code;
    const char* reading;
  } given[] = {
      {0x4E00, "il"},  {0x4E01, "ceng"}, {0x6F22, "han"},  {0x5B57, "ca"},
      {0x5927, "tay"}, {0x97D3, "han"},  {0x6C11, "min"},  {0x570B, "kwuk"},
      {0x6771, "tong"}, {0x897F, "se"},  {0x682A, "cwu"},
  };
  for (const auto& g : given) {
    ASSERT_NE(HanjaReadingOf(g.code), nullptr) << std::hex << static_cast<int>(g.code);
    EXPECT_STREQ(HanjaReadingOf(g.code), g.reading) << std::hex << static_cast<int>(g.code);
  }
  EXPECT_EQ(HanjaReadingOf(u'A'), nullptr);
  EXPECT_EQ(HanjaReadingOf(0xAC00), nullptr);
}

TEST(RomanizationHanja, TableShape) {
  // Ascending codes of U+4E00-U+FA2D, each with a reading of 1 to 7 small
  // letters or apostrophes.
  ASSERT_GT(HanjaReadingCount, 9000u);
  for (std::uint32_t k = 0; k < HanjaReadingCount; ++k) {
    const std::uint16_t code = HanjaReadingCodes[k];
    ASSERT_TRUE(code >= 0x4E00 && code <= 0xFA2D) << k;
    if (k > 0) {
      ASSERT_LT(HanjaReadingCodes[k - 1], code) << k;
    }
    const char* reading = HanjaReadingTexts[HanjaReadingIndexes[k]];
    const std::string text(reading);
    ASSERT_TRUE(!text.empty() && text.size() <= 7) << k;
    for (char ch : text) ASSERT_TRUE((ch >= 'a' && ch <= 'z') || ch == '\'') << k;
  }
}

TEST(RomanizationHanja, Pass13) {
  const struct {
    std::u16string input;
    std::u16string expected;
  } cases[] = {
      {u"漢字", u"HAN CA"},
      {u"大韓民國", u"TAY HAN MIN KWUK"},
      {u"一、二。三", u"IL, I.SAM"},
      {u"（株）", u"(CWU )"},
      // Only the ideographic and full-width commas take the comma rule.
      {u"東,西", u"TONG ,SE"},
      {u"東，西", u"TONG, SE"},
      {u"東、 西", u"TONG, SE"},
      {u"東\u3000\u3000西\u3003", u"TONG SE"},
      {u"〇〈東〉", u"0\"TONG \""},
      // Compatibility ideographs and U+9FA5 are left alone.
      {u"\uF900\u9FA5", u"\uF900\u9FA5"},
      {u"字abc", u"CA ABC"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplyPass(13, c.input), c.expected);
  // 漢 alone carries no class bit of pass 13's trigger; called directly
  // the pass reads it all the same.
  EXPECT_EQ(ApplyPass(13, u"漢abc"), u"漢abc");
  EXPECT_EQ(RunPass(HanjaToKoreanReading, u"漢abc").text, u"HAN ABC");
  EXPECT_EQ(RunPass(HanjaToKoreanReading, u"漢字").status, 155);
  EXPECT_EQ(RunPass(HanjaToKoreanReading, u"").status, 0);
}

}  // namespace
}  // namespace QV
