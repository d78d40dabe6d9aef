// The Japanese normalisation table set: sizes, text forms, end marks and
// the rows the normalisers rely on.

#include "text/japanese/JapaneseNormalizationTables.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::Text;

// Reads known rows of the shared table set that T() fetches from Get(), so that a shifted, lost or
// altered string shows up. The word lists are checked up to their empty end marks. The pair tables
// are flat arrays in which a form and its replacement alternate, so row r, counted from 1, has its
// form at 2 * (r - 1) and its replacement one further. Many of the Kanji and kana are stored as
// decimal character references, not as the characters themselves.
const JapaneseNormalizationTables& T() { return JapaneseNormalizationTables::Get(); }

// Counts up to the first empty string. N is not checked, so a list without an end mark would be
// read past its end.
template <std::size_t N>
std::size_t WordsBeforeEndMark(const std::array<UniString, N>& list) {
  std::size_t n = 0;
  while (!list[n].IsEmpty()) ++n;
  return n;
}

TEST(JapaneseNormalizationTables, StringsAndHeapBlocks) {
  // Walks the whole set as one flat array of strings. The size assertion below backs this up: a
  // member of another type or padding would change the total.
  const auto* first = reinterpret_cast<const UniString*>(&T());
  static_assert(sizeof(JapaneseNormalizationTables) ==
                JapaneseNormalizationTables::kStringCount * sizeof(UniString));
  std::size_t heap = 0;
  for (std::size_t i = 0; i < JapaneseNormalizationTables::kStringCount; ++i) {
    // A string that has outgrown its inline buffer is counted as one heap block.
    if (!first[i].UsesInlineBuffer()) ++heap;
  }
  EXPECT_EQ(heap, 138u);
  // The first string to need a heap block: 六十一 as references, 24 units.
  const UniString& sixtyOne = T().s_akusKanjiNumeralPairs[0];
  EXPECT_EQ(Text(sixtyOne), u"&#20845;&#21313;&#19968;");
  EXPECT_EQ(sixtyOne.GetCapacity(), 82u);
  EXPECT_EQ(Text(T().s_akusKanjiNumeralPairs[1]), u" 61 ");
}

TEST(JapaneseNormalizationTables, WordListsEndWithAnEmptyMark) {
  EXPECT_EQ(WordsBeforeEndMark(T().s_akusPrefectureSuffixes), 34u);
  EXPECT_EQ(WordsBeforeEndMark(T().s_akusCitySuffixes), 23u);
  EXPECT_EQ(WordsBeforeEndMark(T().s_akusJapanNames), 27u);
  // The count above would also stop at an empty string in the middle of a list, so the last
  // element is checked on its own.
  for (const UniString* mark : {&T().s_akusPrefectureSuffixes.back(), &T().s_akusCitySuffixes.back(),
                                &T().s_akusJapanNames.back()}) {
    EXPECT_EQ(mark->GetUnitLength(), 0u);
    EXPECT_EQ(mark->GetCharLength(), 0u);
    EXPECT_EQ(mark->GetCapacity(), 48u);
    EXPECT_EQ(mark->GetClassFlags(), 0u);
  }
  EXPECT_EQ(Text(T().s_akusPrefectureSuffixes[0]), u"-KEN ");
  EXPECT_EQ(Text(T().s_akusPrefectureSuffixes[33]), u"-ZONE ");
  EXPECT_EQ(Text(T().s_akusCitySuffixes[20]), u"-CAPITAL CITY ");
  // Latin-1 letters in the 8-bit words, real kana and Kanji in the UTF-8 ones.
  EXPECT_EQ(Text(T().s_akusJapanNames[11]), u"EL JAP\u00D3N");
  EXPECT_EQ(Text(T().s_akusJapanNames[13]), u"JAP\u00C3O");
  EXPECT_EQ(Text(T().s_akusJapanNames[19]), u"\uFF86\uFF6F\uFF8E\uFF9F\uFF9D");
  EXPECT_EQ(Text(T().s_akusJapanNames[26]), u"日本");
}

TEST(JapaneseNormalizationTables, NumberTables) {
  const auto& kn = T().s_akusKanjiNumeralPairs;
  const auto& kn2 = T().s_akusKanjiNumeralPairs2;
  // 二十 and 十一 stand in earlier rows than 一 and 十. A pass in row order that met the single numerals
  // first would break the compounds apart.
  EXPECT_EQ(Text(kn[2 * 45]), u"&#20108;&#21313;");       // row 46: 二十
  EXPECT_EQ(Text(kn[2 * 45 + 1]), u" 20 ");
  EXPECT_EQ(Text(kn[2 * 53]), u"&#21313;&#19968;");       // row 54: 十一
  EXPECT_EQ(Text(kn[2 * 62]), u"&#19968; ");              // row 63: 一 and a blank
  // Same row as above but without the blank after the numeral; this is where the two tables part.
  EXPECT_EQ(Text(kn2[2 * 62]), u"&#19968;");
  EXPECT_EQ(Text(kn[2 * 71]), u"&#21313; ");              // row 72: 十
  // 124 strings are the 62 rows before row 63, in which both tables agree.
  for (std::size_t i = 0; i < 124; ++i) EXPECT_EQ(Text(kn[i]), Text(kn2[i])) << i;
  const auto& hn = T().s_akusHouseNumberMarkerPairs;
  EXPECT_EQ(Text(hn[0]), u"1G\u014C ");
  EXPECT_EQ(Text(hn[1]), u"1-G\u014C ");
  EXPECT_EQ(Text(hn[2 * 39 + 1]), u"0-BAN ");
  EXPECT_EQ(Text(T().s_akusFloorJoPairs[1]), u"&#22320;&#38542;");
  EXPECT_EQ(Text(T().s_akusFloorJoPairs[2 * 30]), u"0JO ");
  EXPECT_EQ(Text(T().s_akusFullWidthDigitPairs[0]), u"&#65293;");
  // Index 21 is the replacement in row 11; the full-width hyphen takes row 1.
  EXPECT_EQ(Text(T().s_akusFullWidthDigitPairs[21]), u"9");
  EXPECT_EQ(Text(T().s_akusDaiOrdinalPairs[0]), u" DAI 10 ");
  EXPECT_EQ(Text(T().s_akusDaiOrdinalPairs[5]), u" 2ND ");
}

TEST(JapaneseNormalizationTables, RomajiAndWordTables) {
  const auto& rk = T().s_akusRomajiKatakanaPairs;
  // The replacement is ッ as a reference followed by a plain k, so the consonant is still there for
  // a syllable row to convert.
  EXPECT_EQ(Text(rk[1]), u"&#12483;k");
  EXPECT_EQ(Text(rk[2 * 11]), u"cho");
  EXPECT_EQ(Text(rk[2 * 11 + 1]), u"&#12481;&#12519;");
  EXPECT_EQ(Text(rk[2 * 47 + 1]), u"&#12531;&#12450;");
  EXPECT_EQ(Text(rk[2 * 121]), u"n");
  EXPECT_EQ(Text(rk[2 * 9]), u" wa ");
  EXPECT_EQ(Text(T().s_akusRomajiSpellingFixes[2]), u" JO");
  EXPECT_EQ(Text(T().s_akusLatinLetterFixes[14]), u"Q");
  // In no table does a form contain the form of an earlier row.
  for (std::size_t k = 1; k < 122; ++k) {
    // A negative result from Find means no hit. If an earlier form sat inside a later one,
    // replacing in row order would use up its letters and the later row could not match.
    for (std::size_t j = 0; j < k; ++j) {
      EXPECT_LT(rk[2 * k].Find(rk[2 * j], 0), 0) << k << " holds " << j;
    }
  }
  const auto& bw = T().s_akusBuildingWordPairs2;
  EXPECT_EQ(Text(bw[2 * 6 + 1]), u"BIRU");                // row 7
  EXPECT_EQ(Text(bw[2 * 16 + 1]),
            u"&#12450;&#12497;&#12540;&#12488;&#12513;&#12531;&#12488;&#12288;");
  // The stored replacement ends in references for a carriage return and a line feed, which are
  // part of the expected text.
  EXPECT_EQ(Text(bw[2 * 18 + 1]), u"&#12450;&#12497;&#12540;&#12488;&#13;&#10;");
  EXPECT_EQ(Text(bw[2 * 65 + 1]), u"NICHI HON");
  // The same row as in the second table, but here the words have a blank on both sides.
  EXPECT_EQ(Text(T().s_akusBuildingWordPairs[2 * 65 + 1]), u" NICHI HON ");
  EXPECT_EQ(Text(T().s_akusBuildingWordPairs[2 * 85 + 1]), u"9KAI ");
  EXPECT_EQ(Text(T().s_akusDirectionRomajiPairs[7]), u"MINAMI");
  EXPECT_EQ(Text(T().s_akusDirectionKanjiPairs[1]), u"&#35199;");
  EXPECT_EQ(Text(T().s_kusTokyoToMacronBlank), u"T\u014CKY\u014CTO ");
  EXPECT_EQ(Text(T().s_kusShiKanji), u"市");
}

}  // namespace
}  // namespace QV
