// KoreanDependentLocalitySuffixes: the keyword constants of the Korean grammars:
// Hangul words ending a township, town or district.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanDependentLocalitySuffixes enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANDEPENDENTLOCALITYSUFFIXES_H
#define QV_CJK_KOR_KEYWORDS_KOREANDEPENDENTLOCALITYSUFFIXES_H

#include "text/UniString.h"

namespace QV::KoreanDependentLocalitySuffixes {

extern const UniString g_kusMYEON;
extern const UniString g_kusEUB;
extern const UniString g_kusGU;

}  // namespace QV::KoreanDependentLocalitySuffixes

#endif  // QV_CJK_KOR_KEYWORDS_KOREANDEPENDENTLOCALITYSUFFIXES_H
