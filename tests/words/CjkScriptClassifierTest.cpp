// The Chinese word lookup of the CJK script classifier: the length of the
// dictionary word and its category, the low bits of the word's class.

#include "words/CjkScriptClassifier.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

TEST(CjkScriptClassifierWordsTest, LongestHanziWordAndCategory) {
  const struct {
    std::u16string text;
    std::int32_t at;
    std::uint32_t length;
    std::uint8_t category;
  } rows[] = {
      {u"重庆市渝中区", 0, 3, 2},   // province level
      {u"台湾", 0, 2, 1},
      {u"河北省", 0, 3, 2},
      {u"成都", 0, 2, 0},           // prefecture level: no category bit
      {u"去成都", 1, 2, 0},
      {u"\xD840\xDC00", 0, 0, 0},  // above U+FFFF: no word
      {u"abc", 0, 0, 0},
  };
  for (const auto& r : rows) {
    std::uint8_t category = 99;
    EXPECT_EQ(FindLongestHanziWord(UniStringTesting::Make(r.text), r.at, category), r.length)
        << r.at;
    EXPECT_EQ(category, r.category) << r.at;
  }
}

}  // namespace
}  // namespace QV
