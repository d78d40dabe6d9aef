// Hebrew romanisation: conversion pass 6, RomanizeHebrew.
//
// Hebrew letters become Latin letters and the whole text is upper-cased:
// "ירושלים" -> "YRWSHLYM", "תל אביב" -> "TL VYV". He and yod followed by a
// vowel point read as that vowel (the point is consumed), a geresh before
// gimel, zayin or tsadi makes J, ZH or CH, alef is written as an apostrophe
// only inside a word, and every other unit (points, punctuation, other
// scripts) is copied unchanged.
//
// Conversion-pass signature (ConversionPasses.h); the argument is ignored.
// The result is built in a new block from the string's allocator (two units
// per input unit); a refused allocation throws OutOfMemoryException and
// leaves the string as it was. Unlike the other script passes it recomputes
// the class flags itself before upper-casing. Returns 155 when the number of
// units changed, else 0. Thread-safety: no shared state.

#ifndef QV_TEXT_HEBREWROMANIZATION_H
#define QV_TEXT_HEBREWROMANIZATION_H

#include <cstdint>

namespace QV {

class UniString;

int RomanizeHebrew(UniString& text, std::int32_t argument);

}  // namespace QV

#endif  // QV_TEXT_HEBREWROMANIZATION_H
