// Tests of the keyword units: registration order, names, descriptions and
// values, and the romanised lists searched by ending.

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/framework/keywords/ChomeList.h"
#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/framework/keywords/JoList.h"
#include "cjk/framework/keywords/MachiOrChoList.h"
#include "cjk/framework/keywords/ProvinceIsoList.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

// The units go into one registry one after the other, so the indexes used further down follow from
// the order and sizes in the table. With 10 + 10 + 5 entries ahead of them the Chinese building
// words begin at 25, the street words at 68, and the total comes to 183. A unit that gains an
// entry shifts whatever is registered after it.
TEST(KeywordUnitsTest, EveryUnitRegistersItsEntriesInOrder) {
  ZBRL::HeapManager heap(1u << 22, "Units");
  KeywordRegistry registry(&heap);
  struct Unit {
    void (KeywordRegistry::*registration)();
    std::uint64_t entries;
  };
  const Unit units[] = {
      {&KeywordRegistry::RegisterMacauKeywords, 10},
      {&KeywordRegistry::RegisterKoreanKeywords, 10},
      {&KeywordRegistry::RegisterAnnotationKeywords, 5},
      {&KeywordRegistry::RegisterChineseBuildingKeywords, 43},
      {&KeywordRegistry::RegisterChineseStreetKeywords, 53},
      {&KeywordRegistry::RegisterRoadKeyword, 1},
      {&KeywordRegistry::RegisterJapaneseKeywords, 57},
      {&KeywordRegistry::RegisterChomeList, 1},
      {&KeywordRegistry::RegisterProvinceIsoList, 1},
      {&KeywordRegistry::RegisterMachiOrChoList, 1},
      {&KeywordRegistry::RegisterJoList, 1},
  };
  std::uint64_t total = 0;
  for (const Unit& unit : units) {
    (registry.*unit.registration)();
    total += unit.entries;
    // The count is compared after each call and not just at the end, so the first failing step
    // points at the unit whose size differs from the table.
    EXPECT_EQ(registry.GetEntries().Count(), total);
  }
  const KeywordEntryArray& e = registry.GetEntries();
  // The first Chinese building word.
  const KeywordEntry& haolou = e[10 + 10 + 5];
  EXPECT_EQ(S(haolou.name), u"g_kusHAOLOU");
  EXPECT_EQ(S(haolou.description), u"\"HAOLOU\" Hanzi, Building No.");
  EXPECT_EQ(S(haolou.value), u"号楼");
  // A single word has a value and a null list; the chome entry below is the other way round.
  EXPECT_EQ(haolou.list, nullptr);
  bool foundXi = false;
  // 68 is 10 + 10 + 5 + 43, so the loop covers indexes 68 to 120, the street words and nothing
  // else.
  for (std::uint64_t i = 68; i < 68 + 53; ++i) {
    // The trailing space belongs to the registered name; a comparison without it would not match
    // this entry.
    if (S(e[i].name) == u"g_kusXI ") {
      foundXi = true;
      EXPECT_EQ(S(e[i].value), u"西");
    }
  }
  EXPECT_TRUE(foundXi);
  // The last four units add one entry each, so counting back from 183 gives 179 for the chome list
  // and 180 for the provinces.
  const KeywordEntry& chome = e[total - 4];
  EXPECT_EQ(S(chome.name), u"s_akusChomeListL");
  EXPECT_TRUE(chome.description.IsEmpty());
  EXPECT_TRUE(chome.value.IsEmpty());
  // Pointers are compared: the entry refers to the static list itself, not to a copy.
  EXPECT_EQ(chome.list, ChomeList::s_akusChomeListL);
  EXPECT_EQ(S(e[total - 3].description), u"Provinces which is sorted by ISO 3166-2:JP");
}

TEST(KeywordUnitsTest, ConstantsOfTheSameNameInTwoUnits) {
  EXPECT_EQ(S(ChineseBuildingKeywords::g_kusHU), u"户");
  EXPECT_EQ(S(ChineseStreetKeywords::g_kusHU), u"胡");
  // The leading space counts as one of the four characters.
  EXPECT_EQ(JapaneseKeywords::g_kusUCHIYASHIKI.GetCharLength(), 4u);
  EXPECT_EQ(JapaneseKeywords::g_kusUCHIYASHIKI.GetUnits()[0], u' ');
}

// The result is the index of the list entry that ends the word, or -1. The count bounds the
// search: NICHOME is found at 3 with the full count and gives -1 with a count of 0.
TEST(KeywordUnitsTest, RomanisedListsSearchedByEnding) {
  struct Case {
    const UniString* list;
    std::uint64_t count;
    std::u16string word;
    std::int32_t index;
  };
  const UniString* machi = MachiOrChoList::s_akusMachiOrChoSortL;
  const std::uint64_t machiCount = MachiOrChoList::s_kstMachiOrChoSortLCount;
  const UniString* jo = JoList::s_akusJoSortL;
  const UniString* chome = ChomeList::s_akusChomeListL;
  const Case cases[] = {
      {machi, machiCount, u"SHINJUKUCHOU", 1},
      {machi, machiCount, u"CH\u014C", 2},
      {machi, machiCount, u"MACHI", 5},
      {machi, machiCount, u"TOKYO", -1},
      {machi, machiCount, u"", -1},
      {jo, JoList::s_kstJoSortLCount, u"KITAJYOU", 0},
      {jo, JoList::s_kstJoSortLCount, u"KITAJOU", 1},
      {jo, JoList::s_kstJoSortLCount, u"KITAJYO", 2},
      {jo, JoList::s_kstJoSortLCount, u"KITAJO", 3},
      {chome, ChomeList::s_kstChomeListLCount, u"NICHOME", 3},
      {chome, ChomeList::s_kstChomeListLCount, u"NICHO-ME", 0},
      {chome, 0, u"NICHOME", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UniString::FindEndingInList(U(c.word), c.list, c.count), c.index) << Testing::Narrow(c.word);
  }
  // Indexes are the ISO 3166-2:JP numbers less one: Tokyo, 13, is at 12 and Okinawa, 47, at 46.
  // The entry at 47 lies behind the counted ones.
  EXPECT_EQ(S(ProvinceIsoList::s_akusProvinceISO[12]), u"TOKYO");
  EXPECT_EQ(S(ProvinceIsoList::s_akusProvinceISO[46]), u"OKINAWA");
  EXPECT_TRUE(ProvinceIsoList::s_akusProvinceISO[47].IsEmpty());
  EXPECT_EQ(ProvinceIsoList::s_kstProvinceISOCount, 47u);
}

}  // namespace
}  // namespace QV
