// HongKongBuildingKeywords: building-type words and name endings of the Hong Kong building grammar.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongBuildingKeywords enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGBUILDINGKEYWORDS_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGBUILDINGKEYWORDS_H

#include "text/UniString.h"

namespace QV::HongKongBuildingKeywords {

extern const UniString g_kusHUI;
extern const UniString g_kusSHA;
extern const UniString g_kusZUO;
extern const UniString g_kusBROADWAY;
extern const UniString g_kusSHA2;
extern const UniString g_kusTIAN;
extern const UniString g_kusCHECHANG;
extern const UniString g_kusBANDAO;
extern const UniString g_kusBANDAO2;
extern const UniString g_kusWAN;
extern const UniString g_kusTIANXIA;
extern const UniString g_kusPAN;
extern const UniString g_kusHAOTING2;
extern const UniString g_kusSHU;
extern const UniString g_kusLIANSHAN;
extern const UniString g_kusWU;
extern const UniString g_kusSHANZHUANG;
extern const UniString g_kusBANSHICHU;
extern const UniString g_kusXUEXIAO;
extern const UniString g_kusBAITANG;
extern const UniString g_kusJINGSHU;
extern const UniString g_kusYOUZHAN;
extern const UniString g_kusSUSHE;
extern const UniString g_kusXIAOXUE;
extern const UniString g_kusDAXUE;
extern const UniString g_kusZHONGXUE;
extern const UniString g_kusHUISUO;
extern const UniString g_kusJIUDIAN;
extern const UniString g_kusJULEBU;
extern const UniString g_kusZHENLIAOSUO;
extern const UniString g_kusLICHU;
extern const UniString g_kusDONGCHANG;
extern const UniString g_kusSHITING;
extern const UniString g_kusXUAN;
extern const UniString g_kusTAI2;
extern const UniString g_kusZHENSUO;
extern const UniString g_kusHESHU;
extern const UniString g_kusTINGCHECHANG;
extern const UniString g_kusKAIFANGWEIZHI;
extern const UniString g_kusWANXUAN;
extern const UniString g_kusXIANGGANGCHENG;

}  // namespace QV::HongKongBuildingKeywords

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGBUILDINGKEYWORDS_H
