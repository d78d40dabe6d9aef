// Suffix replacement, the prefecture-name test and the pair-table scan.

#include "text/passes/JapaneseNormalizerHelpers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/passes/PrefectureNameTable.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

TEST(ReplaceSuffix, ReplacesOnlyALongerTextsEnding) {
  UniString s = Make(u"SAPPOROSHI");
  EXPECT_TRUE(ReplaceSuffix(s, Make(u"SHI"), Make(u"-SHI ")));
  EXPECT_EQ(Text(s), u"SAPPORO-SHI ");
  // The suffix has to leave at least one character before it, so a text equal to the suffix
  // returns false and stays as it is.
  UniString only = Make(u"SHI");
  EXPECT_FALSE(ReplaceSuffix(only, Make(u"SHI"), Make(u"-SHI ")));
  EXPECT_EQ(Text(only), u"SHI");
  // An empty replacement cuts the suffix off and still counts as a replacement.
  UniString cut = Make(u"OSAKAFU");
  EXPECT_TRUE(ReplaceSuffix(cut, Make(u"FU"), Make(u"")));
  EXPECT_EQ(Text(cut), u"OSAKA");
  UniString other = Make(u"OSAKA");
  EXPECT_FALSE(ReplaceSuffix(other, Make(u"FU"), Make(u"-FU")));
  EXPECT_TRUE(IsConsistent(s));
}

TEST(MatchPrefectureName, FindsFullNamesOnly) {
  struct Case {
    std::u16string text;
    std::uint32_t start;
    std::uint32_t value;
    std::uint16_t length;
  };
  // A miss gives value 0 and length 0. The length counts from the start index: 日本東京都 from 2 gives
  // 3, as 東京都 does from 0. 京都市 fails on its last character, and 東京都 from 3 starts at the end of
  // the text.
  const Case cases[] = {
      {u"東京都港区", 0, 247, 3},   {u"神奈川県横浜", 0, 131, 4}, {u"愛知県", 0, 3, 3},
      {u"青森県", 0, 13, 3},        {u"北海道札幌市", 0, 383, 3}, {u"和歌山県", 0, 450, 4},
      {u"日本東京都", 2, 247, 3},   {u"東京", 0, 0, 0},          {u"神奈川", 0, 0, 0},
      {u"福岡市", 0, 0, 0},         {u"京都市", 0, 0, 0},        {u"東", 0, 0, 0},
      {u"東京都", 3, 0, 0},         {u"", 0, 0, 0},
  };
  for (const Case& c : cases) {
    // No case expects 99, so the check below also shows that a miss overwrites the caller's length
    // with 0.
    std::uint16_t length = 99;
    EXPECT_EQ(MatchPrefectureName(Make(c.text), c.start, length), c.value)
        << UniStringTesting::Narrow(c.text);
    EXPECT_EQ(length, c.length);
  }
}

TEST(MatchPrefectureName, EveryPrefectureHasOneSlotAndRisingValues) {
  // Two records with the same value would leave this set smaller than kPrefectureNameCount.
  std::set<std::uint32_t> values;
  for (const PrefectureNameRecord& r : PrefectureNameTable) {
    // A name is two key characters plus the record's suffix, so a four-character name has a suffix
    // of two.
    std::u16string name{r.key[0], r.key[1]};
    name.append(r.suffix, r.suffixLength);
    std::uint16_t length = 0;
    EXPECT_EQ(MatchPrefectureName(Make(name), 0, length), r.value);
    EXPECT_EQ(length, name.size());
    // Zero is the result for no match, so no record may use it.
    EXPECT_GT(r.value, 0u);
    EXPECT_LT(r.value, 1u << 20);
    values.insert(r.value);
  }
  EXPECT_EQ(values.size(), kPrefectureNameCount);
}

TEST(ReplaceFromPairTable, FullWidthDigits) {
  UniString s = Make(u"1-2 ABC 12");
  // The results differ by outcome: 155 for the changed text, 0 when nothing was replaced, 151 for
  // an empty text. The output holds decimal references, &#65297; being U+FF11, and the hyphen
  // between the digits is converted too.
  EXPECT_EQ(AsciiDigitsToFullWidth(nullptr, s), 155);
  EXPECT_EQ(Text(s), u"&#65297;&#65293;&#65298; ABC &#65297;&#65298;");
  EXPECT_TRUE(IsConsistent(s));
  UniString letters = Make(u"abc");
  EXPECT_EQ(AsciiDigitsToFullWidth(nullptr, letters), 0);
  EXPECT_EQ(Text(letters), u"abc");
  UniString empty = Make(u"");
  EXPECT_EQ(AsciiDigitsToFullWidth(nullptr, empty), 151);
}

TEST(ReplaceFromPairTable, LongestMatchAndWholeWords) {
  // Strings alternate between the two sides of a pair, so eight strings make the four pairs given
  // to the table.
  const UniString strings[] = {Make(u"AB"), Make(u"x"), Make(u"ABC"), Make(u"y"),
                               Make(u"A"),  Make(u"z"), Make(u"&AB"), Make(u"r")};
  const PairTable table{strings, 4};
  struct Case {
    PairSelection selection;
    std::u16string input;
    std::u16string expected;
  };
  // The first flag picks the direction: true turns AB into x, false turns x into AB. The second
  // leaves a plain AB alone and replaces &AB. The third accepts whole words only.
  const PairSelection anywhere{true, false, false};
  const PairSelection words{true, false, true};
  const PairSelection references{true, true, false};
  const Case cases[] = {
      {anywhere, u"ABCD", u"yD"},     // the longest pattern wins
      {anywhere, u"AAB", u"zx"},
      {words, u"AB ABX", u"x ABX"},   // ABX is no whole-word match
      {words, u"xAB", u"xAB"},
      {words, u"AB  AB", u"x  x"},    // blank runs are copied
      {references, u"&AB AB", u"r AB"},
      {PairSelection{false, false, false}, u"xyz", u"ABABCA"},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.input);
    ReplaceFromPairTable(nullptr, s, table, c.selection);
    EXPECT_EQ(Text(s), c.expected) << UniStringTesting::Narrow(c.input);
  }
}

TEST(ReplaceFromPairTable, ReplacementBlanksDoNotDouble) {
  const UniString rows[] = {Make(u"K"), Make(u" KEN ")};
  UniString s = Make(u"AK K");
  ReplaceFromPairTable(nullptr, s, PairTable{rows, 1}, PairSelection{true, false, false});
  // " KEN " after "A" keeps its blanks; the text's own blank is copied, and
  // after it the replacement's first blank is dropped.
  EXPECT_EQ(Text(s), u"A KEN  KEN ");
  // The start of the text acts like a preceding blank: the replacement's first blank is dropped
  // and its last one stays.
  UniString start = Make(u"K");
  ReplaceFromPairTable(nullptr, start, PairTable{rows, 1}, PairSelection{true, false, false});
  EXPECT_EQ(Text(start), u"KEN ");
}

}  // namespace
}  // namespace QV
