// Tests of the Hong Kong keyword units: every word list in its binary-search
// order with its terminator, the words whose code points matter, and what
// each registration enters.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/hkg/keywords/HongKongCountryNames.h"
#include "cjk/hkg/keywords/HongKongBuilding1Names.h"
#include "cjk/hkg/keywords/HongKongProvince2Street1List.h"
#include "cjk/hkg/keywords/HongKongLocality2List.h"
#include "cjk/hkg/keywords/HongKongStreetSuffixes.h"
#include "cjk/hkg/keywords/HongKongBuilding2Suffixes.h"
#include "cjk/hkg/keywords/HongKongHillStreetSuffixes.h"
#include "cjk/hkg/keywords/HongKongBuilding2Names.h"
#include "cjk/hkg/keywords/HongKongNanLocalities.h"
#include "cjk/hkg/keywords/HongKongLocalityList.h"
#include "cjk/hkg/keywords/HongKongStreetExceptions.h"
#include "cjk/hkg/keywords/HongKongBldg2Phases.h"
#include "cjk/hkg/keywords/HongKongWarehouseWords.h"
#include "cjk/hkg/keywords/HongKongBeiLocalities.h"
#include "cjk/hkg/keywords/HongKongProvince2List.h"
#include "cjk/hkg/keywords/HongKongBldg3Phases.h"
#include "cjk/hkg/keywords/HongKongFloorHints.h"
#include "cjk/hkg/keywords/HongKongProvince2Locality1List.h"
#include "cjk/hkg/keywords/HongKongSubBuildingKeywords.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;

// Checks the Hong Kong word lists and registration methods directly as data, without running a
// grammar. The first test walks the static arrays, the second compares single words by code point,
// and the third calls the registration methods on fresh registries and reads back the entries. The
// tests share no state, and only the last one needs a heap. Since the lists are searched by binary
// search, a word inserted out of order could make lookups miss words that are present, so run
// these tests after any edit to a list.
TEST(HongKongKeywordUnitsTest, EveryListIsSortedByCodeUnitAndEndsEmpty) {
  // `count` comes from the unit's own constant and `expected` is written out here, so a list
  // cannot change its size without this table being changed too.
  struct List {
    const char* name;
    const UniString* words;
    std::uint64_t count;
    std::uint64_t expected;
    bool equalNeighbours;  // the data holds some words twice, side by side
  };
  // One row for each of the 18 lists. A new list is covered only once it has a row here and its
  // size is added to the total below.
  const List lists[] = {
      {"s_akusCountryHintsSorted", HongKongCountryNames::s_akusCountryHintsSorted, HongKongCountryNames::s_kstCountryHintsSortedCount, 20, true},
      {"s_akusBuilding1CompleteListSort", HongKongBuilding1Names::s_akusBuilding1CompleteListSort, HongKongBuilding1Names::s_kstBuilding1CompleteListSortCount, 19, false},
      {"s_akusProvince2Street1Same", HongKongProvince2Street1List::s_akusProvince2Street1Same, HongKongProvince2Street1List::s_kstProvince2Street1SameCount, 11, false},
      {"s_akusHKGLocality2", HongKongLocality2List::s_akusHKGLocality2, HongKongLocality2List::s_kstHKGLocality2Count, 190, true},
      {"s_akusStreetSuffix", HongKongStreetSuffixes::s_akusStreetSuffix, HongKongStreetSuffixes::s_kstStreetSuffixCount, 427, false},
      {"s_akusBuilding2SuffixListSort", HongKongBuilding2Suffixes::s_akusBuilding2SuffixListSort, HongKongBuilding2Suffixes::s_kstBuilding2SuffixListSortCount, 33, false},
      {"s_akusShanSuffix", HongKongHillStreetSuffixes::s_akusShanSuffix, HongKongHillStreetSuffixes::s_kstShanSuffixCount, 7, false},
      {"s_akusBuilding2CompleteListSort", HongKongBuilding2Names::s_akusBuilding2CompleteListSort, HongKongBuilding2Names::s_kstBuilding2CompleteListSortCount, 64, false},
      {"s_akusLocality1BeginNan", HongKongNanLocalities::s_akusLocality1BeginNan, HongKongNanLocalities::s_kstLocality1BeginNanCount, 5, false},
      {"s_akusHKGLocality", HongKongLocalityList::s_akusHKGLocality, HongKongLocalityList::s_kstHKGLocalityCount, 272, false},
      {"s_akusStreetExceptList", HongKongStreetExceptions::s_akusStreetExceptList, HongKongStreetExceptions::s_kstStreetExceptListCount, 77, false},
      {"s_akusBldg2PhaseSortList", HongKongBldg2Phases::s_akusBldg2PhaseSortList, HongKongBldg2Phases::s_kstBldg2PhaseSortListCount, 55, false},
      {"s_akusWarehouse", HongKongWarehouseWords::s_akusWarehouse, HongKongWarehouseWords::s_kstWarehouseCount, 4, false},
      {"s_akusLocality1BeginBei", HongKongBeiLocalities::s_akusLocality1BeginBei, HongKongBeiLocalities::s_kstLocality1BeginBeiCount, 3, false},
      {"s_akusHKGProvince2", HongKongProvince2List::s_akusHKGProvince2, HongKongProvince2List::s_kstHKGProvince2Count, 17, false},
      {"s_akusBldg3PhaseSortList", HongKongBldg3Phases::s_akusBldg3PhaseSortList, HongKongBldg3Phases::s_kstBldg3PhaseSortListCount, 17, false},
      {"s_akusFloorHintsSorted", HongKongFloorHints::s_akusFloorHintsSorted, HongKongFloorHints::s_kstFloorHintsSortedCount, 16, false},
      {"s_akusProvince2Locality1Same", HongKongProvince2Locality1List::s_akusProvince2Locality1Same, HongKongProvince2Locality1List::s_kstProvince2Locality1SameCount, 5, false},
  };
  std::uint64_t total = 0;
  for (const List& list : lists) {
    SCOPED_TRACE(list.name);
    EXPECT_EQ(list.count, list.expected);
    total += list.count;
    // Reads one element past the count on purpose: each array holds one more element than its
    // count says, and that last one must be empty.
    EXPECT_TRUE(list.words[list.count].IsEmpty());
    // Collects over the whole list whether two neighbours were equal, to be compared with the
    // row's flag after the loop.
    bool sawEqual = false;
    for (std::uint64_t i = 0; i < list.count; ++i) {
      // An empty word inside the list would look like the terminator, and code that walks to the
      // first empty word would stop there.
      ASSERT_FALSE(list.words[i].IsEmpty()) << i;
      // The first word has no neighbour before it to compare with.
      if (i == 0) continue;
      // std::u16string compares by the numeric value of the code units, not by a language's
      // dictionary order. Latin words therefore come before Chinese ones, and U+40DF comes before
      // U+4E0A.
      const std::u16string a = S(list.words[i - 1]);
      const std::u16string b = S(list.words[i]);
      // Allows equal neighbours, because two of the lists hold repeated words; the flag below
      // decides whether a repeat is accepted.
      EXPECT_LE(a, b) << "word " << i;
      if (a == b) sawEqual = true;
    }
    // Works both ways: a repeat in a list not marked for it fails, and so does a marked list whose
    // repeats are gone.
    EXPECT_EQ(sawEqual, list.equalNeighbours);
  }
  // The sum of the `expected` column, from 20 + 19 + 11 up to the last 5. It also fails when a row
  // is removed from the table.
  EXPECT_EQ(total, 1242u);
}

// Many of these words contain compatibility ideographs, private use characters or rare ideographs
// that look like common ones. They are written as escapes so that an editor or a normalisation
// step cannot change them unseen; a changed code point would no longer match the text and could
// also break the sort order.
TEST(HongKongKeywordUnitsTest, WordsKeepTheirExactCodePoints) {
  // U+F9E9 is a compatibility ideograph. Unicode normalisation maps it to an ordinary character,
  // which is a different word to a comparison by code unit.
  EXPECT_EQ(S(HongKongStreetSuffixes::s_akusStreetSuffix[5]), u"\u4E0A\uF9E9");
  EXPECT_EQ(S(HongKongBuilding2Suffixes::s_akusBuilding2SuffixListSort[32]), u"\uF94C");
  // U+EBBF lies in the private use area, so Unicode gives it no character of its own and fonts may
  // show it differently or not at all.
  EXPECT_EQ(S(HongKongBuilding2Names::s_akusBuilding2CompleteListSort[33]), u"\u6D77\uEBBF");
  // The trailing blank is part of the word. The locality grammar's test relies on it: 上環 followed
  // by a blank and 德輔道 must end at 3.
  EXPECT_EQ(S(HongKongLocalityList::s_akusHKGLocality[3]), u"上環 ");
  // U+40DF is below U+4E00, where the common ideographs begin, which puts this word first.
  // Likewise the last word, index 271, starts with U+F918, above the common ones.
  EXPECT_EQ(S(HongKongLocalityList::s_akusHKGLocality[0]), u"\u40DF頭角");
  EXPECT_EQ(S(HongKongBeiLocalities::s_akusLocality1BeginBei[0]), u"北港\u362D");
  EXPECT_EQ(S(HongKongLocalityList::s_akusHKGLocality[271]), u"\uF918\uF937下村");
  // Latin letters sort before ideographs, so an English name stands at index 0 of this list.
  EXPECT_EQ(S(HongKongLocality2List::s_akusHKGLocality2[0]), u"Tai Koo Shing");
}

TEST(HongKongKeywordUnitsTest, EachRegistrationEntersItsItems) {
  // Declared before the registries so that it outlives them; they are built on it.
  ZBRL::HeapManager heap(1u << 22, "HKG units");
  // Holds a pointer to a member function, so that one loop can call every registration method on a
  // registry of its own.
  struct Registration {
    void (KeywordRegistry::*registration)();
    std::uint64_t entries;
  };
  // The first five methods enter keywords, from 1 to 41 of them. The other 18 enter one word list
  // each and count as one entry however long the list is: the 427 street suffixes add 1, not 427.
  const Registration registrations[] = {
      {&KeywordRegistry::RegisterHongKongSubBuildingKeywords, 14},
      {&KeywordRegistry::RegisterHongKongRegionKeywords, 6},
      {&KeywordRegistry::RegisterHongKongDongLocality, 1},
      {&KeywordRegistry::RegisterHongKongBuildingKeywords, 41},
      {&KeywordRegistry::RegisterHongKongStreetKeywords, 5},
      {&KeywordRegistry::RegisterHongKongCountryNames, 1},
      {&KeywordRegistry::RegisterHongKongBuilding1Names, 1},
      {&KeywordRegistry::RegisterHongKongProvince2Street1List, 1},
      {&KeywordRegistry::RegisterHongKongLocality2List, 1},
      {&KeywordRegistry::RegisterHongKongStreetSuffixes, 1},
      {&KeywordRegistry::RegisterHongKongBuilding2Suffixes, 1},
      {&KeywordRegistry::RegisterHongKongHillStreetSuffixes, 1},
      {&KeywordRegistry::RegisterHongKongBuilding2Names, 1},
      {&KeywordRegistry::RegisterHongKongNanLocalities, 1},
      {&KeywordRegistry::RegisterHongKongLocalityList, 1},
      {&KeywordRegistry::RegisterHongKongStreetExceptions, 1},
      {&KeywordRegistry::RegisterHongKongBldg2Phases, 1},
      {&KeywordRegistry::RegisterHongKongWarehouseWords, 1},
      {&KeywordRegistry::RegisterHongKongBeiLocalities, 1},
      {&KeywordRegistry::RegisterHongKongProvince2List, 1},
      {&KeywordRegistry::RegisterHongKongBldg3Phases, 1},
      {&KeywordRegistry::RegisterHongKongFloorHints, 1},
      {&KeywordRegistry::RegisterHongKongProvince2Locality1List, 1},
  };
  for (const Registration& r : registrations) {
    // A new registry for each method starts from zero, so the count belongs to that method alone.
    KeywordRegistry registry(&heap);
    (registry.*r.registration)();
    EXPECT_EQ(registry.GetEntries().Count(), r.entries);
  }
  // Two registrations into one registry show that the second is appended: 14 keywords at 0 to 13,
  // then the warehouse list at 14.
  KeywordRegistry registry(&heap);
  registry.RegisterHongKongSubBuildingKeywords();
  registry.RegisterHongKongWarehouseWords();
  const KeywordEntryArray& e = registry.GetEntries();
  // Stops the test if the count is wrong, because the lines below read up to index 14.
  ASSERT_EQ(e.Count(), 15u);
  EXPECT_EQ(S(e[0].name), u"g_kusMENPAI");
  EXPECT_EQ(S(e[0].value), u"門牌");
  EXPECT_EQ(S(e[0].description), u"\"MENPAI\" Hanzi, Door Plate or Number");
  // A single keyword has a value and a null `list`. An entry for a word list has `list` set, so
  // code that reads entries must test the pointer before following it.
  EXPECT_EQ(e[0].list, nullptr);
  EXPECT_EQ(S(e[13].name), u"g_kusQIAN");
  EXPECT_EQ(S(e[14].name), u"s_akusWarehouse");
  // Compares addresses: the entry points at the static array itself and holds no copy of the
  // words.
  EXPECT_EQ(e[14].list, HongKongWarehouseWords::s_akusWarehouse);
  EXPECT_TRUE(e[14].description.IsEmpty());
  // The warehouse list has four words, 0 to 3, so index 4 is the terminator. Being able to reach
  // it through the entry lets a reader find the end without a count.
  EXPECT_TRUE(e[14].list[4].IsEmpty());
}

}  // namespace
}  // namespace QV
