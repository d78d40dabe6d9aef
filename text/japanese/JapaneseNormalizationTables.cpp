// The Japanese normalisation table set (see JapaneseNormalizationTables.h).

#include "text/japanese/JapaneseNormalizationTables.h"

#include <cstddef>

#include "text/japanese/JapaneseNormalizationTableData.h"

namespace QV {

namespace {

using JapaneseNormalizationTableData::Literal;

UniString Build(const Literal& literal) {
  return UniString::ConstructFromText(literal.text, literal.charset);
}

// Fills the first N strings of a member from its literals; the rest (the
// end mark of a word list) stay empty.
template <std::size_t N, std::size_t M>
void Fill(std::array<UniString, N>& member, const Literal (&literals)[M]) {
  static_assert(M <= N);
  for (std::size_t i = 0; i < M; ++i) member[i] = Build(literals[i]);
}

}  // namespace

JapaneseNormalizationTables::JapaneseNormalizationTables() {
  namespace d = JapaneseNormalizationTableData;
  Fill(s_akusFloorJoPairs, d::kFloorJoPairs);
  Fill(s_akusHouseNumberMarkerPairs, d::kHouseNumberMarkerPairs);
  Fill(s_akusKanjiNumeralPairs, d::kKanjiNumeralPairs);
  Fill(s_akusFullWidthDigitPairs, d::kFullWidthDigitPairs);
  Fill(s_akusDaiOrdinalPairs, d::kDaiOrdinalPairs);
  Fill(s_akusRomajiKatakanaPairs, d::kRomajiKatakanaPairs);
  Fill(s_akusRomajiSpellingFixes, d::kRomajiSpellingFixes);
  Fill(s_akusLatinLetterFixes, d::kLatinLetterFixes);
  Fill(s_akusBuildingWordPairs, d::kBuildingWordPairs);
  Fill(s_akusDirectionKanjiPairs, d::kDirectionKanjiPairs);
  Fill(s_akusDirectionRomajiPairs, d::kDirectionRomajiPairs);
  Fill(s_akusPrefectureSuffixes, d::kPrefectureSuffixes);
  Fill(s_akusCitySuffixes, d::kCitySuffixes);
  Fill(s_akusJapanNames, d::kJapanNames);
  Fill(s_akusKanjiNumeralPairs2, d::kKanjiNumeralPairs2);
  UniString* constants[10] = {&s_kusTokyoToMacron, &s_kusTokyoToMacronBlank, &s_kusTokyoMacron,
                              &s_kusDoMacron,      &s_kusDoMacronBlank,      &s_kusChoMacron,
                              &s_kusChoMacronBlank, &s_kusIchiKatakana,    &s_kusShiKatakana,
                              &s_kusShiKanji};
  for (std::size_t i = 0; i < 10; ++i) *constants[i] = Build(d::kConstants[i]);
  Fill(s_akusBuildingWordPairs2, d::kBuildingWordPairs2);
}

const JapaneseNormalizationTables& JapaneseNormalizationTables::Get() {
  static const JapaneseNormalizationTables tables;
  return tables;
}

// Built while the library loads, independent of the order of files.
[[maybe_unused]] static const bool s_japaneseTablesBuilt =
    (JapaneseNormalizationTables::Get(), true);

}  // namespace QV
