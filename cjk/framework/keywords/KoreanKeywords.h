// KoreanKeywords: keyword constants of the CJK grammars: Korean road-address words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanKeywords enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_KOREANKEYWORDS_H
#define QV_CJK_FRAMEWORK_KEYWORDS_KOREANKEYWORDS_H

#include "text/UniString.h"

namespace QV::KoreanKeywords {

extern const UniString g_kusGIL;
extern const UniString g_kusRO;
extern const UniString g_kusDong;
extern const UniString g_kusGa;
extern const UniString g_kusRi;
extern const UniString g_kusBEONGIL;
extern const UniString g_kusBEONJI;
extern const UniString g_kusHO;
extern const UniString g_kusCHEUNG;
extern const UniString g_kusLO;

}  // namespace QV::KoreanKeywords

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_KOREANKEYWORDS_H
