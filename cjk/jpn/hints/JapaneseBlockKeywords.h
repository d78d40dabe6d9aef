// JapaneseBlockKeywords: the block words of Japanese sub-locality text:
// Kyoto position words (上ル, 下ル), block and number words (番地, 条),
// landmark and place names (名古屋, 駅) that the sub-locality grammar and the
// Japanese checks compare texts with.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseSubLocalityKeywords enters all 45 in their
// order with their names and descriptions. Names of this set may name other
// values in other sets (g_kusCHO is "CHŌ" here, 丁 among the area words).
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESEBLOCKKEYWORDS_H
#define QV_CJK_JPN_HINTS_JAPANESEBLOCKKEYWORDS_H

#include "text/UniString.h"

namespace QV::JapaneseBlockKeywords {

extern const UniString g_kusSHIOKOSHI;
extern const UniString g_kusSHIRI;
extern const UniString g_kusYOKOCHO;
extern const UniString g_kusDAI2;
extern const UniString g_kusSHITA;
extern const UniString g_kusJO2;
extern const UniString g_kusOU;
extern const UniString g_kusAGARU;
extern const UniString g_kusSAGARU;
extern const UniString g_kusIRI;
extern const UniString g_kusSOBA;
extern const UniString g_kusURA;
extern const UniString g_kusSUJIME;
extern const UniString g_kusKADO;
extern const UniString g_kusDORI;
extern const UniString g_kusMICHI;
extern const UniString g_kusJO;
extern const UniString g_kusRU;
extern const UniString g_kusKO;
extern const UniString g_kusHYPHEN_KANA;
extern const UniString g_kusSHURI_KANJI;
extern const UniString g_kusSHURI_KANA;
extern const UniString g_kusNO1;
extern const UniString g_kusNO;
extern const UniString g_kusBANCHI;
extern const UniString g_kusBAN;
extern const UniString g_kusSENTA;
extern const UniString g_kusOROSHISENTA;
extern const UniString g_kusSHOKOCENTER;
extern const UniString g_kusKAMOSEISHINIRYOSENTA;
extern const UniString g_kusINTAPAKU;
extern const UniString g_kusINTAWEST;
extern const UniString g_kusBUTSURYUSENTA;
extern const UniString g_kusKITAINTAKOGYODANCHI;
extern const UniString g_kusSHIMOJO;
extern const UniString g_kusMITODA;
extern const UniString g_kusAOIDANI;
extern const UniString g_kusSHI2;
extern const UniString g_kusUEASHIO;
extern const UniString g_kusMUBANCHI;
extern const UniString g_kusKANA_SPACE;
extern const UniString g_kusSHINMICHI;
extern const UniString g_kusCHO;
extern const UniString g_kusNAGOYA;
extern const UniString g_kusEKI;

// The count of the set.
inline constexpr int kCount = 45;

}  // namespace QV::JapaneseBlockKeywords

#endif  // QV_CJK_JPN_HINTS_JAPANESEBLOCKKEYWORDS_H
