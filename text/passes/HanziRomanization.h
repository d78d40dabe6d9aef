// Hanzi romanisation: conversion passes 7 and 8.
//
//   pass 7  RomanizeHanziPinyin     Mandarin pinyin with tone marks, word by
//           word over the Chinese word dictionary, a space between words:
//           "北京市朝阳区建国路88号" -> "běijīngshì cháoyángqū jiànguólù 88 hào";
//           the punctuation around the Hanzi is normalised and spaced by
//           CjkCharClassifier and HanziSpacingTable: "北京，上海。" ->
//           "běijīng, shànghǎi."
//   pass 8  RomanizeHanziCantonese  Cantonese (Jyutping letters with tone
//           marks), character by character: "香港" -> "hoēng góng", "新界" ->
//           "sān'gaǎi"
//
// The result is in lower case; letters outside the Hanzi keep their case.
// Conversion-pass signature (ConversionPasses.h); the argument is ignored.
// Both build the result in one new block from the string's allocator (at
// most eight units per input unit) and return 155 when the number of units
// changed, else 0. A refused allocation throws OutOfMemoryException.
// Thread-safety: constant tables only.

#ifndef QV_TEXT_HANZIROMANIZATION_H
#define QV_TEXT_HANZIROMANIZATION_H

#include <cstddef>
#include <cstdint>

#include "text/UniString.h"

namespace QV {

class HanziWordDictionary;

int RomanizeHanziPinyin(UniString& text, std::int32_t argument);
// Pass 7 over the words of `dictionary` (RomanizeHanziPinyin takes the
// built-in one).
int RomanizeHanzi(UniString& text, const HanziWordDictionary& dictionary);
int RomanizeHanziCantonese(UniString& text, std::int32_t argument);

// Writes the pinyin, with its tone mark, of the unit at `at` of `units`
// (`count` units) into `out` (room for `room` units; what does not fit is
// dropped) and returns the number of units written. 厦 directly followed by
// 门 reads xià. A Hanzi without a reading is written as itself; the CJK
// punctuation a dictionary word may hold becomes ASCII (U+3001 a comma and a
// space before a further character that is no space).
std::uint32_t AppendHanziReading(const char16_t* units, std::size_t count, std::size_t at,
                                 char16_t* out, std::uint32_t room);

}  // namespace QV

#endif  // QV_TEXT_HANZIROMANIZATION_H
