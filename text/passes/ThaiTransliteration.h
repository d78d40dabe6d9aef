// Thai letter transliteration: conversion passes 37 and 38, and pass 16.
//
//   pass 37  TransliterateThaiLetters         every Thai letter, vowel sign,
//            tone mark, sign and digit to a fixed Latin sequence of one to
//            four units, with combining marks: ข -> "k\u0304h", ๘ -> "8"
//   pass 38  TransliterateThaiLettersSpacing  the same with a spacing
//            character for each combining mark (and for six other
//            characters), so that the result fits Latin-1 but for U+0131
//            and U+01C1: ข -> "k\u00AFh"
//   pass 16  RomanizeThai                     with the argument 0 pass 37;
//            with any other argument the phonetic romanisation of
//            ThaiRomanization.h
//
// Every unit outside U+0E01-U+0E5B is copied; a 0 unit inside the text ends
// the result there. The case of the text is not changed.
//
// Conversion-pass signature (ConversionPasses.h); passes 37 and 38 ignore the
// argument. The result is built in a new block from the string's allocator
// (four units per input unit); a refused allocation throws
// OutOfMemoryException and leaves the string as it was. Returns 155 when the
// number of units changed, else 0; the class flags are left to the dispatch.
// Thread-safety: constant tables only.

#ifndef QV_TEXT_THAITRANSLITERATION_H
#define QV_TEXT_THAITRANSLITERATION_H

#include <cstdint>

namespace QV {

class UniString;

int TransliterateThaiLetters(UniString& text, std::int32_t argument);
int TransliterateThaiLettersSpacing(UniString& text, std::int32_t argument);
int RomanizeThai(UniString& text, std::int32_t argument);

}  // namespace QV

#endif  // QV_TEXT_THAITRANSLITERATION_H
