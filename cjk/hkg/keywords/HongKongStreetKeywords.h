// HongKongStreetKeywords: the Hong Kong path, enclosure and container-terminal words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongStreetKeywords enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGSTREETKEYWORDS_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGSTREETKEYWORDS_H

#include "text/UniString.h"

namespace QV::HongKongStreetKeywords {

extern const UniString g_kusJING;
extern const UniString g_kusWEI;
extern const UniString g_kusHUOGUIMATOU;
extern const UniString g_kusHUOGUI;
extern const UniString g_kusHUOGUIMA;

}  // namespace QV::HongKongStreetKeywords

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGSTREETKEYWORDS_H
