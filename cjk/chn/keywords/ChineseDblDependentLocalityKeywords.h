// ChineseDblDependentLocalityKeywords: keyword constants of the Chinese double-dependent-locality grammar: town, township, district, park and direction words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterChineseDblDependentLocalityKeywords enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_CHN_KEYWORDS_CHINESEDBLDEPENDENTLOCALITYKEYWORDS_H
#define QV_CJK_CHN_KEYWORDS_CHINESEDBLDEPENDENTLOCALITYKEYWORDS_H

#include "text/UniString.h"

namespace QV::ChineseDblDependentLocalityKeywords {

extern const UniString g_kusZHEN;
extern const UniString g_kusDE;
extern const UniString g_kusXIANG;
extern const UniString g_kusQU;
extern const UniString g_kusNEI;
extern const UniString g_kusCHANG;
extern const UniString g_kusCHENG;
extern const UniString g_kusPU;
extern const UniString g_kusGANG;
extern const UniString g_kusGONGYE;
extern const UniString g_kusYUANQU;
extern const UniString g_kusSHICHANG;
extern const UniString g_kusXIAOQU;
extern const UniString g_kusZHIDI;
extern const UniString g_kusDONG;
extern const UniString g_kusHUANLU;
extern const UniString g_kusYUANNEI;
extern const UniString g_kusXI;
extern const UniString g_kusBEI;
extern const UniString g_kusNAN;
extern const UniString g_kusDUAN;
extern const UniString g_kusQUYU;
extern const UniString g_kusDAOJIAOKOU;
extern const UniString g_kusLU;
extern const UniString g_kusXIAN;
extern const UniString g_kusSHICHU;
extern const UniString g_kusDAOBAN;
extern const UniString g_kusDONGLU;
extern const UniString g_kusXIAXIAOQU;
extern const UniString g_kusHAIYUANQU;
extern const UniString g_kusQU2;
extern const UniString g_kusCUN;

}  // namespace QV::ChineseDblDependentLocalityKeywords

#endif  // QV_CJK_CHN_KEYWORDS_CHINESEDBLDEPENDENTLOCALITYKEYWORDS_H
