// TaiwanVillageKeywords: keyword constants of the Taiwanese grammars: sub-locality
// words and the Traditional village, neighbourhood, street and lane words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterTaiwanVillageKeywords enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_TWN_KEYWORDS_TAIWANVILLAGEKEYWORDS_H
#define QV_CJK_TWN_KEYWORDS_TAIWANVILLAGEKEYWORDS_H

#include "text/UniString.h"

namespace QV::TaiwanVillageKeywords {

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
extern const UniString g_kusCUNTrad;
extern const UniString g_kusLiTrad;
extern const UniString g_kusLinTrad;
extern const UniString g_kusJIETrad;
extern const UniString g_kusXIANGTrad;

}  // namespace QV::TaiwanVillageKeywords

#endif  // QV_CJK_TWN_KEYWORDS_TAIWANVILLAGEKEYWORDS_H
