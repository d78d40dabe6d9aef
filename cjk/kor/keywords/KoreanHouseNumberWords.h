// KoreanHouseNumberWords: the keyword constants of the Korean grammars:
// Hangul house-number words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanHouseNumberWords enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANHOUSENUMBERWORDS_H
#define QV_CJK_KOR_KEYWORDS_KOREANHOUSENUMBERWORDS_H

#include "text/UniString.h"

namespace QV::KoreanHouseNumberWords {

extern const UniString g_kusBeonji;
extern const UniString g_kusArc;

}  // namespace QV::KoreanHouseNumberWords

#endif  // QV_CJK_KOR_KEYWORDS_KOREANHOUSENUMBERWORDS_H
