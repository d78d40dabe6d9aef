// JapaneseSubBuildingKeywords: the room, floor and wing words of the sub-building grammar.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseSubBuildingKeywords enters each, in this order, with its
// name and description. Other units define constants of the same names
// (g_kusKANA_SPACE, g_kusTO and others): each grammar reads the object of
// the unit it includes.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_SUB_BUILDING_KEYWORDS_H
#define QV_CJK_JPN_HINTS_JAPANESE_SUB_BUILDING_KEYWORDS_H

#include "text/UniString.h"

namespace QV::JapaneseSubBuildingKeywords {

extern const UniString g_kusFLOOR;
extern const UniString g_kusFloorShort1;
extern const UniString g_kusFloorShort2;
extern const UniString g_kusFloorShort3;
extern const UniString g_kusSlashFloorShort;
extern const UniString g_kusKanaF;
extern const UniString g_kusKARA_Kana;
extern const UniString g_kusKAI_Kanji;
extern const UniString g_kusWaveDash;
extern const UniString g_kusFullWidthTilde;
extern const UniString g_kusKanaMiddleDot;
extern const UniString g_kusIdeographicComma;
extern const UniString g_kusGO;
extern const UniString g_kusYakataOrKan;
extern const UniString g_kusMuro;
extern const UniString g_kusNoFullWidth;
extern const UniString g_kusTOU;
extern const UniString g_kusGOUSHITSU;
extern const UniString g_kusPostalSign;
extern const UniString g_kusREBERU;
extern const UniString g_kusGOSHITSU_KANA;
extern const UniString g_kusGO_KANA;
extern const UniString g_kusHYPHEN_KANA;
extern const UniString g_kusDAI;
extern const UniString g_kusDAI_KANA;
extern const UniString g_kusJou;
extern const UniString g_kusKANA_SPACE;
extern const UniString g_kusTO;
extern const UniString g_kusTO_KANA;
extern const UniString g_kusBANKAN;
extern const UniString g_kusBANKAN_KANA;
extern const UniString g_kusSHIEIJUTAKU;
extern const UniString g_kusFullWidthFullStop;
extern const UniString g_kusB;
extern const UniString g_kusFUROA;

}  // namespace QV::JapaneseSubBuildingKeywords

#endif  // QV_CJK_JPN_HINTS_JAPANESE_SUB_BUILDING_KEYWORDS_H
