// Tests of the Japanese country and prefecture grammars (element ids 17 and
// 19) through their GrammarSets, and of what they register.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/jpn/CountryGrammarJPN.h"
#include "cjk/jpn/ProvinceGrammarJPN.h"
#include "support/Utf16Text.h"
#include "tests/support/cjk/CjkTestGrammar.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using Testing::S;
using CountryGrammarJPNTest = JapaneseGrammarTest;
using ProvinceGrammarJPNTest = JapaneseGrammarTest;

constexpr std::int32_t CNTR = TOKEN_CLASS_CNTR;
constexpr std::int32_t PV = TOKEN_CLASS_PV;

TEST_F(CountryGrammarJPNTest, FirstListedNameWithinTwelveCharacters) {
  ExpectCases(probe, {
      // The comma and the space are passed over, not kept.
      {17, u", 日本", {{CNTR, u"日本", 3, "LR"}}, 4},
      {17, u"JAPAN TOKYO", {{CNTR, u"JAPAN", 3, "LR"}}, 5},
      // "JAPAN" comes before "JAPANI" in the list.
      {17, u"JAPANI", {{CNTR, u"JAPAN", 3, "LR"}}, 5},
      {17, u"JPN", {{CNTR, u"JPN", 3, "LR"}}, 3},
      {17, u"JP-", {{CNTR, u"JP-", 3, "LR"}}, 3},
      {17, u"JPX", {{CNTR, u"JP", 3, "LR"}}, 2},
      // The space belongs to the listed word.
      {17, u"EL JAP\u00D3N", {{CNTR, u"EL JAP\u00D3N", 3, "LR"}}, 8},
      {17, u"JAP\u00C3O", {{CNTR, u"JAP\u00C3O", 3, "LR"}}, 5},
      {17, u"ﾆｯﾎﾟﾝ", {{CNTR, u"ﾆｯﾎﾟﾝ", 3, "LR"}}, 5},
      // A prefix belongs to the token: "JAPAN" ends exactly 12 after the
      // position; one more and only "JAP" still fits.
      {17, u"ABCDEF JAPAN", {{CNTR, u"ABCDEF JAPAN", 3, "LR"}}, 12},
      {17, u"ABCDEFG JAPAN", {{CNTR, u"ABCDEFG JAP", 3, "LR"}}, 11},
      // "JP" first, "JAPAN" later within the span: list order wins.
      {17, u"JP JAPAN", {{CNTR, u"JP JAPAN", 3, "LR"}}, 8},
      // Only U+002C and U+003B are separators, and only one is passed.
      {17, u"\uFF0C日本", {{CNTR, u"\uFF0C日本", 3, "LR"}}, 3},
      {17, u", ;日本", {{CNTR, u";日本", 3, "LR"}}, 5},
      {17, u"日本, 東京", {{CNTR, u"日本", 3, "LR"}}, 2},
      {17, u"ABCDEFGHIJ JAPAN", {}, -1},
      {17, u"Japan", {}, -1},
      {17, u"", {}, -1},
      {17, u"   ", {}, -1},
  });
}

TEST_F(ProvinceGrammarJPNTest, KanjiSuffixes) {
  ExpectCases(probe, {
      {19, u"神奈川県横浜市", {{PV, u"神奈川県", 3, "R"}}, 4},
      {19, u"京都府京都市", {{PV, u"京都府", 3, "R"}}, 3},
      {19, u"東京都港区", {{PV, u"東京都", 3, "R"}}, 3},
      {19, u"北海道札幌市", {{PV, u"北海道", 3, "R"}}, 3},
      // The "都" of the city's name is taken for the suffix.
      {19, u"京都市", {{PV, u"京都", 3, "R"}}, 2},
      // Four characters with the space counted; five are too many.
      {19, u"千葉 県", {{PV, u"千葉 県", 3, "R"}}, 4},
      {19, u"神奈川 県", {}, -1},
      // No suffix, number or further hyphen may open the name.
      {19, u"県庁", {}, -1},
      {19, u"12県", {}, -1},
      {19, u"--県", {}, -1},
      // A leading line break and hyphen are dropped.
      {19, u"\n-千葉県", {{PV, u"千葉県", 3, "R"}}, 5},
  });
}

TEST_F(ProvinceGrammarJPNTest, RomanisedPrefectures) {
  ExpectCases(probe, {
      // At a line start OSAKAFU is a guess; after a space the generic form
      // takes it as the name OSAKA and the suffix FU.
      {19, u"OSAKAFU", {{PV, u"OSAKAFU", 1, "M"}}, 7},
      {19, u" OSAKAFU", {{PV, u"OSAKAFU", 3, "R"}}, 8},
      {19, u"OSAKA-FU", {{PV, u"OSAKA-FU", 3, "R"}}, 8},
      {19, u"SAITAMA-KEN", {{PV, u"SAITAMA-KEN", 3, "R"}}, 11},
      {19, u"CHIBA PREF.", {{PV, u"CHIBA PREF.", 3, "R"}}, 11},
      {19, u"KOFU", {{PV, u"KOFU", 3, "R"}}, 4},
      {19, u"JP-13", {{PV, u"JP-13", 3, "R"}}, 5},
      {19, u"FU", {{PV, u"FU", 1, "R"}}, 2},
      {19, u"HOKKAIDOU", {{PV, u"HOKKAIDOU", 3, "R"}}, 9},
      {19, u"TOKYO-TO", {{PV, u"TOKYO-TO", 3, "R"}}, 8},
      {19, u"TOUKYOU-TO", {{PV, u"TOUKYOU-TO", 3, "R"}}, 10},
      {19, u"T\u014CKY\u014C-TO", {{PV, u"T\u014CKY\u014C-TO", 3, "R"}}, 8},
      {19, u"CHIBA", {{PV, u"CHIBA", 3, "R"}}, 5},
      // The look-ahead of the listed names wants a hyphen before SHI.
      {19, u"CHIBA SHI", {{PV, u"CHIBA", 3, "R"}}, 5},
      {19, u"NAGANOSHI", {{PV, u"NAGANO", 3, "R"}}, 6},
      {19, u"CHIBA-SHI", {}, -1},
      // A town whose name ends in a suffix word, written as a city.
      {19, u"KOFU SHI", {}, -1},
      // The code form only in a text without Kanji.
      {19, u"JP-13 東京", {}, -1},
      // A name of 41 letters before the suffix is not cut to 40.
      {19, std::u16string(41, u'X') + u" KEN", {}, -1},
  });
}

TEST_F(ProvinceGrammarJPNTest, FrameworkTestGrammarPutsTheRealRulesBack) {
  GrammarSet kept(&rules, &contexts, JapaneseTesting::kJapan, 19, PV);
  const std::uint64_t own = kept.GetRuleStack()->GetCount();
  {
    CjkTesting::CjkTestScan scan(&rules, &contexts);
    EXPECT_EQ(kept.GetRuleStack()->GetCount(), 1u);
  }
  EXPECT_EQ(kept.GetRuleStack()->GetCount(), own);
  ExpectCases(probe, {{19, u"神奈川県横浜市", {{PV, u"神奈川県", 3, "R"}}, 4}});
}

TEST_F(ProvinceGrammarJPNTest, RegistersSuffixesThenTokyoKyotoKeywords) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 19, PV);
    set.RegisterHints(registry);
  }
  const KeywordEntryArray& entries = registry.GetEntries();
  ASSERT_EQ(entries.Count(), 13u);
  const std::vector<std::pair<std::u16string, std::u16string>> suffixes = {
      {u"都", u"\"TO\" Kanji JPN province suffix"},
      {u"府", u"\"FU\" Kanji JPN province suffix"},
      {u"県", u"\"KEN\" Kanji JPN province suffix"},
      {u"道", u"\"DO\" Kanji JPN province suffix"}};
  for (std::uint64_t i = 0; i < suffixes.size(); ++i) {
    EXPECT_EQ(S(entries[i].value), suffixes[i].first) << i;
    EXPECT_EQ(S(entries[i].description), suffixes[i].second) << i;
  }
  EXPECT_EQ(S(entries[4].name), u"g_kusTOKYO");
  EXPECT_EQ(S(entries[12].name), u"g_kusToukyou_ToKanji");
}

TEST_F(CountryGrammarJPNTest, RegistersTheCountryList) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 17, CNTR);
    set.RegisterHints(registry);
  }
  ASSERT_EQ(registry.GetEntries().Count(), 1u);
  EXPECT_EQ(S(registry.GetEntries()[0].name), u"m_ausCountryHints");
  EXPECT_EQ(S(registry.GetEntries()[0].description), u"JPN Country hint array");
  EXPECT_EQ(registry.GetEntries()[0].list, CountryGrammarJPN::m_ausCountryHints);
}

TEST(JapaneseAreaListsTest, ListsEndWithTheirMarkAndHoldSingleCharacters) {
  const UniString* countries = CountryGrammarJPN::m_ausCountryHints;
  EXPECT_EQ(S(countries[0]), u"NIPPON");
  EXPECT_EQ(S(countries[18]), u"EL JAP\u00D3N");
  EXPECT_EQ(S(countries[20]), u"JAP\u00C3O");
  EXPECT_EQ(S(countries[26]), u"JAP");
  EXPECT_TRUE(countries[27].IsEmpty());

  const UniString* names = ProvinceGrammarJPN::s_akusProvinceLatinNames;
  EXPECT_EQ(S(names[0]), u"FUKUSHIMA");
  EXPECT_EQ(S(names[45]), u"MIE");
  EXPECT_TRUE(names[46].IsEmpty());
  // Longest first, and no Tokyo.
  for (std::uint64_t i = 0; i < 46; ++i) {
    EXPECT_NE(S(names[i]), u"TOKYO");
    if (i > 0) {
      EXPECT_LE(names[i].GetCharLength(), names[i - 1].GetCharLength()) << i;
    }
  }
}

}  // namespace
}  // namespace QV
