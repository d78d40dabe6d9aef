// JapaneseNormalizationTables: the constant strings with which the Japanese
// normaliser rewrites address text: 13 pair tables, 3 word lists closed by
// an empty end mark, and 10 single constants, 1,201 strings in all.
//
//     const JapaneseNormalizationTables& t = JapaneseNormalizationTables::Get();
//     for (const UniString* w = t.s_akusJapanNames.data(); !w->IsEmpty(); ++w) ...
//     const UniString& first = t.s_akusKanjiNumeralPairs2[2 * k];      // row k from 0
//     const UniString& second = t.s_akusKanjiNumeralPairs2[2 * k + 1];
//
// A pair table stores its rows one after the other, first string before
// second; it has no direction of its own: each reader says which string it
// looks for. Strings built from charset 9 hold their non-ASCII characters as
// decimal references ("&#19969;&#30446;" is 16 ASCII characters), so they
// match only text in reference form (filter pass 1 writes it, pass 6 decodes
// it); the charset-4 strings (house-number rows 1-10, the names of Japan
// 20-27, the ten constants) hold real characters.
//
// The one instance is built while the library loads, on the default
// allocator, member by member in the order below, and destroyed at exit.
//
// Thread-safety: read-only after the build; any thread may read it.

#ifndef QV_TEXT_JAPANESE_JAPANESENORMALIZATIONTABLES_H
#define QV_TEXT_JAPANESE_JAPANESENORMALIZATIONTABLES_H

#include <array>

#include "text/UniString.h"

namespace QV {

struct JapaneseNormalizationTables {
  // Basement, floors 1F-0F and the JO block numbers with their Kanji forms.
  std::array<UniString, 62> s_akusFloorJoPairs;
  // A digit with GŌ, GO, BANCHI or BAN and a blank, and its hyphenated form.
  std::array<UniString, 80> s_akusHouseNumberMarkerPairs;
  // Kanji numerals 61-69 ... 1-9, 10, each with " n "; 1-10 end in a blank.
  std::array<UniString, 144> s_akusKanjiNumeralPairs;
  // Full-width hyphen-minus and digits (references) with their ASCII forms.
  std::array<UniString, 22> s_akusFullWidthDigitPairs;
  // " DAI n " with the English ordinal.
  std::array<UniString, 20> s_akusDaiOrdinalPairs;
  // Romaji syllables to katakana references, longest forms first.
  std::array<UniString, 244> s_akusRomajiKatakanaPairs;
  std::array<UniString, 4> s_akusRomajiSpellingFixes;
  std::array<UniString, 16> s_akusLatinLetterFixes;
  // English building words with their Japanese or romaji forms.
  std::array<UniString, 172> s_akusBuildingWordPairs;
  std::array<UniString, 16> s_akusDirectionKanjiPairs;
  std::array<UniString, 8> s_akusDirectionRomajiPairs;
  // Word lists: 34, 23 and 27 words, then the empty end mark.
  std::array<UniString, 35> s_akusPrefectureSuffixes;
  std::array<UniString, 24> s_akusCitySuffixes;
  std::array<UniString, 28> s_akusJapanNames;
  // As s_akusKanjiNumeralPairs, the numerals 1-10 without the blank.
  std::array<UniString, 144> s_akusKanjiNumeralPairs2;
  UniString s_kusTokyoToMacron;       // "TŌKYŌTO"
  UniString s_kusTokyoToMacronBlank;  // "TŌKYŌTO "
  UniString s_kusTokyoMacron;         // "TŌKYŌ"
  UniString s_kusDoMacron;            // "DŌ"
  UniString s_kusDoMacronBlank;       // "DŌ "
  UniString s_kusChoMacron;           // "CHŌ"
  UniString s_kusChoMacronBlank;      // "CHŌ "
  UniString s_kusIchiKatakana;        // "イチ"
  UniString s_kusShiKatakana;         // "シ"
  UniString s_kusShiKanji;            // "市"
  // The building words read by the normalisers.
  std::array<UniString, 172> s_akusBuildingWordPairs2;

  // Number of strings of the set, end marks included.
  static constexpr std::size_t kStringCount = 1201;

  JapaneseNormalizationTables();
  JapaneseNormalizationTables(const JapaneseNormalizationTables&) = delete;
  JapaneseNormalizationTables& operator=(const JapaneseNormalizationTables&) = delete;

  static const JapaneseNormalizationTables& Get();
};

}  // namespace QV

#endif  // QV_TEXT_JAPANESE_JAPANESENORMALIZATIONTABLES_H
