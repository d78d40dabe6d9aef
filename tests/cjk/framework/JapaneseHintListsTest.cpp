// Tests of the Japanese grammars' hint lists: what each registration enters,
// the order and end mark that the searches rely on, and the written forms
// that differ from their look-alikes.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "base/HeapManager.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/RuleMemo.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"
#include "cjk/jpn/hints/JapaneseGivenNames.h"
#include "cjk/jpn/hints/KyotoStreetParts.h"
#include "cjk/jpn/hints/OrganisationHints.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

using RegisterFn = void (KeywordRegistry::*)();

struct ListCase {
  const char* name;
  const UniString* words;
  std::uint64_t count;
  std::uint64_t expectedCount;
  bool sorted;
  RegisterFn registration;
  const char16_t* description;
};

// Every list, with the count its searches pass and the description it is
// registered with.
const ListCase kLists[] = {
    {"s_akusJPNMaleNamesSort", JapaneseGivenNames::s_akusJPNMaleNamesSort,
     JapaneseGivenNames::s_kstJPNMaleNamesSortCount, 1237, true,
     &KeywordRegistry::RegisterJPNMaleNamesSort, u""},
    {"s_akusJPNFemaleNamesSort", JapaneseGivenNames::s_akusJPNFemaleNamesSort,
     JapaneseGivenNames::s_kstJPNFemaleNamesSortCount, 326, true,
     &KeywordRegistry::RegisterJPNFemaleNamesSort, u""},
    {"s_akusJPNUnisexNamesSort", JapaneseGivenNames::s_akusJPNUnisexNamesSort,
     JapaneseGivenNames::s_kstJPNUnisexNamesSortCount, 83, true,
     &KeywordRegistry::RegisterJPNUnisexNamesSort, u""},
    {"s_akusOrgCompleteSortedList", OrganisationHints::s_akusOrgCompleteSortedList,
     OrganisationHints::s_kstOrgCompleteSortedListCount, 658, true,
     &KeywordRegistry::RegisterOrgCompleteSortedList, u""},
    {"s_akusOrgPartialSortedList", OrganisationHints::s_akusOrgPartialSortedList,
     OrganisationHints::s_kstOrgPartialSortedListCount, 723, true,
     &KeywordRegistry::RegisterOrgPartialSortedList, u""},
    {"s_akusCompanyHintsSorted", OrganisationHints::s_akusCompanyHintsSorted,
     OrganisationHints::s_kstCompanyHintsSortedCount, 254, true,
     &KeywordRegistry::RegisterCompanyHintsSorted, u""},
    {"s_akusBuildingHintsSorted", JapaneseBuildingHints::s_akusBuildingHintsSorted,
     JapaneseBuildingHints::s_kstBuildingHintsSortedCount, 208, true,
     &KeywordRegistry::RegisterBuildingHintsSorted, u""},
    {"s_akusDanchiHints", JapaneseBuildingHints::s_akusDanchiHints,
     JapaneseBuildingHints::s_kstDanchiHintsCount, 175, true,
     &KeywordRegistry::RegisterDanchiHints, u"Different kind off Danchi ending LO3"},
    {"s_akusCenterHintsSorted", JapaneseBuildingHints::s_akusCenterHintsSorted,
     JapaneseBuildingHints::s_kstCenterHintsSortedCount, 9, true,
     &KeywordRegistry::RegisterCenterHintsSorted, u""},
    {"s_akusKyotoStreetPart1", KyotoStreetParts::s_akusKyotoStreetPart1,
     KyotoStreetParts::s_kstKyotoStreetPart1Count, 21, true,
     &KeywordRegistry::RegisterKyotoStreetPart1, u"Kyoto Street Part1 sorted"},
    {"s_akusKyotoStreetPart2", KyotoStreetParts::s_akusKyotoStreetPart2,
     KyotoStreetParts::s_kstKyotoStreetPart2Count, 13, true,
     &KeywordRegistry::RegisterKyotoStreetPart2, u"Kyoto Street Part2 sorted"},
    {"s_akusKyotoStreetPart4", KyotoStreetParts::s_akusKyotoStreetPart4,
     KyotoStreetParts::s_kstKyotoStreetPart4Count, 27, true,
     &KeywordRegistry::RegisterKyotoStreetPart4, u"Kyoto Street Part4 sorted"},
    {"s_akusKyotoStreetPart5", KyotoStreetParts::s_akusKyotoStreetPart5,
     KyotoStreetParts::s_kstKyotoStreetPart5Count, 32, true,
     &KeywordRegistry::RegisterKyotoStreetPart5, u"Kyoto Street Part5 sorted"},
    {"s_akusKyotoStreetPart6", KyotoStreetParts::s_akusKyotoStreetPart6,
     KyotoStreetParts::s_kstKyotoStreetPart6Count, 22, true,
     &KeywordRegistry::RegisterKyotoStreetPart6, u"Kyoto Street Part6 sorted"},
    {"s_akusSOU_SUFFIXES", JapaneseDirectionTitleHints::s_akusSOU_SUFFIXES,
     JapaneseDirectionTitleHints::s_kstSOU_SUFFIXESCount, 8, true,
     &KeywordRegistry::RegisterSOU_SUFFIXES, u"Sou Suffixes"},
    {"s_akusDirectionHints", JapaneseDirectionTitleHints::s_akusDirectionHints,
     JapaneseDirectionTitleHints::s_kstDirectionHintsCount, 4, false,
     &KeywordRegistry::RegisterDirectionHints, u""},
    {"s_akusLatinNumberHints", JapaneseDirectionTitleHints::s_akusLatinNumberHints,
     JapaneseDirectionTitleHints::s_kstLatinNumberHintsCount, 13, true,
     &KeywordRegistry::RegisterLatinNumberHints, u""},
    {"s_akusSuffixTitleHints", JapaneseDirectionTitleHints::s_akusSuffixTitleHints,
     JapaneseDirectionTitleHints::s_kstSuffixTitleHintsCount, 8, true,
     &KeywordRegistry::RegisterSuffixTitleHints, u""},
    {"s_akusMachiOrChoL", JapaneseDirectionTitleHints::s_akusMachiOrChoL,
     JapaneseDirectionTitleHints::s_kstMachiOrChoLCount, 6, false,
     &KeywordRegistry::RegisterMachiOrChoL, u"Machi or Cho variant"},
    {"s_akusGeoDirectionHints", JapaneseDirectionTitleHints::s_akusGeoDirectionHints,
     JapaneseDirectionTitleHints::s_kstGeoDirectionHintsCount, 9, false,
     &KeywordRegistry::RegisterGeoDirectionHints, u"Geo direction hints"},
    {"s_akusDirectionHintsLatin", JapaneseDirectionTitleHints::s_akusDirectionHintsLatin,
     JapaneseDirectionTitleHints::s_kstDirectionHintsLatinCount, 6, true,
     &KeywordRegistry::RegisterDirectionHintsLatin, u""},
    {"s_akusTitleHints", JapaneseDirectionTitleHints::s_akusTitleHints,
     JapaneseDirectionTitleHints::s_kstTitleHintsCount, 17, true,
     &KeywordRegistry::RegisterTitleHints, u""},
    {"s_akusGeoDirectionL", JapaneseDirectionTitleHints::s_akusGeoDirectionL,
     JapaneseDirectionTitleHints::s_kstGeoDirectionLCount, 4, true,
     &KeywordRegistry::RegisterGeoDirectionL, u""},
    {"s_akusSouSuffixListSorted", JapaneseDirectionTitleHints::s_akusSouSuffixListSorted,
     JapaneseDirectionTitleHints::s_kstSouSuffixListSortedCount, 21, true,
     &KeywordRegistry::RegisterSouSuffixListSorted, u"Sou suffix which occurres as LO3"},
};

std::u16string Name(const char* ascii) {
  return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii));
}

class JapaneseHintListsTest : public ::testing::Test {
 protected:
  ZBRL::HeapManager heap{1u << 20, "JPN hints"};
};

TEST_F(JapaneseHintListsTest, CountsEndMarksAndOrder) {
  for (const ListCase& list : kLists) {
    SCOPED_TRACE(list.name);
    EXPECT_EQ(list.count, list.expectedCount);
    EXPECT_TRUE(list.words[list.count].IsEmpty());
    for (std::uint64_t i = 0; i < list.count; ++i) {
      // The female list's first entry is empty on purpose; every other
      // counted entry has text.
      const bool emptyAllowed =
          i == 0 && list.words == JapaneseGivenNames::s_akusJPNFemaleNamesSort;
      EXPECT_EQ(list.words[i].IsEmpty(), emptyAllowed) << i;
      // A binary search needs ascending UTF-16 order; equal neighbours are
      // the stored copies. Every word is in the BMP, so unit order is
      // code-point order.
      if (list.sorted && i > 0) {
        EXPECT_LE(S(list.words[i - 1]), S(list.words[i])) << i;
      }
    }
  }
}

TEST_F(JapaneseHintListsTest, EachRegistrationEntersItsListOnce) {
  for (const ListCase& list : kLists) {
    SCOPED_TRACE(list.name);
    KeywordRegistry registry(&heap);
    (registry.*list.registration)();
    const KeywordEntryArray& e = registry.GetEntries();
    ASSERT_EQ(e.Count(), 1u);
    EXPECT_EQ(e[0].list, list.words);
    EXPECT_EQ(S(e[0].name), Name(list.name));
    EXPECT_EQ(S(e[0].description), list.description);
    EXPECT_TRUE(e[0].value.IsEmpty());
  }
}

// Only these entries stand twice, side by side.
TEST_F(JapaneseHintListsTest, StoredCopiesAreTheKnownOnes) {
  std::u16string copies;
  for (const ListCase& list : kLists) {
    for (std::uint64_t i = 1; i < list.count; ++i) {
      if (S(list.words[i - 1]) == S(list.words[i])) copies += S(list.words[i]) + u"|";
    }
  }
  EXPECT_EQ(copies,
            u"SECURITIES|GARDEN|KABU|卸売市場内|市町村課|施設内|工業団地|通|NISHIIRU|"
            u"キョウジュ|サマ|サン|センセイ|先生|教授|様|風荘|");
}

// Binary searches as the grammars run them: the word standing alone.
TEST_F(JapaneseHintListsTest, BinarySearchFindsEachWrittenFormOnly) {
  struct Lookup {
    const UniString* words;
    std::uint64_t count;
    std::u16string text;
    std::int32_t index;  // -1: not found
  };
  using namespace JapaneseGivenNames;
  using namespace OrganisationHints;
  using namespace JapaneseBuildingHints;
  using namespace KyotoStreetParts;
  using namespace JapaneseDirectionTitleHints;
  const Lookup lookups[] = {
      {s_akusJPNUnisexNamesSort, s_kstJPNUnisexNamesSortCount, u"AKIHO", 0},
      {s_akusJPNUnisexNamesSort, s_kstJPNUnisexNamesSortCount, u"Y\u016A", 82},
      {s_akusJPNUnisexNamesSort, s_kstJPNUnisexNamesSortCount, u"akira", -1},
      {s_akusJPNFemaleNamesSort, s_kstJPNFemaleNamesSortCount, u"AI", 1},
      {s_akusJPNFemaleNamesSort, s_kstJPNFemaleNamesSortCount, u"Y\u016AKO", 325},
      {s_akusJPNFemaleNamesSort, s_kstJPNFemaleNamesSortCount, u"MARIE", 142},
      {s_akusJPNFemaleNamesSort, s_kstJPNFemaleNamesSortCount, u"MARI\u00C9", 144},
      {s_akusJPNMaleNamesSort, s_kstJPNMaleNamesSortCount, u"GEN'ICHIR\u014C", 78},
      {s_akusJPNMaleNamesSort, s_kstJPNMaleNamesSortCount, u"ZENZ\u014C", 1236},
      {s_akusJPNMaleNamesSort, s_kstJPNMaleNamesSortCount, u"Y\u014C", 1206},
      {s_akusOrgCompleteSortedList, s_kstOrgCompleteSortedListCount, u"5ZIGEN INTERNATIONAL", 0},
      {s_akusOrgCompleteSortedList, s_kstOrgCompleteSortedListCount, u"\u00C6on", 657},
      {s_akusOrgCompleteSortedList, s_kstOrgCompleteSortedListCount, u"Bee\u2606R", -2},
      {s_akusOrgCompleteSortedList, s_kstOrgCompleteSortedListCount, u"BEE\u2606R", -1},
      {s_akusOrgPartialSortedList, s_kstOrgPartialSortedListCount, u"(COMPANY)", 0},
      {s_akusOrgPartialSortedList, s_kstOrgPartialSortedListCount, u"\u00C6on", 722},
      {s_akusOrgPartialSortedList, s_kstOrgPartialSortedListCount, u"TOKYO", -2},
      {s_akusOrgPartialSortedList, s_kstOrgPartialSortedListCount, u"TOKYO-MITSUBISHI", -2},
      {s_akusOrgPartialSortedList, s_kstOrgPartialSortedListCount, u"TOKYODO", -2},
      {s_akusCompanyHintsSorted, s_kstCompanyHintsSortedCount, u"(株)", 0},
      {s_akusCompanyHintsSorted, s_kstCompanyHintsSortedCount, u"\uFF08株\uFF09", -2},
      {s_akusCompanyHintsSorted, s_kstCompanyHintsSortedCount, u"\u3231", -2},
      {s_akusCompanyHintsSorted, s_kstCompanyHintsSortedCount, u"//\"バンチ", 4},
      {s_akusCompanyHintsSorted, s_kstCompanyHintsSortedCount, u"\uFF8B\uFF9E\uFF99", 253},
      {s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, u"JYUTAKU ", -2},
      {s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, u"JYUTAKU", -1},
      {s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, u"バンチ", -1},
      {s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, u"アパ\uFF0Dト", -2},
      {s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, u"アパ\u30FCト", -2},
      {s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, u"\u30D2\uFF9E\u30EB", -2},
      {s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, u"\uFF8B\uFF9E\uFF99", 207},
      {s_akusDanchiHints, s_kstDanchiHintsCount, u"湖北台", -2},
      {s_akusDanchiHints, s_kstDanchiHintsCount, u"団地", -1},
      {s_akusKyotoStreetPart1, s_kstKyotoStreetPart1Count, u"烏", 14},
      {s_akusKyotoStreetPart5, s_kstKyotoStreetPart5Count, u"烏", 23},
      {s_akusKyotoStreetPart2, s_kstKyotoStreetPart2Count, u"烏", -1},
      {s_akusKyotoStreetPart5, s_kstKyotoStreetPart5Count, u"る", 0},
      {s_akusKyotoStreetPart6, s_kstKyotoStreetPart6Count, u"ル", -1},
      {s_akusKyotoStreetPart4, s_kstKyotoStreetPart4Count, u"北", -1},
      {s_akusSuffixTitleHints, s_kstSuffixTitleHintsCount, u" 様", 0},
      {s_akusSuffixTitleHints, s_kstSuffixTitleHintsCount, u"様", -1},
      {s_akusLatinNumberHints, s_kstLatinNumberHintsCount, u"SHICHI", 11},
      {s_akusGeoDirectionL, s_kstGeoDirectionLCount, u"WEST", 3},
  };
  for (const Lookup& l : lookups) {
    const UniString text = U(l.text);
    const std::int32_t found = text.BinarySearchRange(
        l.words, static_cast<std::int32_t>(l.count), 0, text.GetCharLength() - 1);
    if (l.index == -2) {
      // Found as its own written form, not as a look-alike of it.
      ASSERT_GE(found, 0) << Testing::Narrow(l.text);
      EXPECT_EQ(S(l.words[found]), l.text);
    } else {
      EXPECT_EQ(found, l.index) << Testing::Narrow(l.text);
    }
  }
}

// The lists tried in stored order: the first entry the text begins with
// wins, so the order is part of the list.
TEST_F(JapaneseHintListsTest, StoredOrderListsTryTheirEntriesInOrder) {
  using namespace JapaneseDirectionTitleHints;
  auto firstPrefix = [](const UniString* words, const std::u16string& text) {
    for (std::int32_t i = 0; !words[i].IsEmpty(); ++i) {
      if (text.compare(0, S(words[i]).size(), S(words[i])) == 0) return i;
    }
    return -1;
  };
  EXPECT_EQ(firstPrefix(s_akusMachiOrChoL, u"CHOU"), 1);
  EXPECT_EQ(firstPrefix(s_akusMachiOrChoL, u"CHO"), 4);
  EXPECT_EQ(firstPrefix(s_akusMachiOrChoL, u"CH\u014C"), 5);
  EXPECT_EQ(firstPrefix(s_akusGeoDirectionHints, u"东"), 8);
  EXPECT_EQ(firstPrefix(s_akusGeoDirectionHints, u"NISHI"), 6);
  EXPECT_EQ(firstPrefix(s_akusDirectionHints, u"東入ル"), 3);
  // Out of code-point order, so a binary search would miss it.
  const UniString east = U(u"東入ル");
  EXPECT_EQ(east.BinarySearchRange(s_akusDirectionHints, 4, 0, 2), -1);
  // A walk up to the end mark reaches every entry of the stored-order
  // lists, and none of the female names (its first entry is empty).
  EXPECT_EQ(firstPrefix(s_akusGeoDirectionHints, u"X"), -1);
  EXPECT_EQ(firstPrefix(JapaneseGivenNames::s_akusJPNFemaleNamesSort, u"AI"), -1);
}

// The searches of the grammars take the longest entry the text begins with.
TEST_F(JapaneseHintListsTest, WordRuleTakesTheLongestEntry) {
  struct Case {
    const UniString* words;
    std::uint64_t count;
    std::u16string text;
    std::u16string matched;
  };
  const Case cases[] = {
      {OrganisationHints::s_akusOrgCompleteSortedList,
       OrganisationHints::s_kstOrgCompleteSortedListCount, u"SEGA SAMMY HOLDINGS",
       u"SEGA SAMMY HOLDINGS"},
      {JapaneseGivenNames::s_akusJPNUnisexNamesSort,
       JapaneseGivenNames::s_kstJPNUnisexNamesSortCount, u"HARUKA SUZUKI", u"HARUKA"},
      {JapaneseGivenNames::s_akusJPNUnisexNamesSort,
       JapaneseGivenNames::s_kstJPNUnisexNamesSortCount, u"AKIRAXYZ", u"AKIRA"},
      {JapaneseBuildingHints::s_akusBuildingHintsSorted,
       JapaneseBuildingHints::s_kstBuildingHintsSortedCount, u"JYUTAKU KODAN", u"JYUTAKU KODAN"},
      {JapaneseBuildingHints::s_akusBuildingHintsSorted,
       JapaneseBuildingHints::s_kstBuildingHintsSortedCount, u"ビル内", u"ビル内"},
      {JapaneseDirectionTitleHints::s_akusLatinNumberHints,
       JapaneseDirectionTitleHints::s_kstLatinNumberHintsCount, u"SHICHI", u"SHICHI"},
      {KyotoStreetParts::s_akusKyotoStreetPart6, KyotoStreetParts::s_kstKyotoStreetPart6Count,
       u"通り", u"通"},
  };
  for (const Case& k : cases) {
    RuleMemo memo(&heap, 10);
    const UniString input = U(k.text);
    const ExtractWordFromList rule(&heap, k.words, k.count, true);
    MatchContext context(&heap, &input, &memo);
    ASSERT_TRUE(rule.Parse(context)) << Testing::Narrow(k.text);
    EXPECT_EQ(S(context.GetMatchedText()), k.matched) << Testing::Narrow(k.text);
    memo.Clear();
  }
}

}  // namespace
}  // namespace QV
