// The Japanese word lexicon: longest-word matches over the built-in words,
// the single-Kanji rule and malformed blobs.

#include "text/japanese/JapaneseWordLexicon.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::Make;
using UniStringTesting::Narrow;

// Checks the word lookup at a given position, its fallback to a single Kanji, and a lexicon built
// from a damaged blob. The lookups return a value and write the matched length through a
// reference, with 0 in both for a miss. Most checks use the built-in lexicon; the last test passes
// its own.
TEST(JapaneseWordLexicon, LongestWordAtAPosition) {
  struct Case {
    std::u16string text;
    std::uint32_t start;
    std::uint16_t length;
  };
  // 札幌市中央区 wins over the shorter 札幌市, and the same text gives different words from starts 0 and 3.
  // A start at the end of the text gives 0.
  const Case cases[] = {
      {u"東京都港区", 0, 3},          {u"札幌市中央区北一条", 0, 6}, {u"北海道札幌市", 0, 3},
      {u"北海道札幌市", 3, 3},        {u"大阪府大阪市", 0, 3},       {u"大阪府大阪市", 3, 3},
      {u"大阪", 0, 2},                {u"トヨタ自動車", 0, 6},
      {u"トヨタ自動", 0, 3},          // a tail longer than the rest of the text
      {u"東", 0, 1},                  {u"港区東", 2, 1},             // the last character alone
      {u"あいうえ", 0, 0},            {u"ABC", 0, 0},               {u"東京", 2, 0},
  };
  for (const Case& c : cases) {
    // 99 is no expected length, so a miss that left the variable unwritten would fail.
    std::uint16_t length = 99;
    const std::uint32_t value = JapaneseNormalizer::MatchLexiconWord(Make(c.text), c.start, length);
    EXPECT_EQ(length, c.length) << Narrow(c.text) << " at " << c.start;
    EXPECT_EQ(value != 0, c.length != 0);
    EXPECT_LT(value, 1u << 20);
  }
}

TEST(JapaneseWordLexicon, WordLengthFallsBackToOneKanji) {
  std::uint16_t length = 99;
  // 龘 starts no word but has a reading.
  EXPECT_EQ(JapaneseNormalizer::MatchWordLength(Make(u"\u9F98\u9F98"), 0, length), 1u);
  EXPECT_EQ(length, 1u);
  EXPECT_EQ(JapaneseNormalizer::MatchWordLength(Make(u"あいう"), 0, length), 0u);
  EXPECT_EQ(length, 0u);
  // A character outside the BMP, held as two units, gets no single-Kanji fallback.
  EXPECT_EQ(JapaneseNormalizer::MatchWordLength(Make(u"\U00020B9F"), 0, length), 0u);
  EXPECT_EQ(length, 0u);
  EXPECT_NE(JapaneseNormalizer::MatchWordLength(Make(u"札幌市中央区"), 0, length), 0u);
  EXPECT_EQ(length, 6u);
}

TEST(JapaneseWordLexicon, MalformedBlobGivesAnEmptyLexicon) {
  std::u16string text = u"東京都";
  // Five bytes are given and the other 59 are zero, so the blob holds no usable nodes.
  const unsigned char header[64] = {'Q', 'V', 'J', 'L', 1};
  const JapaneseWordLexicon broken(header, sizeof header);
  EXPECT_EQ(broken.NodeCount(), 0u);
  std::uint16_t length = 99;
  EXPECT_EQ(JapaneseNormalizer::MatchLexiconWord(Make(text), 0, length, broken), 0u);
  EXPECT_EQ(length, 0u);
  EXPECT_GT(JapaneseWordLexicon::Builtin().NodeCount(), 70000u);
}

}  // namespace
}  // namespace QV
