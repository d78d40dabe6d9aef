// KoreanFloorAndNumberWords: the keyword constants of the Korean grammars:
// Hangul floor and unit-number words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanFloorAndNumberWords enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANFLOORANDNUMBERWORDS_H
#define QV_CJK_KOR_KEYWORDS_KOREANFLOORANDNUMBERWORDS_H

#include "text/UniString.h"

namespace QV::KoreanFloorAndNumberWords {

extern const UniString g_kusCHEUNG;
extern const UniString g_kusHO;

}  // namespace QV::KoreanFloorAndNumberWords

#endif  // QV_CJK_KOR_KEYWORDS_KOREANFLOORANDNUMBERWORDS_H
