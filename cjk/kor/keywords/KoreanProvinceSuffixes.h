// KoreanProvinceSuffixes: the keyword constants of the Korean grammars:
// Hangul words ending a province or city.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanProvinceSuffixes enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANPROVINCESUFFIXES_H
#define QV_CJK_KOR_KEYWORDS_KOREANPROVINCESUFFIXES_H

#include "text/UniString.h"

namespace QV::KoreanProvinceSuffixes {

extern const UniString g_kusDO;
extern const UniString g_kusSI;

}  // namespace QV::KoreanProvinceSuffixes

#endif  // QV_CJK_KOR_KEYWORDS_KOREANPROVINCESUFFIXES_H
