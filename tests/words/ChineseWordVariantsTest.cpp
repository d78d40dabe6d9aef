#include <gtest/gtest.h>

#include <string>

#include "support/Utf16Text.h"
#include "words/ChineseWordVariants.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::S;
using Testing::U;

TEST(ChineseWordVariantsTest, WordPatterns) {
  const struct {
    std::u16string word;
    std::u16string latin;
    std::u16string expected;
  } cases[] = {
      {u"路", u"LU", u"LU|ROAD"},
      {u"新村", u"XINCUN", u"XIN~CUN|NEW VILLAGE"},
      {u"地税局", u"DISHUIJU", u"DI~SHUI~JU|LOCAL TAXATION BUREAU"},
      {u"海淀新村路", u"HAIDIANXINCUNLU", u"HAIDIAN NEW VILLAGE ROAD|LU XIN~CUN HAIDIAN"},
      // Without a rest the English part is kept whole and no blank trails.
      {u"新村路", u"XINCUNLU", u"NEW VILLAGE ROAD|LU XIN~CUN"},
      {u"海淀路", u"HAIDIANLU", u"HAIDIAN(LU|ROAD)"},
      {u"海淀大街", u"HAIDIANDAJIE", u"HAIDIAN(DAJIE|AVENUE)"},
      // B found in the Chinese text but not in the latin one: no B.
      {u"新村路", u"HAIDIANLU", u"HAIDIAN(LU|ROAD)"},
      // Two English lists of several alternatives.
      {u"上号院", u"SHANGHAOYUAN",
       u"UPPER HOSPITAL NO.|UPON HOSPITAL NO.|PREVIOUS HOSPITAL NO.|UPPER COURT NO.|"
       u"UPON COURT NO.|PREVIOUS COURT NO.|HAO~YUAN SHANG"},
  };
  for (const auto& c : cases) {
    UniString pattern = U(u"OLD");
    EXPECT_TRUE(BuildChineseWordPattern(pattern, U(c.word), U(c.latin))) << Narrow(c.latin);
    EXPECT_EQ(Narrow(S(pattern)), Narrow(c.expected)) << Narrow(c.latin);
  }
}

TEST(ChineseWordVariantsTest, WordPatternRefusals) {
  const struct {
    std::u16string word;
    std::u16string latin;
  } cases[] = {
      {u"新村", u"NEWVILLAGE"},  // latin does not end with the reading
      {u"海淀路", u"HAIDIANROAD"},
      {u"海淀", u"HAIDIAN"},  // no table word ends the text
      {u"LU", u"LU"},         // no Chinese character
      {u"", u""},
  };
  for (const auto& c : cases) {
    UniString pattern = U(u"OLD");
    EXPECT_FALSE(BuildChineseWordPattern(pattern, U(c.word), U(c.latin))) << Narrow(c.latin);
    EXPECT_EQ(S(pattern), u"OLD");
  }
}

TEST(ChineseWordVariantsTest, CrossJoin) {
  UniString list = U(u"X1| X2 ");
  CrossJoinAlternatives(list, U(u"Y1 |Y2"));
  EXPECT_EQ(S(list), u"Y1 X1|Y2 X1|Y1 X2|Y2 X2");
  UniString single = U(u"ROAD");
  CrossJoinAlternatives(single, U(u""));
  EXPECT_EQ(S(single), u"");  // an empty text has no alternative
}

TEST(ChineseWordVariantsTest, TownPattern) {
  UniString town = U(u"某镇");
  EXPECT_TRUE(BuildChineseTownPattern(town));
  EXPECT_EQ(S(town), u"某镇|某");
  UniString township = U(u"某乡");
  EXPECT_TRUE(BuildChineseTownPattern(township));
  EXPECT_EQ(S(township), u"某乡|某");
  for (const std::u16string& s :
       {std::u16string(u"镇"), std::u16string(u"某"), std::u16string(u"镇某"), std::u16string()}) {
    UniString text = U(s);
    EXPECT_FALSE(BuildChineseTownPattern(text));
    EXPECT_EQ(S(text), s);
  }
}

TEST(ChineseWordVariantsTest, CharacterVariants) {
  UniString text = U(u"園园广场");
  EXPECT_TRUE(ApplyChineseCharacterVariants(text));
  EXPECT_EQ(S(text), u"园园廣場");
  UniString none = U(u"MAIN 路");
  EXPECT_FALSE(ApplyChineseCharacterVariants(none));
  EXPECT_EQ(S(none), u"MAIN 路");
}

TEST(ChineseWordVariantsTest, CjkNumeralsAsDigits) {
  const struct {
    std::u16string text;
    bool replaced;
    std::u16string expected;
  } cases[] = {
      {u"三里屯二号", true, u"3里屯二号"},  // only the first phrase
      {u"第二十三号", true, u"第23号"},
      {u"二〇一九年", true, u"2019年"},
      {u"十五", true, u"15"},
      {u"三百零五", true, u"300零五"},  // 零 is no numeral of the phrase
      {u"海淀路", false, u"海淀路"},
      {u"", false, u""},
  };
  for (const auto& c : cases) {
    UniString text = U(c.text);
    EXPECT_EQ(VariantPatternBuilder::ReplaceCjkNumerals(text), c.replaced) << Narrow(c.text);
    EXPECT_EQ(S(text), c.expected) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
