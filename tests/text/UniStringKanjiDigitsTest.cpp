// UniString::DigitToKanji: the first digit of a number as a kanji numeral.

#include <gtest/gtest.h>

#include "text/UniString.h"

namespace QV {
namespace {

UniString U8(const char* text) { return UniString::ConstructFromText(text, 4); }

TEST(UniStringKanjiDigitsTest, DigitToKanji) {
  struct Case {
    const char* text;
    std::int32_t from;
    std::int32_t end;
    bool changed;
    const char* expected;
  };
  const Case cases[] = {
      {"1丁目", 0, 1, true, "一丁目"},
      {"11番地", 0, 2, true, "一一番地"},    // every occurrence of the first digit
      {"12番地", 0, 2, true, "一2番地"},     // only the first digit's value
      {"３番", 0, 1, true, "三番"},          // full-width digits too
      {"10丁目", 0, 2, false, "10丁目"},     // the last character is 0
      {"一丁目", 0, 1, false, "一丁目"},     // already a kanji digit
      {"丁目1", 0, 2, false, "丁目1"},       // the digit stands at end: outside
      {"1丁目", 1, 1, false, "1丁目"},       // from >= end
      {"1丁目", 0, 9, false, "1丁目"},       // end past the text
      {"第3地割", 1, 4, true, "第三地割"},   // from the second character
  };
  for (const Case& c : cases) {
    UniString text = U8(c.text);
    const bool changed = text.DigitToKanji(c.from, c.end);
    EXPECT_EQ(changed, c.changed) << c.text;
    EXPECT_TRUE(text.HasSameUnits(U8(c.expected))) << c.text;
  }
}

}  // namespace
}  // namespace QV
