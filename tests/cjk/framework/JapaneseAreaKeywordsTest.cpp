// Registration of the Japanese keyword constants and the bracket lists.

#include <gtest/gtest.h>

#include <utility>

#include "base/HeapManager.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/jpn/hints/OpenBrackets.h"
#include "cjk/jpn/hints/TokyoKyotoKeywords.h"
#include "support/Utf16Text.h"
#include "text/japanese/CloseBrackets.h"
#include "text/japanese/JapaneseKeywordConstants.h"

namespace QV {
namespace {

using Testing::S;

TEST(JapaneseAreaKeywords, RegistersEveryConstantInOrder) {
  ZBRL::HeapManager heap(1u << 20, "Area");
  KeywordRegistry registry(&heap);
  registry.RegisterJapaneseAreaKeywords();
  const KeywordEntryArray& e = registry.GetEntries();
  ASSERT_EQ(e.Count(), 81u);
  EXPECT_EQ(S(e[0].name), u"g_kusDANCHI");
  EXPECT_EQ(S(e[0].description), u"\"DANCHI\" Kanji, Housing Complex");
  EXPECT_EQ(S(e[0].value), u"団地");
  EXPECT_EQ(S(e[30].name), u"g_kusKWL");
  EXPECT_EQ(S(e[30].description), u"\"KWL\"Latin, Wrong spelled KU");
  EXPECT_EQ(S(e[36].description), u"\"TO_HWK\"  Half Widh Kana");
  EXPECT_EQ(S(e[70].description), u"\"RAI_2\" Kanji, RAI alternative ");
  EXPECT_EQ(S(e[80].name), u"g_kusMichi2");
  EXPECT_EQ(e[80].list, nullptr);
}

TEST(JapaneseAreaKeywords, BracketListsPairUp) {
  ZBRL::HeapManager heap(1u << 20, "Brackets");
  KeywordRegistry registry(&heap);
  registry.RegisterCloseBrackets();
  registry.RegisterOpenBrackets();
  const KeywordEntryArray& e = registry.GetEntries();
  ASSERT_EQ(e.Count(), 2u);
  EXPECT_EQ(S(e[0].name), u"s_akusCloseBrackets");
  EXPECT_EQ(S(e[0].description), u"Close brackets");
  EXPECT_EQ(e[0].list, s_akusCloseBrackets);
  EXPECT_EQ(S(e[1].description), u"Open brackets");
  EXPECT_EQ(e[1].list, s_akusOpenBrackets);
  EXPECT_TRUE(s_akusOpenBrackets[s_stOpenBracketsLen].IsEmpty());
  // The k-th open bracket is closed by the k-th close bracket.
  for (std::size_t k = 0; k < s_stOpenBracketsLen; ++k) {
    const char16_t open = s_akusOpenBrackets[k].GetUnits()[0];
    const char16_t close = s_akusCloseBrackets[k].GetUnits()[0];
    const bool ascii = (open == u'(' && close == u')') || (open == u'<' && close == u'>') ||
                       (open == u'[' && close == u']') || (open == u'{' && close == u'}');
    EXPECT_TRUE(ascii || close == open + 1 || (open == 0xFF08 && close == 0xFF09) ||
                (open == 0xFF1C && close == 0xFF1E) || (open == 0xFF3B && close == 0xFF3D) ||
                (open == 0xFF5B && close == 0xFF5D))
        << k;
  }
}

TEST(JapaneseAreaKeywords, TokyoKyotoMonthAndIroha) {
  ZBRL::HeapManager heap(1u << 20, "Tokyo");
  KeywordRegistry registry(&heap);
  registry.RegisterJapaneseTokyoKyotoKeywords();
  registry.RegisterMonthHint();
  registry.RegisterIrohaSortL();
  const KeywordEntryArray& e = registry.GetEntries();
  ASSERT_EQ(e.Count(), 11u);
  EXPECT_EQ(S(e[2].name), u"g_kusTokyo_TO2");
  EXPECT_EQ(S(e[2].value), u"T\u014CKY\u014C-TO");
  EXPECT_EQ(S(e[6].description), u"\"KYOTOSHI\", Kanji");
  EXPECT_EQ(S(e[8].value), u"東京都");
  EXPECT_EQ(e[9].list, s_akusMonthHint);
  EXPECT_TRUE(e[9].description.IsEmpty());
  EXPECT_EQ(S(e[10].description), u"Iroha in Latin");
  // Both lists ascend (binary search) and end with an empty mark; no MAY.
  for (const auto& [list, n] : {std::pair{s_akusMonthHint, s_stMonthHintLen},
                                std::pair{s_akusIrohaSortL, s_stIrohaSortLLen}}) {
    for (std::size_t i = 1; i < n; ++i) EXPECT_TRUE(list[i - 1].IsLess(list[i])) << i;
    EXPECT_TRUE(list[n].IsEmpty());
    EXPECT_FALSE(list[n - 1].IsEmpty());
  }
  for (std::size_t i = 0; i < s_stMonthHintLen; ++i) EXPECT_NE(S(s_akusMonthHint[i]), u"MAY");
  EXPECT_EQ(S(s_akusIrohaSortL[32]), u"SHI");
  EXPECT_EQ(S(s_akusIrohaSortL[38]), u"TSU");
}

}  // namespace
}  // namespace QV
