// ChineseStreetKeywords: keyword constants of the CJK grammars: Chinese street, lane, area and
// landmark words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterChineseStreetKeywords enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_CHINESESTREETKEYWORDS_H
#define QV_CJK_FRAMEWORK_KEYWORDS_CHINESESTREETKEYWORDS_H

#include "text/UniString.h"

namespace QV::ChineseStreetKeywords {

// Declares the street keywords so that other sources share the single objects defined in the
// matching source file. The extern also matters there: a namespace-scope const is local to its
// source unless an earlier declaration like these gives it external linkage. Since the objects are
// built at load, a static initialiser in another source must not read them, as the order between
// sources is not fixed. Several names recur in ChineseBuildingKeywords, so qualify them where both
// headers are used.
extern const UniString g_kusDUAN;
extern const UniString g_kusLU;
extern const UniString g_kusDAO;
extern const UniString g_kusMATOU;
extern const UniString g_kusLI;
extern const UniString g_kusSHAN;
extern const UniString g_kusJIE;
extern const UniString g_kusCUO;
extern const UniString g_kusDAOJIAOKOU;
extern const UniString g_kusKOU;
extern const UniString g_kusWANG;
// Shares its name but not its text with the building keyword: 胡 here, 户 there.
extern const UniString g_kusHU;
extern const UniString g_kusTIAO;
extern const UniString g_kusBEI;
extern const UniString g_kusNAN;
extern const UniString g_kusXI;
extern const UniString g_kusCUN;
extern const UniString g_kusFENGJING;
extern const UniString g_kusDIANLU;
extern const UniString g_kusYUAN;
extern const UniString g_kusHAO;
extern const UniString g_kusDAJIE;
extern const UniString g_kusHUTONG;
extern const UniString g_kusQU;
extern const UniString g_kusXIANG;
extern const UniString g_kusYU;
extern const UniString g_kusZU;
extern const UniString g_kusQIAO;
extern const UniString g_kusZHANGGUO;
extern const UniString g_kusZHUANG;
extern const UniString g_kusXIANGZI;
extern const UniString g_kusTUN;
extern const UniString g_kusLAO;
extern const UniString g_kusDI;
extern const UniString g_kusJIXIAO;
extern const UniString g_kusDISHUI_JU;
extern const UniString g_kusJIASHU_LOU;
extern const UniString g_kusXINHAO;
extern const UniString g_kusKOKUDO;
extern const UniString g_kusSUMU;
extern const UniString g_kusHAOVILLAGE;
extern const UniString g_kusHENG;
extern const UniString g_kusWEIHUI;
extern const UniString g_kusWEI;
extern const UniString g_kusSHIBAJIAN;
// The traditional spelling; g_kusMATOU holds the simplified one.
extern const UniString g_kusMATOU2;
// Holds 坊, while the building keyword of this name holds 房.
extern const UniString g_kusFANG;
extern const UniString g_kusGUILOU;
extern const UniString g_kusTANG;
extern const UniString g_kusXING;
extern const UniString g_kusJIAN;
extern const UniString g_kusJISHI;
extern const UniString g_kusLONG;

}  // namespace QV::ChineseStreetKeywords

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_CHINESESTREETKEYWORDS_H
