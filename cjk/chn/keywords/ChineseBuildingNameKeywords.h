// ChineseBuildingNameKeywords: keyword constants of the Chinese-script building grammars: estate, building, institution and place words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterChineseBuildingNameKeywords enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_CHN_KEYWORDS_CHINESEBUILDINGNAMEKEYWORDS_H
#define QV_CJK_CHN_KEYWORDS_CHINESEBUILDINGNAMEKEYWORDS_H

#include "text/UniString.h"

namespace QV::ChineseBuildingNameKeywords {

extern const UniString g_kusYUAN;
extern const UniString g_kusXIAOQU;
extern const UniString g_kusCUN;
extern const UniString g_kusYUAN2;
extern const UniString g_kusZUO;
extern const UniString g_kusQI;
extern const UniString g_kusHAOTING;
extern const UniString g_kusZU;
extern const UniString g_kusJUWEIHUI;
extern const UniString g_kusWEIHUI;
extern const UniString g_kusCHENG;
extern const UniString g_kusLOU;
extern const UniString g_kusGONG;
extern const UniString g_kusXINCUN;
extern const UniString g_kusZHONGXIN;
extern const UniString g_kusQU;
extern const UniString g_kusZHONGDUAN;
extern const UniString g_kusBING;
extern const UniString g_kusTAI;
extern const UniString g_kusGE;
extern const UniString g_kusYI;
extern const UniString g_kusHAO;
extern const UniString g_kusJU;
extern const UniString g_kusYIYUAN;
extern const UniString g_kusCHAYUAN;
extern const UniString g_kusYOUXIAN;
extern const UniString g_kusGONGSI;
extern const UniString g_kusSHICHANG;
extern const UniString g_kusYUAN3;
extern const UniString g_kusYISHUGUAN;
extern const UniString g_kusGUANGCHANG;
extern const UniString g_kusZUOLINYOULI;
extern const UniString g_kusSOENGCOENG;
extern const UniString g_kusLOU3;
extern const UniString g_kusYUAN4;
extern const UniString g_kusLU;
extern const UniString g_kusCUN2;
extern const UniString g_kusLOU2;
extern const UniString g_kusGE2;
extern const UniString g_kusQU2;
extern const UniString g_kusJU2;
extern const UniString g_kusSHA;
extern const UniString g_kusSHA2;
extern const UniString g_kusSHICHU;
extern const UniString g_kusGUANGCHANG2;

}  // namespace QV::ChineseBuildingNameKeywords

#endif  // QV_CJK_CHN_KEYWORDS_CHINESEBUILDINGNAMEKEYWORDS_H
