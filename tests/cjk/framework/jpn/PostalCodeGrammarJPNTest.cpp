// Tests of the Japanese postal-code grammar (element id 18) through its
// GrammarSet, and of what it registers.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using Testing::S;
using PostalCodeGrammarJPNTest = JapaneseGrammarTest;

constexpr std::int32_t PC = TOKEN_CLASS_PC;

TEST_F(PostalCodeGrammarJPNTest, FullCodesArePerfect) {
  ExpectCases(probe, {
      {18, u"〒100-0001", {{PC, u"〒100-0001", 3, "LR"}}, 9},
      {18, u"100-0001 東京都", {{PC, u"100-0001", 3, "LR"}}, 8},
      // Seven digits in one run; an eighth is left for the next scan.
      {18, u"1000001", {{PC, u"1000001", 3, "LR"}}, 7},
      {18, u"10000012", {{PC, u"1000001", 3, "LR"}}, 7},
      // A skipped comma is not kept but counts as an element: the mark and
      // five digits are six, with the comma seven.
      {18, u"〒100 00", {{PC, u"〒10000", 2, "LR"}}, 7},
      {18, u" ,〒100 00", {{PC, u"〒10000", 3, "LR"}}, 9},
      // Only the Latin short-form rule looks at a following letter.
      {18, u"123-4567A", {{PC, u"123-4567", 3, "LR"}}, 8},
  });
}

TEST_F(PostalCodeGrammarJPNTest, ShortAndLooseForms) {
  ExpectCases(probe, {
      {18, u"〒100", {{PC, u"〒100", 2, "LR"}}, 4},
      // Latin text: three digits, a hyphen, two digits.
      {18, u"123-45", {{PC, u"123-45", 2, "LR"}}, 6},
      // ... then a letter: only the first three digits.
      {18, u"123-45A", {{PC, u"123", 2, "LR"}}, 3},
      // 号 after the code: the whole run from the third rule, or the
      // first group alone.
      {18, u"1234567号", {{PC, u"1234567", 3, "LR"}}, 7},
      {18, u"123-4567号", {{PC, u"123", 2, "LR"}}, 3},
      // The postal mark further on in Japanese text.
      {18, u"東京都〒100-0001", {{PC, u"〒100-0001", 3, "LR"}}, 12},
      // Zeros in Japanese text; white space between them is dropped.
      {18, u"東京 0", {{PC, u"0", 2, "M"}}, 4, 3},
      {18, u"東京 0 0", {{PC, u"00", 2, "M"}}, 6, 3},
      // Three zeros are taken before as three digits.
      {18, u"東京 000", {{PC, u"000", 2, "LR"}}, 6, 3},
      // Two digits ending a Latin line are a guess; with text after, nothing.
      {18, u"12", {{PC, u"12", 1, "LR"}}, 2},
      {18, u"12 TOKYO", {}, -1},
      {18, u"", {}, -1},
      {18, u"東京都港区", {}, -1},
  });
}

TEST_F(PostalCodeGrammarJPNTest, LeadInOfAtMostEightyCharacters) {
  // The lead-in runs up to the three-digit group; the no-break space after
  // it is no SPACE, so the second group may follow it.
  const std::u16string kana80(80, u'あ');
  ExpectCases(probe, {
      {18, kana80 + u"123\u00A04567", {{PC, kana80 + u"1234567", 3, "LR"}}, 88},
      // One more: only the first group, from the last rule that passes over
      // what stands before the digits.
      {18, kana80 + u"あ123\u00A04567", {{PC, u"123", 2, "LR"}}, 84},
  });
}

TEST_F(PostalCodeGrammarJPNTest, RegistersThePostalMark) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 18, PC);
    set.RegisterHints(registry);
  }
  ASSERT_EQ(registry.GetEntries().Count(), 1u);
  EXPECT_EQ(S(registry.GetEntries()[0].value), u"〒");
  EXPECT_EQ(S(registry.GetEntries()[0].name), u"m_csPostalSign");
  EXPECT_EQ(S(registry.GetEntries()[0].description), u"Japanese postal code sign");
}

}  // namespace
}  // namespace QV
