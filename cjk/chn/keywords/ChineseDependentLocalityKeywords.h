// ChineseDependentLocalityKeywords: keyword constants of the Chinese dependent-locality grammars: district, city, county, town and hill words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterChineseDependentLocalityKeywords enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_CHN_KEYWORDS_CHINESEDEPENDENTLOCALITYKEYWORDS_H
#define QV_CJK_CHN_KEYWORDS_CHINESEDEPENDENTLOCALITYKEYWORDS_H

#include "text/UniString.h"

namespace QV::ChineseDependentLocalityKeywords {

extern const UniString g_kusSHANSHI;
extern const UniString g_kusSHANQU;
extern const UniString g_kusSHAN;
extern const UniString g_kusQU;
extern const UniString g_kusSHI;
extern const UniString g_kusXIAN;
extern const UniString g_kusZHEN;
extern const UniString g_kusXIAOQU;
extern const UniString g_kusLU;
extern const UniString g_kusSHICHANG;
extern const UniString g_kusCHANG;
extern const UniString g_kusXIANCHENGNEI;
extern const UniString g_kusQU2;
extern const UniString g_kusQI;
extern const UniString g_kusJINJIANG;

}  // namespace QV::ChineseDependentLocalityKeywords

#endif  // QV_CJK_CHN_KEYWORDS_CHINESEDEPENDENTLOCALITYKEYWORDS_H
