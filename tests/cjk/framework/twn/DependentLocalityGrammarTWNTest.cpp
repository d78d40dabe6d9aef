// Tests of the Taiwanese dependent-locality grammar (country 218, element
// id 21), its township list and keyword unit.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/twn/keywords/TownshipNames.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/twn/TaiwanProbe.h"

namespace QV {
namespace {

using Testing::S;
using TaiwanTesting::TaiwanCase;
using DependentLocalityGrammarTWNTest = TaiwanTesting::TaiwanGrammarTest;

// Checks element 21 from three sides: the tokens it finds in short inputs, the order of the
// township array it searches, and the entries it registers. The array test matters to the first
// one, because names without a suffix are looked up in that list and a binary search fails on
// unsorted data. Scans go through the fixture's Check, while the other two tests read the array
// and the registry directly.
constexpr std::int32_t DLO = TOKEN_CLASS_DLO;
constexpr std::int32_t PC = TOKEN_CLASS_PC;

TEST_F(DependentLocalityGrammarTWNTest, TownshipsWithAndWithoutSuffix) {
  // Skipped characters count in the end but not in the text: "中正 區" yields three characters and
  // ends at 4, and "100 中正區" ends at 3 + 1 + 3 = 7. The weight tells the forms apart: 3 with a
  // suffix, 2 for a listed name alone, 1 where the name is cut before a further "市" or "區".
  const TaiwanCase cases[] = {
      {21, u"中正區", {{DLO, u"中正區", 3, "R"}}, 3},
      {21, u"中正 區", {{DLO, u"中正區", 3, "R"}}, 4},
      {21, u"100 中正區", {{PC, u"100", 3, "LR"}, {DLO, u"中正區", 3, "R"}}, 7},
      // Without a suffix: the longest listed name.
      {21, u"中正", {{DLO, u"中正", 2, "R"}}, 2},
      {21, u"南沙群島", {{DLO, u"南沙群島", 2, "R"}}, 4},
      {21, u"釣魚台", {{DLO, u"釣魚台", 2, "R"}}, 3},
      // A name before 市區, 鎮區 or 鎮市 ends after 市 or 鎮.
      {21, u"平鎮市", {{DLO, u"平鎮", 1, "R"}}, 2},
      {21, u"竹北市區", {{DLO, u"竹北市", 1, "R"}}, 3},
      // Compound suffixes.
      {21, u"新莊鎮區", {{DLO, u"新莊鎮", 1, "R"}}, 3},
      {21, u"\r\n板橋市", {{DLO, u"板橋市", 3, "R"}}, 5},
      {21, u"100号", {}, 0},
      {21, u"台北", {}, 0},
  };
  for (const TaiwanCase& c : cases) Check(c, DLO);
}

TEST_F(DependentLocalityGrammarTWNTest, TownshipListIsSortedForItsSearch) {
  using TownshipNames::s_akusTownshipNamesHints;
  // The count leaves out the empty string that closes the array, so index n is still readable
  // below.
  const std::uint64_t n = TownshipNames::s_kstTownshipNamesHintsCount;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (i > 0) {
      // Strictly less, so a duplicate name fails as well as a misplaced one. The order is that of
      // the UTF-16 code units.
      EXPECT_LT(S(s_akusTownshipNamesHints[i - 1]), S(s_akusTownshipNamesHints[i])) << i;
    }
    const UniString& name = s_akusTownshipNamesHints[i];
    // Each name is searched by its first and last character index, 0 and 2 for a name of three
    // characters, and must come back at its own index, even if a longer name starts with the same
    // characters.
    EXPECT_EQ(name.BinarySearchRange(s_akusTownshipNamesHints, static_cast<std::int32_t>(n), 0,
                                     static_cast<std::int32_t>(name.GetCharLength()) - 1),
              static_cast<std::int32_t>(i));
  }
  EXPECT_TRUE(s_akusTownshipNamesHints[n].IsEmpty());
}

TEST_F(DependentLocalityGrammarTWNTest, RegistersItsWordsAndTheList) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, 218, 21, DLO);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  ASSERT_EQ(entries.Count(), 14u);
  EXPECT_EQ(S(entries[0].name), u"m_usSHANSHI");
  EXPECT_EQ(S(entries[12].value), u"區");
  // The whole list takes one entry, which points to the array itself, so the addresses are
  // compared and not the names.
  EXPECT_EQ(entries[13].list, TownshipNames::s_akusTownshipNamesHints);
  EXPECT_EQ(S(entries[13].description), u"The name of all townships in TWN");
  KeywordRegistry unit(&rules);
  unit.RegisterTownshipKeywords();
  ASSERT_EQ(unit.GetEntries().Count(), 16u);
  EXPECT_EQ(S(unit.GetEntries()[15].value), u"平鎮市");
}

}  // namespace
}  // namespace QV
