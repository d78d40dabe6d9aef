// The literals of the Japanese normalisation table set: per member, its
// strings in element order (a pair table row by row, first string before
// second), each with the charset code it is built in (9: 8-bit text, its
// non-ASCII characters written as decimal references; 4: UTF-8).

#ifndef QV_TEXT_JAPANESE_JAPANESENORMALIZATIONTABLEDATA_H
#define QV_TEXT_JAPANESE_JAPANESENORMALIZATIONTABLEDATA_H

#include <cstdint>

namespace QV::JapaneseNormalizationTableData {

struct Literal {
  const char* text;
  std::uint8_t charset;
};

extern const Literal kFloorJoPairs[62];
extern const Literal kHouseNumberMarkerPairs[80];
extern const Literal kKanjiNumeralPairs[144];
extern const Literal kFullWidthDigitPairs[22];
extern const Literal kDaiOrdinalPairs[20];
extern const Literal kRomajiKatakanaPairs[244];
extern const Literal kRomajiSpellingFixes[4];
extern const Literal kLatinLetterFixes[16];
extern const Literal kBuildingWordPairs[172];
extern const Literal kDirectionKanjiPairs[16];
extern const Literal kDirectionRomajiPairs[8];
extern const Literal kPrefectureSuffixes[34];
extern const Literal kCitySuffixes[23];
extern const Literal kJapanNames[27];
extern const Literal kKanjiNumeralPairs2[144];
extern const Literal kConstants[10];
extern const Literal kBuildingWordPairs2[172];

}  // namespace QV::JapaneseNormalizationTableData

#endif  // QV_TEXT_JAPANESE_JAPANESENORMALIZATIONTABLEDATA_H
