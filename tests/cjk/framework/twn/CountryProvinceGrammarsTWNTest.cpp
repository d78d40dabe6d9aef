// Tests of the Taiwanese country and province grammars (country 218,
// element ids 17 and 19), through their GrammarSets, and of the sorted
// country-name list.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/twn/keywords/CountryHints.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/twn/TaiwanProbe.h"

namespace QV {
namespace {

using Testing::S;
using TaiwanTesting::TaiwanCase;
using CountryProvinceGrammarsTWNTest = TaiwanTesting::TaiwanGrammarTest;

// Covers two grammars that read names from lists, and the country list itself. The scanning tests
// fix how far a name may reach, which spellings are known and what may stand in front; the last
// test reads the list directly and then through a registry filled by both grammars in turn.
constexpr std::int32_t CNTR = TOKEN_CLASS_CNTR;
constexpr std::int32_t PV = TOKEN_CLASS_PV;

TEST_F(CountryProvinceGrammarsTWNTest, NamesOfTaiwan) {
  // This name is exactly 24 characters long, which is also the longest span accepted below. Two
  // characters in front of it make 26 and are refused, while 18 characters before TAIWAN make 24
  // and pass, and 19 make 25 and fail.
  const std::u16string province = u"PROVINCE DE CHINE TA\u00CFWAN";
  const TaiwanCase cases[] = {
      {17, u"TAIWAN", {{CNTR, u"TAIWAN", 3, "LR"}}, 6},
      {17, u"  台灣", {{CNTR, u"台灣", 3, "LR"}}, 4},
      {17, u"台湾", {{CNTR, u"台湾", 3, "LR"}}, 2},
      // The longest name at the earliest start; nothing checks the word end.
      {17, u"TWN", {{CNTR, u"TWN", 3, "LR"}}, 3},
      {17, u"TWO", {{CNTR, u"TW", 3, "LR"}}, 2},
      // Text before the name belongs to the token.
      {17, u"ABC TAIWAN", {{CNTR, u"ABC TAIWAN", 3, "LR"}}, 10},
      {17, province, {{CNTR, province, 3, "LR"}}, 24},
      {17, u"A " + province, {}, 0},
      {17, std::u16string(18, u'X') + u"TAIWAN",
       {{CNTR, std::u16string(18, u'X') + u"TAIWAN", 3, "LR"}}, 24},
      {17, std::u16string(19, u'X') + u"TAIWAN", {}, 0},
      {17, u"Taiwan", {}, 0},
      {17, u"   ", {}, 0},
  };
  for (const TaiwanCase& c : cases) Check(c, CNTR);
}

// A full name weighs 3 and an abbreviation 2. The Taiwan name counts as full only with its
// bracketed ending, six characters in all; without it just the first character is taken and the
// end is 1. A line break, blank and hyphen in front are passed over, so that case ends at 3 + 3 =
// 6, but digits in front prevent a match.
TEST_F(CountryProvinceGrammarsTWNTest, MainlandProvinceLists) {
  const TaiwanCase cases[] = {
      {19, u"北京市", {{PV, u"北京市", 3, "R"}}, 3},
      {19, u"云南省", {{PV, u"云南省", 3, "R"}}, 3},
      {19, u"云南大理", {{PV, u"云南", 3, "R"}}, 2},
      {19, u"台湾省\uFF08台\uFF09", {{PV, u"台湾省\uFF08台\uFF09", 3, "R"}}, 6},
      // Abbreviations: the first character alone, MAYBE.
      {19, u"台湾省", {{PV, u"台", 2, "R"}}, 1},
      {19, u"台北市", {{PV, u"台", 2, "R"}}, 1},
      {19, u"\n -北京市", {{PV, u"北京市", 3, "R"}}, 6},
      {19, u"臺灣省", {}, 0},
      {19, u"TAIWAN PROVINCE", {}, 0},
      {19, u"12北京市", {}, 0},
  };
  for (const TaiwanCase& c : cases) Check(c, PV);
}

TEST_F(CountryProvinceGrammarsTWNTest, CountryListIsSortedAndRegistered) {
  using CountryHints::s_akusCountryHints;
  for (std::uint64_t i = 1; i < CountryHints::s_kstCountryHintsCount; ++i) {
    // Strictly ascending, so a repeated name fails too.
    EXPECT_LT(S(s_akusCountryHints[i - 1]), S(s_akusCountryHints[i])) << i;
  }
  // The entry at index count is the empty terminator, which the count leaves out.
  EXPECT_TRUE(s_akusCountryHints[CountryHints::s_kstCountryHintsCount].IsEmpty());
  KeywordRegistry registry(&rules);
  // The order of the ids fixes the order of the entries: 17 adds the country list at index 0, then
  // 19 adds its two province lists at 1 and 2.
  for (std::int32_t id : {17, 19}) {
    // Both ids get the province class here; no text is scanned, and only the registered entries
    // are examined.
    GrammarSet set(&rules, &contexts, 218, id, TOKEN_CLASS_PV);
    set.RegisterHints(registry);
  }
  ASSERT_EQ(registry.GetEntries().Count(), 3u);
  EXPECT_EQ(registry.GetEntries()[0].list, s_akusCountryHints);
  EXPECT_EQ(S(registry.GetEntries()[0].name), u"s_akusCountryHints");
  EXPECT_EQ(S(registry.GetEntries()[1].name), u"ProvinceHints");
  EXPECT_EQ(S(registry.GetEntries()[2].description), u"CHN abbreviated province hints");
}

}  // namespace
}  // namespace QV
