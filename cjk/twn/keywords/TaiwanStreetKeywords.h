// TaiwanStreetKeywords: keyword constants of the Taiwanese street grammar: the
// Simplified street and place words again, then the Traditional street,
// lane, alley and section words and street names.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterTaiwanStreetKeywords enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_TWN_KEYWORDS_TAIWANSTREETKEYWORDS_H
#define QV_CJK_TWN_KEYWORDS_TAIWANSTREETKEYWORDS_H

#include "text/UniString.h"

namespace QV::TaiwanStreetKeywords {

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
extern const UniString g_kusLUTrad;
extern const UniString g_kusJIETrad;
extern const UniString g_kusDADAOTrad;
extern const UniString g_kusDUANTrad;
extern const UniString g_kusXIANTrad;
extern const UniString g_kusNONGTrad;
extern const UniString g_kusZHITrad;
extern const UniString g_kusFUTrad;
extern const UniString g_kusLIENTrad;
extern const UniString g_kusQIAOTrad;
extern const UniString g_kusHAOMATOU;
extern const UniString g_kusMIZHAN;
extern const UniString g_kusYUEMEI;
extern const UniString g_kusBAISAN;

}  // namespace QV::TaiwanStreetKeywords

#endif  // QV_CJK_TWN_KEYWORDS_TAIWANSTREETKEYWORDS_H
