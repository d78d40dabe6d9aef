// Single-Kanji readings and the table they come from.

#include "text/japanese/KanjiReading.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/japanese/KanjiReadingTable.h"

namespace QV {
namespace {

using UniStringTesting::Text;

// Checks single-Kanji readings from both ends: the text KanjiReading returns for a code point, and
// the sorted key and text arrays with the row search over them. The table stores lower-case
// readings with a blank at the end, while the returned text is upper case without it.
TEST(KanjiReading, ReadingsInUpperCaseRomaji) {
  struct Case {
    std::uint32_t cp;
    std::u16string expected;
  };
  // 0x3012 has a table row, yet its reading is empty. Kana, Latin letters and the code points
  // without a reading give empty text too.
  const Case cases[] = {
      {0x4E00, u"ICHI"}, {0x4E01, u"CHOU"}, {0x5E02, u"SHI"},  {0x6771, u"TOU"},
      {0x4EAC, u"KYOU"}, {0x90FD, u"TO"},   {0x770C, u"KEN"},  {0xFA2D, u"KAKU"},
      {0x3012, u""},     {0x3042, u""},     {u'A', u""},       {0x20000, u""},
      {0x9FA6, u""},     {0xFA0B, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(JapaneseNormalizer::KanjiReading(nullptr, c.cp)), c.expected)
        << std::hex << c.cp;
  }
}

TEST(KanjiReading, TableRowsAndOrder) {
  // An assertion that stops the test, because the checks below index with the count minus 1.
  ASSERT_GT(KanjiReadingCount, 13000u);
  EXPECT_EQ(KanjiReadingKeys[0], 0x3012);
  EXPECT_STREQ(KanjiReadingTexts[0], "ZIP: ");
  EXPECT_EQ(KanjiReadingKeys[KanjiReadingCount - 1], 0xFA2D);
  for (std::uint32_t i = 1; i < KanjiReadingCount; ++i) {
    // Strictly rising keys rule out duplicates and let a row be found by halving.
    ASSERT_LT(KanjiReadingKeys[i - 1], KanjiReadingKeys[i]) << i;
    const std::size_t n = std::strlen(KanjiReadingTexts[i]);
    // At least one letter and the blank; this also keeps the index n - 1 below in range.
    ASSERT_GE(n, 2u);
    ASSERT_LE(n, 14u);
    ASSERT_EQ(KanjiReadingTexts[i][n - 1], ' ') << i;
  }
  struct Row {
    std::uint32_t cp;
    const char* reading;
  };
  const Row rows[] = {{0x4E03, "shichi "}, {0x4E07, "man "}, {0x753A, "chou "},
                      {0x756A, "ban "},    {0x53F7, "gou "}, {0x65E5, "nichi "}};
  for (const Row& r : rows) {
    const std::int32_t row = JapaneseNormalizer::KanjiReadingRow(r.cp);
    // Row 0 belongs to 0x3012 and -1 means absent, so a Kanji's row must be above 0.
    ASSERT_GT(row, 0);
    EXPECT_STREQ(KanjiReadingTexts[row], r.reading);
  }
  EXPECT_EQ(JapaneseNormalizer::KanjiReadingRow(0x3012), 0);
  EXPECT_EQ(JapaneseNormalizer::KanjiReadingRow(0x3042), -1);
}

}  // namespace
}  // namespace QV
