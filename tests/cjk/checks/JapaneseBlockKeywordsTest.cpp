// Tests of the Japanese block keywords: the registration's order, names,
// values and descriptions, and that registering twice appends twice.

#include "cjk/jpn/hints/JapaneseBlockKeywords.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "cjk/framework/KeywordRegistry.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::Utf8Text;

TEST(JapaneseBlockKeywordsTest, RegistersAllInOrderEachTime) {
  ZBRL::HeapManager heap{1u << 20, "Keywords"};
  {
    KeywordRegistry registry(&heap);
    registry.RegisterJapaneseSubLocalityKeywords();
    const KeywordEntryArray& entries = registry.GetEntries();
    ASSERT_EQ(entries.Count(), 45u);
    EXPECT_EQ(Utf8Text(entries[0].name), "g_kusSHIOKOSHI");
    EXPECT_EQ(Utf8Text(entries[0].value), "塩越");
    EXPECT_EQ(Utf8Text(entries[0].description), "\"SHIOKOSHI\" Kanji");
    EXPECT_EQ(Utf8Text(entries[44].name), "g_kusEKI");
    EXPECT_EQ(Utf8Text(entries[44].value), "駅");
    EXPECT_EQ(Utf8Text(entries[44].description), "\"EKI\" Kanji, Station");
    // Rows with no comment, two blanks, or a comma right after the key.
    EXPECT_EQ(Utf8Text(entries[19].description), "\"HYPHEN_KANA\"");
    EXPECT_EQ(Utf8Text(entries[38].description),
              "\"UEASHIO\"  Kanji, Exception for a better DB splitting");
    EXPECT_EQ(Utf8Text(entries[39].description), "\"MUBANCHI\", Non address or house number");
    registry.RegisterJapaneseSubLocalityKeywords();
    ASSERT_EQ(entries.Count(), 90u);
    EXPECT_EQ(Utf8Text(entries[45].name), "g_kusSHIOKOSHI");
    EXPECT_EQ(Utf8Text(entries[89].value), "駅");
  }
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST(JapaneseBlockKeywordsTest, LookAlikeValuesAreTheirOwnCharacters) {
  using namespace JapaneseBlockKeywords;
  EXPECT_EQ(g_kusHYPHEN_KANA.GetCharLength(), 1u);
  EXPECT_EQ(g_kusHYPHEN_KANA.CodePointAt(0), 0x30FCu);  // prolonged sound mark, not '-'
  EXPECT_EQ(g_kusKANA_SPACE.CodePointAt(0), 0x3000u);
  EXPECT_EQ(Utf8Text(g_kusCHO), "CHŌ");
  EXPECT_EQ(Utf8Text(g_kusJO), "条");
  EXPECT_EQ(Utf8Text(g_kusOROSHISENTA), "卸センタ");
  EXPECT_EQ(Utf8Text(g_kusKITAINTAKOGYODANCHI), "北インター工業団地");
}

}  // namespace
}  // namespace QV
