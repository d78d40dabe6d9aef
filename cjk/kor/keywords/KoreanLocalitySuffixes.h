// KoreanLocalitySuffixes: the keyword constants of the Korean grammars:
// Hangul words ending a city, county or district.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanLocalitySuffixes enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANLOCALITYSUFFIXES_H
#define QV_CJK_KOR_KEYWORDS_KOREANLOCALITYSUFFIXES_H

#include "text/UniString.h"

namespace QV::KoreanLocalitySuffixes {

extern const UniString g_kusGU;
extern const UniString g_kusGUN;
extern const UniString g_kusSI;

}  // namespace QV::KoreanLocalitySuffixes

#endif  // QV_CJK_KOR_KEYWORDS_KOREANLOCALITYSUFFIXES_H
