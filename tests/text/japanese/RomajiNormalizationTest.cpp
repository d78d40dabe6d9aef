// Canonical romaji, full-width digits and the split at kana.

#include "text/japanese/RomajiNormalization.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Narrow;
using UniStringTesting::Text;

// Checks the in-place conversion of romaji to one canonical spelling, the full-width step on its
// own, and the split of a mixed name where its kana begin. The first two report through the string
// they are given, while the split fills two output strings.
TEST(NormalizeRomaji, CanonicalForms) {
  struct Case {
    std::u16string input;
    std::u16string expected;
  };
  // The trailing space matters: "tokyo ken " becomes TOKYO, a full-width hyphen and TO, but
  // without that space the words are merely joined. Country names are replaced even inside a word,
  // so XJPY loses only its JP and keeps X and Y.
  const Case cases[] = {
      {u"tokyo ken ", u"TOKYO\uFF0DTO"},
      {u"tokyo ken", u"TOKYOKEN"},
      {u"1-2", u"\uFF11\uFF0D\uFF12"},
      {u"JAPAN", u"\u30CB\u30DB\u30F3"},
      {u"JAPANI", u"\u30CB\u30DB\u30F3I"},
      {u"XJPY", u"X\u30CB\u30DB\u30F3Y"},
      {u"osaka ken ", u"OSAKA\uFF0DFU"},
      {u"hiroshima ken ", u"HIROSHIMA"},
      {u"sapporo shi chuo", u"SAPPORO\uFF0DSHICHUO"},
      {u"3-CHOME 5", u"３丁目５"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.input);
    EXPECT_EQ(JapaneseNormalizer::NormalizeRomaji(nullptr, s), 0);
    EXPECT_EQ(Text(s), c.expected) << Narrow(c.input);
    EXPECT_TRUE(IsConsistent(s));
  }
  // The checked variant rejects empty input with 151, whereas NormalizeRomaji returns 0 for it.
  UniString empty = Make(u"");
  EXPECT_EQ(JapaneseNormalizer::NormalizeRomajiChecked(nullptr, empty), 151);
  UniString word = Make(u"abc");
  EXPECT_EQ(JapaneseNormalizer::NormalizeRomajiChecked(nullptr, word), 0);
  EXPECT_EQ(Text(word), u"ABC");
}

TEST(NormalizeRomaji, FullWidthDigits) {
  UniString s = Make(u"100-0001");
  JapaneseNormalizer::ToFullWidthDigits(nullptr, s);
  EXPECT_EQ(Text(s), u"\uFF11\uFF10\uFF10\uFF0D\uFF10\uFF10\uFF10\uFF11");
  EXPECT_TRUE(IsConsistent(s));
  UniString empty = Make(u"");
  JapaneseNormalizer::ToFullWidthDigits(nullptr, empty);
  EXPECT_EQ(Text(empty), u"");
}

TEST(SplitAtKana, SplitsBeforeTheKanaRun) {
  struct Case {
    std::u16string input;
    std::u16string left;
    std::u16string right;
  };
  const Case cases[] = {
      {u"山田たろう", u"山田", u"たろう"},
      {u"さとう", u"", u"さとう"},
      {u"山田太郎", u"", u""},
      {u"山ノ内町", u"山", u"ノ内町"},     // a single kana splits when no run follows
      {u"山ノ内さくら", u"山ノ内", u"さくら"},
      {u"山田ア", u"山田", u"ア"},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    // The outputs start non-empty so that rows without kana prove both get cleared, not just left
    // untouched.
    UniString left = Make(u"x");
    UniString right = Make(u"y");
    JapaneseNormalizer::SplitAtKana(Make(c.input), left, right);
    EXPECT_EQ(Text(left), c.left) << Narrow(c.input);
    EXPECT_EQ(Text(right), c.right) << Narrow(c.input);
  }
  UniString same = Make(u"山田たろう");
  UniString left;
  // One object is both input and right output, so writing the result must not disturb the text
  // still being split.
  JapaneseNormalizer::SplitAtKana(same, left, same);
  EXPECT_EQ(Text(left), u"山田");
  EXPECT_EQ(Text(same), u"たろう");
}

}  // namespace
}  // namespace QV
