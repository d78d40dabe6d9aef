// ChineseBuildingKeywords: keyword constants of the CJK grammars: Chinese building, unit, floor,
// room and number words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterChineseBuildingKeywords enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_CHINESEBUILDINGKEYWORDS_H
#define QV_CJK_FRAMEWORK_KEYWORDS_CHINESEBUILDINGKEYWORDS_H

#include "text/UniString.h"

namespace QV::ChineseBuildingKeywords {

extern const UniString g_kusHAOLOU;
extern const UniString g_kusDANYUAN;
extern const UniString g_kusSHINEI;
extern const UniString g_kusLOU;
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
extern const UniString g_kusQI;
extern const UniString g_kusTING;
extern const UniString g_kusYE;
extern const UniString g_kusDI;
extern const UniString g_kusHAO2;
extern const UniString g_kusCENG2;
extern const UniString g_kusLOU2;
extern const UniString g_kusPU;
extern const UniString g_kusZILAU;
extern const UniString g_kusFW_SLASH;
extern const UniString g_kusLOU3;
extern const UniString g_kusDIXIA;
extern const UniString g_kusSUSHE;
extern const UniString g_kusWEIHUI;
extern const UniString g_kusYUAN;
extern const UniString g_kusHAOLOU2;

}  // namespace QV::ChineseBuildingKeywords

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_CHINESEBUILDINGKEYWORDS_H
