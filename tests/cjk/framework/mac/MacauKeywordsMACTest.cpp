// Tests of the Macanese keyword units: the sorted lists (ascending, counted
// without their terminator, searched exactly), the registrations (names,
// descriptions, texts, order) and the code points that look alike.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/mac/keywords/MacauBuildingKeywords.h"
#include "cjk/mac/keywords/MacauCountryHints.h"
#include "cjk/mac/keywords/MacauDeSuffixList.h"
#include "cjk/mac/keywords/MacauMaSuffixList.h"
#include "cjk/mac/keywords/MacauStreetKeywords.h"
#include "cjk/mac/keywords/MacauTaiSuffixList.h"
#include "support/Utf16Text.h"
#include "text/UniString.h"

namespace QV {
namespace {

using Testing::S;

// Checks the keyword tables twice, first as plain arrays and constants, then as a KeywordRegistry
// reports them. Each MacauSortedList row pairs one array and its published count with a number
// written by hand, and the first test walks the array with that count. The last test fills one
// registry through eight Register calls and hands it to ExpectEntries, which compares it with
// RegisteredEntry rows by position. Adding, removing or moving a word therefore means changing the
// expected numbers, indexes and rows here as well.
struct MacauSortedList {
  const char* name;
  const UniString* words;
  std::uint64_t count;
  // Written out by hand, so a changed count is noticed even when the array and its count still
  // agree with each other.
  std::uint64_t expected;
};

// The order, the count and the empty end are checked together because the count says where the
// words stop and the empty entry must stand right behind them.
TEST(MacauKeywordsMACTest, ListsAscendWithTheirCountsAndEndEmpty) {
  const MacauSortedList lists[] = {
      {"country", MacauCountryHints::s_akusCountryHintsSorted,
       MacauCountryHints::s_kstCountryHintsSortedCount, 12},
      {"de", MacauDeSuffixList::s_akusDeSuffixSorted, MacauDeSuffixList::s_kstDeSuffixSortedCount,
       6},
      {"tai", MacauTaiSuffixList::s_akusTaiSuffixSorted,
       MacauTaiSuffixList::s_kstTaiSuffixSortedCount, 5},
      {"ma", MacauMaSuffixList::s_akusMaSuffixSorted, MacauMaSuffixList::s_kstMaSuffixSortedCount,
       3},
  };
  for (const MacauSortedList& list : lists) {
    SCOPED_TRACE(list.name);
    // A wrong count ends the test here, before it is used to index the array.
    ASSERT_EQ(list.count, list.expected);
    for (std::uint64_t i = 0; i < list.count; ++i) EXPECT_FALSE(S(list.words[i]).empty()) << i;
    for (std::uint64_t i = 1; i < list.count; ++i) {
      EXPECT_LT(S(list.words[i - 1]), S(list.words[i])) << i;
    }
    // Index count is one past the last word, so for the twelve country names this reads words[12],
    // the empty terminator.
    EXPECT_TRUE(S(list.words[list.count]).empty());
  }
  // Exact texts: the two spellings with the bracket stay distinct words.
  const UniString* country = MacauCountryHints::s_akusCountryHintsSorted;
  EXPECT_EQ(S(country[4]), u"MAKAO (K.K.T.)");
  EXPECT_EQ(S(country[5]), u"MAKA\u00D3");
  // These are Greek capitals. The first is U+039C and not the Latin M, U+004D, so the word sorts
  // behind the Latin spellings it resembles.
  EXPECT_EQ(S(country[8]), u"\u039C\u0391\u039A\u0386\u039F");
  EXPECT_EQ(S(MacauTaiSuffixList::s_akusTaiSuffixSorted[2]), u"\u8001\u53F0");
}

// The expected texts are written as escapes because several of these characters can hardly be told
// apart on screen. An editor or tool that normalizes the keyword sources could merge them
// unnoticed, and this test would then fail.
TEST(MacauKeywordsMACTest, LookAlikeCharactersAreDistinctConstants) {
  EXPECT_EQ(S(MacauStreetKeywords::g_kusLOU), u"\u697C");
  EXPECT_EQ(S(MacauStreetKeywords::g_kusLOU2), u"\u6A13");
  // U+F94C is a compatibility ideograph whose canonical form is U+6A13, the text of g_kusLOU2.
  // Unicode normalization would make the two constants equal. The same holds for U+F934 in
  // g_kusBROADWAY, which would become U+8001.
  EXPECT_EQ(S(MacauStreetKeywords::g_kusLOU3), u"\uF94C");
  EXPECT_EQ(S(MacauBuildingKeywords::g_kusBROADWAY), u"\u767E\uF934\u6ED9\u6232\u9662");
  // The same constant name carries different texts in the building and street namespaces, so it
  // must be qualified wherever both are in use.
  EXPECT_EQ(S(MacauBuildingKeywords::g_kusSHA), u"\u5EC8");
  EXPECT_EQ(S(MacauStreetKeywords::g_kusSHA), u"\u6C99");
  EXPECT_EQ(S(MacauBuildingKeywords::g_kusZUO), S(MacauStreetKeywords::g_kusZUO));
  // Equal text but two objects: each namespace has its own constant, and both turn up in the
  // registry, as entries 3 and 18.
  EXPECT_NE(&MacauBuildingKeywords::g_kusZUO, &MacauStreetKeywords::g_kusZUO);
}

struct RegisteredEntry {
  std::u16string name;
  std::u16string description;
  std::u16string text;  // empty for a list
};

// Compares entry i with row i, so order matters as much as content. An empty expected text marks a
// list entry, for which only a non-null list pointer is required here; the caller compares chosen
// pointers itself.
void ExpectEntries(const KeywordRegistry& registry,
                   const std::vector<RegisteredEntry>& expected) {
  // A different count leaves this function before the loop can index past the shorter side.
  ASSERT_EQ(registry.GetEntries().Count(), expected.size());
  for (std::uint64_t i = 0; i < expected.size(); ++i) {
    const KeywordEntry& e = registry.GetEntries()[i];
    SCOPED_TRACE(Testing::Narrow(expected[i].name));
    EXPECT_EQ(S(e.name), expected[i].name);
    EXPECT_EQ(S(e.description), expected[i].description);
    if (expected[i].text.empty()) {
      EXPECT_NE(e.list, nullptr);
    } else {
      EXPECT_EQ(S(e.value), expected[i].text);
    }
  }
}

TEST(MacauKeywordsMACTest, RegistrationsInTableOrder) {
  ZBRL::HeapManager heap(1u << 20, "MAC registry");
  {
    KeywordRegistry registry(&heap);
    // The order of these calls is the order of the expected rows: the country list lands at 12,
    // the post box word at 13, and the DE, MA and TAI lists at 14, 15 and 16, with the street
    // words after them.
    registry.RegisterMacauBuildingKeywords();
    registry.RegisterMacauTitleKeywords();
    registry.RegisterMacauCountryHints();
    registry.RegisterMacauPostBoxKeyword();
    registry.RegisterMacauDeSuffixList();
    registry.RegisterMacauMaSuffixList();
    registry.RegisterMacauTaiSuffixList();
    registry.RegisterMacauStreetKeywords();
    ExpectEntries(
        registry,
        {{u"g_kusDONG", u"\"DONG\" Hanzi, Building", u"\u68DF"},
         {u"g_kusHUI", u"\"HUI\" Hanzi, association", u"\u6703"},
         {u"g_kusSHA", u"\"SHA\" Hanzi, building or mainson", u"\u5EC8"},
         {u"g_kusZUO", u"\"ZUO\" Hanzi, block", u"\u5EA7"},
         {u"g_kusBROADWAY", u"\"BROADWAY\" Hanzi", u"\u767E\uF934\u6ED9\u6232\u9662"},
         {u"g_kusSHA2", u"\"SHA2\" Hanzi, building or mainson", u"\u53A6"},
         {u"g_kusDIXIAPU", u"\"DIXIAPU\" Hanzi, Underground shop", u"\u5730\u4E0B\u94FA"},
         {u"g_kusDIKU", u"\"DIKU\" Hanzi, Basement", u"\u5730\u5EAB"},
         {u"g_kusSHANZHUANG", u"\"SHANZHUANG\" Hanzi, Villa", u"\u5C71\u838A"},
         {u"g_kusNUSHI", u"\"NUSHI\" Hanzi, MS.", u"\u5973\u58EB"},
         {u"g_kusFUREN", u"\"FUREN\" Hanzi, Madam or Mrs.", u"\u592B\u4EBA"},
         {u"g_kusXIANSHENG", u"\"XIANSHENG\" Hanzi, Mr.", u"\u5148\u751F"},
         {u"s_akusCountryHintsSorted", u"", u""},
         {u"g_kusYOUZHENXINXIANG", u"\"YOUZHENXINXIANG\" Hanzi, POSTBOX",
          u"\u90F5\u653F\u4FE1\u7BB1"},
         {u"s_akusDeSuffixSorted", u"DE suffix list.", u""},
         {u"s_akusMaSuffixSorted", u"MA suffix list.", u""},
         {u"s_akusTaiSuffixSorted", u"TAI suffix list.", u""},
         {u"g_kusDAXUE", u"\"DAXUE\" Hanzi, University", u"\u5927\u5B78"},
         {u"g_kusZUO", u"\"ZUO\" Hanzi, block", u"\u5EA7"},
         {u"g_kusJINLONG", u"\"JINLONG\" Hanzi, golden dragon", u"\u91D1\u9F8D"},
         {u"g_kusJINJI", u"\"JINJI\" Hanzi, golden rooster", u"\u91D1\u96DE"},
         {u"g_kusLOU", u"\"LOU\" Hanzi, Floor", u"\u697C"},
         {u"g_kusLOU2", u"\"LOU2\" Hanzi, Floor or House", u"\u6A13"},
         {u"g_kusLOU3", u"\"LOU3\" Hanzi, floor", u"\uF94C"},
         {u"g_kusSHA", u"\"SHA\" Hanzi, Sand", u"\u6C99"},
         {u"g_kusZI", u"\"ZI\" Hanzi, Kid", u"\u4ED4"},
         {u"g_kusHONGCHUANGMENG", u"\"HONGCHUANGMENG\" Hazi, Street name",
          u"\u7D05\u7A97\u9580"}});
    // ExpectEntries accepts any non-null list, so the pointers at 12 and 16 are compared here to
    // show that the entry refers to the very array and not to another list.
    EXPECT_EQ(registry.GetEntries()[12].list, MacauCountryHints::s_akusCountryHintsSorted);
    EXPECT_EQ(registry.GetEntries()[16].list, MacauTaiSuffixList::s_akusTaiSuffixSorted);
  }
  EXPECT_EQ(heap.GetUsed(), 0u);
}

}  // namespace
}  // namespace QV
