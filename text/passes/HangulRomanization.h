// Hangul romanisation: conversion passes 12, 32, 33, 34 and 36, and the two
// hyphen rules of Korean administrative names.
//
//   pass 12  RomanizeHangulSimple            initial and vowel of each syllable,
//            the final consonant dropped: "서울" -> "SEOU"
//   pass 34  RomanizeHangul                  initial, vowel and final, with the
//            consonants of neighbouring syllables assimilated and word-final
//            forms: "서울" -> "SEOUL", "국민" -> "GUKMIN", "밥 먹다" -> "BAP MEOKDA"
//   pass 32  RomanizeHangulSimpleHyphenated  pass 12, then the hyphen rules
//   pass 33  RomanizeKoreanSimpleHyphenated  passes 12 and 13, then the hyphen rules
//   pass 36  RomanizeKoreanHyphenated        passes 34 and 13, then the hyphen
//            rules: "수원시 장안구" -> "SUWON-SI JANGAN-GU"
// (pass 13, the Hanja readings, is in HanjaToKoreanReading.h; passes 14 and
// 35 in ConversionPasses.h.)
//
// Every unit that is no Hangul syllable (U+AC00-U+D7A3) is copied, and the
// result is upper-cased as a whole, other letters included. Conversion-pass
// signature (ConversionPasses.h); the argument is ignored. Passes 12 and 34
// build the result in a new block from the string's allocator (eight units
// per input unit), recompute the class flags themselves and return 155 when
// the number of units changed, else 0; pass 32 returns pass 12's status,
// passes 33 and 36 return 0. A refused allocation throws
// OutOfMemoryException. Thread-safety: constant tables only.

#ifndef QV_TEXT_HANGULROMANIZATION_H
#define QV_TEXT_HANGULROMANIZATION_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

int RomanizeHangulSimple(UniString& text, std::int32_t argument);
int RomanizeHangul(UniString& text, std::int32_t argument);
int RomanizeHangulSimpleHyphenated(UniString& text, std::int32_t argument);
int RomanizeKoreanSimpleHyphenated(UniString& text, std::int32_t argument);
int RomanizeKoreanHyphenated(UniString& text, std::int32_t argument);

// The letters that pass 34 writes for a final consonant (columns ㄱ, ㄷ, ㅂ,
// ㅇ, ㄹ) followed by the initial consonant of the next syllable (rows), or
// at the end of a word (the last row).
inline constexpr int kHangulAssimilationRows = 20;
inline constexpr int kHangulAssimilationColumns = 5;
inline constexpr int kHangulEndOfWordRow = 19;
extern const char* const HangulAssimilationTable[kHangulAssimilationRows]
                                                [kHangulAssimilationColumns];
// The row of a leading consonant given as conjoining jamo U+1100-U+1112, or
// kHangulEndOfWordRow for the end-of-word marker 0; -1 for anything else.
int HangulAssimilationRow(char16_t leadingJamo);
// The column of a trailing consonant given as conjoining jamo (U+11A8 ㄱ,
// U+11AE ㄷ, U+11B8 ㅂ, U+11BC ㅇ, U+11AF ㄹ); -1 for every other unit.
int HangulAssimilationColumn(char16_t trailingJamo);

// The hyphen rules. HyphenateSiGu: when the text has more than 3 characters,
// "SI" occurs first at a position p >= 1 and the text ends with "GU", a "-"
// is inserted at p. HyphenateKoreanSuffix: when `last` (the last character
// of the Korean text before romanisation) is one of the administrative
// suffixes 가 구 도 로 리 시 군 길 읍 동 면 and the text has more than n
// characters, n being the letters of the suffix's romanisation (with the
// final consonants of pass 34 when `withFinals`, else those of pass 12), a
// "-" is inserted n characters before the end.
void HyphenateSiGu(UniString& text);
void HyphenateKoreanSuffix(UniString& text, std::uint32_t last, bool withFinals);

// The conjoining jamo of the first syllable (initial, vowel, and the final
// when there is one), or a copy of the string when its first character is no
// Hangul syllable. On the string's allocator.
UniString DecomposeFirstHangulSyllable(const UniString& text);
// The pass-34 letters of the first syllable's initial, vowel and final, each
// followed by one space ("국" -> "G U G "), or a copy of the string when its
// first character is no Hangul syllable. On the string's allocator.
UniString RomanizeFirstHangulSyllable(const UniString& text);

}  // namespace QV

#endif  // QV_TEXT_HANGULROMANIZATION_H
