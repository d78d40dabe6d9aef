// ChineseHouseNumberKeywords: keyword constants of the Chinese-script house-number grammars: number, lane, neighbourhood and building words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterChineseHouseNumberKeywords enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_CHN_KEYWORDS_CHINESEHOUSENUMBERKEYWORDS_H
#define QV_CJK_CHN_KEYWORDS_CHINESEHOUSENUMBERKEYWORDS_H

#include "text/UniString.h"

namespace QV::ChineseHouseNumberKeywords {

extern const UniString g_kusHAO;
extern const UniString g_kusNONG;
extern const UniString g_kusQU;
extern const UniString g_kusXIANG;
extern const UniString g_kusYUAN;
extern const UniString g_kusJIEFANG;
extern const UniString g_kusFU;
extern const UniString g_kusHAOLOU;
extern const UniString g_kusZU;
extern const UniString g_kusCHUANG;
extern const UniString g_kusDONG;
extern const UniString g_kusXIN;
extern const UniString g_kusKANA_SPACE;
extern const UniString g_kusJIE;
extern const UniString g_kusHAO2;
extern const UniString g_kusDIXIA;
extern const UniString g_kusZHI;

}  // namespace QV::ChineseHouseNumberKeywords

#endif  // QV_CJK_CHN_KEYWORDS_CHINESEHOUSENUMBERKEYWORDS_H
