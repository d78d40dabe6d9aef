// KoreanBuildingWords: the keyword constants of the Korean grammars:
// Hangul building words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanBuildingWords enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANBUILDINGWORDS_H
#define QV_CJK_KOR_KEYWORDS_KOREANBUILDINGWORDS_H

#include "text/UniString.h"

namespace QV::KoreanBuildingWords {

extern const UniString g_kusBILDING;
extern const UniString g_kusTAWO;
extern const UniString g_kusDONG;
extern const UniString g_kusAPATEU;
extern const UniString g_kusPATEU;
extern const UniString g_kusAPA;
extern const UniString g_kusJUYUSO;

}  // namespace QV::KoreanBuildingWords

#endif  // QV_CJK_KOR_KEYWORDS_KOREANBUILDINGWORDS_H
