// Prefecture names of keyword table 3 recognised through conversion pass 0.

#include "lexicon/JapaneseKeyword.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

TEST(IsJapaneseKeyword, PrefectureNamesAfterConversion) {
  struct Case {
    std::u16string text;
    bool expected;
  };
  const Case cases[] = {
      {u"TOKYO", true},
      {u"OSAKA", true},
      {u"HOKKAIDO", true},
      {u"TOKYO-TO", false},  // the suffix is not part of the name
      {u"TOKY", false},
      {u"tokyo", false},  // the table holds capitals only
      // Kana are romanised first, long vowels without macrons.
      {u"とうきょう", true},
      {u"トウキョウ", true},
      {u"\uFF84\uFF73\uFF77\uFF6E\uFF73", true},  // ﾄｳｷｮｳ
      {u"とうきょうと", false},
      // Kanji are read as Japanese, not as pinyin.
      {u"東京", true},
      {u"大阪", true},
      {u"北海道", true},
      {u"東京都", false},
      {u"", false},
      {u"   ", false},
  };
  for (const Case& c : cases) {
    const UniString text = U(c.text);
    EXPECT_EQ(JapaneseNormalizer::IsJapaneseKeyword(text), c.expected)
        << Testing::Narrow(c.text);
    // The caller's text is left as it was.
    EXPECT_EQ(S(text), c.text);
  }
}

}  // namespace
}  // namespace QV
