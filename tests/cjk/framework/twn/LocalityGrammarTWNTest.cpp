// Tests of the Taiwanese locality grammar (country 218, element id 20), its
// Latin lists and keyword unit.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/twn/keywords/Locality1LatinList.h"
#include "cjk/twn/keywords/LocalitySuffixLatinList.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/twn/TaiwanProbe.h"

namespace QV {
namespace {

using Testing::S;
using TaiwanTesting::TaiwanCase;
using LocalityGrammarTWNTest = TaiwanTesting::TaiwanGrammarTest;

// Tests element 20 on Hanzi and Latin place names, then the two Latin word lists behind it and its
// registry entries. The scans compare tokens and end position through the fixture's Check. The
// list test walks the arrays directly, since a lookup that relies on their order would miss words
// if one were out of place.
constexpr std::int32_t LO = TOKEN_CLASS_LO;

TEST_F(LocalityGrammarTWNTest, HanziAndLatinLocalities) {
  const TaiwanCase cases[] = {
      {20, u"臺北市大安區", {{LO, u"臺北市", 3, "R"}}, 3},
      {20, u"新竹縣", {{LO, u"新竹縣", 3, "R"}}, 3},
      {20, u"新竹县", {{LO, u"新竹县", 3, "R"}}, 3},
      {20, u"台北市", {{LO, u"台北市", 3, "R"}}, 3},
      {20, u"新竹東区", {{LO, u"新竹東区", 3, "R"}}, 4},
      {20, u"大安区", {}, 0},
      {20, u"市", {}, 0},
      {20, u"一二三四五市", {{LO, u"一二三四五市", 3, "R"}}, 6},
      {20, u"一二三四五六市", {}, 0},
      {20, u"YILAN縣", {{LO, u"YILAN縣", 3, "R"}}, 6},
      {20, u"TAIPEI市", {{LO, u"TAIPEI", 3, "R"}}, 6},
      {20, u"TAIPEI CITY", {{LO, u"TAIPEI CITY", 3, "R"}}, 11},
      {20, u"NEW TAIPEI CITY", {{LO, u"NEW TAIPEI CITY", 3, "R"}}, 15},
      {20, u"HSINCHU CONTY", {{LO, u"HSINCHU CONTY", 3, "R"}}, 13},
      {20, u"TAIPEI ", {{LO, u"TAIPEI", 3, "R"}}, 6},
      {20, u"TAIPEI\u3000COUNTY", {{LO, u"TAIPEI\u3000COUNTY", 3, "R"}}, 13},
      // A Hanzi locality after the Latin one is a token of its own.
      {20, u"TAIPEI 臺北市", {{LO, u"TAIPEI", 3, "R"}, {LO, u"臺北市", 3, "R"}}, 10},
      // The longest suffix at the position, wherever the word ends.
      {20, u"TAIPEI CHANGHUA", {{LO, u"TAIPEI C", 3, "R"}}, 8},
      {20, u"taipei", {}, 0},
  };
  for (const TaiwanCase& c : cases) Check(c, LO);
}

TEST_F(LocalityGrammarTWNTest, LatinListsAreInSearchOrderAndRegistered) {
  struct List {
    const UniString* words;
    // Number of words without the closing empty string, which stands at words[count].
    std::uint64_t count;
  };
  for (const List& list :
       {List{Locality1LatinList::s_akusLocality1LatinList,
             Locality1LatinList::s_kstLocality1LatinListCount},
        List{LocalitySuffixLatinList::s_akusLocalitySuffixLatinList,
             LocalitySuffixLatinList::s_kstLocalitySuffixLatinListCount}}) {
    // Non-descending: "CHIAYI" and "HSINCHU" stand twice.
    for (std::uint64_t i = 1; i < list.count; ++i) {
      EXPECT_LE(S(list.words[i - 1]), S(list.words[i])) << i;
    }
    // Reads one past the counted words on purpose: the array must end in an empty string.
    EXPECT_TRUE(list.words[list.count].IsEmpty());
  }
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, 218, 20, LO);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  // Thirteen single words come first, then one entry for each Latin list, at 13 and 14, however
  // many words the lists hold.
  ASSERT_EQ(entries.Count(), 15u);
  // The comparison is exact, so the space after "City" is part of the expected text.
  EXPECT_EQ(S(entries[0].description), u"\"SHI\" Hanzi, City ");
  EXPECT_EQ(S(entries[11].value), u"島");
  EXPECT_EQ(entries[13].list, Locality1LatinList::s_akusLocality1LatinList);
  EXPECT_EQ(S(entries[14].name), u"s_akusLocalitySuffixLatinList");
}

}  // namespace
}  // namespace QV
