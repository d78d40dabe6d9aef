// ChineseLocalityKeywords: keyword constants of the Chinese locality grammars: city, region, county, district, prefecture and league words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterChineseLocalityKeywords enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_CHN_KEYWORDS_CHINESELOCALITYKEYWORDS_H
#define QV_CJK_CHN_KEYWORDS_CHINESELOCALITYKEYWORDS_H

#include "text/UniString.h"

namespace QV::ChineseLocalityKeywords {

extern const UniString g_kusSHI;
extern const UniString g_kusDIQU;
extern const UniString g_kusXIAN;
extern const UniString g_kusQU;
extern const UniString g_kusZIZHIZHOU;
extern const UniString g_kusMENG;
extern const UniString g_kusQU2;

}  // namespace QV::ChineseLocalityKeywords

#endif  // QV_CJK_CHN_KEYWORDS_CHINESELOCALITYKEYWORDS_H
