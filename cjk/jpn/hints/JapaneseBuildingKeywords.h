// JapaneseBuildingKeywords: the building words of the building grammar.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseBuildingKeywords enters each, in this order, with its
// name and description. Other units define constants of the same names
// (g_kusKANA_SPACE, g_kusTO and others): each grammar reads the object of
// the unit it includes.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_BUILDING_KEYWORDS_H
#define QV_CJK_JPN_HINTS_JAPANESE_BUILDING_KEYWORDS_H

#include "text/UniString.h"

namespace QV::JapaneseBuildingKeywords {

extern const UniString g_kusDAI;
extern const UniString g_kusMS;
extern const UniString g_kusBIRU;
extern const UniString g_kusBANKAN_KANA;
extern const UniString g_kusBANKAN;
extern const UniString g_kusGOTO;
extern const UniString g_kusGOTO_KANA;
extern const UniString g_kusTO;
extern const UniString g_kusTO_KANA;
extern const UniString g_kusGOSHITSU;
extern const UniString g_kusGOSHITSU_KANA;
extern const UniString g_kusRO_KANA;
extern const UniString g_kusRERUKO_KANA;
extern const UniString g_kusTO2_KANA;
extern const UniString g_kusKANA_SPACE;
extern const UniString g_kusPostalSign;
extern const UniString g_kusHYPHEN_KANA;
extern const UniString g_kusSHIJU;
extern const UniString g_kusKENJU;
extern const UniString g_kusSHIEI_JUTAKU;
extern const UniString g_kusChoeiJutaku;
extern const UniString g_kusJutaku;
extern const UniString g_kusKenei;
extern const UniString g_kusKenei_Kana;
extern const UniString g_kusHAUSU_KANA;
extern const UniString g_kusKENKYUJO;
extern const UniString g_kusSAKURASHO;

}  // namespace QV::JapaneseBuildingKeywords

#endif  // QV_CJK_JPN_HINTS_JAPANESE_BUILDING_KEYWORDS_H
