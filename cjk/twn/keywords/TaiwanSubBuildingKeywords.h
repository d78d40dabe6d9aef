// TaiwanSubBuildingKeywords: keyword constants of the Taiwanese grammars: sub-building
// designator words, with the Traditional "号樓" and "樓" and the "之" of a
// trailing number.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterTaiwanSubBuildingKeywords enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_TWN_KEYWORDS_TAIWANSUBBUILDINGKEYWORDS_H
#define QV_CJK_TWN_KEYWORDS_TAIWANSUBBUILDINGKEYWORDS_H

#include "text/UniString.h"

namespace QV::TaiwanSubBuildingKeywords {

extern const UniString g_kusHAOLOUTrad;
extern const UniString g_kusDANYUAN;
extern const UniString g_kusSHINEI;
extern const UniString g_kusLOUTrad;
extern const UniString g_kusHAO;
extern const UniString g_kusZUO;
extern const UniString g_kusHU;
extern const UniString g_kusMEN;
extern const UniString g_kusZONG;
extern const UniString g_kusCHUANG;
extern const UniString g_kusQU;
extern const UniString g_kusSHOU;
extern const UniString g_kusCENG;
extern const UniString g_kusBING;
extern const UniString g_kusLIU;
extern const UniString g_kusPAI;
extern const UniString g_kusDONG;
extern const UniString g_kusSHI;
extern const UniString g_kusZONGXIANG;
extern const UniString g_kusNONG;
extern const UniString g_kusTI;
extern const UniString g_kusZU;
extern const UniString g_kusYI;
extern const UniString g_kusFANG;
extern const UniString g_kusXIANG;
extern const UniString g_kusHAOYUAN;
extern const UniString g_kusLI;
extern const UniString g_kusZHITrad;

}  // namespace QV::TaiwanSubBuildingKeywords

#endif  // QV_CJK_TWN_KEYWORDS_TAIWANSUBBUILDINGKEYWORDS_H
