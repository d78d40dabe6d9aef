// Tests of the Japanese variant generation, the match texts built on it and
// the candidate scorer: the variant and compare-form lists by word kind and
// level, the zero-free forms, the lookup keys and the token-side cache.

#include "cjk/checks/JapaneseVariants.h"

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "cjk/checks/CandidateScorer.h"
#include "cjk/checks/MatchText.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::S;
using Testing::U;

ZBRL::HeapManager& Heap() {
  static ZBRL::HeapManager heap{1u << 22, "Japanese variants"};
  return heap;
}

struct Lists {
  std::u16string variants;
  std::u16string compareForms;
};

Lists Generate(const std::u16string& text, std::int32_t wordKind, std::int32_t level) {
  UniString forms(&Heap()), variants(&Heap());
  GenerateVariants(&Heap(), forms, variants, U(text), wordKind, level);
  return {S(variants), S(forms)};
}

TEST(JapaneseVariantsTest, VariantListsByWordKindAndLevel) {
  struct Case {
    std::u16string text;
    std::int32_t wordKind;
    std::int32_t level;
    std::u16string variants;
  };
  const Case cases[] = {
      // Area names: the other suffix, both suffixes added, OAZA at level 3 only.
      {u"SHINMACHI", 5, 2, u"SHINMACHI|SHINCHO|SHINMACHIMACHI|SHINMACHICHO^^"},
      {u"AZAKITA", 5, 3, u"AZAKITA|AZAKITAMACHI|AZAKITACHO|OAZAKITA^^"},
      {u"AZAKITA", 5, 2, u"AZAKITA|AZAKITAMACHI|AZAKITACHO^^"},
      // No suffix forms at the first level.
      {u"KYOTO", 5, 1, u"KYOTO^^"},
      // A kanji name ending in 町: without it, and behind 水橋.
      {u"\u672C\u753A", 5, 1, u"\u672C\u753A|\u672C|\u6C34\u6A4B\u672C\u753A^^"},
      // Street block numbers: 丁目 forms, full-width digits, 第..地割, 字 prefix.
      {u"3", 0, 1, u"3\u4E01\u76EE|\uFF13\u4E01\u76EE|\u7B2C\uFF13\u5730\u5272|\uFF13^^"},
      {u"\u4E09", 0, 1, u"\u4E09\u4E01\u76EE|\uFF13\u4E01\u76EE|\u5B57\u4E09|\uFF13^^"},
      // 5番地: full-width, the 5 as a numeral, 字, and 5 without the suffix.
      {u"5\u756A\u5730", 0, 1,
       u"\uFF15\u756A\u5730|\u4E94\u756A\u5730|\u5B57\u0035\u756A\u5730|\uFF15\u756A\u5730|5|\uFF15^^"},
      // Other word kinds: the text and its zero-free form only.
      {u"01", 2, 1, u"01|1^^"},
      {u"010", 2, 1, u"010|10^^"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Generate(c.text, c.wordKind, c.level).variants, c.variants)
        << Narrow(c.text) << " kind " << c.wordKind << " level " << c.level;
  }
}

TEST(JapaneseVariantsTest, StreetSuffixAndChiwariForms) {
  // 2KITA: the chome word goes in before the direction.
  EXPECT_EQ(Generate(u"2KITA", 0, 1).variants.rfind(u"2CHOMEKITA|", 0), 0u);
  EXPECT_NE(Generate(u"12", 0, 1).variants.find(u"\u7B2C\uFF11\uFF12\u5730\u5272"),
            std::u16string::npos);
  // Level 2 has no 丁目 or 地割 form.
  EXPECT_EQ(Generate(u"12", 0, 2).variants.find(u"\u4E01\u76EE"), std::u16string::npos);
  EXPECT_EQ(Generate(u"12", 0, 2).variants.find(u"\u5730\u5272"), std::u16string::npos);
  // CHOUME spelt CHOME.
  EXPECT_NE(Generate(u"1CHOUME", 0, 1).variants.find(u"|1CHOME"), std::u16string::npos);
}

TEST(JapaneseVariantsTest, CompareFormsAreDeduplicatedAndKeepZerosBeforeATrailingZero) {
  // Latin texts: compare forms as the variants.
  EXPECT_EQ(Generate(u"SHINMACHI", 5, 2).compareForms,
            u"SHINMACHI|SHINCHO|SHINMACHIMACHI|SHINMACHICHO^^");
  // 本 reads as a part of the reading of 本町 already held: a variant
  // without a compare form of its own.
  const Lists hon = Generate(u"\u672C\u753A", 5, 1);
  EXPECT_EQ(hon.variants, u"\u672C\u753A|\u672C|\u6C34\u6A4B\u672C\u753A^^");
  EXPECT_EQ(hon.compareForms, u"HONCHO|MIZUHASHIHONCHO^^");
  // 01 gains 1; 010 keeps its zero in the compare forms.
  EXPECT_EQ(Generate(u"01", 2, 1).compareForms, u"01|1^^");
  EXPECT_EQ(Generate(u"010", 2, 1).compareForms, u"010^^");
  // Blanks and dots go from both lists.
  const Lists spaced = Generate(u"NISHI SHINJUKU", 2, 1);
  EXPECT_EQ(spaced.variants, u"NISHISHINJUKU^^");
  EXPECT_EQ(spaced.compareForms, u"NISHISHINJUKU^^");
}

TEST(JapaneseVariantsTest, EmptyAndBlankTextsGiveEmptyLists) {
  for (const std::u16string text : {u"", u"   "}) {
    UniString forms = U(u"OLD"), variants(&Heap());
    GenerateVariants(&Heap(), forms, variants, U(text), 5, 2);
    EXPECT_TRUE(forms.IsEmpty()) << text.size();
    EXPECT_TRUE(variants.IsEmpty()) << text.size();
  }
}

TEST(JapaneseVariantsTest, ZeroFreeFormsAppendOnlyWhenShorter) {
  struct Case {
    std::u16string list;
    bool compareForms;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"01", false, u"01|1"},
      {u"B-007|A", false, u"B-007|A|B-7|A"},
      {u"\uFF10\uFF15", false, u"\uFF10\uFF15|\uFF15"},
      {u"000", false, u"000"},    // zeros only stay
      {u"10", false, u"10"},      // a last-place zero is no leading zero
      {u"010", true, u"010"},     // compare forms: ending in 0 keeps its zeros
      {u"012", true, u"012|12"},
      {u"\uFF10\uFF15", true, u"\uFF10\uFF15"},  // compare forms: ASCII only
  };
  for (const Case& c : cases) {
    UniString list = U(c.list);
    if (c.compareForms) {
      AppendZeroFreeCompareForm(&Heap(), list);
    } else {
      AppendZeroFreeForm(&Heap(), list);
    }
    EXPECT_EQ(S(list), c.expected) << Narrow(c.list);
  }
}

TEST(JapaneseVariantsTest, ChomeAndChiwariForms) {
  struct Case {
    std::u16string text;
    std::u16string chome;
    std::u16string chiwari;
  };
  const Case cases[] = {
      {u"3", u"3\u4E01\u76EE", u"\u7B2C\uFF13\u5730\u5272"},
      {u"A3", u"A3\u4E01\u76EE", u""},
      {u"\u4E8C\u5341", u"\u4E8C\u5341\u4E01\u76EE", u""},
      {u"2MINAMI", u"2CHOMEMINAMI", u""},
      {u"3HIGASHI", u"3CHOMEHIGASHI", u""},
      {u"KITA", u"", u""},
      {u"3A", u"", u""},
      {u"  ", u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(S(ChomeForm(&Heap(), U(c.text))), c.chome) << Narrow(c.text);
    EXPECT_EQ(S(ChiwariForm(&Heap(), U(c.text))), c.chiwari) << Narrow(c.text);
  }
}

TEST(MatchTextTest, NormalisedTextLookupKeyAndWrappedLists) {
  const std::u16string longText = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  MatchText longName(&Heap(), 110, U(longText), TOKEN_CLASS_DDLO);
  EXPECT_EQ(S(longName.GetNormalized()), longText.substr(0, 21));
  EXPECT_EQ(S(longName.GetInput()), longText);

  struct Case {
    std::int32_t tokenClass;
    std::u16string key;
  };
  const Case cases[] = {{TOKEN_CLASS_LO, u"1_KITA"},
                        {TOKEN_CLASS_DLO, u"2_KITA"},
                        {TOKEN_CLASS_DDLO, u"3_KITA"},
                        {TOKEN_CLASS_STREET, u"KITA"},
                        {TOKEN_CLASS_PV, u"KITA"}};
  for (const Case& c : cases) {
    MatchText m(&Heap(), 110, U(u"kita"), c.tokenClass);
    EXPECT_EQ(S(m.GetLookupKey()), c.key) << c.tokenClass;
  }

  MatchText empty(&Heap(), 110, U(u"   "), TOKEN_CLASS_DDLO);
  empty.GenerateVariants();
  empty.WrapLists();
  EXPECT_EQ(S(empty.GetWrappedCompareForms()), u"____");
  EXPECT_EQ(S(empty.GetWrappedVariants()), u"____");

  MatchText area(&Heap(), 110, U(u"SHINMACHI"), TOKEN_CLASS_DLO);
  area.GenerateVariants();
  area.WrapLists();
  EXPECT_EQ(S(area.GetWrappedVariants()), u"__SHINMACHI|SHINCHO|SHINMACHIMACHI|SHINMACHICHO^^__");
}

TEST(MatchTextTest, WordKindAndLevelFollowTheTokenClass) {
  struct Case {
    std::int32_t tokenClass;
    std::int32_t wordKind;
    std::int32_t level;
  };
  const Case cases[] = {{TOKEN_CLASS_PC, 7, 1},      {TOKEN_CLASS_PV, 6, 1},
                        {TOKEN_CLASS_LO, 5, 1},      {TOKEN_CLASS_DDLO, 5, 3},
                        {TOKEN_CLASS_STREET, 0, 1},  {TOKEN_CLASS_DEPST, 0, 2},
                        {TOKEN_CLASS_NR1, 5, 0},     {TOKEN_CLASS_BLDG2, 2, 2},
                        {TOKEN_CLASS_SBLDG, 3, 1},   {TOKEN_CLASS_DEL_SERVICE, 1, 1},
                        {3, 5, 0},                   {28, 5, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MatchText::WordKindOf(c.tokenClass), c.wordKind) << c.tokenClass;
    EXPECT_EQ(MatchText::LevelOf(c.tokenClass), c.level) << c.tokenClass;
  }
}

TEST(CandidateScorerTest, ScoresThroughTheCacheOfTheTokenSide) {
  CandidateScorer scorer(&Heap(), 110);
  auto score = [&](const std::u16string& token, const std::u16string& value) {
    MatchText a(&Heap(), 110, U(token), TOKEN_CLASS_DDLO);
    MatchText b(&Heap(), 110, U(value), TOKEN_CLASS_DDLO);
    return scorer.Score(a, b, !HoldsKanjiOrKana(a.GetInput()));
  };
  EXPECT_GT(score(u"KAMIMACHI", u"KAMIMACHI"), 999999);
  const std::int32_t other = score(u"KAMIMACHI", u"SHIMOGYO");
  EXPECT_LT(other, 999999);
  EXPECT_GE(other, 0);
  // The same token against two values: read once.
  EXPECT_EQ(scorer.TokenStandardizations(), 1u);
  EXPECT_EQ(scorer.CachedTokenCount(), 1u);
  score(u"SHIMOGYO", u"KAMIMACHI");
  EXPECT_EQ(scorer.TokenStandardizations(), 2u);
}

TEST(CandidateScorerTest, ListsTheLibraryCannotCompareScoreZero) {
  // A long mixed street text: the matching library reads no comparable
  // words from its variant lists and answers -1, which is no likeness.
  const std::u16string text = u"P\u6E56\uD620" u"13 KYOTO SHINMACCHOMEHI 5\u756A\u5730\u00E2NIP\u00F9ON 100-0001 BOX 12";
  CandidateScorer scorer(&Heap(), 110);
  MatchText a(&Heap(), 110, U(text), TOKEN_CLASS_STREET);
  MatchText b(&Heap(), 110, U(text), TOKEN_CLASS_STREET);
  EXPECT_EQ(scorer.Score(a, b, !HoldsKanjiOrKana(a.GetInput())), 0);
}

TEST(CandidateScorerTest, KanjiInputIsComparedThroughTheVariantLists) {
  EXPECT_TRUE(HoldsKanjiOrKana(U(u"\u5317")));
  EXPECT_TRUE(HoldsKanjiOrKana(U(u"\u30AD\u30BF")));
  EXPECT_FALSE(HoldsKanjiOrKana(U(u"KITA")));
  MatchText m(&Heap(), 110, U(u"\u5317"), TOKEN_CLASS_DDLO);
  m.GenerateVariants();
  EXPECT_EQ(&m.PickList(false), &m.GetVariants());
  EXPECT_EQ(&m.PickList(true), &m.GetCompareForms());
}

}  // namespace
}  // namespace QV
