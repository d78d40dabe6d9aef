// TownshipKeywords: keyword constants of the Taiwanese grammars: township, town,
// city and district words, and the city name "平鎮市".
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterTownshipKeywords enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_TWN_KEYWORDS_TOWNSHIPKEYWORDS_H
#define QV_CJK_TWN_KEYWORDS_TOWNSHIPKEYWORDS_H

#include "text/UniString.h"

namespace QV::TownshipKeywords {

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
extern const UniString g_kusQUTrad;
extern const UniString g_kusXiangTrad;
extern const UniString g_kusZhenTrad;
extern const UniString g_kusPINGZHENSHI;

}  // namespace QV::TownshipKeywords

#endif  // QV_CJK_TWN_KEYWORDS_TOWNSHIPKEYWORDS_H
