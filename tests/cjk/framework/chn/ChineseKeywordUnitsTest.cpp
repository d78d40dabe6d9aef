// Tests of the Chinese keyword units: what each registers, the constants
// whose texts differ from their look-alikes, and the order of the lists a
// binary search reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/chn/ProvinceGrammarCHN.h"
#include "cjk/chn/keywords/BuildingHints.h"
#include "cjk/chn/keywords/BuildingStreetHints.h"
#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"
#include "cjk/chn/keywords/ChineseCountryHints.h"
#include "cjk/chn/keywords/ChineseDblDependentLocalityKeywords.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/chn/keywords/ChineseProvinceAbbreviations.h"
#include "cjk/chn/keywords/Locality3List.h"
#include "cjk/chn/keywords/ProvinceList.h"
#include "cjk/framework/KeywordRegistry.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;

// Pins the keyword data behind the Chinese grammars: how many entries each unit adds to a
// registry, their exact texts and descriptions, and the order of the word lists. Each test builds
// its own local registries on the fixture's heap, so the entries of one test cannot reach another.
// Entries are read by index, which makes the order of registration part of what is checked. The
// lists themselves are static data and are read directly, without a registry.
class ChineseKeywordUnitsTest : public ::testing::Test {
 protected:
  ZBRL::HeapManager heap{1u << 22, "CHN units"};
};

TEST_F(ChineseKeywordUnitsTest, EachUnitRegistersItsEntries) {
  struct Unit {
    // A pointer to member lets one loop call all the registration methods, which share this
    // signature.
    void (KeywordRegistry::*registration)();
    std::uint64_t entries;
    // Names of the entries at both ends. With the count they catch an entry added, dropped or
    // moved at either end, but not a swap in the middle.
    const char* first;
    const char* last;
  };
  // A word list counts as one entry however many words it holds: the building hints add 1 entry
  // here, and their list has 85 words.
  const Unit units[] = {
      {&KeywordRegistry::RegisterChineseDependentLocalityKeywords, 15, "g_kusSHANSHI",
       "g_kusJINJIANG"},
      {&KeywordRegistry::RegisterChineseLocalityKeywords, 7, "g_kusSHI", "g_kusQU2"},
      {&KeywordRegistry::RegisterChineseCountryHints, 1, "s_akusCountryHints",
       "s_akusCountryHints"},
      {&KeywordRegistry::RegisterChineseDblDependentLocalityKeywords, 32, "g_kusZHEN",
       "g_kusCUN"},
      {&KeywordRegistry::RegisterChineseBuildingNameKeywords, 45, "g_kusYUAN",
       "g_kusGUANGCHANG2"},
      {&KeywordRegistry::RegisterChineseProvinceAbbreviations, 1, "s_akusProvinceAbbrevHintsSort",
       "s_akusProvinceAbbrevHintsSort"},
      {&KeywordRegistry::RegisterBuildingHints, 1, "s_akusBuildingHintsSorted",
       "s_akusBuildingHintsSorted"},
      {&KeywordRegistry::RegisterChineseHouseNumberKeywords, 17, "g_kusHAO", "g_kusZHI"},
      {&KeywordRegistry::RegisterBuildingStreetHints, 1, "s_akusBuildingSTHintsSorted",
       "s_akusBuildingSTHintsSorted"},
      {&KeywordRegistry::RegisterProvinceList, 1, "s_akusProvinceList", "s_akusProvinceList"},
      {&KeywordRegistry::RegisterLocality3List, 1, "s_akusLocality3List",
       "s_akusLocality3List"},
  };
  for (const Unit& unit : units) {
    // A new registry for each unit, so index 0 is the first entry of that unit.
    KeywordRegistry registry(&heap);
    (registry.*unit.registration)();
    const KeywordEntryArray& e = registry.GetEntries();
    // Must stop the test on a mismatch: with no entries, Count() - 1 would wrap around and index
    // far outside the array.
    ASSERT_EQ(e.Count(), unit.entries) << unit.first;
    EXPECT_EQ(Testing::Narrow(e[0].name), unit.first);
    EXPECT_EQ(Testing::Narrow(e[e.Count() - 1].name), unit.last);
  }
}

TEST_F(ChineseKeywordUnitsTest, BuildingNameUnitKeepsItsTextsAndDescriptionsExactly) {
  KeywordRegistry registry(&heap);
  registry.RegisterChineseBuildingNameKeywords();
  const KeywordEntryArray& e = registry.GetEntries();
  ASSERT_EQ(e.Count(), 45u);
  EXPECT_EQ(S(e[0].value), u"园");
  EXPECT_EQ(S(e[0].description), u"\"YUAN\" Hanzi, Park or Garden");
  // An entry with a single text has no list; entries made from a word list point to one.
  EXPECT_EQ(e[0].list, nullptr);
  EXPECT_EQ(S(e[44].name), u"g_kusGUANGCHANG2");
  EXPECT_EQ(S(e[44].value), u"廣場");
  // The one compatibility ideograph U+F94C, which is not the U+6A13 of LOU2.
  std::vector<std::u16string> withF94C;
  for (std::uint64_t i = 0; i < e.Count(); ++i) {
    // Searches inside the whole text, so a longer keyword containing the character would be found
    // too.
    if (S(e[i].value).find(u'\uF94C') != std::u16string::npos) withF94C.push_back(S(e[i].name));
  }
  EXPECT_EQ(withF94C, std::vector<std::u16string>{u"g_kusLOU3"});
  // Written as escapes because the compatibility forms can look the same as the ordinary
  // characters on screen.
  EXPECT_EQ(S(ChineseBuildingNameKeywords::g_kusLOU2), u"\u6A13");
  EXPECT_EQ(S(ChineseBuildingNameKeywords::g_kusLU), u"\uF982");
  EXPECT_EQ(S(ChineseBuildingNameKeywords::g_kusCUN), u"邨");
  // The registry keeps the odd spellings as they are.
  EXPECT_EQ(S(e[20].description), u"\"YI\" Hazi, To or With");
  EXPECT_EQ(S(e[41].description), u"\"SHA\" Hanzi, building or mainson");
}

// The short names repeat across units with different characters: g_kusCUN is 村 in one and 邨 in
// another, g_kusXIANG is 乡 or 巷. Taking a constant from the wrong unit would still compile but
// match other text.
TEST_F(ChineseKeywordUnitsTest, SameNamedConstantsOfDifferentUnitsKeepTheirOwnTexts) {
  EXPECT_EQ(S(ChineseDblDependentLocalityKeywords::g_kusLU), u"路");
  EXPECT_EQ(S(ChineseDblDependentLocalityKeywords::g_kusCUN), u"村");
  EXPECT_EQ(S(ChineseDblDependentLocalityKeywords::g_kusXIANG), u"乡");
  EXPECT_EQ(S(ChineseHouseNumberKeywords::g_kusXIANG), u"巷");
  EXPECT_EQ(S(ChineseHouseNumberKeywords::g_kusYUAN), u"院");
  EXPECT_EQ(S(ChineseBuildingNameKeywords::g_kusYUAN), u"园");
  EXPECT_EQ(S(ChineseHouseNumberKeywords::g_kusKANA_SPACE), u"\u3000");
}

TEST_F(ChineseKeywordUnitsTest, DescriptionsKeepTheirSpacing) {
  KeywordRegistry registry(&heap);
  registry.RegisterChineseDblDependentLocalityKeywords();
  const KeywordEntryArray& e = registry.GetEntries();
  EXPECT_EQ(S(e[21].name), u"g_kusQUYU");
  // Two blanks after the comma here and none in the next entry: tidying either one breaks the
  // test.
  EXPECT_EQ(S(e[21].description), u"\"QUYU\" Hanzi,  Zone");
  EXPECT_EQ(S(e[22].description), u"\"DAOJIAOKOU\" Hanzi,Road junction");
  KeywordRegistry hints(&heap);
  hints.RegisterBuildingHints();
  // Registering a second unit appends to the same registry, so the building hints are entry 0 and
  // the street hints entry 1.
  hints.RegisterBuildingStreetHints();
  EXPECT_EQ(S(hints.GetEntries()[0].description), u"Building hints in Latin");
  // Compares addresses: the entry must refer to the static list itself, not to a copy.
  EXPECT_EQ(hints.GetEntries()[0].list, BuildingHints::s_akusBuildingHintsSorted);
  EXPECT_EQ(S(hints.GetEntries()[1].description),
            u"Building hints which are used to split from street");
}

TEST_F(ChineseKeywordUnitsTest, BinarySearchedListsAreStrictlyAscendingAndEndEmpty) {
  struct List {
    // Start of a list that holds count words and then one empty word, which count leaves out.
    const UniString* words;
    std::uint64_t count;
  };
  const List lists[] = {
      {ChineseCountryHints::s_akusCountryHints, ChineseCountryHints::s_kstCountryHintsCount},
      {ChineseProvinceAbbreviations::s_akusProvinceAbbrevHintsSort,
       ChineseProvinceAbbreviations::s_kstProvinceAbbrevHintsSortCount},
      {BuildingHints::s_akusBuildingHintsSorted, BuildingHints::s_kstBuildingHintsSortedCount},
      {BuildingStreetHints::s_akusBuildingSTHintsSorted,
       BuildingStreetHints::s_kstBuildingSTHintsSortedCount},
      {ProvinceList::s_akusProvinceList, ProvinceList::s_kstProvinceListCount},
      {Locality3List::s_akusLocality3List, Locality3List::s_kstLocality3ListCount},
  };
  // In the same order as lists above; the loop pairs the two by index.
  const std::uint64_t expectedCounts[] = {18, 35, 85, 1, 1, 2};
  for (std::uint64_t l = 0; l < std::size(lists); ++l) {
    const List& list = lists[l];
    EXPECT_EQ(list.count, expectedCounts[l]);
    EXPECT_TRUE(list.words[list.count].IsEmpty());
    for (std::uint64_t i = 0; i < list.count; ++i) {
      EXPECT_FALSE(list.words[i].IsEmpty());
      if (i > 0) {
        // UTF-16 order equals code-point order here: every word is in the BMP.
        EXPECT_LT(S(list.words[i - 1]), S(list.words[i])) << "list " << l << " word " << i;
      }
    }
  }
  // The province full names are tried in order: 云南省 before 云南.
  EXPECT_EQ(S(ProvinceGrammarCHN::ProvinceHints[15]), u"云南省");
  // With 云南 at a lower index than 云南省, the short name would match first and leave 省 unread.
  EXPECT_EQ(S(ProvinceGrammarCHN::ProvinceHints[34]), u"云南");
  // The empty word after the 35 names, at indexes 0 to 34, marks the end.
  EXPECT_TRUE(ProvinceGrammarCHN::ProvinceHints[35].IsEmpty());
}

}  // namespace
}  // namespace QV
