// Tests of the Japanese municipality and ward grammars (element ids 20 and
// 21) through their GrammarSets, and of what they register.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"
#include "tests/support/cjk/CjkTestGrammar.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using Testing::S;
using LocalityGrammarJPNTest = JapaneseGrammarTest;
using DependentLocalityGrammarJPNTest = JapaneseGrammarTest;

constexpr std::int32_t LO = TOKEN_CLASS_LO;
constexpr std::int32_t DLO = TOKEN_CLASS_DLO;

TEST_F(LocalityGrammarJPNTest, KanjiMunicipalities) {
  ExpectCases(probe, {
      // The listed name is whole, not 今市 of the city rule.
      {20, u"今市市", {{LO, u"今市市", 3, "R"}}, 3},
      {20, u"野々市市", {{LO, u"野々市市", 3, "R"}}, 4},
      {20, u"五日市市", {{LO, u"五日市市", 3, "R"}}, 4},
      {20, u"横浜市", {{LO, u"横浜市", 3, "R"}}, 3},
      {20, u"横浜市中区", {{LO, u"横浜市", 3, "R"}}, 3},
      // A name beginning with 市.
      {20, u"市川市", {{LO, u"市川市", 3, "R"}}, 3},
      // A digit, then up to three characters through 市.
      {20, u"4日市", {{LO, u"4日市", 3, "R"}}, 3},
      // Fifteen characters with 市 are a city; sixteen are not.
      {20, std::u16string(14, u'川') + u"市", {{LO, std::u16string(14, u'川') + u"市", 3, "R"}},
       15},
      {20, std::u16string(15, u'川') + u"市", {}, -1},
      // Districts.
      {20, u"西多摩郡", {{LO, u"西多摩郡", 3, "R"}}, 4},
      {20, u"上市郡", {{LO, u"上市郡", 3, "R"}}, 3},
      // 市 right after the district, or one character later: no district;
      // the listed 神崎郡 stands whole.
      {20, u"神崎郡市", {{LO, u"神崎郡", 3, "R"}}, 3},
      // One character before 島区 is a ward of this grammar; two are not.
      {20, u"豊島区", {{LO, u"豊島区", 3, "R"}}, 3},
      // Leading line break and hyphen are passed over.
      {20, u"\n-横浜市", {{LO, u"横浜市", 3, "R"}}, 5},
      // Islands: no administrative word after 島, at least two characters.
      {20, u"屋久島", {{LO, u"屋久島", 2, "R"}}, 3},
      {20, u"宮島町", {}, -1},
      {20, u"島", {}, -1},
      // Wards, towns and villages are not municipalities.
      {20, u"港区", {}, -1},
      {20, u"本町", {}, -1},
      // A hyphen-like character no other rule takes is passed over.
      {20, u"\u30FC港区", {}, 1},
      {20, u"", {}, -1},
  });
}

TEST_F(LocalityGrammarJPNTest, RomanisedMunicipalities) {
  ExpectCases(probe, {
      {20, u"YOKOHAMA-SHI", {{LO, u"YOKOHAMA-SHI", 2, "R"}}, 12},
      {20, u"SAPPOLO", {{LO, u"SAPPOLO", 2, "R"}}, 7},
      {20, u"SAPOLO", {{LO, u"SAPOLO", 2, "R"}}, 6},
      {20, u"HIGASHIOSAKA", {{LO, u"HIGASHIOSAKA", 2, "R"}}, 12},
      // With a space the SHI ending is found first.
      {20, u"HIGASHI OSAKA", {{LO, u"HIGASHI", 2, "R"}}, 8},
      {20, u"HIGASIOSAKA", {{LO, u"HIGASIOSAKA", 2, "R"}}, 11},
      // A space before SHI is passed over, not kept.
      {20, u"YOKOHAMA SHI", {{LO, u"YOKOHAMASHI", 2, "R"}}, 12},
      {20, u"NAGOYA CITY", {{LO, u"NAGOYA CITY", 2, "R"}}, 11},
      {20, u"NISHITAMAGUN", {{LO, u"NISHITAMAGUN", 2, "R"}}, 12},
      {20, u"KOJIMA", {{LO, u"KOJIMA", 2, "R"}}, 6},
      // A comma ends the name and is passed over.
      {20, u"NAGOYA, AICHI", {{LO, u"NAGOYA", 2, "R"}}, 7},
      // A ward, prefecture or country word after a space: the space is
      // token text.
      {20, u"NAGOYA KU", {{LO, u"NAGOYA ", 2, "R"}}, 7},
      {20, u"KOBE HYOGO", {{LO, u"KOBE ", 2, "R"}}, 5},
      {20, u"NAGOYA JP", {{LO, u"NAGOYA ", 2, "R"}}, 7},
      {20, u"NAGOYA 123", {{LO, u"NAGOYA ", 2, "R"}}, 7},
      // Glued prefecture or ward suffixes: no locality.
      {20, u"OSAKA-FU", {}, -1},
      {20, u"NAGANO-KEN", {}, -1},
      {20, u"MINATO-KU", {}, -1},
      // A town, and a name in front of a town.
      {20, u"NAKA MACHI", {}, -1},
      {20, u"ABE KAMI MACHI", {{LO, u"ABE", 2, "R"}}, 3},
      // Thirty-five letters before the line end; thirty-six are too many.
      {20, std::u16string(35, u'X'), {{LO, std::u16string(35, u'X'), 2, "R"}}, 35},
      {20, std::u16string(36, u'X'), {}, -1},
      // Mixed with Kanji the text is not Latin.
      {20, u"SAPPOLO 札幌", {}, -1},
  });
}

TEST_F(LocalityGrammarJPNTest, RegistersTheLocalityWords) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 20, LO);
    EXPECT_EQ(set.GetRuleStack()->GetCount(), 9u);
    set.RegisterHints(registry);
  }
  ASSERT_EQ(registry.GetEntries().Count(), 15u);
  EXPECT_EQ(S(registry.GetEntries()[0].name), u"g_kusSHIGUN");
  EXPECT_EQ(S(registry.GetEntries()[14].value), u"庁");
}

TEST_F(LocalityGrammarJPNTest, FrameworkTestGrammarPutsTheRealRulesBack) {
  GrammarSet kept(&rules, &contexts, JapaneseTesting::kJapan, 20, LO);
  {
    CjkTesting::CjkTestScan scan(&rules, &contexts);
    EXPECT_EQ(kept.GetRuleStack()->GetCount(), 1u);
  }
  EXPECT_EQ(kept.GetRuleStack()->GetCount(), 9u);
  ExpectCases(probe, {{20, u"横浜市", {{LO, u"横浜市", 3, "R"}}, 3}});
}

TEST_F(DependentLocalityGrammarJPNTest, Wards) {
  ExpectCases(probe, {
      {21, u"港区", {{DLO, u"港区", 3, "R"}}, 2},
      {21, u"港区六本木", {{DLO, u"港区", 3, "R"}}, 2},
      {21, u"MINATO-KU", {{DLO, u"MINATO-KU", 3, "R"}}, 9},
      {21, u"MINATO KU", {{DLO, u"MINATO KU", 3, "R"}}, 9},
      {21, u"CHUO WARD", {{DLO, u"CHUO WARD", 3, "R"}}, 9},
      {21, u"MINATOKU", {{DLO, u"MINATOKU", 3, "R"}}, 8},
      // KU glued to more letters is no ward suffix, -KU is.
      {21, u"MINATO-KUX", {{DLO, u"MINATO-KU", 3, "R"}}, 9},
      // Twenty characters before 区; twenty-one are too many; a space
      // before 区 is accepted.
      {21, std::u16string(20, u'川') + u"区", {{DLO, std::u16string(20, u'川') + u"区", 3, "R"}},
       21},
      {21, std::u16string(21, u'川') + u"区", {}, -1},
      {21, u"港 区", {{DLO, u"港区", 3, "R"}}, 3},
      // No name ends with 丁目, 街区 or 大字.
      {21, u"一丁目区", {}, -1},
      // A full-width letter makes the text Japanese.
      {21, u"MINATO-K\uFF35", {}, -1},
  });
}

TEST_F(DependentLocalityGrammarJPNTest, TownsAndVillages) {
  ExpectCases(probe, {
      // Towns after 市 or 村, after a second 町, or alone set MachiFound;
      // that is not a token flag.
      {21, u"市川町", {{DLO, u"市川町", 3, "R"}}, 3},
      {21, u"大村町", {{DLO, u"大村町", 3, "R"}}, 3},
      {21, u"本町", {{DLO, u"本町", 3, "R"}}, 2},
      {21, u"白川村", {{DLO, u"白川村", 3, "R"}}, 3},
      // Not a village before 村郷.
      {21, u"白川村郷", {}, -1},
      // A name ending in 町 before a 荘 word of the list is refused.
      {21, u"本町新荘", {}, -1},
      // A district ending in 通.
      {21, u"中通", {{DLO, u"中通", 3, "R"}}, 2},
      // Numbered streets are refused.
      {21, u"中通1", {}, -1},
      {21, u"北3条通", {}, -1},
      {21, u"KITAMURA", {{DLO, u"KITAMURA", 3, "R"}}, 8},
      {21, u"ABEMACHI", {{DLO, u"ABEMACHI", 3, "R"}}, 8},
      // MACHI must follow the name directly (CHO may follow a space).
      {21, u"ABE MACHI", {}, -1},
      {21, u"NAKA CHO", {{DLO, u"NAKA CHO", 3, "R"}}, 8},
      {21, u"- ABE", {{DLO, u"ABE", 3, "R"}}, 5},
      {21, u"OKA-TU", {{DLO, u"OKA-TU", 3, "R"}}, 6},
      // Glued to KU with more text after it, a guess.
      {21, u"ABEKUYAMA", {{DLO, u"ABEKU", 1, "R"}}, 5},
      {21, u"ABEKUX", {}, -1},
  });
}

TEST_F(DependentLocalityGrammarJPNTest, RegistersItsThirteenWords) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 21, DLO);
    EXPECT_EQ(set.GetRuleStack()->GetCount(), 6u);
    set.RegisterHints(registry);
  }
  ASSERT_EQ(registry.GetEntries().Count(), 13u);
  EXPECT_EQ(S(registry.GetEntries()[0].name), u"m_sMachi");
  EXPECT_EQ(S(registry.GetEntries()[0].description), u"MACHI|CHOU Kanji, City");
  EXPECT_EQ(S(registry.GetEntries()[12].value), u"ムラゴウ");
  EXPECT_EQ(S(registry.GetEntries()[12].name), u"m_usMURAGO_KANA");
}

}  // namespace
}  // namespace QV
