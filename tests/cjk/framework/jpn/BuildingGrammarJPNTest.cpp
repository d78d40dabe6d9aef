// Tests of the Japanese building grammar (element id 25) through its
// GrammarSet, and of what it registers.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using Testing::S;
using BuildingGrammarJPNTest = JapaneseGrammarTest;

// Runs the Japanese building grammar on address pieces and checks how much of each text it claims.
// Two tests list accepted forms and one lists refused forms, with rows of element id, text,
// expected items and end position that go to ExpectCases. The last test leaves the probe aside and
// reads what the grammar registers.
constexpr std::int32_t BLDG = TOKEN_CLASS_BLDG;

TEST_F(BuildingGrammarJPNTest, NamesWithBuildingWords) {
  // サンハイツ5 101 ends at 6 with the 5 in the name, but before 1-CHOME the 5 is given up and the end
  // is 5. In サンハイツ 3号棟 nine characters are passed and eight stored.
  ExpectCases(probe, {
      // The room number is left for the sub-building grammar.
      {25, u"サンシャインマンション 101号室", {{BLDG, u"サンシャインマンション", 2, "R"}}, 11},
      {25, u"サンハイツ5 101", {{BLDG, u"サンハイツ5", 2, "R"}}, 6},
      // A number before CHOME is no building number.
      {25, u"サンハイツ5 1-CHOME", {{BLDG, u"サンハイツ", 2, "R"}}, 5},
      {25, u"マンション2-101", {{BLDG, u"マンション2", 2, "R"}}, 6},
      {25, u"ハイツA 101号室", {{BLDG, u"ハイツA", 2, "R"}}, 4},
      // White space a leaf skips stays out of the token.
      {25, u"サンハイツ 3号棟", {{BLDG, u"サンハイツ3号棟", 2, "R"}}, 9},
      {25, u"研究所", {{BLDG, u"研究所", 2, "R"}}, 3},
      {25, u"グリーン3番館", {{BLDG, u"グリーン3番館", 2, "R"}}, 7},
      {25, u"サンハイツ内", {{BLDG, u"サンハイツ内", 2, "R"}}, 6},
  });
}

TEST_F(BuildingGrammarJPNTest, EstatesNumbersAndNamedBuildings) {
  // In the last row the comma belongs to the token, so ABC, ends at 4 and the number behind it
  // stays unread.
  ExpectCases(probe, {
      {25, u"団地", {{BLDG, u"団地", 2, "R"}}, 2},
      {25, u"B12", {{BLDG, u"B12", 2, "R"}}, 3},
      {25, u"さくら第2ＭＳ", {{BLDG, u"さくら第2ＭＳ", 3, "R"}}, 7},
      {25, u"グリーン3バンカン", {{BLDG, u"グリーン3バンカン", 3, "R"}}, 9},
      {25, u"ローレルコート新宿", {{BLDG, u"ローレルコート新宿", 3, "R"}}, 9},
      {25, u"12棟", {{BLDG, u"12棟", 3, "R"}}, 3},
      {25, u"ABC, 1-2-3", {{BLDG, u"ABC,", 1, "R"}}, 4},
  });
}

TEST_F(BuildingGrammarJPNTest, RefusedForms) {
  // Several rows are near misses of accepted ones: ローレルコート needs a name such as 新宿 behind it, and
  // 12棟 fails before 1234567.
  ExpectCases(probe, {
      {25, u"さくらマンション3丁目", {}, -1},
      {25, u"東京研究所", {}, -1},
      {25, u"ローレルコート", {}, -1},
      {25, u"ローレルコート1", {}, -1},
      {25, u"12棟 1234567", {}, -1},
      {25, u"ABC, 〒100", {}, -1},
      {25, u"ABC,", {}, -1},
      {25, u"1-2-3 SUNNY HEIGHTS", {}, -1},
      {25, u"APT 12 SUNNY", {}, -1},
      {25, u"KOPO-DO", {}, -1},
      {25, u"", {}, -1},
  });
}

TEST_F(BuildingGrammarJPNTest, RegistersOwnWordsThenKeywordsAndHints) {
  // Declared outside the block, so it outlives the set.
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 25, BLDG);
    ASSERT_EQ(set.GetRuleStack()->GetCount(), 8u);
    set.RegisterHints(registry);
  }
  // Read after the set is destroyed, so the entries must not depend on it.
  const auto& entries = registry.GetEntries();
  // Guards the indexes below; 46 is the last entry.
  ASSERT_EQ(entries.Count(), 47u);
  EXPECT_EQ(S(entries[0].name), u"m_sNaiKanji");
  EXPECT_EQ(S(entries[0].value), u"内");
  EXPECT_EQ(S(entries[0].description), u"NAI Kanji = \"in a\",\"within the\"");
  EXPECT_EQ(S(entries[18].name), u"m_usHYPHEN_KANA");
  EXPECT_EQ(S(entries[18].value), u"ー");
  EXPECT_EQ(S(entries[46].name), u"s_akusBuildingHintsSorted");
  EXPECT_EQ(S(entries[46].description), u"");
}

}  // namespace
}  // namespace QV
