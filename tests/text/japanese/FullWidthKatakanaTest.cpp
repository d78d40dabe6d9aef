// Folding of kana to full-width katakana with composed sound marks.

#include "text/japanese/FullWidthKatakana.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/HeapManager.h"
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

// The kana-code list of a run, written from the stream's start mark, which
// here sits after two units of earlier content that must stay untouched.
TEST(EncodeKanaRun, ListsTheCodesAndEndOffsetsOfOneRun) {
  struct Case {
    std::u16string input;
    std::int32_t start;
    std::vector<std::pair<char16_t, char16_t>> entries;
  };
  const Case cases[] = {
      {u"\u30AB\u309B\u30AD", 0, {{12, 2}, {13, 3}}},
      {u"A", 0, {}},
      {u"\u30AB", 1, {}},                          // at the end of the text
      {u"\u30AB", -1, {}},
      {u"\u30AB\u30FB\u30AD", 0, {{11, 1}}},        // U+30FB has no code
      {u"\uFF7B\uFF6F\uFF8E\uFF9F\uFF9B", 0, {{21, 1}, {35, 2}, {61, 4}, {77, 5}}},  // ｻｯﾎﾟﾛ
      {u"東京とうきょう", 2, {{40, 1}, {6, 2}, {13, 3}, {71, 4}, {6, 5}}},
      {u"\u30FC\u309B", 0, {{91, 1}}},               // no fold after the long mark
      {u"\u30CA\u309B\u30AB", 0, {{42, 1}}},        // the unfolded mark ends the list
      {u"\u3046\u309B\u308F\u309B", 0, {{84, 2}, {87, 4}}},
      {u"\U0002000B\u304B\u309B", 1, {{12, 2}}},    // character indexes past a pair
      {u"\u30A0\u30AB", 0, {}},                     // U+30A0 is not in a run
  };
  for (const Case& c : cases) {
    ZBRL::HeapManager heap(1u << 16, "Kana run");
    TextCursorBuffer stream(&heap);
    stream.EnsureRoomAt(0, 2);
    stream.Begin()[0] = u'X';
    stream.Begin()[1] = u'Y';
    stream.SetPosition(2);
    EXPECT_EQ(JapaneseNormalizer::EncodeKanaRun(Make(c.input), c.start, stream), 0);
    const std::uint64_t end = 2 + 3 * c.entries.size();
    ASSERT_EQ(stream.MarkA(), end) << UniStringTesting::Narrow(c.input);
    ASSERT_GE(stream.Count(), end + 3);
    const char16_t* d = stream.Begin();
    EXPECT_EQ(d[0], u'X');
    EXPECT_EQ(d[1], u'Y');
    EXPECT_EQ(stream.Position(), 2u);
    for (std::size_t e = 0; e < c.entries.size(); ++e) {
      EXPECT_EQ(d[2 + 3 * e], c.entries[e].first) << e;
      EXPECT_EQ(d[3 + 3 * e], c.entries[e].second) << e;
    }
    EXPECT_EQ(d[end], 0);
    EXPECT_EQ(d[end + 1], 0);
    EXPECT_EQ(d[end + 2], 0);
  }
}

}  // namespace
}  // namespace QV
