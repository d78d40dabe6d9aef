// HongKongSubBuildingKeywords: keyword constants of the Hong Kong sub-building grammar: door plate, wing, roof, block, loft, security, storage and warehouse words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongSubBuildingKeywords enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGSUBBUILDINGKEYWORDS_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGSUBBUILDINGKEYWORDS_H

#include "text/UniString.h"

namespace QV::HongKongSubBuildingKeywords {

extern const UniString g_kusMENPAI;
extern const UniString g_kusYI_WING;
extern const UniString g_kusTIANTAI;
extern const UniString g_kusQIANZUO;
extern const UniString g_kusGELOU;
extern const UniString g_kusJI;
extern const UniString g_kusANQUANBAOANBU;
extern const UniString g_kusBAOANBU;
extern const UniString g_kusBAONSHI;
extern const UniString g_kusJIN;
extern const UniString g_kusSHIDUOFANG;
extern const UniString g_kusHUOCANG;
extern const UniString g_kusDANG;
extern const UniString g_kusQIAN;

}  // namespace QV::HongKongSubBuildingKeywords

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGSUBBUILDINGKEYWORDS_H
