// The vocabulary of the spelling-variant pattern builder: per country, full
// forms with their short forms, ready-made patterns, number words with their
// digit and Roman forms, Brazilian block and road-prefix words, and the
// Chinese renderings, place words and character variants.
//
// Pattern notation held by the pattern columns: a variant group lists the
// full forms separated by "|", then "^", then the short forms separated by
// "|" (the builder adds the closing "^"); "~" marks a joint between the parts
// of one form.
//
// Every table is an array of rows read as [row][column] (one-column tables as
// [row]); rows are unsorted and readers scan them in order, the first
// matching row winning, so rows that share a key keep their order here.
// Comparisons are whole-word and case-sensitive over UTF-16 units. Latin
// texts are ASCII but for the feminine ordinal indicator U+00AA of the
// Portuguese short forms; the Chinese columns hold characters beyond U+00FF.
//
// Constant data: read by any number of threads without a lock.
#pragma once

#include <string_view>

namespace QV {

// Brazil and the Portuguese number words.
extern const std::u16string_view s_akusBraBlockWords[9];
extern const std::u16string_view s_akusBraBlockWordPairs[5][2];
extern const std::u16string_view s_akusBraRoadPrefixes[6];
extern const std::u16string_view s_akusBraWordPatterns[17][3];
extern const std::u16string_view s_akusPorNumberWords[41][3];
extern const std::u16string_view s_akusPorNumberWords21To29[9][3];

// France (also Belgium).
extern const std::u16string_view s_akusFraPhraseAbbreviations[6][3];
extern const std::u16string_view s_akusFraAbbreviations[66][2];
extern const std::u16string_view s_akusFraNumberWords[12][2];
extern const std::u16string_view s_akusFraBuildingWords[4][2];
extern const std::u16string_view s_akusFraSaintWords[2][2];

// Germany, Austria and Switzerland.
extern const std::u16string_view s_akusDeuOrdinalWords[10][2];

// Singapore, Italy, Colombia, Thailand, Great Britain, Canada, Australia.
extern const std::u16string_view s_akusSgpStreetTypes[4][2];
extern const std::u16string_view s_akusItaAbbreviations[3][2];
extern const std::u16string_view s_akusColStreetWords[1][3];
extern const std::u16string_view s_akusThaLaneWords[1][2];
extern const std::u16string_view s_akusGbrAbbreviations[3][2];
extern const std::u16string_view s_akusCanSideWords[1][2];
extern const std::u16string_view s_akusAusAbbreviations[2][2];

// Turkey, Mexico, Slovakia, Spain: ready-made patterns.
extern const std::u16string_view s_akusTurDistrictPatterns[3][3];
extern const std::u16string_view s_akusMexPatterns[4][3];
extern const std::u16string_view s_akusSvkPatterns[21][3];
extern const std::u16string_view s_akusEspCallePattern[1][4];

// Chinese vocabulary.
extern const std::u16string_view s_akusChnWordRenderings[92][3];
extern const std::u16string_view s_akusCjkPlaceSuffixes[41];
extern const std::u16string_view s_akusChnCharacterVariants[7][2];

}  // namespace QV
