// Folding of kana to full-width katakana with composed sound marks.

#include "text/japanese/FullWidthKatakana.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

TEST(ConvertToFullWidthKatakana, FoldsAndComposes) {
  struct Case {
    std::u16string input;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"", u""},
      {u"\uFF76\uFF9E", u"\u30AC"},           // ｶﾞ -> ガ
      {u"\uFF8A\uFF9F", u"\u30D1"},           // ﾊﾟ -> パ
      {u"\uFF73\uFF9E", u"\u30F4"},           // ｳﾞ -> ヴ
      {u"\u3046\u309B", u"\u30F4"},           // う゛ -> ヴ
      {u"\u308F\u309B", u"\u30F7"},           // わ゛ -> ヷ
      {u"\u30CA\u309B", u"\u30CA\u309B"},     // ナ has no voiced form
      {u"\u30AC\u309B", u"\u30AC\u309B"},
      {u"\u30AB\u309C", u"\u30AB\u309C"},     // カ has no semi-voiced form
      {u"\u309B\u30AB", u"\u309B\u30AB"},     // a mark at the start
      {u"A\uFF9E", u"A\uFF9E"},
      {u"\u30FC\u309B", u"\u30FC\u309B"},
      {u"\uFF70", u"\u30FC"},
      {u"\u30A0", u"\u30A0"},
      {u"\u30F7\u30FA\u30FB\u30FD\u30FF", u"\u30F7\u30FA\u30FB\u30FD\u30FF"},
      {u"\u3097\u309A\u309F", u"\u3097\u309A\u309F"},
      {u"\u30AB\u3099", u"\u30AB\u3099"},     // combining marks stay
      {u"とうきょう", u"トウキョウ"},
      {u"\uFF7B\uFF6F\uFF8E\uFF9F\uFF9B", u"\u30B5\u30C3\u30DD\u30ED"},
      {u"\U0002000B\u304B\u309B", u"\U0002000B\u30AC"},
  };
  for (const Case& c : cases) {
    const UniString out = ConvertToFullWidthKatakana(nullptr, Make(c.input));
    EXPECT_EQ(Text(out), c.expected) << UniStringTesting::Narrow(c.expected);
    EXPECT_TRUE(IsConsistent(out));
  }
}

TEST(ConvertToFullWidthKatakana, HalfWidthCodesAreTheDecompositions) {
  EXPECT_EQ(s_aucHalfWidthKanaCodes[0], 82);   // ｦ -> ヲ
  EXPECT_EQ(s_aucHalfWidthKanaCodes[1], 1);    // ｧ -> ァ
  EXPECT_EQ(s_aucHalfWidthKanaCodes[0xFF70 - 0xFF66], 0);
  EXPECT_EQ(s_aucHalfWidthKanaCodes[55], 83);  // ﾝ -> ン
  EXPECT_EQ(KanaCodeOf(0x30FC), kKanaCodeLongMark);
  EXPECT_EQ(KanaCodeOf(0xFF70), kKanaCodeLongMark);
  EXPECT_EQ(KanaCodeOf(0x30A0), kKanaCodeDoubleHyphen);
  EXPECT_EQ(KanaCodeOf(0x304B), 11u);
  EXPECT_EQ(KanaCodeOf(u'A'), 0u);
}

}  // namespace
}  // namespace QV
