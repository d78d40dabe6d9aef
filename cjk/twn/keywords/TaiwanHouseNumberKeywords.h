// TaiwanHouseNumberKeywords: keyword constants of the Taiwanese grammars: Hanzi number, lane,
// neighbourhood and building words, the Traditional "號", "段", "至", "之",
// "樓" and the ideographic space.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterTaiwanHouseNumberKeywords enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_TWN_KEYWORDS_TAIWANHOUSENUMBERKEYWORDS_H
#define QV_CJK_TWN_KEYWORDS_TAIWANHOUSENUMBERKEYWORDS_H

#include "text/UniString.h"

namespace QV::TaiwanHouseNumberKeywords {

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
extern const UniString g_kusDUANTrad;
extern const UniString g_kusHAOTrad;
extern const UniString g_kusZHITrad;
extern const UniString g_kusZHINonTrad;
extern const UniString g_kusLouTrad;
extern const UniString g_kusKANA_SPACE;

}  // namespace QV::TaiwanHouseNumberKeywords

#endif  // QV_CJK_TWN_KEYWORDS_TAIWANHOUSENUMBERKEYWORDS_H
