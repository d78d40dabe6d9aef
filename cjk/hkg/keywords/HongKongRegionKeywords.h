// HongKongRegionKeywords: the Hong Kong region names and the two names that must not be read as the country or a district.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongRegionKeywords enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGREGIONKEYWORDS_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGREGIONKEYWORDS_H

#include "text/UniString.h"

namespace QV::HongKongRegionKeywords {

extern const UniString g_kusHongKongIsland;
extern const UniString g_kusKowloon;
extern const UniString g_kusSinkai;
extern const UniString g_kusShuishangRenkou;
extern const UniString g_kusHONGKONGGUY;
extern const UniString g_kusKowloonCity;

}  // namespace QV::HongKongRegionKeywords

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGREGIONKEYWORDS_H
