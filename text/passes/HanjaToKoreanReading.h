// Hanja to Korean readings: conversion pass 13, HanjaToKoreanReading.
//
// Each ideograph of U+4E00-U+9FA4 that HanjaReadingTable knows becomes its
// Korean reading followed by a space; the CJK punctuation and the
// full-width forms become ASCII; the result is upper-cased and loses a
// trailing space: "漢字" -> "HAN CA", "一、二。三" -> "IL, I.SAM",
// "（株）" -> "(CWU )". Ideographs without a reading, the compatibility
// ideographs (U+F900 on) and every other unit are copied.
//
// Conversion-pass signature (ConversionPasses.h); the argument is ignored.
// The result is built in a new block from the string's allocator (eight
// units per input unit); the pass recomputes the class flags itself and
// returns 155 when the number of units changed, else 0. A refused
// allocation throws OutOfMemoryException and leaves the string as it was.
// Thread-safety: constant tables only.

#ifndef QV_TEXT_HANJATOKOREANREADING_H
#define QV_TEXT_HANJATOKOREANREADING_H

#include <cstdint>

namespace QV {

class UniString;

int HanjaToKoreanReading(UniString& text, std::int32_t argument);

}  // namespace QV

#endif  // QV_TEXT_HANJATOKOREANREADING_H
