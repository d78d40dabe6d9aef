/*
 * Guards the constant tables from which patterns are built against slips in editing. One test
 * looks for empty cells and stray characters, one pins rows by their index, and one checks the
 * order that a first-match scan depends on. A row inserted or removed shifts all rows after it,
 * which the pinned indexes bring to light.
 */
#include "words/VariantPatternTables.h"

#include <gtest/gtest.h>

#include <string>

namespace QV {
namespace {

// Every Latin text is ASCII, but for U+00AA ending a Portuguese short form.
template <std::size_t R, std::size_t C>
void ExpectLatin(const std::u16string_view (&table)[R][C], const char* name) {
  // R and C are deduced from the table, so no size is repeated here. The messages count rows and
  // columns from 1, unlike the indexes in the next test.
  for (std::size_t r = 0; r < R; ++r)
    for (std::size_t c = 0; c < C; ++c) {
      // A cell left out of an initialiser compiles and becomes an empty view, so this is what
      // finds it. The assertion leaves only this function; the tables after it are still checked.
      ASSERT_FALSE(table[r][c].empty()) << name << " row " << r + 1;
      for (char16_t u : table[r][c])
        EXPECT_TRUE(u < 0x80 || u == 0xAA) << name << " row " << r + 1 << " col " << c + 1;
    }
}

TEST(VariantPatternTablesTest, LatinTextsAreAsciiAndComplete) {
  ExpectLatin(s_akusBraBlockWordPairs, "BraBlockWordPairs");
  ExpectLatin(s_akusBraWordPatterns, "BraWordPatterns");
  ExpectLatin(s_akusPorNumberWords, "PorNumberWords");
  ExpectLatin(s_akusPorNumberWords21To29, "PorNumberWords21To29");
  ExpectLatin(s_akusFraPhraseAbbreviations, "FraPhraseAbbreviations");
  ExpectLatin(s_akusFraAbbreviations, "FraAbbreviations");
  ExpectLatin(s_akusFraNumberWords, "FraNumberWords");
  ExpectLatin(s_akusDeuOrdinalWords, "DeuOrdinalWords");
  ExpectLatin(s_akusSvkPatterns, "SvkPatterns");
  ExpectLatin(s_akusEspCallePattern, "EspCallePattern");
}

// Rows that readers rely on by position or by order.
TEST(VariantPatternTablesTest, RowsReadersRelyOn) {
  // Indexes count from 0. Where two rows share a word, their order decides the result: with
  // CHAMBRE at 12 and 14 the first match gives CHAM, and exchanging the two would give CHBR.
  const struct {
    std::u16string_view got, want;
  } cases[] = {
      {s_akusBraBlockWords[8], u"QE"},
      {s_akusBraRoadPrefixes[5], u"MG"},
      {s_akusBraWordPatterns[1][2], u"CONJUNTO^CONJ|CJ"},
      {s_akusBraWordPatterns[8][2], u"AREA ADE^"},
      {s_akusPorNumberWords[31][0], u"SEGUND"},
      {s_akusPorNumberWords[31][1], u"2\u00AA"},
      {s_akusPorNumberWords[32][0], u"SEGUNDA"},
      {s_akusPorNumberWords[40][1], u"10\u00AA"},
      {s_akusPorNumberWords21To29[0][0], u"VINTE E UM"},
      {s_akusPorNumberWords21To29[8][2], u"XXIX"},
      // CHAMBRE and MARECHAL each hold two rows, the first winning.
      {s_akusFraAbbreviations[12][1], u"CHAM"},
      {s_akusFraAbbreviations[14][1], u"CHBR"},
      {s_akusFraAbbreviations[40][1], u"MAL"},
      {s_akusFraAbbreviations[41][1], u"ML"},
      {s_akusFraAbbreviations[49][1], u"PTE"},
      {s_akusFraAbbreviations[53][0], u"PORTE"},
      {s_akusFraAbbreviations[65][0], u"LOTTISSEMENT"},
      {s_akusDeuOrdinalWords[9][1], u"KLG"},
      {s_akusSvkPatterns[19][2], u"SLOVENSKEHO NARODNEHO POVSTANIA^S~N~P"},
      {s_akusEspCallePattern[0][3], u"CALLE^CL|C"},
      {s_akusChnWordRenderings[0][1], u"DI~SHUI~JU"},
      {s_akusChnWordRenderings[4][0], u"道交口"},
      {s_akusChnWordRenderings[40][2], u"IN"},
      {s_akusChnWordRenderings[83][1], u"YUAN2"},
      {s_akusChnWordRenderings[86][2], u"INSIDE"},
      {s_akusChnWordRenderings[91][2], u"FIRST"},
      {s_akusCjkPlaceSuffixes[15], u"镇"},
      {s_akusCjkPlaceSuffixes[17], u"乡"},
      {s_akusCjkPlaceSuffixes[40], u"区域"},
      {s_akusChnCharacterVariants[6][0], u"園"},
      {s_akusChnCharacterVariants[6][1], u"园"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::u16string(c.got), std::u16string(c.want));
}

// The renderings list longer endings first, so that a scan for the ending of
// a word finds the longest listed one: three characters, then two, then one.
TEST(VariantPatternTablesTest, ChineseRenderingsLongestFirst) {
  // Each row may be at most as long as the one before it, starting from three characters. A word
  // of three after one of two would compare 3 with 2 and fail.
  std::size_t previous = 3;
  for (const auto& row : s_akusChnWordRenderings) {
    EXPECT_LE(row[0].size(), previous) << std::string(row[1].begin(), row[1].end());
    previous = row[0].size();
    for (char16_t u : row[0]) EXPECT_GT(u, 0xFF);
    for (char16_t u : row[1]) EXPECT_LT(u, 0x80);
  }
  // The order check alone would also pass for a table of one length, so the first and last lengths
  // are pinned as well.
  EXPECT_EQ(s_akusChnWordRenderings[0][0].size(), 3u);
  EXPECT_EQ(s_akusChnWordRenderings[91][0].size(), 1u);
  for (const auto& word : s_akusCjkPlaceSuffixes)
    for (char16_t u : word) EXPECT_GT(u, 0xFF);
}

}  // namespace
}  // namespace QV
