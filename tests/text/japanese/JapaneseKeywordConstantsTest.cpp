// The Japanese keyword constants, the close-bracket list and the town-name
// variants.

#include "text/japanese/JapaneseKeywordConstants.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/japanese/CloseBrackets.h"

namespace QV {
namespace {

using UniStringTesting::Make;
using UniStringTesting::Text;

// The index of `word` among the first n words of a sorted list, -1 when
// absent (the search the grammars and check handlers make).
int Search(const UniString* list, std::size_t n, const UniString& word) {
  // Narrows the half-open range [lo, hi) to the first word not less than `word`. The list must be
  // in IsLess order, or the halving can skip a word that is present.
  std::size_t lo = 0, hi = n;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (list[mid].IsLess(word)) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // lo equals n when all words are less, so the bound is tested before the element is read. The
  // text comparison then separates a hit from a mere insertion point: "(" sorts before ")", stops
  // at 0 and gives -1.
  return lo < n && Text(list[lo]) == Text(word) ? static_cast<int>(lo) : -1;
}

TEST(JapaneseKeywordConstants, ValuesAndLengths) {
  using namespace JapaneseKeywordConstants;
  EXPECT_EQ(Text(g_kusSHI_HWK), u"\uFF7C_");
  // The half-width voiced mark is a character of its own, so ｸ, ﾞ, ﾝ and the underscore make four.
  EXPECT_EQ(g_kusGUN_HWK.GetCharLength(), 4u);
  EXPECT_EQ(Text(g_kusGUN_HWK), u"\uFF78\uFF9E\uFF9D_");
  EXPECT_EQ(Text(g_kusSPACE_BOX_SPACE), u" BOX ");
  EXPECT_EQ(Text(g_kusKU), u"KU");
  EXPECT_EQ(Text(g_kusTU), u"-TU");
  EXPECT_EQ(Text(g_kusHYPHEN_TOKYOTO_HWK), u"\uFF84\uFF73\uFF77\uFF6E\uFF73-\uFF84_");
  EXPECT_EQ(Text(g_kusKABU_KANA), u"(\uFF76\uFF8C\uFF9E)");
  EXPECT_EQ(Text(g_kusSEN), u"\u5343");
  EXPECT_EQ(Text(g_kusHI), u"\u5E72");
  EXPECT_EQ(Text(g_kusRAI), u"\u840A");
  EXPECT_EQ(Text(g_kusHORAICHO), u"\u84EC\u840A\u753A");
  EXPECT_EQ(Text(g_kusMichi2), u"路");
  // Every value lives in its inline buffer.
  for (const UniString* c : {&g_kusDANCHI, &g_kusHYPHEN_TOKYOTO_HWK, &g_kusCHOMEHIGASHIL,
                             &g_kusMichi2}) {
    EXPECT_TRUE(c->UsesInlineBuffer());
  }
}

TEST(JapaneseKeywordConstants, CloseBracketsAreSortedAndEndMarked) {
  for (std::size_t i = 1; i < s_stCloseBracketsLen; ++i) {
    // Strictly less, so duplicates fail as well as misplaced words; Search depends on this order.
    EXPECT_TRUE(s_akusCloseBrackets[i - 1].IsLess(s_akusCloseBrackets[i])) << i;
  }
  // The length leaves out the end mark, which makes this index valid to read.
  EXPECT_TRUE(s_akusCloseBrackets[s_stCloseBracketsLen].IsEmpty());
  EXPECT_EQ(s_akusCloseBrackets[s_stCloseBracketsLen].GetCapacity(), 48u);
  EXPECT_EQ(Search(s_akusCloseBrackets, s_stCloseBracketsLen, Make(u")")), 0);
  EXPECT_EQ(Search(s_akusCloseBrackets, s_stCloseBracketsLen, Make(u"\u3015")), 9);
  EXPECT_EQ(Search(s_akusCloseBrackets, s_stCloseBracketsLen, Make(u"\u3017")), 10);
  EXPECT_EQ(Search(s_akusCloseBrackets, s_stCloseBracketsLen, Make(u"\uFF63")), 18);
  EXPECT_EQ(Search(s_akusCloseBrackets, s_stCloseBracketsLen, Make(u"(")), -1);
}

TEST(JapaneseKeywordConstants, HoraichoVariants) {
  EXPECT_EQ(Search(s_akusHoraichoVariants, s_stHoraichoVariantsLen, Make(u"蓬來町")), 0);
  EXPECT_EQ(Search(s_akusHoraichoVariants, s_stHoraichoVariantsLen, Make(u"蓬莱町")), 1);
  // This spelling is the one g_kusHORAICHO holds, with U+840A in the middle; the list has just the
  // two other spellings.
  EXPECT_EQ(Search(s_akusHoraichoVariants, s_stHoraichoVariantsLen, Make(u"蓬萊町")), -1);
  // Whole words are compared: the search passes 蓬來町, stops at index 1, and finds different text
  // there.
  EXPECT_EQ(Search(s_akusHoraichoVariants, s_stHoraichoVariantsLen, Make(u"蓬來町一")), -1);
  EXPECT_TRUE(s_akusHoraichoVariants[2].IsEmpty());
}

}  // namespace
}  // namespace QV
