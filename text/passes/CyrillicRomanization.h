// Cyrillic romanisation: conversion passes 4, 5 and 24 to 31, one or two per
// language.
//
//   pass 4   RomanizeRussianAscii          "Щёлково" -> "Shchëlkovo"
//   pass 5   RomanizeRussianDiacritic      one letter for one: "Щёлково" -> "Ŝëlkovo"
//   pass 24  RomanizeUkrainianE            "Київ" -> "Kyiv"
//   pass 25  RomanizeUkrainianYe           "Київ" -> "Kyjiv"
//   pass 26  RomanizeMacedonianAscii       "Ѓорче" -> "Gjorche"
//   pass 27  RomanizeMacedonianDiacritic   "Ѓорче" -> "Gorče"
//   pass 28  RomanizeBelarusianE           "Ўзда" -> "Wzda"
//   pass 29  RomanizeBelarusianYe          as 28 with Е as YE
//   pass 30, 31  RomanizeBulgarian         "България" -> "Bulgaria"
//
// The units U+0400-U+04F9 are converted; a Cyrillic letter that a language
// does not romanise (Ђ, Ћ, the historic letters, Щ in Macedonian ...) is
// kept unchanged, every other unit is copied. A small letter gives small
// letters; the further letters of a capital's form are small when the next
// unit is a small letter ("Жук" -> "Zhuk", "ЖУК" -> "ZHUK"). Passes 28, 29
// and 30 also turn U+2019 into U+0022.
//
// Conversion-pass signature (ConversionPasses.h); the argument is ignored.
// The result is built in a new block from the string's allocator (four
// units per input unit, one for pass 5); a refused allocation throws
// OutOfMemoryException and leaves the string as it was. Returns 155 when the
// number of units changed, else 0; the class flags are left to the dispatch.
// Thread-safety: constant tables only.

#ifndef QV_TEXT_CYRILLICROMANIZATION_H
#define QV_TEXT_CYRILLICROMANIZATION_H

#include <cstdint>

namespace QV {

class UniString;

int RomanizeRussianAscii(UniString& text, std::int32_t argument);
int RomanizeRussianDiacritic(UniString& text, std::int32_t argument);
int RomanizeUkrainianE(UniString& text, std::int32_t argument);
int RomanizeUkrainianYe(UniString& text, std::int32_t argument);
int RomanizeMacedonianAscii(UniString& text, std::int32_t argument);
int RomanizeMacedonianDiacritic(UniString& text, std::int32_t argument);
int RomanizeBelarusianE(UniString& text, std::int32_t argument);
int RomanizeBelarusianYe(UniString& text, std::int32_t argument);
int RomanizeBulgarian(UniString& text, std::int32_t argument);

}  // namespace QV

#endif  // QV_TEXT_CYRILLICROMANIZATION_H
