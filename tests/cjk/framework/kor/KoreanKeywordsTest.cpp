// Tests of the Korean keyword units: the word lists (counts, terminators,
// order of the binary search, the entries it finds) and what each Korean
// grammar registers, in order, with names and descriptions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/kor/keywords/KoreanBuildingHints.h"
#include "cjk/kor/keywords/KoreanCountryNames.h"
#include "cjk/kor/keywords/KoreanDependentLocalitySuffixes.h"
#include "cjk/kor/keywords/KoreanLocality1List.h"
#include "cjk/kor/keywords/KoreanLocality1NonSuffixList.h"
#include "cjk/kor/keywords/KoreanLocality2List.h"
#include "cjk/kor/keywords/KoreanLocality2NonSuffixList.h"
#include "cjk/kor/keywords/KoreanLocalitySuffixes.h"
#include "cjk/kor/keywords/KoreanMetropolitanNames.h"
#include "cjk/kor/keywords/KoreanProvinceNames.h"
#include "cjk/kor/keywords/KoreanProvinceSuffixes.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/kor/KoreanProbe.h"

namespace QV {
namespace {

using Testing::S;

// One word list under test. The array behind `words` holds `count` entries plus an empty
// terminator that `count` leaves out; `expected` is the literal size the test demands, kept apart
// from the unit's own constant so that an accidental change of the list shows up.
struct KoreanList {
  const char* name;
  const UniString* words;
  std::uint64_t count;
  std::uint64_t expected;
};

// Adding or removing a word in one of these units means changing the literal here too. Only lists
// that are searched by bisection belong in this table, since the test demands sorted order of
// each.
std::vector<KoreanList> Lists() {
  return {
      {"ProvinceName", KoreanProvinceNames::s_akusProvinceName,
       KoreanProvinceNames::s_kstProvinceNameCount, 9},
      {"MetroPolitanNames", KoreanMetropolitanNames::s_akusMetroPolitanNames,
       KoreanMetropolitanNames::s_kstMetroPolitanNamesCount, 25},
      {"KORLocality1Sorted", KoreanLocality1List::s_akusKORLocality1Sorted,
       KoreanLocality1List::s_kstKORLocality1SortedCount, 205},
      {"KORLocality1NonSuffixSorted",
       KoreanLocality1NonSuffixList::s_akusKORLocality1NonSuffixSorted,
       KoreanLocality1NonSuffixList::s_kstKORLocality1NonSuffixSortedCount, 199},
      {"KORLocality2Sorted", KoreanLocality2List::s_akusKORLocality2Sorted,
       KoreanLocality2List::s_kstKORLocality2SortedCount, 35},
      {"KORLocality2NonSuffixSorted",
       KoreanLocality2NonSuffixList::s_akusKORLocality2NonSuffixSorted,
       KoreanLocality2NonSuffixList::s_kstKORLocality2NonSuffixSortedCount, 33},
      {"CountryListSort", KoreanCountryNames::s_akusCountryListSort,
       KoreanCountryNames::s_kstCountryListSortCount, 21},
      {"BuildingtSortedHints", KoreanBuildingHints::s_akusBuildingtSortedHints,
       KoreanBuildingHints::s_kstBuildingtSortedHintsCount, 8},
  };
}

TEST(KoreanKeywordsTest, ListsAreStrictlyAscendingAndEndEmpty) {
  for (const KoreanList& list : Lists()) {
    SCOPED_TRACE(list.name);
    // ASSERT rather than EXPECT, because the loop and the terminator check below index the array
    // by this count.
    ASSERT_EQ(list.count, list.expected);
    EXPECT_TRUE(list.words[list.count].IsEmpty());
    for (std::uint64_t i = 0; i < list.count; ++i) {
      // An empty entry before the end would look like the terminator and cut the list short for a
      // reader that stops there.
      ASSERT_FALSE(list.words[i].IsEmpty()) << i;
      // Code-unit order, a prefix before its extensions.
      if (i > 0) {
        // Strictly less also rules out duplicates, which matters for the search below: with two
        // equal words it could return the index of either one.
        EXPECT_LT(S(list.words[i - 1]), S(list.words[i])) << i;
      }
      // The search the rules run finds every entry at its place.
      const UniString& word = list.words[i];
      // The last two arguments are an inclusive character range, hence the length minus 1: a word
      // of three characters is searched as 0 to 2. The result must be the word's own index, not
      // merely some hit.
      EXPECT_EQ(word.BinarySearchRange(list.words, static_cast<std::int32_t>(list.count), 0,
                                       static_cast<std::int32_t>(word.GetCharLength()) - 1),
                static_cast<std::int32_t>(i));
    }
  }
}

TEST(KoreanKeywordsTest, EntriesAsStored) {
  // The soft hyphen of the Finnish name is kept; no normalisation.
  EXPECT_EQ(S(KoreanCountryNames::s_akusCountryListSort[2]), u"ETEL\u00C4\u00ADKOREA");
  EXPECT_EQ(KoreanCountryNames::s_akusCountryListSort[2].GetUnitLength(), 11u);
  // Index 20 is the last of the 21 entries; Hangul sorts after the Latin names because its code
  // units are higher.
  EXPECT_EQ(S(KoreanCountryNames::s_akusCountryListSort[20]), u"남한");
  EXPECT_EQ(S(KoreanLocality1List::s_akusKORLocality1Sorted[0]), u"가평군");
  EXPECT_EQ(S(KoreanLocality1List::s_akusKORLocality1Sorted[204]), u"횡성군");
  // Same name and text, separate objects of separate units.
  EXPECT_EQ(S(KoreanLocalitySuffixes::g_kusGU), S(KoreanDependentLocalitySuffixes::g_kusGU));
  // Comparing addresses shows that the two units each define their own object, so changing one
  // leaves the other as it was.
  EXPECT_NE(&KoreanLocalitySuffixes::g_kusGU, &KoreanDependentLocalitySuffixes::g_kusGU);
  EXPECT_EQ(S(KoreanLocalitySuffixes::g_kusSI), S(KoreanProvinceSuffixes::g_kusSI));
  EXPECT_NE(&KoreanLocalitySuffixes::g_kusSI, &KoreanProvinceSuffixes::g_kusSI);
}

class KoreanRegistryTest : public ::testing::Test {
 protected:
  // The registries and grammar sets are locals of the test bodies and helpers, so they are already
  // destroyed when these counts are read.
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u);
    EXPECT_EQ(contexts.GetUsed(), 0u);
  }
  // The entries the grammar of `elementId` registers, as (name, description).
  std::vector<std::pair<std::u16string, std::u16string>> Registered(std::int32_t elementId,
                                                                    KeywordRegistry& registry) {
    // This set is destroyed on return while the caller's registry lives on. The tests read names,
    // values and list pointers from the registry afterwards, so its entries must not depend on the
    // grammar object still existing.
    GrammarSet set(&rules, &contexts, KoreanTesting::kKorea, elementId,
                   KoreanTesting::ScannerClass(elementId));
    set.RegisterHints(registry);
    std::vector<std::pair<std::u16string, std::u16string>> out;
    for (std::uint64_t i = 0; i < registry.GetEntries().Count(); ++i) {
      // Only name and description are returned; the caller checks `value` and `list` through the
      // registry it passed in.
      out.emplace_back(S(registry.GetEntries()[i].name), S(registry.GetEntries()[i].description));
    }
    return out;
  }
  ZBRL::HeapManager rules{1u << 24, "Korean rules"};
  ZBRL::HeapManager contexts{1u << 22, "Korean contexts"};
};

TEST_F(KoreanRegistryTest, EachGrammarRegistersItsWords) {
  // Indexed by id - 17, so id 26 reads counts[9], which is 29. A zero does not mean a grammar
  // without rules: id 18 registers nothing here, yet pushes three start rules.
  const std::uint64_t counts[] = {1, 0, 4, 5, 5, 0, 10, 2, 8, 29, 0, 3, 0, 0};
  for (std::int32_t id = 17; id <= 30; ++id) {
    // A fresh registry for each id, since entries of an earlier grammar would otherwise be counted
    // again.
    KeywordRegistry registry(&rules);
    EXPECT_EQ(Registered(id, registry).size(), counts[id - 17]) << id;
  }
}

TEST_F(KoreanRegistryTest, NamesDescriptionsAndValues) {
  {
    KeywordRegistry registry(&rules);
    // The whole vector is compared, so the order of registration counts as well as the content.
    // Word lists are registered with an empty description, single words with a text.
    const std::vector<std::pair<std::u16string, std::u16string>> province = {
        {u"s_akusProvinceName", u""},
        {u"g_kusDO", u"\"DO\" Province hint"},
        {u"g_kusSI", u"\"SI\" City hint"},
        {u"s_akusMetroPolitanNames", u""}};
    EXPECT_EQ(Registered(19, registry), province);
    // For a word list the entry points at the unit's own array, while a single word is read
    // through `value`.
    EXPECT_EQ(registry.GetEntries()[0].list, KoreanProvinceNames::s_akusProvinceName);
    EXPECT_EQ(S(registry.GetEntries()[1].value), u"도");
  }
  {
    KeywordRegistry registry(&rules);
    const auto sub = Registered(26, registry);
    // Stops before the fixed indexes below, the highest being 28, could run past the end.
    ASSERT_EQ(sub.size(), 29u);
    EXPECT_EQ(sub[0].first, u"m_usHAOLOU");
    EXPECT_EQ(S(registry.GetEntries()[0].value), u"号楼");
    // Spot checks at both ends and in between pin the order of the long table: an entry inserted
    // or removed ahead of one of these indexes shifts it and fails the test. The Hangul words come
    // last, at 27 and 28.
    EXPECT_EQ(sub[12], std::make_pair(std::u16string(u"m_usCENG"),
                                      std::u16string(u"\"ZENG\" Hanzi, Level")));
    EXPECT_EQ(sub[22].second, u"\"YI\" Hazi, To or With");
    EXPECT_EQ(sub[26].first, u"m_usLI");
    EXPECT_EQ(sub[27], std::make_pair(std::u16string(u"g_kusCHEUNG"),
                                      std::u16string(u"\"CHEUNG\" Hangul, Floor")));
    EXPECT_EQ(sub[28].first, u"g_kusHO");
  }
  {
    KeywordRegistry registry(&rules);
    const auto dependent = Registered(21, registry);
    ASSERT_EQ(dependent.size(), 5u);
    EXPECT_EQ(dependent[2], std::make_pair(std::u16string(u"g_kusGU"),
                                           std::u16string(u"\"GU\" Disctrict")));
  }
}

}  // namespace
}  // namespace QV
