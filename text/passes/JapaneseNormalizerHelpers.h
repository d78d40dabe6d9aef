// Text operations of the Japanese normaliser: suffix replacement, the
// prefecture-name test and the one-scan replacement from a table of pairs.
//
//     ReplaceSuffix(s, suffixShi, replacementShi);     // "SAPPOROSHI" -> "SAPPORO-SHI "
//     std::uint16_t length;
//     MatchPrefectureName(s, 0, length);               // 東京都港区: 247, length 3
//     AsciiDigitsToFullWidth(allocator, s);            // "1-2" -> "&#65297;&#65293;&#65298;"
//
// The pair table of full-width digits holds, as the normaliser's tables do,
// the non-ASCII side as decimal character references; callers decode the
// result with filter pass 6.
//
// Thread-safety: the tables are constants; each call touches only its string.

#ifndef QV_TEXT_PASSES_JAPANESENORMALIZERHELPERS_H
#define QV_TEXT_PASSES_JAPANESENORMALIZERHELPERS_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// When `text` has more characters than `suffix` and ends with it, cuts the
// suffix off and appends `replacement` (nothing when empty); true then.
// Otherwise nothing changes and the answer is false.
bool ReplaceSuffix(UniString& text, const UniString& suffix, const UniString& replacement);

// The 20-bit number of the prefecture whose full name (suffix included)
// begins at character `start` of `text`, with the name's length in
// characters in `length`; 0 and length 0 when none does. The numbers rise
// with the kana order of the names' readings (愛知県 3, 東京都 247).
std::uint32_t MatchPrefectureName(const UniString& text, std::uint32_t start,
                                  std::uint16_t& length);

// The prefecture-name slot of the range of `length` characters at `start`:
// 1 + its hash slot, 0 when the slot lies past the 47 names; the record is
// not compared with the text.
std::uint32_t SmallLexiconSlot(const UniString& text, std::uint32_t start, std::uint16_t length);

// A pair table: `rows` rows stored one after the other, row k (from 0)
// holding its first string at strings[2k] and its second at strings[2k+1].
struct PairTable {
  const UniString* strings;
  std::uint32_t rows;
};

// Which string of a row is looked for, which rows take part and whether a
// match must be a whole word (ended by the end of the text or a blank).
struct PairSelection {
  bool patternIsFirst;      // else the second string is the pattern
  bool referenceRows;       // rows whose pattern begins with "&" (else the others)
  bool wholeWords;
};

// Replaces, in one left-to-right scan, the longest match of the selected
// patterns by the other string of its row (the first listed row wins among
// equal lengths). A blank of a replacement is dropped when the output is
// empty or already ends with a blank. 151 for an empty text (unchanged);
// else 0 when the character count is unchanged, 155 when it changed.
int ReplaceFromPairTable(ZBRL::Allocator* allocator, UniString& text, const PairTable& table,
                         const PairSelection& selection);

// The fixed uses of ReplaceFromPairTable over the Japanese normalisation
// table set (text/japanese/JapaneseNormalizationTables.h); each returns its
// status.
//
// Building words in romaji as English words (s_akusBuildingWordPairs2, the
// rows whose second string does not begin with "&", whole words):
// "BIRU" -> " BLDG. ".
int RomajiWordsToEnglish(ZBRL::Allocator* allocator, UniString& text);
// Compass words in romaji as English (s_akusDirectionRomajiPairs, whole
// words): "KITA" -> " NORTH ".
int DirectionRomajiToEnglish(ZBRL::Allocator* allocator, UniString& text);
// ASCII digits and the hyphen-minus written as the references of their
// full-width forms (s_akusFullWidthDigitPairs, second strings anywhere):
// "1-2" -> "&#65297;&#65293;&#65298;".
int AsciiDigitsToFullWidth(ZBRL::Allocator* allocator, UniString& text);
// A word that is a Kanji numeral in reference form as its digits between
// blanks (s_akusKanjiNumeralPairs2): "&#20108;&#21313;" -> " 20 ".
int KanjiNumeralsToDigits(ZBRL::Allocator* allocator, UniString& text);
// A word that is one full-width digit or hyphen-minus in reference form as
// its ASCII character (s_akusFullWidthDigitPairs).
int FullWidthDigitsToAscii(ZBRL::Allocator* allocator, UniString& text);
// Building words in reference form as English words (s_akusBuildingWordPairs2,
// the rows whose second string begins with "&", whole words).
int JapaneseWordsToEnglish(ZBRL::Allocator* allocator, UniString& text);
// The basement word 地階 in reference form as "BASEMENT", anywhere (the
// first eleven rows of s_akusFloorJoPairs; only the basement row's second
// string begins with "&").
int FloorFormsToLatin(ZBRL::Allocator* allocator, UniString& text);

}  // namespace QV

#endif  // QV_TEXT_PASSES_JAPANESENORMALIZERHELPERS_H
