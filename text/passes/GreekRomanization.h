// Greek romanisation: conversion passes 2 and 3.
//
//   pass 2  RomanizeGreekPhonetic  Greek to ASCII Latin by pronunciation:
//           "ΘΕΣΣΑΛΟΝΙΚΗ" -> "THESSALONIKI", "ΜΠΟΥΜΠΟΥΛΙΝΑΣ" -> "BUMBULINAS"
//   pass 3  RomanizeGreekLetters   letter by letter, with accented and macron
//           vowels: "ΘΕΣΣΑΛΟΝΙΚΗ" -> "THESSALONIKĪ", "Χανιά" -> "Chaniá"
//
// Both convert the units U+0386-U+03F3 and copy every other unit (surrogate
// pairs included). A letter keeps its case; the further letters of a
// multi-letter form of a capital follow the case of the next unit when that
// is a Greek letter ("Θεσσαλονίκη" -> "Thessaloniki", "ΘΕΣΣΑΛΟΝΙΚΗ" ->
// "THESSALONIKI"). Greek-block letters without a rule (archaic and Coptic
// letters) are kept unchanged.
//
// Conversion-pass signature (ConversionPasses.h); the argument is ignored.
// The result is built in a new block from the string's allocator (four
// units per input unit for pass 2, two for pass 3); a refused allocation
// throws OutOfMemoryException and leaves the string as it was. Returns 155
// when the number of units changed, else 0; the class flags are left to the
// dispatch. Thread-safety: no shared state.

#ifndef QV_TEXT_GREEKROMANIZATION_H
#define QV_TEXT_GREEKROMANIZATION_H

#include <cstdint>

namespace QV {

class UniString;

int RomanizeGreekPhonetic(UniString& text, std::int32_t argument);
int RomanizeGreekLetters(UniString& text, std::int32_t argument);

}  // namespace QV

#endif  // QV_TEXT_GREEKROMANIZATION_H
